/*
 * Plays the game by queueing pointer input: when nothing is pending, Update has Decide look at the
 * scene and plan a step, plays its presses, then holds further planning until the step's `until`
 * is met. What goes on after that, such as mixing or a flight home, moves to m_watches and runs
 * beside later steps with its own deadline. Decide tries the result popup, the tutorial, rewards,
 * needed refills and open items, in that order. A Plan method returning true ends the decision.
 * PlanItems rebuilds the blender and dish claims first, because the item methods it calls share
 * them within one pass.
 */
#include "player/ScriptedPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

#include "foundation/EnumNames.h"
#include "platform/base/Formatter.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "player/ScreenQueries.h"
#include "progression/Basket.h"
#include "progression/Decoration.h"
#include "progression/EnchantEntity.h"
#include "progression/QBUser.h"
#include "progression/tables/DecoType.h"
#include "progression/tables/DecorationData.h"
#include "progression/tables/DrinkData.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/FoodType.h"
#include "progression/tables/MaterialData.h"
#include "progression/tables/SideDishData.h"
#include "progression/tables/SideDishMachineData.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "shift/CupUI.h"
#include "shift/GameLayer.h"
#include "shift/GameUI.h"
#include "shift/GuestObject.h"
#include "shift/OrderManager.h"
#include "shift/OrderObject.h"
#include "shift/OrderSheetObject.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"
#include "shift/StageResultPopup.h"
#include "shift/stations/BasketObject.h"
#include "shift/stations/BlenderObject.h"
#include "shift/stations/CookieMachineObject.h"
#include "shift/stations/DecorationBowlObject.h"
#include "shift/stations/DecorationDragObject.h"
#include "shift/stations/ElementalObject.h"
#include "shift/stations/IcecreamObject.h"
#include "shift/stations/RefillObject.h"
#include "shift/stations/SideDishGameManager.h"
#include "shift/stations/TanghuruMachineObject.h"
#include "widgets/CommonStatus.h"
#include "widgets/vyDragScriptUpdate.h"
#include "widgets/vyGaugeTimerTypeB.h"

namespace Tollbrook::Player {

namespace {

using platform::Vector3;
using Pointer = platform::Input::Step::Pointer;

// Durations the waits are sized from: a time-out is twice the expected time plus 2 s. Mixing and refills
// are upgrade values; these are the longest the sample content has (level 0).
constexpr double kSlack = 2.0;
// MixSeconds falls back on this when a basket has no mix upgrade. PlanFruit also sizes its watch
// from it: 2 * (3.0 + 1.15) + 2 = 10.3 s for a mix and the basket's way home.
constexpr double kMixSec = 3.0;
constexpr double kBasketHomeSec = 0.35 + 0.5 + 0.3;
constexpr double kBlenderHomeSec = 1.15;
constexpr double kLayerGrowSec = 1.0;
constexpr double kRefillSec = 6.0;
constexpr double kCleanSec = 1.0;
constexpr double kFlightSec = 0.3;
constexpr double kResultReadSec = 0.3;
// A press answered in the frames after its release (a drop taken or refused, a refill started).
constexpr double kTapSec = 0.5;
// Planning a layer: a drag, and the pour's drag.
constexpr double kDragSec = 0.25;
constexpr double kPourSec = 0.3;
// PlanItem tries an item whose estimate exceeds the time left by up to this much: with 5 s left,
// one needing 6.4 s is still tried and one needing 6.6 s is let go.
constexpr double kLetGoMarginSec = 1.5;
// Leaving the result: 1 s of transition, the load, the new scene's start.
constexpr double kNextDaySec = 6.0;
// The same step planned this many times in a row means the scene does not answer it.
constexpr int kMaxSamePlans = 12;
// The first held frame of a drag: over the 5 px that start it, and no more.
constexpr float kFirstStepPx = 6.0f;
// Cups are aimed above their position, inside the guest's collider and nearest that cup.
constexpr float kCupAimY = 0.35f;
// A counter cup is picked up at its collider's centre.
constexpr float kCupGrabY = 0.475f;
// A side dish is handed to the guest at its slot point's height.
constexpr float kSlotPointY = 1.0f;
// A machine's cookie dough rises in half a second, a skewer's fruit falls in 0.4 s; the cooking itself is
// the machine row's refill time, at most this in the sample content.
constexpr double kDoughSec = 0.5;
// A cookie or skewer watch allows Timeout(0.5 + 8.0) = 19 s; an ice cream pour, which has no dough
// time, allows Timeout(8.0) = 18 s.
constexpr double kCookSec = 8.0;

// The fixed slack dominates for short actions: an expected 0.1 s gives 2.2 s, while 6 s gives 14
// s. A time-out stops the player, so it has to leave room for slow frames.
double Timeout(double expected) {
    return 2.0 * expected + kSlack;
}

// Defined by exclusion, so a put-away object (Cache) counts as home just as a Valid one does. Code
// that needs the object ready for another drag has to test for Valid instead.
bool IsHome(CommonStatus s) {
    return s != CommonStatus::Play && s != CommonStatus::Use && s != CommonStatus::Move;
}

// Null counts as not shown. The test is on the hierarchy, so an active object under an inactive
// parent is not shown either.
bool Shown(const platform::SceneObject* obj) {
    return obj && obj->activeInHierarchy();
}

// Dereferences without a test, so callers check the component first.
Vector3 Position(const platform::Component* c) {
    return c->sceneObject()->transform()->position();
}

// A drink's fruits in ascending order, held without allocating (a drink has a handful at most).
struct Fruits {
    // Places past `size` hold 0 and are not fruits; begin and end leave them out.
    std::array<int, 8> ids{};
    size_t size = 0;
    const int* begin() const { return ids.data(); }
    const int* end() const { return ids.data() + size; }
};

// Sorting makes the table's order irrelevant: {3, 1} and {1, 3} both become {1, 3}. A null drink,
// or one without materials, gives an empty list, which is how an empty blender looks to the
// callers. At most the first eight ids are taken.
Fruits SortedMaterials(const DrinkData* drink) {
    Fruits f;
    if (drink && drink->Materials())
        for (int m : *drink->Materials())
            if (f.size < f.ids.size()) f.ids[f.size++] = m;
    // Only the filled part may be sorted. With two fruits in the array, sorting all of it would
    // bring six zeros to the front, and begin to end would then cover two of those.
    std::sort(f.ids.begin(), f.ids.begin() + static_cast<std::ptrdiff_t>(f.size));
    return f;
}

// Fruits go into a blender in ascending order, so a usable part is a prefix and not just a subset:
// {1} can still become {1, 3}, {3} cannot. The size test comes first because std::equal walks
// `whole` for the length of `part`. An empty part matches everything.
bool IsPrefix(const Fruits& part, const Fruits& whole) {
    return part.size <= whole.size && std::equal(part.begin(), part.end(), whole.begin());
}

// Matches by id, so two rows with the same id are the same decoration. Null matches nothing, on
// either side.
bool HasDeco(const std::vector<const DecorationData*>& list, const DecorationData* deco) {
    return std::any_of(list.begin(), list.end(),
                       [deco](const DecorationData* d) { return d && deco && d->id() == deco->id(); });
}

// The counter cup showing that item.
OrderObject* CupOf(const GuestObject& guest, const Recipe* item) {
    // Matches the recipe by address, not by content, so two identical items on one sheet each lead
    // to their own cup. A cup in Cache is passed over even if it still refers to the recipe.
    for (const platform::Ref<OrderObject>& cup : guest.m_pickupOrderObjects)
        if (cup && cup->CommonStatus != CommonStatus::Cache && cup->Recipe().get() == item) return cup.get();
    return nullptr;
}

// The town's cookie or skewer machine, when it shows.
CookieMachineObject* Cookies(GameLayer& layer) {
    // A hidden machine gives null just like a missing one, so callers can use the pointer alone to
    // tell what this scene offers.
    CookieMachineObject* m = layer.m_cookieMachineObject.get();
    return m && Shown(m->sceneObject()) ? m : nullptr;
}
TanghuruMachineObject* Skewers(GameLayer& layer) {
    TanghuruMachineObject* m = layer.m_tanghuruMachineObject.get();
    return m && Shown(m->sceneObject()) ? m : nullptr;
}

// A machine without data counts as not hot, which makes CookieOf use the ice id.
bool IsHotMachine(const CookieMachineObject& m) {
    return m.Data() && m.Data()->Elemental() == Elemental::Hot;
}

// The same drink bakes a different side dish on a hot machine than on any other. 0 stands for no
// dish here, as it does in DishOf.
int CookieOf(const CookieMachineObject& m, const DrinkData* drink) {
    if (!drink) return 0;
    return IsHotMachine(m) ? drink->CookieHotID() : drink->CookieIceID();
}

// The drink that bakes side dish `id` on this machine.
const DrinkData* DrinkFor(const CookieMachineObject& m, int id) {
    // Searches the table through CookieOf, so the answer depends on the machine as well as on the
    // id. The first matching row wins.
    for (const auto& drink : DrinkTable::Datas())
        if (drink && CookieOf(m, drink.get()) == id) return drink.get();
    return nullptr;
}

SideDishGameManager* Icecreams(GameLayer& layer) {
    SideDishGameManager* m = layer.m_icecreamMachineObject.get();
    return m && Shown(m->sceneObject()) ? m : nullptr;
}

// The side dish a finished item shows.
template <class Item>
int DishOf(const Item& item) {
    // 0 when the item shows no dish, so such an item does not match an order with a real id.
    const SideDishData* dish = item.m_sideDishUI ? item.m_sideDishUI->GetSideDishData() : nullptr;
    return dish ? dish->id() : 0;
}

template <class Item>
bool Waiting(const Item& item) {
    // A drag may start only on a shown item that is Valid; one that is being dragged, flying or
    // put away has another status.
    return Shown(item.sceneObject()) && item.GetCommonStatus() == CommonStatus::Valid;
}

// Whether the finished item can go to that order item: its dish, and no topping the order lacks.
template <class Item>
bool Fits(const Item& item, const Recipe& order) {
    // Toppings may be missing but not superfluous: for an order with toppings A and B, a plain
    // dish or one with A fits, one with C does not. PlanSideDish adds what is missing before the
    // dish is handed over.
    if (!order.SideDishData || DishOf(item) != order.SideDishData->id() || !item.m_sideDishUI) return false;
    for (const DecorationData* d : item.m_sideDishUI->Decorations())
        if (!HasDeco(order.Decorations, d)) return false;
    return true;
}

}  // namespace

// Projects with the main camera and drops the depth. Throws instead of returning a dummy point, so
// no press lands in an arbitrary place. LeaveResult does its own projection because the result
// popup is seen by the UI camera.
platform::Vector2 ScriptedPlayer::Screen(Vector3 world) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) throw PlayerStopped("the scene has no main camera to aim with");
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Looks the layer up on demand and keeps it. Null is a normal answer while a scene loads, and
// callers then plan nothing.
GameLayer* ScriptedPlayer::Layer() {
    if (!m_layer) {
        GameLayer* found = platform::World::current().FindFirstActive<GameLayer>();
        // The layer just left can still be found while the next scene loads. Taking it again would
        // have the player work on the old day.
        if (found && found != m_leftLayer.get()) m_layer = found;
    }
    return m_layer.get();
}

// Refills m_slots with raw pointers, so the list is good only for the decision that follows and
// Decide rebuilds it each time. Without a layer or order manager it stays empty and the loops over
// Slots do nothing. The boss guest comes last, which also places it last among equally urgent
// orders.
void ScriptedPlayer::RefreshSlots() {
    std::vector<GuestObject*>& slots = m_slots;
    slots.clear();
    GameLayer* layer = Layer();
    OrderManager* orders = layer ? layer->m_orderManager.get() : nullptr;
    if (!orders) return;
    for (const platform::Ref<GuestObject>& g : orders->m_guests)
        if (g) slots.push_back(g.get());
    if (orders->m_bossGuestObject) slots.push_back(orders->m_bossGuestObject.get());
}

// Non-null only once PlanResult has moved the phase to Result, that is, after the popup has been
// open for the reading time. Before that, TapNext and TapMain throw.
StageResultPopup* ScriptedPlayer::resultPopup() const {
    if (m_phase != Phase::Result) return nullptr;
    return dynamic_cast<StageResultPopup*>(TopPopup());
}

// `now` is in seconds and is the one clock for step times, watch deadlines and the result's
// reading time.
void ScriptedPlayer::Update(double now) {
    m_now = now;
    // Once the day's result shows, nothing still awaited on the play field matters.
    if (m_phase == Phase::Playing && dynamic_cast<StageResultPopup*>(TopPopup())) {
        // Has to come before CheckWatches: a mix or flight that the end of the day cut short would
        // otherwise run into its deadline and stop the player.
        m_watches.clear();
        // The plan is dropped only after its queued input has been played, so a press already sent
        // still gets its release.
        if (!m_plan.empty() && platform::Input::queuedSteps() == 0) {
            m_plan.clear();
            m_stepStarted = false;
        }
    }
    // Checked before the early return below, so deadlines also count while a drag is being played.
    CheckWatches(now);
    // Our own pointer steps are still being played out.
    if (platform::Input::queuedSteps() > 0) return;
    // A step that is already fulfilled gives way to the next in the same call, and the bound of
    // eight ends such a chain. A step with input leaves the loop on its first turn.
    for (int guard = 0; guard < 8; ++guard) {
        if (m_plan.empty()) {
            m_currentStep.clear();
            Decide(now);
            if (m_plan.empty()) return;
        }
        Step& step = m_plan.front();
        m_currentStep = step.name;
        if (!m_stepStarted) {
            m_stepStarted = true;
            m_stepStart = now;
            // Many conditions hold before the gesture begins; a resting blender, for instance, is
            // already not in Play. Returning here, together with the queuedSteps test above, means
            // `until` is first read after the whole gesture has been played.
            if (!step.input.empty()) {
                for (const platform::Input::Step& s : step.input) platform::Input::Queue(s);
                return;
            }
        }
        // A step without `until` waits for minSeconds alone; otherwise both have to be met.
        const bool held = !step.until || step.until();
        if (held && now - m_stepStart >= step.minSeconds) {
            // The name and the condition are moved out, and pop_front then ends the life of
            // `step`, so nothing may read it afterwards. The watch's deadline counts from this
            // moment, not from the press.
            if (step.settles)
                m_watches.push_back({std::move(step.name), std::move(step.settles), step.settleTimeout,
                                     now + step.settleTimeout});
            m_plan.pop_front();
            m_stepStarted = false;
            continue;
        }
        // Reached only when the condition does not hold, so a step that comes true late still
        // passes. The time counts from the queueing of the input and so includes the gesture
        // itself.
        if (now - m_stepStart > step.timeout)
            throw PlayerStopped(
                platform::Formatter::Format("timed out after {0:0.0} s: {1}", step.timeout, step.name));
        return;
    }
}

// Settled watches are removed before the deadlines are compared, so one that settled between two
// calls is not reported even if its deadline has just passed. A watch without a condition is
// dropped at once.
void ScriptedPlayer::CheckWatches(double now) {
    if (m_watches.empty()) return;
    std::erase_if(m_watches, [](const Watch& w) { return !w.settled || w.settled(); });
    for (const Watch& w : m_watches)
        if (now > w.deadline)
            throw PlayerStopped(
                platform::Formatter::Format("timed out after {0:0.0} s: {1}", w.timeout, w.name));
}

// Counts only unbroken repeats: A, A, B, A leaves the count at 1, while the twelfth A in a row
// throws. Step names therefore carry the guest, layer or object, so that different work does not
// look like a repeat.
void ScriptedPlayer::NoteProgress(const std::string& name) {
    if (name == m_lastPlanned) {
        if (++m_samePlanCount >= kMaxSamePlans)
            throw PlayerStopped("no progress after " + std::to_string(m_samePlanCount) + " tries: " + name);
    } else {
        m_lastPlanned = name;
        m_samePlanCount = 1;
    }
}

// The target is projected once, at planning time, so something that moves before the press is
// played is aimed at where it was.
void ScriptedPlayer::Tap(std::string name, Vector3 at, std::function<bool()> until, double timeout,
                         double minSeconds) {
    const platform::Vector2 p = Screen(at);
    // Has to run before the name is moved into the step.
    NoteProgress(name);
    Step step{std::move(name), {}, std::move(until), minSeconds, timeout, {}, 0};
    step.input.push_back({Pointer::Down, p, false, true});
    step.input.push_back({Pointer::Up, p, false, true});
    m_plan.push_back(std::move(step));
}

// Takes a point that is already in screen pixels and does not count toward the limit on repeated
// plans.
void ScriptedPlayer::TapScreen(std::string name, platform::Vector2 p, std::function<bool()> until,
                               double timeout) {
    Step step{std::move(name), {}, std::move(until), 0, timeout, {}, 0};
    step.input.push_back({Pointer::Down, p, false, true});
    step.input.push_back({Pointer::Up, p, false, true});
    m_plan.push_back(std::move(step));
}

// Both end points are fixed at planning time. The step's name also goes through NoteProgress, so a
// drop refused again and again ends in a stop and not in an endless loop.
void ScriptedPlayer::Drag(std::string name, Vector3 from, Vector3 to, std::function<bool()> until,
                          double timeout, double minSeconds) {
    const platform::Vector2 a = Screen(from);
    const platform::Vector2 b = Screen(to);
    NoteProgress(name);
    Step step{std::move(name), {}, std::move(until), minSeconds, timeout, {}, 0};
    step.input.push_back({Pointer::Down, a, false, true});
    // The drag starts on the first held frame, and the object keeps the distance it had from the pointer
    // then: that frame moves just past the start distance, so the object ends a few pixels short of the
    // end point instead of an eighth of the way (which puts a long drag onto the neighbouring cup).
    const platform::Vector2 path = b - a;
    // The two branches meet at 48 px, where both start 6 px along. A 480 px drag starts 6 px along
    // instead of 60; shorter paths start at an eighth. A path of length 0 takes the second branch,
    // so the division does not see it.
    const float length = std::sqrt(path.x * path.x + path.y * path.y);
    const platform::Vector2 start =
        length > 8.0f * kFirstStepPx ? a + path * (kFirstStepPx / length) : a + path * (1.0f / 8.0f);
    step.input.push_back({Pointer::Held, start, false, true});
    // Seven even moves; i = 7 is already at b, so the held frame added below is the second one
    // there.
    for (int i = 1; i <= 7; ++i)
        step.input.push_back(
            {Pointer::Held, start + (b - start) * (static_cast<float>(i) / 7.0f), false, true});
    // An object follows only a held pointer: one more held frame at the end point, then the release.
    step.input.push_back({Pointer::Held, b, false, true});
    step.input.push_back({Pointer::Up, b, false, true});
    m_plan.push_back(std::move(step));
}

// The wait ends when a layer other than the one just left is active and play has begun. Looking
// for any layer would end it at once on the old scene.
void ScriptedPlayer::TapNext() {
    LeaveResult("NextButton", "result: NextButton, then the next day's scene", [this] {
        GameLayer* fresh = platform::World::current().FindFirstActive<GameLayer>();
        return fresh && fresh != m_leftLayer.get() && QBUser::IsPlayGame();
    });
}

// The lobby is recognised by scene name, since no new layer is expected there. Decide then sits in
// Starting until Layer finds one.
void ScriptedPlayer::TapMain() {
    LeaveResult("MainButton", "result: MainButton, then the lobby",
                [] { return platform::SceneManager::activeSceneName() == StageResultPopup::kLobbyScene; });
}

// Everything that can be missing is checked before any state changes, so a throw for a missing
// popup or button leaves the phase at Result.
void ScriptedPlayer::LeaveResult(std::string_view button, std::string step, std::function<bool()> arrived) {
    StageResultPopup* popup = resultPopup();
    if (!popup) throw PlayerStopped(std::string(button) + ": no result popup is open");
    platform::Transform* at = FindNamed(*popup->sceneObject()->transform(), button);
    if (!at) throw PlayerStopped(std::string(button) + ": the result popup has none");
    // The popup belongs to the UI camera; the main camera serves where there is no separate one.
    const platform::Camera* camera =
        platform::Camera::ui() ? platform::Camera::ui() : platform::Camera::main();
    const Vector3 s = camera->WorldToScreenPoint(at->position());
    // The old layer has to be remembered before m_layer is cleared: Layer and TapNext both compare
    // against it. Phase::Leaving makes resultPopup return null, so the button cannot be planned a
    // second time. The watches belong to the scene being left.
    m_leftLayer = m_layer;
    m_layer = {};
    m_phase = Phase::Leaving;
    m_watches.clear();
    TapScreen(std::move(step), {s.x, s.y}, std::move(arrived), Timeout(kNextDaySec));
}

// The order of the calls is the priority, and the first one that returns true ends the decision.
// In Phase::Result nothing is planned until TapNext or TapMain is called.
void ScriptedPlayer::Decide(double now) {
    RefreshSlots();
    switch (m_phase) {
        case Phase::Result:
            return;
        case Phase::Leaving:
            // The way on was tapped and its wait is over: the next day's scene is up.
            m_phase = Phase::Starting;
            // -1 means no result seen yet; the next day's result has to get its own reading time.
            m_resultSeen = -1;
            // The new day may already be ready, so it can start in the same call.
            [[fallthrough]];
        case Phase::Starting: {
            GameLayer* layer = Layer();
            // A day begins only with a layer, a running game and no popup in the way. Until then
            // each call tries again, without a time-out.
            if (!layer || !QBUser::IsPlayGame() || TopPopup()) return;
            m_phase = Phase::Playing;
            break;
        }
        case Phase::Playing:
            break;
    }
    // The result comes ahead of the popup test below because it is itself a popup. The same goes
    // for the tutorial, which may plan steps while one is open.
    if (PlanResult(now)) return;
    if (m_tutorial.Plan(*this, now)) return;
    // Any other popup swallows presses with its dimming background, and the raised touch blocker every
    // press on the play field: wait for them.
    if (TopPopup()) return;
    // Kept between decisions and looked up again only when the reference is empty.
    if (!m_ui) m_ui = platform::World::current().FindFirstActive<GameUI>();
    const GameUI* ui = m_ui.get();
    if (ui && ui->m_touchAreaObject && ui->m_touchAreaObject->activeInHierarchy()) return;
    if (PlanPile()) return;
    // `true` limits this to what open orders need; an empty basket nobody has asked for can wait.
    if (PlanRefills(true)) return;
    PlanItems();
}

// Returns true for as long as the result is open, although it plans no step, so nothing else is
// decided behind it. Seen first at 10.0 s, it is still being read at 10.2 s and the phase changes
// from 10.3 s on. A closing popup resets the clock.
bool ScriptedPlayer::PlanResult(double now) {
    auto* popup = dynamic_cast<StageResultPopup*>(TopPopup());
    if (!popup || popup->isClosing()) {
        m_resultSeen = -1;
        return false;
    }
    if (m_resultSeen < 0) m_resultSeen = now;
    if (now - m_resultSeen >= kResultReadSec) m_phase = Phase::Result;
    return true;
}

// Taps one waiting reward per decision; further guests get their turn in the next one. The step
// ends when the guest leaves ValidReward, which Timeout(0.1) gives 2.2 s to happen.
bool ScriptedPlayer::PlanPile() {
    for (GuestObject* guest : Slots()) {
        if (guest->Status != CommonStatus::ValidReward || !Shown(guest->sceneObject())) continue;
        // The condition outlives this call and the guest may go meanwhile, so it holds a Ref and
        // not the pointer from Slots. A guest that is gone counts as done; the conditions of the
        // other steps follow the same rule.
        const platform::Ref<GuestObject> g(guest);
        Tap(
            "coins: " + std::string(guest->sceneObject()->name()), Position(guest),
            [g] { return !g || g->Status != CommonStatus::ValidReward; }, Timeout(0.1));
        return true;
    }
    return false;
}

// First gathers what the open items need, then plans the first matching refill, baskets before
// bowls. Duplicates in the two lists do no harm because they are only searched. They are members
// so that their memory is reused from frame to frame.
bool ScriptedPlayer::PlanRefills(bool onlyNeeded) {
    GameLayer* layer = Layer();
    if (!layer) return false;
    // The fruits and bowl decorations the open items still need.
    std::vector<int>& fruits = m_neededFruits;
    std::vector<const DecorationData*>& decos = m_neededDecos;
    fruits.clear();
    decos.clear();
    for (GuestObject* guest : Slots()) {
        if (guest->Status != CommonStatus::Play || !guest->recipes()) continue;
        for (const std::shared_ptr<Recipe>& item : guest->recipes()->recipes()) {
            if (!item || item->Status != CommonStatus::Play) continue;
            if (item->FoodType() == FoodType::SideDish && item->SideDishData) {
                const int dish = item->SideDishData->id();
                for (const DecorationData* d : item->Decorations) decos.push_back(d);
                // A cookie is baked from a blended drink, so it needs that drink's fruits. A null
                // result from DrinkFor adds none.
                if (const CookieMachineObject* cookies = Cookies(*layer))
                    for (int m : SortedMaterials(DrinkFor(*cookies, dish))) fruits.push_back(m);
                // A skewer takes its fruit straight from a basket, so the basket is found by the
                // dish its material makes. An ice cream dish adds only its toppings.
                if (Skewers(*layer))
                    for (const platform::Ref<BasketObject>& basket : layer->m_basketObjects)
                        if (basket && basket->MaterialData() && basket->MaterialData()->TanghuruID() == dish)
                            fruits.push_back(basket->MaterialID);
                continue;
            }
            if (item->FoodType() != FoodType::Drink) continue;
            // Counts the whole order, including layers already poured, so a basket may be refilled
            // although its fruit is in the cup.
            for (const DrinkData* d : item->Drinks)
                for (int m : SortedMaterials(d)) fruits.push_back(m);
            for (const DecorationData* d : item->Decorations) decos.push_back(d);
        }
    }
    for (const platform::Ref<BasketObject>& basket : layer->m_basketObjects) {
        if (!basket || !Shown(basket->sceneObject())) continue;
        // Play on the refill object means it is waiting for the tap. Leaving Play is what ends the
        // step later on, so the same state is both the start and the end condition.
        const RefillObject* prompt = basket->m_refillObject.get();
        if (!prompt || prompt->Status != CommonStatus::Play) continue;
        if (onlyNeeded && std::find(fruits.begin(), fruits.end(), basket->MaterialID) == fruits.end())
            continue;
        PlanBasketRefill(*basket);
        return true;
    }
    std::vector<DecorationBowlObject*>& bowls = m_bowls;
    bowls.clear();
    for (const auto& bowl : layer->m_strawBowlObjects)
        if (bowl) bowls.push_back(bowl.get());
    for (const auto& bowl : layer->m_toppingBowlObjects)
        if (bowl) bowls.push_back(bowl.get());
    for (DecorationBowlObject* bowl : bowls) {
        // A bowl needs both an empty stock and a waiting prompt, while for the baskets above the
        // prompt alone decides.
        if (!Shown(bowl->sceneObject()) || !bowl->Decoration() || bowl->Decoration()->Value() > 0) continue;
        const RefillObject* prompt = bowl->m_refillObject.get();
        if (!prompt || prompt->Status != CommonStatus::Play) continue;
        if (onlyNeeded && !HasDeco(decos, bowl->Data())) continue;
        const platform::Ref<DecorationBowlObject> b(bowl);
        Tap(
            "refill: " + std::string(bowl->sceneObject()->name()), Position(bowl),
            [b] { return !b || !b->m_refillObject || b->m_refillObject->Status != CommonStatus::Play; },
            Timeout(kTapSec));
        // The refill runs on its own; only one that never ends is a hang.
        SettlesWithin(
            [b] {
                // Both parts are needed: the stock is back and the refill object has returned to
                // None. Until then the watch stays open, for up to Timeout(6.0) = 14 s.
                return !b || (b->Decoration() && b->Decoration()->Value() > 0 &&
                              (!b->m_refillObject || b->m_refillObject->Status == CommonStatus::None));
            },
            Timeout(kRefillSec));
        return true;
    }
    return false;
}

// For callers that need a basket which is not Valid. They pass the result on as their own: true
// when a refill was planned, false when there is nothing to do but wait.
bool ScriptedPlayer::RefillIfWaiting(BasketObject& basket) {
    // Empty and waiting for its refill tap; otherwise it pours or refills: other work goes first.
    const RefillObject* prompt = basket.m_refillObject.get();
    if (!basket.Basket() || basket.Basket()->Value() > 0 || !prompt || prompt->Status != CommonStatus::Play)
        return false;
    PlanBasketRefill(basket);
    return true;
}

// The step ends as soon as the prompt takes the tap, and the watch then waits for the basket to be
// Valid. In between, PlanFruit and PlanSideDish find neither a usable basket nor a prompt and
// leave the item for now.
void ScriptedPlayer::PlanBasketRefill(BasketObject& basket) {
    const platform::Ref<BasketObject> b(&basket);
    Tap(
        "refill: " + std::string(basket.sceneObject()->name()), Position(&basket),
        [b] { return !b || !b->m_refillObject || b->m_refillObject->Status != CommonStatus::Play; },
        Timeout(kTapSec));
    // The refill runs on its own; only one that never ends is a hang.
    SettlesWithin([b] { return !b || b->GetCommonStatus() == CommonStatus::Valid; }, Timeout(kRefillSec));
}

// Reduces a blender to what planning needs: Idle is empty and at rest, Ready holds a drink and is
// at rest, Mixing shows its swirl. Busy covers the rest, and ClaimBlender gives such a blender no
// score. Without a swirl sprite, a blender in use with a drink counts as Mixing.
ScriptedPlayer::BlenderState ScriptedPlayer::StateOf(const BlenderObject& b) const {
    switch (b.GetCommonStatus()) {
        case CommonStatus::Valid:
            return b.CurrentDrinkData() ? BlenderState::Ready : BlenderState::Idle;
        case CommonStatus::Use:
            // A pour also holds the blender in use, but without the swirl.
            if (b.CurrentDrinkData() && (!b.m_blendingSprite || Shown(b.m_blendingSprite->sceneObject())))
                return BlenderState::Mixing;
            return BlenderState::Busy;
        default:
            return BlenderState::Busy;
    }
}

// For fruits {1, 2, 3}, a blender holding {1, 2} scores 4, an empty one 1, and one holding {2, 3}
// scores 0 because it can no longer become this drink. With at most eight fruits a part reaches 9
// at most, well below the 100 for the finished drink. Null means none is usable.
BlenderObject* ScriptedPlayer::ClaimBlender(const DrinkData* drink) {
    const Fruits want = SortedMaterials(drink);
    size_t best = m_blenders.size();
    // 0 none; 1 idle; 2 + fruits for a part of the drink; above all, the drink itself.
    size_t bestScore = 0;
    for (size_t i = 0; i < m_blenders.size(); ++i) {
        if (m_claimed[i]) continue;
        const BlenderObject& b = *m_blenders[i];
        const BlenderState state = StateOf(b);
        size_t score = 0;
        if (state == BlenderState::Idle) {
            score = 1;
        } else if (state == BlenderState::Ready || state == BlenderState::Mixing) {
            const Fruits have = SortedMaterials(b.CurrentDrinkData());
            // Compared by address. A different drink with the same fruits scores 0, since a part
            // has to be shorter than the whole.
            if (b.CurrentDrinkData() == drink)
                score = 100;
            else if (have.size < want.size && IsPrefix(have, want))
                score = 2 + have.size;
        }
        // Strictly greater, so equal scores keep the blender that comes first.
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    if (best == m_blenders.size()) return nullptr;
    // The claim lasts until the next PlanItems pass and also covers a blender that is still
    // mixing, so a less urgent order cannot take it.
    m_claimed[best] = 1;
    return m_blenders[best];
}

// The upgrade belongs to the basket, so each fruit of a drink can have its own time.
double ScriptedPlayer::MixSeconds(int fruit) {
    GameLayer* layer = Layer();
    const BasketObject* basket = layer ? layer->GetBasketObject(fruit) : nullptr;
    if (basket && basket->Basket())
        if (const std::shared_ptr<EnchantEntity> mix = basket->Basket()->GetEnchantEntityMixTime())
            return mix->Value();
    return kMixSec;
}

// Lists the open items with their time left, sorts them and plans the first step any of them
// allows. An item with nothing to do right now returns false and the next most urgent one gets its
// turn, which is how several orders progress side by side.
bool ScriptedPlayer::PlanItems() {
    GameLayer* layer = Layer();
    if (!layer) return false;
    std::vector<OpenItem>& open = m_open;
    open.clear();
    for (GuestObject* guest : Slots()) {
        if (!Shown(guest->sceneObject()) || guest->Status != CommonStatus::Play ||
            guest->characterStatus() != GuestObject::CharacterStatus::Order || !guest->recipes())
            continue;
        const OrderSheetObject* sheet = guest->m_orderSheetObject.get();
        if (!sheet || !Shown(sheet->sceneObject())) continue;
        // The gauge shows the share left of the whole wait.
        const vyGaugeTimerTypeB* gauge = sheet->m_vyGaugeTimer.get();
        // Without a gauge the order's own time is used. With a rate of 0.25 and a total of 40 s,
        // the guest waits another 10 s.
        const double total = gauge ? gauge->m_totalSec : guest->recipes()->PureOrderTime();
        const double left = static_cast<double>(sheet->Rate()) * total;
        for (const std::shared_ptr<Recipe>& item : guest->recipes()->recipes()) {
            if (!item || item->Status != CommonStatus::Play) continue;
            if (item->FoodType() != FoodType::Drink &&
                (item->FoodType() != FoodType::SideDish || !item->SideDishData))
                continue;
            // The size before the push is this entry's index. std::sort may swap equal elements,
            // so the comparison needs it to break ties.
            open.push_back({guest, item, left, open.size()});
        }
    }
    // Most urgent first; equals keep the seating and sheet order.
    std::sort(open.begin(), open.end(), [](const OpenItem& a, const OpenItem& b) {
        return a.secondsLeft != b.secondsLeft ? a.secondsLeft < b.secondsLeft : a.order < b.order;
    });
    m_blenders.clear();
    for (const platform::Ref<BlenderObject>& b : layer->m_blenderObjects)
        if (b && Shown(b->sceneObject())) m_blenders.push_back(b.get());
    // m_claimed runs parallel to m_blenders by index, so it is sized after that list is complete.
    m_claimed.assign(m_blenders.size(), 0);
    // Set when an item finds no blender in this pass and read by PlanFreeBlender at its end. A
    // value left over from an earlier pass would empty a blender without need.
    m_starved = false;
    // Filled from the sorted list, so the dishes stand in order of urgency; PlanSideDish takes its
    // rank from that.
    m_dishItems.clear();
    m_claimedDishes.clear();
    for (const OpenItem& o : open)
        if (o.item->FoodType() == FoodType::SideDish) m_dishItems.push_back(o.item.get());
    // Comes after m_dishItems is complete: a dish is spare only if no open order can use it.
    if (PlanSpareSideDish()) return true;
    for (const OpenItem& o : open)
        if (PlanItem(*o.guest, o.item, o.secondsLeft)) return true;
    // Only when no item could take a step, since it throws a drink away.
    return PlanFreeBlender();
}

// Works on one cup in stages: trash it if spoiled, estimate whether it can be done in time, then
// make and pour the missing layers, then decorate. A false return can leave blenders claimed,
// which is intended while their drinks are mixing for this cup.
bool ScriptedPlayer::PlanItem(GuestObject& guest, const std::shared_ptr<Recipe>& item, double secondsLeft) {
    if (item->FoodType() == FoodType::SideDish) return PlanSideDish(guest, item);
    OrderObject* cup = CupOf(guest, item.get());
    if (!cup || cup->CommonStatus != CommonStatus::Play || cup->isCleaning()) return false;
    auto* view = dynamic_cast<CupUI*>(cup->GetSelectFoodUI());
    if (!view) return false;
    GameLayer* layer = Layer();
    if (!layer || !layer->m_trashCanTrans) return false;

    // A cup whose drinks do not start the order, or with a decoration the order lacks, is spoiled.
    const std::vector<const DrinkData*>& poured = view->Drinks();
    // For an order of A then B, a cup with A is fine, while one with B or with a third drink is
    // spoiled. The size test also keeps the index into the order's drinks in range below.
    bool spoiled = poured.size() > item->Drinks.size();
    for (size_t k = 0; !spoiled && k < poured.size(); ++k)
        spoiled = !poured[k] || !item->Drinks[k] || poured[k]->id() != item->Drinks[k]->id();
    for (const DecorationData* d : view->Decorations())
        if (!HasDeco(item->Decorations, d)) spoiled = true;
    if (spoiled) {
        const platform::Ref<OrderObject> c(cup);
        Drag(
            "trash the spoiled cup of " + std::string(guest.sceneObject()->name()),
            Position(cup) + Vector3{0, kCupGrabY, 0}, layer->m_trashCanTrans->position(),
            [c] { return !c || c->GetCommonStatus() != CommonStatus::Play; }, Timeout(kTapSec));
        // Waits until the cup is empty and home again, up to Timeout(1.0 + 0.3) = 4.6 s. Other
        // work goes on meanwhile; this cup is skipped above for as long as it is cleaning.
        SettlesWithin(
            [c] {
                if (!c) return true;
                if (c->isCleaning()) return false;
                // The guest left meanwhile: the cup went with it.
                if (c->CommonStatus != CommonStatus::Play) return true;
                const auto* drinks = c->GetCurrentDrinks();
                return (!drinks || drinks->empty()) && IsHome(c->GetCommonStatus());
            },
            Timeout(kCleanSec + kFlightSec));
        return true;
    }

    // The layers still to make, each on its own blender: with several blenders the later layers mix
    // while the earlier ones do. What is left of each, in seconds, says whether the guest can still be
    // served; one that cannot is let go and its blenders serve the others.
    std::array<BlenderObject*, 8> blenders{};
    // The longest layer limits the time when blenders are plentiful, the total when they are
    // scarce.
    double longest = 0, total = 0;
    size_t layers = 0;
    // Index 0 of `blenders` is the first layer not yet poured. With one of three drinks in the
    // cup, k runs over 1 and 2 and fills places 0 and 1.
    for (size_t k = poured.size(); k < item->Drinks.size() && k - poured.size() < blenders.size(); ++k) {
        const DrinkData* drink = item->Drinks[k];
        if (!drink) return false;
        BlenderObject* b = ClaimBlender(drink);
        // A layer waits for a blender before any above it takes one: else a drink held for a layer
        // above could keep the only blender from the layer below.
        if (!b) {
            m_starved = true;
            break;
        }
        blenders[k - poured.size()] = b;
        const Fruits want = SortedMaterials(drink);
        // ClaimBlender hands out only blenders whose fruits start this drink, so the remaining
        // ones begin at index `done`. With {1} in the blender, {1, 2, 3} wanted and 3 s per mix,
        // the layer takes 0.3 + 2 * (3 + 0.25) = 6.8 s.
        size_t done = 0;
        if (b && b->CurrentDrinkData()) done = SortedMaterials(b->CurrentDrinkData()).size;
        double seconds = kPourSec;
        for (size_t f = done; f < want.size; ++f) seconds += MixSeconds(want.ids[f]) + kDragSec;
        longest = std::max(longest, seconds);
        total += seconds;
        ++layers;
    }
    size_t decorations = 0;
    for (const DecorationData* deco : item->Decorations)
        if (deco && !HasDeco(view->Decorations(), deco)) ++decorations;
    // Layers of 6.8 s and 3.55 s on two blenders average 5.175 s, so the longer one decides and
    // 6.8 s is used; growing adds 1 s, two decorations 0.5 s. The lower bound of 1 avoids a
    // division by zero when all layers are poured.
    const double parallel = static_cast<double>(std::max<size_t>(1, std::min(layers, m_blenders.size())));
    double need = std::max(longest, total / parallel) + static_cast<double>(decorations) * kDragSec;
    if (layers > 0) need += kLayerGrowSec;
    // The estimate is rough: an item just past it is still tried, which over long runs serves more
    // guests than it loses.
    if (need > secondsLeft + kLetGoMarginSec) {
        // Let go: its blenders are free for the next guest.
        for (size_t i = 0; i < layers; ++i)
            for (size_t j = 0; j < m_blenders.size(); ++j)
                if (m_blenders[j] == blenders[i]) m_claimed[j] = 0;
        return false;
    }
    for (size_t i = 0; i < layers; ++i) {
        // Goes from the bottom layer up. A lower one that is still mixing returns false, which
        // lets a fruit go into the blender of the layer above it.
        if (PlanLayer(guest, *cup, *view, poured.size() + i, item->Drinks[poured.size() + i], *blenders[i]))
            return true;
    }
    // Decorations wait until every drink is in the cup.
    if (poured.size() < item->Drinks.size()) return false;
    // Every layer is in: the decorations still missing, in the order's order.
    for (const DecorationData* deco : item->Decorations)
        if (deco && !HasDeco(view->Decorations(), deco) && PlanDecoration(guest, *cup, *view, deco))
            return true;
    return false;
}

// Acts only on a blender at rest; during a mix or a pour it returns false and the caller looks at
// the next layer. A finished drink is poured, anything less gets its next fruit.
bool ScriptedPlayer::PlanLayer(GuestObject& guest, OrderObject& cup, CupUI& view, size_t layer,
                               const DrinkData* drink, BlenderObject& b) {
    GameLayer* scene = Layer();
    const BlenderState state = StateOf(b);
    if (!scene || (state != BlenderState::Idle && state != BlenderState::Ready)) return false;
    // Names are built only for a step that is planned: a waiting frame allocates nothing.
    const std::string_view who = guest.sceneObject()->name();
    const platform::Ref<BlenderObject> blender(&b);
    if (b.CurrentDrinkData() == drink) {
        // A ready layer waits for the ones below it.
        if (layer != view.Drinks().size() || view.isFullDrink()) return false;
        Drag(
            "pour drink " + std::to_string(drink->id()) + " into layer " + std::to_string(layer + 1) +
                " for " + std::string(who),
            Position(&b), Position(&cup) + Vector3{0, kCupAimY, 0},
            [blender] { return !blender || blender->GetCommonStatus() != CommonStatus::Play; },
            Timeout(kTapSec));
        // Poured, or refused when the guest left meanwhile: either way it comes home.
        SettlesWithin([blender] { return !blender || blender->GetCommonStatus() == CommonStatus::Valid; },
                      Timeout(kLayerGrowSec + kBlenderHomeSec));
        return true;
    }
    return PlanFruit(b, drink, who);
}

// Plans one fruit at a time, shared by cup layers and cookies. A blender with {1, 2} and a drink
// of {1, 2, 3} gives index 2, so fruit 3 is next. This relies on the blender's fruits being a
// prefix, which ClaimBlender has made sure of.
bool ScriptedPlayer::PlanFruit(BlenderObject& b, const DrinkData* drink, std::string_view who) {
    GameLayer* scene = Layer();
    if (!scene) return false;
    const platform::Ref<BlenderObject> blender(&b);
    const Fruits want = SortedMaterials(drink);
    const Fruits have = SortedMaterials(b.CurrentDrinkData());
    // Nothing left to add; it also keeps the index below in range.
    if (have.size >= want.size) return false;
    const int fruit = want.ids[have.size];
    BasketObject* basket = scene->GetBasketObject(fruit);
    if (!basket || !Shown(basket->sceneObject())) return false;
    // A basket in use or refilling gives false; an empty one waiting for its tap gets it now.
    if (basket->GetCommonStatus() != CommonStatus::Valid) return RefillIfWaiting(*basket);
    const platform::Ref<BasketObject> from(basket);
    const std::string name = "fruit " + std::to_string(fruit) + " into " +
                             std::string(b.sceneObject()->name()) + " for " + std::string(who);
    Drag(
        name, Position(basket), Position(&b),
        [from] { return !from || from->GetCommonStatus() != CommonStatus::Play; }, Timeout(kTapSec));
    // The mix and the basket's way home go on while the player works elsewhere.
    SettlesWithin(
        [from, blender] {
            // Both have to finish: the basket is home and the swirl is gone. The step itself ended
            // earlier, when the basket left the pointer.
            return (!from || IsHome(from->GetCommonStatus())) &&
                   (!blender || blender->GetCommonStatus() != CommonStatus::Use ||
                    !blender->m_blendingSprite || !Shown(blender->m_blendingSprite->sceneObject()));
        },
        Timeout(kMixSec + kBasketHomeSec));
    return true;
}

// Resolves a deadlock: with a single blender holding {2} and an order for {1, 2}, ClaimBlender
// finds nothing usable. Emptying the blender makes it Idle for a later pass. Only a Ready blender
// that no item has claimed is given up.
bool ScriptedPlayer::PlanFreeBlender() {
    GameLayer* layer = Layer();
    if (!m_starved || !layer || !layer->m_trashCanTrans) return false;
    for (size_t i = 0; i < m_blenders.size(); ++i) {
        BlenderObject* b = m_blenders[i];
        if (m_claimed[i] || StateOf(*b) != BlenderState::Ready) continue;
        const platform::Ref<BlenderObject> blender(b);
        Drag(
            "empty " + std::string(b->sceneObject()->name()) + " into the trash", Position(b),
            layer->m_trashCanTrans->position(),
            [blender] { return !blender || blender->GetCommonStatus() != CommonStatus::Play; },
            Timeout(kTapSec));
        SettlesWithin(
            [blender] {
                // The condition describes an Idle blender, so once it holds ClaimBlender can use
                // it for any drink.
                return !blender ||
                       (Shown(blender->sceneObject()) && blender->GetCommonStatus() == CommonStatus::Valid &&
                        !blender->CurrentDrinkData());
            },
            Timeout(kCleanSec + kFlightSec));
        return true;
    }
    return false;
}

// Plans one decoration. An empty bowl returns false, because its refill is planned in PlanRefills,
// which runs before the items.
bool ScriptedPlayer::PlanDecoration(GuestObject& guest, OrderObject& cup, CupUI& view,
                                    const DecorationData* deco) {
    (void)view;
    GameLayer* layer = Layer();
    if (!layer) return false;
    const Vector3 aim = Position(&cup) + Vector3{0, kCupAimY, 0};
    // Built only for a step that is planned: a waiting frame allocates nothing.
    const auto what = [&] {
        return "decoration " + std::to_string(deco->id()) + " for " +
               std::string(guest.sceneObject()->name());
    };
    switch (deco->DecoType()) {
        case DecoType::Straw:
        case DecoType::Topping: {
            const auto& bowls =
                deco->DecoType() == DecoType::Straw ? layer->m_strawBowlObjects : layer->m_toppingBowlObjects;
            for (const platform::Ref<DecorationBowlObject>& bowl : bowls) {
                // The first shown bowl with this decoration decides; if it is empty or its piece
                // is still under way, no other bowl is tried.
                if (!bowl || !Shown(bowl->sceneObject()) || bowl->Data() != deco) continue;
                if (!bowl->Decoration() || bowl->Decoration()->Value() <= 0) return false;
                const DecorationDragObject* floating = bowl->m_decorationDragObject.get();
                if (!floating || !floating->m_vyDragScriptUpdate) return false;
                // The bowl's drag object is used again for each piece, so the last one has to be
                // home before another drag can start.
                if (!IsHome(floating->m_vyDragScriptUpdate->mStatus)) return false;
                const platform::Ref<vyDragScriptUpdate> driver = floating->m_vyDragScriptUpdate;
                // The step itself waits for the piece to be home, with no watch afterwards. The
                // next decision therefore is not made while it is still flying, when the cup would
                // look as if it still lacked it.
                Drag(
                    what(), Position(bowl.get()), aim,
                    [driver] { return !driver || IsHome(driver->mStatus); }, Timeout(kFlightSec));
                return true;
            }
            return false;
        }
        case DecoType::Elemental: {
            ElementalObject* station = layer->GetElementalObject(deco->id());
            if (!station || !Shown(station->sceneObject()) ||
                station->GetCommonStatus() != CommonStatus::Valid)
                return false;
            const platform::Ref<ElementalObject> s(station);
            Drag(
                what(), Position(station), aim, [s] { return !s || IsHome(s->GetCommonStatus()); },
                Timeout(kFlightSec));
            return true;
        }
        default:
            // Candy is optional and not ordered as an item decoration.
            return false;
    }
}

// Trashes a finished dish that fits no open order, for example one with a topping nobody asked
// for. With no open side dish order at all, each waiting dish counts as spare.
bool ScriptedPlayer::PlanSpareSideDish() {
    GameLayer* layer = Layer();
    if (!layer || !layer->m_trashCanTrans) return false;
    const auto spare = [&](auto& dish) {
        if (!Waiting(dish)) return false;
        for (const Recipe* order : m_dishItems)
            if (Fits(dish, *order)) return false;
        // The three kinds of dish are all held through their common base, which has the status the
        // conditions need.
        const platform::Ref<BaseDragObject> d(&dish);
        Drag(
            "trash the spare " + std::string(dish.sceneObject()->name()), Position(&dish),
            layer->m_trashCanTrans->position(),
            [d] { return !d || d->GetCommonStatus() != CommonStatus::Play; }, Timeout(kTapSec));
        SettlesWithin([d] { return !d || d->GetCommonStatus() == CommonStatus::Cache; }, Timeout(kFlightSec));
        return true;
    };
    if (CookieMachineObject* cookies = Cookies(*layer))
        for (const platform::Ref<CookieObject>& dish : cookies->m_objects)
            if (dish && spare(*dish)) return true;
    if (TanghuruMachineObject* skewers = Skewers(*layer))
        for (const platform::Ref<TanghuruObject>& dish : skewers->m_objects)
            if (dish && spare(*dish)) return true;
    if (SideDishGameManager* icecreams = Icecreams(*layer))
        for (const platform::Ref<IcecreamObject>& dish : icecreams->m_icecreamObjects)
            if (dish && spare(*dish)) return true;
    return false;
}

// First tries to hand over a finished dish, then counts what is already on its way, and starts a
// new one only if this order would otherwise get none.
bool ScriptedPlayer::PlanSideDish(GuestObject& guest, const std::shared_ptr<Recipe>& item) {
    GameLayer* layer = Layer();
    if (!layer || !item->SideDishData) return false;
    CookieMachineObject* cookies = Cookies(*layer);
    TanghuruMachineObject* skewers = Skewers(*layer);
    SideDishGameManager* icecreams = Icecreams(*layer);
    if (!cookies && !skewers && !icecreams) return false;
    const int dish = item->SideDishData->id();
    const std::string_view who = guest.sceneObject()->name();

    // A finished one that fits, not given to a more urgent order: toppings first, then to the guest.
    const auto handOver = [&](auto& ready) {
        // Claims are compared by address. Orders come in by urgency, so the most urgent one gets
        // the first dish that fits.
        if (!Waiting(ready) || !Fits(ready, *item) ||
            std::find(m_claimedDishes.begin(), m_claimedDishes.end(), &ready) != m_claimedDishes.end())
            return false;
        // Claimed even if no step follows, for instance because the topping's bowl is empty. The
        // dish then stays with this order and is counted as supply below.
        m_claimedDishes.push_back(&ready);
        for (const DecorationData* deco : item->Decorations)
            if (deco && !HasDeco(ready.m_sideDishUI->Decorations(), deco))
                return PlanItemDecoration(ready, deco, who);
        const platform::Ref<BaseDragObject> d(&ready);
        // Only the guest's x is used; the height is fixed and the depth is 0.
        Drag(
            "hand " + std::string(ready.sceneObject()->name()) + " to " + std::string(who), Position(&ready),
            {Position(&guest).x, kSlotPointY, 0},
            [d] { return !d || d->GetCommonStatus() != CommonStatus::Play; }, Timeout(kTapSec));
        SettlesWithin([d] { return !d || IsHome(d->GetCommonStatus()); }, Timeout(kFlightSec));
        return true;
    };
    // How many of this dish are ahead of this order: finished ones and ones cooking.
    size_t supply = 0;
    // Orders for the same dish that are more urgent than this one. With rank 2 and a supply of 2,
    // both dishes go to the others and a third is started; with a supply of 3, this order waits.
    size_t rank = 0;
    for (const Recipe* order : m_dishItems) {
        if (order == item.get()) break;
        if (order->SideDishData && order->SideDishData->id() == dish) ++rank;
    }
    // A cookie or skewer machine: its waiting items, then its busy frames whose item is not placed yet.
    // True when an item was handed over.
    const auto frameSupply = [&](auto& machine, auto frameOf, auto dishOfFrame) {
        for (const auto& ready : machine.m_objects) {
            if (!ready) continue;
            if (handOver(*ready)) return true;
            if (Waiting(*ready) && Fits(*ready, *item)) ++supply;
        }
        for (const auto& frame : machine.m_frameObjects) {
            if (!frame || frame->CookieStatus != CookieStatus::Play) continue;
            // A frame whose item is already among the machine's objects is left out here, so the
            // same dish is not counted twice.
            const bool placed =
                std::any_of(machine.m_objects.begin(), machine.m_objects.end(),
                            [&](const auto& d) { return d && ((*d).*frameOf)() == frame.get(); });
            if (!placed && dishOfFrame(*frame) == dish) ++supply;
        }
        return false;
    };
    // Only one machine is considered: cookies, else ice cream, else skewers. The test near the top
    // has ruled out having none, so `skewers` is set in the last branch.
    if (cookies) {
        if (frameSupply(*cookies, &CookieObject::cookieFrameObject,
                        [&](const CookieFrameObject& f) { return CookieOf(*cookies, f.drinkData()); }))
            return true;
    } else if (icecreams) {
        for (const platform::Ref<IcecreamObject>& ready : icecreams->m_icecreamObjects) {
            if (!ready) continue;
            if (handOver(*ready)) return true;
            // Waiting, or still pouring for a lever tap.
            if (Shown(ready->sceneObject()) && ready->GetCommonStatus() != CommonStatus::Cache &&
                (Waiting(*ready) ? Fits(*ready, *item) : DishOf(*ready) == dish))
                ++supply;
        }
    } else if (frameSupply(*skewers, &TanghuruObject::tanghuruFrameObject, [](const TanghuruFrameObject& f) {
                   const BasketObject* from = f.selectBasketObject();
                   return from && from->MaterialData() ? from->MaterialData()->TanghuruID() : 0;
               })) {
        return true;
    }
    // One is on its way for this order.
    if (rank < supply) return false;

    if (cookies) {
        CookieFrameObject* frame = nullptr;
        // Takes the first free mould; Cache marks one that is free.
        for (const platform::Ref<CookieFrameObject>& f : cookies->m_frameObjects)
            if (f && f->CookieStatus == CookieStatus::Cache && !frame) frame = f.get();
        const DrinkData* drink = DrinkFor(*cookies, dish);
        if (!frame || !drink) return false;
        // Cookies compete with cup layers for the same blenders and follow the same rules,
        // including the starved mark that lets PlanFreeBlender help.
        BlenderObject* b = ClaimBlender(drink);
        if (!b) {
            m_starved = true;
            return false;
        }
        const BlenderState state = StateOf(*b);
        if (state != BlenderState::Idle && state != BlenderState::Ready) return false;
        // Anything short of the finished drink gets its next fruit, so a cookie takes several
        // decisions before it is baked.
        if (b->CurrentDrinkData() != drink) return PlanFruit(*b, drink, who);
        const platform::Ref<BlenderObject> blender(b);
        const platform::Ref<CookieFrameObject> f(frame);
        const platform::Ref<CookieMachineObject> machine(cookies);
        Drag(
            "bake drink " + std::to_string(drink->id()) + " in " + std::string(frame->sceneObject()->name()) +
                " for " + std::string(who),
            Position(b), Position(frame),
            [blender] { return !blender || blender->GetCommonStatus() != CommonStatus::Play; },
            Timeout(kTapSec));
        // The cookie comes out of the mould, or the mould was refused and stays free.
        SettlesWithin(
            [f, machine] {
                // A mould no longer in Play was refused or is already done, so there is nothing
                // left to wait for. Otherwise the watch ends when an item belonging to this mould
                // exists.
                if (!f || !machine || f->CookieStatus != CookieStatus::Play) return true;
                return std::any_of(machine->m_objects.begin(), machine->m_objects.end(),
                                   [&](const auto& d) { return d && d->cookieFrameObject() == f.get(); });
            },
            Timeout(kDoughSec + kCookSec));
        return true;
    }

    if (icecreams) {
        for (IcecreamType type : {IcecreamType::Banana, IcecreamType::Choco}) {
            const SideDishData* data = icecreams->Data(type);
            if (!data || data->id() != dish) continue;
            const size_t lever = static_cast<size_t>(type);
            // The type's value doubles as the index of its lever, hence the range test. The lever
            // has to be free and a slot open, otherwise the order waits.
            if (!icecreams->IsValidMaking(type) || icecreams->FreeSlot(type) < 0 ||
                lever >= icecreams->m_buttonTrans.size() || !icecreams->m_buttonTrans[lever])
                return false;
            const platform::Ref<SideDishGameManager> machine(icecreams);
            // The same question is asked twice with opposite answers: the lever being no longer
            // usable shows that the pull was taken, and being usable again shows that the pour is
            // over.
            Tap(
                "pull the " + std::string(EnumName(type)) + " lever for " + std::string(who),
                icecreams->m_buttonTrans[lever]->position(),
                [machine, type] { return !machine || !machine->IsValidMaking(type); }, Timeout(kTapSec));
            // The pour ends with the ice cream parked in its slot and the lever free again.
            SettlesWithin([machine, type] { return !machine || machine->IsValidMaking(type); },
                          Timeout(kCookSec));
            return true;
        }
        return false;
    }

    TanghuruFrameObject* frame = nullptr;
    for (const platform::Ref<TanghuruFrameObject>& f : skewers->m_frameObjects)
        if (f && f->CookieStatus == CookieStatus::Cache && !frame) frame = f.get();
    if (!frame) return false;
    // The first shown basket whose material makes this dish decides. If it is not Valid, it is
    // refilled or waited for, and no other basket is tried.
    for (const platform::Ref<BasketObject>& basket : layer->m_basketObjects) {
        if (!basket || !Shown(basket->sceneObject()) || !basket->MaterialData() ||
            basket->MaterialData()->TanghuruID() != dish)
            continue;
        if (basket->GetCommonStatus() != CommonStatus::Valid) return RefillIfWaiting(*basket);
        const platform::Ref<BasketObject> from(basket);
        const platform::Ref<TanghuruFrameObject> f(frame);
        const platform::Ref<TanghuruMachineObject> machine(skewers);
        Drag(
            "skewer fruit " + std::to_string(basket->MaterialID) + " on " +
                std::string(frame->sceneObject()->name()) + " for " + std::string(who),
            Position(basket.get()), Position(frame),
            [from] { return !from || from->GetCommonStatus() != CommonStatus::Play; }, Timeout(kTapSec));
        // Ends like the cookie watch: the frame is no longer in Play, or a skewer belonging to it
        // exists. The limit is the same 19 s.
        SettlesWithin(
            [f, machine] {
                if (!f || !machine || f->CookieStatus != CookieStatus::Play) return true;
                return std::any_of(machine->m_objects.begin(), machine->m_objects.end(),
                                   [&](const auto& d) { return d && d->tanghuruFrameObject() == f.get(); });
            },
            Timeout(kDoughSec + kCookSec));
        return true;
    }
    return false;
}

// Puts a topping on a finished dish, aiming at its position without the offset used for cups. It
// takes a plain Component so that all three kinds of dish can be passed. Decoration types that
// have no bowl give false.
bool ScriptedPlayer::PlanItemDecoration(const platform::Component& target, const DecorationData* deco,
                                        std::string_view who) {
    GameLayer* layer = Layer();
    if (!layer || (deco->DecoType() != DecoType::Straw && deco->DecoType() != DecoType::Topping))
        return false;
    const auto& bowls =
        deco->DecoType() == DecoType::Straw ? layer->m_strawBowlObjects : layer->m_toppingBowlObjects;
    for (const platform::Ref<DecorationBowlObject>& bowl : bowls) {
        if (!bowl || !Shown(bowl->sceneObject()) || bowl->Data() != deco) continue;
        // Returns false on an empty bowl; the order's decorations are among those PlanRefills
        // looks for, so the bowl gets its tap there.
        if (!bowl->Decoration() || bowl->Decoration()->Value() <= 0) return false;
        const DecorationDragObject* floating = bowl->m_decorationDragObject.get();
        if (!floating || !floating->m_vyDragScriptUpdate || !IsHome(floating->m_vyDragScriptUpdate->mStatus))
            return false;
        const platform::Ref<vyDragScriptUpdate> driver = floating->m_vyDragScriptUpdate;
        Drag(
            "decoration " + std::to_string(deco->id()) + " on " + std::string(target.sceneObject()->name()) +
                " for " + std::string(who),
            Position(bowl.get()), Position(&target), [driver] { return !driver || IsHome(driver->mStatus); },
            Timeout(kFlightSec));
        return true;
    }
    return false;
}

}  // namespace Tollbrook::Player
