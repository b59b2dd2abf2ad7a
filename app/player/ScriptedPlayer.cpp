#include "player/ScriptedPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

#include "platform/base/Formatter.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "progression/Basket.h"
#include "progression/Decoration.h"
#include "progression/QBUser.h"
#include "progression/tables/DecoType.h"
#include "progression/tables/DecorationData.h"
#include "progression/tables/DrinkData.h"
#include "progression/tables/FoodType.h"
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
#include "shift/stations/DecorationBowlObject.h"
#include "shift/stations/DecorationDragObject.h"
#include "shift/stations/ElementalObject.h"
#include "shift/stations/RefillObject.h"
#include "widgets/CommonStatus.h"
#include "widgets/vyDragScriptUpdate.h"

namespace Tollbrook::Player {

namespace {

using platform::Vector3;
using Pointer = platform::Input::Step::Pointer;

// Durations the waits are sized from: a time-out is twice the expected time plus 2 s. Mixing and refills
// are upgrade values; these are the longest the sample content has (level 0).
constexpr double kSlack = 2.0;
constexpr double kMixSec = 3.0;
constexpr double kBasketHomeSec = 0.35 + 0.5 + 0.3;
constexpr double kBlenderHomeSec = 1.15;
constexpr double kLayerGrowSec = 1.0;
constexpr double kRefillSec = 6.0;
constexpr double kCleanSec = 1.0;
constexpr double kFlightSec = 0.3;
constexpr double kResultReadSec = 0.3;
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

double Timeout(double expected) {
    return 2.0 * expected + kSlack;
}

bool IsHome(CommonStatus s) {
    return s != CommonStatus::Play && s != CommonStatus::Use && s != CommonStatus::Move;
}

bool Shown(const platform::SceneObject* obj) {
    return obj && obj->activeInHierarchy();
}

Vector3 Position(const platform::Component* c) {
    return c->sceneObject()->transform()->position();
}

// A drink's fruits in ascending order, held without allocating (a drink has a handful at most).
struct Fruits {
    std::array<int, 8> ids{};
    size_t size = 0;
    const int* begin() const { return ids.data(); }
    const int* end() const { return ids.data() + size; }
};

Fruits SortedMaterials(const DrinkData* drink) {
    Fruits f;
    if (drink && drink->Materials())
        for (int m : *drink->Materials())
            if (f.size < f.ids.size()) f.ids[f.size++] = m;
    std::sort(f.ids.begin(), f.ids.begin() + static_cast<std::ptrdiff_t>(f.size));
    return f;
}

bool IsPrefix(const Fruits& part, const Fruits& whole) {
    return part.size <= whole.size && std::equal(part.begin(), part.end(), whole.begin());
}

bool HasDeco(const std::vector<const DecorationData*>& list, const DecorationData* deco) {
    return std::any_of(list.begin(), list.end(),
                       [deco](const DecorationData* d) { return d && deco && d->id() == deco->id(); });
}

// The counter cup showing that item.
OrderObject* CupOf(const GuestObject& guest, const Recipe* item) {
    for (const platform::Ref<OrderObject>& cup : guest.m_pickupOrderObjects)
        if (cup && cup->CommonStatus != CommonStatus::Cache && cup->Recipe().get() == item) return cup.get();
    return nullptr;
}

PopupUI* TopPopup() {
    const auto& stack = PopupUI::popupStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

platform::Transform* FindChild(platform::Transform* from, std::string_view name) {
    if (from->sceneObject()->name() == name) return from;
    for (platform::Transform* child : from->children())
        if (platform::Transform* found = FindChild(child, name)) return found;
    return nullptr;
}

}  // namespace

platform::Vector2 ScriptedPlayer::Screen(Vector3 world) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) throw PlayerStopped("the scene has no main camera to aim with");
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

GameLayer* ScriptedPlayer::Layer() {
    if (!m_layer) {
        GameLayer* found = platform::World::current().FindFirstActive<GameLayer>();
        if (found && found != m_leftLayer.get()) m_layer = found;
    }
    return m_layer.get();
}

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

StageResultPopup* ScriptedPlayer::resultPopup() const {
    if (m_phase != Phase::Result) return nullptr;
    return dynamic_cast<StageResultPopup*>(TopPopup());
}

void ScriptedPlayer::Update(double now) {
    m_now = now;
    // Our own pointer steps are still being played out.
    if (platform::Input::queuedSteps() > 0) return;
    // Once the day's result shows, nothing still awaited on the play field matters.
    if (m_phase == Phase::Playing && !m_plan.empty() && dynamic_cast<StageResultPopup*>(TopPopup())) {
        m_plan.clear();
        m_stepStarted = false;
    }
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
            if (!step.input.empty()) {
                for (const platform::Input::Step& s : step.input) platform::Input::Queue(s);
                return;
            }
        }
        const bool held = !step.until || step.until();
        if (held && now - m_stepStart >= step.minSeconds) {
            m_plan.pop_front();
            m_stepStarted = false;
            continue;
        }
        if (now - m_stepStart > step.timeout)
            throw PlayerStopped(
                platform::Formatter::Format("timed out after {0:0.0} s: {1}", step.timeout, step.name));
        if (step.sideWork && !TopPopup()) {
            // A long wait: short work goes first, then the wait resumes (its clock starts again).
            std::deque<Step> waiting;
            waiting.swap(m_plan);
            RefreshSlots();
            if (PlanPile() || PlanRefills(true)) {
                m_stepStarted = false;
                // Its input was played already; only its wait resumes.
                waiting.front().input.clear();
                for (Step& s : waiting) m_plan.push_back(std::move(s));
                continue;
            }
            m_plan.swap(waiting);
        }
        return;
    }
}

void ScriptedPlayer::NoteProgress(const std::string& name) {
    if (name == m_lastPlanned) {
        if (++m_samePlanCount >= kMaxSamePlans)
            throw PlayerStopped("no progress after " + std::to_string(m_samePlanCount) + " tries: " + name);
    } else {
        m_lastPlanned = name;
        m_samePlanCount = 1;
    }
}

void ScriptedPlayer::Tap(std::string name, Vector3 at, std::function<bool()> until, double timeout,
                         double minSeconds) {
    const platform::Vector2 p = Screen(at);
    NoteProgress(name);
    Step step{std::move(name), {}, std::move(until), minSeconds, timeout};
    step.input.push_back({Pointer::Down, p, false, true});
    step.input.push_back({Pointer::Up, p, false, true});
    m_plan.push_back(std::move(step));
}

void ScriptedPlayer::TapScreen(std::string name, platform::Vector2 p, std::function<bool()> until,
                               double timeout) {
    Step step{std::move(name), {}, std::move(until), 0, timeout};
    step.input.push_back({Pointer::Down, p, false, true});
    step.input.push_back({Pointer::Up, p, false, true});
    m_plan.push_back(std::move(step));
}

void ScriptedPlayer::Drag(std::string name, Vector3 from, Vector3 to, std::function<bool()> until,
                          double timeout, double minSeconds) {
    const platform::Vector2 a = Screen(from);
    const platform::Vector2 b = Screen(to);
    NoteProgress(name);
    Step step{std::move(name), {}, std::move(until), minSeconds, timeout};
    step.input.push_back({Pointer::Down, a, false, true});
    // The drag starts on the first held frame, and the object keeps the distance it had from the pointer
    // then: that frame moves just past the start distance, so the object ends a few pixels short of the
    // end point instead of an eighth of the way (which puts a long drag onto the neighbouring cup).
    const platform::Vector2 path = b - a;
    const float length = std::sqrt(path.x * path.x + path.y * path.y);
    const platform::Vector2 start =
        length > 8.0f * kFirstStepPx ? a + path * (kFirstStepPx / length) : a + path * (1.0f / 8.0f);
    step.input.push_back({Pointer::Held, start, false, true});
    for (int i = 1; i <= 7; ++i)
        step.input.push_back(
            {Pointer::Held, start + (b - start) * (static_cast<float>(i) / 7.0f), false, true});
    // An object follows only a held pointer: one more held frame at the end point, then the release.
    step.input.push_back({Pointer::Held, b, false, true});
    step.input.push_back({Pointer::Up, b, false, true});
    m_plan.push_back(std::move(step));
}

void ScriptedPlayer::TapNext() {
    LeaveResult("NextButton", "result: NextButton, then the next day's scene", [this] {
        GameLayer* fresh = platform::World::current().FindFirstActive<GameLayer>();
        return fresh && fresh != m_leftLayer.get() && QBUser::IsPlayGame();
    });
}

void ScriptedPlayer::TapMain() {
    LeaveResult("MainButton", "result: MainButton, then the lobby",
                [] { return platform::SceneManager::activeSceneName() == StageResultPopup::kLobbyScene; });
}

void ScriptedPlayer::LeaveResult(std::string_view button, std::string step, std::function<bool()> arrived) {
    StageResultPopup* popup = resultPopup();
    if (!popup) throw PlayerStopped(std::string(button) + ": no result popup is open");
    platform::Transform* at = FindChild(popup->sceneObject()->transform(), button);
    if (!at) throw PlayerStopped(std::string(button) + ": the result popup has none");
    const platform::Camera* camera =
        platform::Camera::ui() ? platform::Camera::ui() : platform::Camera::main();
    const Vector3 s = camera->WorldToScreenPoint(at->position());
    m_leftLayer = m_layer;
    m_layer = {};
    m_phase = Phase::Leaving;
    TapScreen(std::move(step), {s.x, s.y}, std::move(arrived), Timeout(kNextDaySec));
}

void ScriptedPlayer::Decide(double now) {
    RefreshSlots();
    switch (m_phase) {
        case Phase::Result:
            return;
        case Phase::Leaving:
            // The way on was tapped and its wait is over: the next day's scene is up.
            m_phase = Phase::Starting;
            m_resultSeen = -1;
            [[fallthrough]];
        case Phase::Starting: {
            GameLayer* layer = Layer();
            if (!layer || !QBUser::IsPlayGame() || TopPopup()) return;
            m_phase = Phase::Playing;
            break;
        }
        case Phase::Playing:
            break;
    }
    if (PlanResult(now)) return;
    // Any other popup swallows presses with its dimming background, and the raised touch blocker every
    // press on the play field: wait for them.
    if (TopPopup()) return;
    if (!m_ui) m_ui = platform::World::current().FindFirstActive<GameUI>();
    const GameUI* ui = m_ui.get();
    if (ui && ui->m_touchAreaObject && ui->m_touchAreaObject->activeInHierarchy()) return;
    if (PlanPile()) return;
    if (PlanRefills(true)) return;
    PlanItems();
}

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

bool ScriptedPlayer::PlanPile() {
    for (GuestObject* guest : Slots()) {
        if (guest->Status != CommonStatus::ValidReward || !Shown(guest->sceneObject())) continue;
        const platform::Ref<GuestObject> g(guest);
        Tap(
            "coins: " + std::string(guest->sceneObject()->name()), Position(guest),
            [g] { return !g || g->Status != CommonStatus::ValidReward; }, Timeout(0.1));
        return true;
    }
    return false;
}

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
            if (!item || item->Status != CommonStatus::Play || item->FoodType() != FoodType::Drink) continue;
            for (const DrinkData* d : item->Drinks)
                for (int m : SortedMaterials(d)) fruits.push_back(m);
            for (const DecorationData* d : item->Decorations) decos.push_back(d);
        }
    }
    for (const platform::Ref<BasketObject>& basket : layer->m_basketObjects) {
        if (!basket || !Shown(basket->sceneObject())) continue;
        const RefillObject* prompt = basket->m_refillObject.get();
        if (!prompt || prompt->Status != CommonStatus::Play) continue;
        if (onlyNeeded && std::find(fruits.begin(), fruits.end(), basket->MaterialID) == fruits.end())
            continue;
        const platform::Ref<BasketObject> b(basket);
        Tap(
            "refill: " + std::string(basket->sceneObject()->name()), Position(basket.get()),
            [b] { return !b || b->GetCommonStatus() == CommonStatus::Valid; }, Timeout(kRefillSec));
        return true;
    }
    std::vector<DecorationBowlObject*>& bowls = m_bowls;
    bowls.clear();
    for (const auto& bowl : layer->m_strawBowlObjects)
        if (bowl) bowls.push_back(bowl.get());
    for (const auto& bowl : layer->m_toppingBowlObjects)
        if (bowl) bowls.push_back(bowl.get());
    for (DecorationBowlObject* bowl : bowls) {
        if (!Shown(bowl->sceneObject()) || !bowl->Decoration() || bowl->Decoration()->Value() > 0) continue;
        const RefillObject* prompt = bowl->m_refillObject.get();
        if (prompt && prompt->Status != CommonStatus::Play) continue;
        if (onlyNeeded && !HasDeco(decos, bowl->Data())) continue;
        const platform::Ref<DecorationBowlObject> b(bowl);
        Tap(
            "refill: " + std::string(bowl->sceneObject()->name()), Position(bowl),
            [b] {
                return !b || (b->Decoration() && b->Decoration()->Value() > 0 &&
                              (!b->m_refillObject || b->m_refillObject->Status == CommonStatus::None));
            },
            Timeout(kRefillSec));
        return true;
    }
    return false;
}

bool ScriptedPlayer::PlanItems() {
    std::vector<OpenItem>& open = m_open;
    open.clear();
    for (GuestObject* guest : Slots()) {
        if (!Shown(guest->sceneObject()) || guest->Status != CommonStatus::Play ||
            guest->characterStatus() != GuestObject::CharacterStatus::Order || !guest->recipes())
            continue;
        const OrderSheetObject* sheet = guest->m_orderSheetObject.get();
        if (!sheet || !Shown(sheet->sceneObject())) continue;
        for (const std::shared_ptr<Recipe>& item : guest->recipes()->recipes()) {
            // Side dishes need the machines, which this player does not run: the guest is served the rest.
            if (!item || item->Status != CommonStatus::Play || item->FoodType() != FoodType::Drink) continue;
            open.push_back({guest, item, sheet->Rate(), open.size()});
        }
    }
    // Most urgent first; equals keep the seating and sheet order.
    std::sort(open.begin(), open.end(), [](const OpenItem& a, const OpenItem& b) {
        return a.rate != b.rate ? a.rate < b.rate : a.order < b.order;
    });
    for (const OpenItem& o : open)
        if (PlanItem(*o.guest, o.item)) return true;
    return false;
}

bool ScriptedPlayer::IsDrinkNeeded(const DrinkData* drink) {
    const Fruits have = SortedMaterials(drink);
    for (GuestObject* guest : Slots()) {
        if (guest->Status != CommonStatus::Play || !guest->recipes()) continue;
        for (const std::shared_ptr<Recipe>& item : guest->recipes()->recipes()) {
            if (!item || item->Status != CommonStatus::Play || item->FoodType() != FoodType::Drink) continue;
            const OrderObject* cup = CupOf(*guest, item.get());
            const std::vector<const DrinkData*>* poured = cup ? cup->GetCurrentDrinks() : nullptr;
            const size_t next = poured ? poured->size() : 0;
            if (next < item->Drinks.size() && IsPrefix(have, SortedMaterials(item->Drinks[next])))
                return true;
        }
    }
    return false;
}

bool ScriptedPlayer::PlanItem(GuestObject& guest, const std::shared_ptr<Recipe>& item) {
    OrderObject* cup = CupOf(guest, item.get());
    if (!cup || cup->CommonStatus != CommonStatus::Play || cup->isCleaning()) return false;
    auto* view = dynamic_cast<CupUI*>(cup->GetSelectFoodUI());
    if (!view) return false;
    GameLayer* layer = Layer();
    if (!layer || !layer->m_trashCanTrans) return false;

    // A cup whose drinks do not start the order, or with a decoration the order lacks, is spoiled.
    const std::vector<const DrinkData*>& poured = view->Drinks();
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
            [c] {
                if (!c || c->CommonStatus != CommonStatus::Play || c->isCleaning()) return !c;
                const auto* drinks = c->GetCurrentDrinks();
                return (!drinks || drinks->empty()) && IsHome(c->GetCommonStatus());
            },
            Timeout(kCleanSec + kFlightSec));
        return true;
    }
    if (poured.size() < item->Drinks.size())
        return PlanDrink(guest, *cup, *view, item->Drinks[poured.size()]);
    // Every layer is in: the decorations still missing, in the order's order.
    for (const DecorationData* deco : item->Decorations)
        if (deco && !HasDeco(view->Decorations(), deco) && PlanDecoration(guest, *cup, *view, deco))
            return true;
    return false;
}

bool ScriptedPlayer::PlanDrink(GuestObject& guest, OrderObject& cup, CupUI& view, const DrinkData* drink) {
    GameLayer* layer = Layer();
    if (!drink || !layer) return false;
    const Fruits want = SortedMaterials(drink);
    const Vector3 aim = Position(&cup) + Vector3{0, kCupAimY, 0};
    const std::string who = std::string(guest.sceneObject()->name());

    std::vector<BlenderObject*>& blenders = m_blenders;
    blenders.clear();
    for (const platform::Ref<BlenderObject>& b : layer->m_blenderObjects)
        if (b && Shown(b->sceneObject())) blenders.push_back(b.get());

    // A ready blender holding the drink pours it.
    for (BlenderObject* b : blenders) {
        if (b->GetCommonStatus() != CommonStatus::Valid || b->CurrentDrinkData() != drink) continue;
        const platform::Ref<BlenderObject> blender(b);
        const platform::Ref<OrderObject> c(&cup);
        const size_t before = view.Drinks().size();
        const platform::Ref<CupUI> v(&view);
        Drag(
            "pour drink " + std::to_string(drink->id()) + " for " + who, Position(b), aim,
            [blender, c, v, before] {
                if (!blender) return true;
                const bool poured =
                    !c || !v || c->CommonStatus != CommonStatus::Play || v->Drinks().size() > before;
                return poured && blender->GetCommonStatus() == CommonStatus::Valid &&
                       !blender->CurrentDrinkData();
            },
            Timeout(kLayerGrowSec + kBlenderHomeSec), kLayerGrowSec);
        return true;
    }
    // Else a blender on its way to the drink, or an empty one.
    BlenderObject* chosen = nullptr;
    for (BlenderObject* b : blenders) {
        if (b->GetCommonStatus() != CommonStatus::Valid || !b->CurrentDrinkData()) continue;
        const Fruits have = SortedMaterials(b->CurrentDrinkData());
        if (have.size < want.size && IsPrefix(have, want)) {
            chosen = b;
            break;
        }
    }
    if (!chosen)
        for (BlenderObject* b : blenders)
            if (b->GetCommonStatus() == CommonStatus::Valid && !b->CurrentDrinkData()) {
                chosen = b;
                break;
            }
    if (!chosen) {
        // A ready blender holding what no open cup needs next is emptied into the trash.
        for (BlenderObject* b : blenders) {
            if (b->GetCommonStatus() != CommonStatus::Valid || !b->CurrentDrinkData() ||
                IsDrinkNeeded(b->CurrentDrinkData()) || !layer->m_trashCanTrans)
                continue;
            const platform::Ref<BlenderObject> blender(b);
            Drag(
                "empty " + std::string(b->sceneObject()->name()) + " into the trash", Position(b),
                layer->m_trashCanTrans->position(),
                [blender] {
                    return !blender || (blender->GetCommonStatus() == CommonStatus::Valid &&
                                        !blender->CurrentDrinkData());
                },
                Timeout(kCleanSec + kFlightSec));
            return true;
        }
        return false;
    }
    const Fruits have = SortedMaterials(chosen->CurrentDrinkData());
    const int fruit = want.ids[have.size];
    BasketObject* basket = layer->GetBasketObject(fruit);
    if (!basket || !Shown(basket->sceneObject())) return false;
    if (basket->GetCommonStatus() != CommonStatus::Valid) {
        const RefillObject* prompt = basket->m_refillObject.get();
        if (!prompt || prompt->Status != CommonStatus::Play) return false;
        const platform::Ref<BasketObject> b(basket);
        Tap(
            "refill: " + std::string(basket->sceneObject()->name()), Position(basket),
            [b] { return !b || b->GetCommonStatus() == CommonStatus::Valid; }, Timeout(kRefillSec));
        return true;
    }
    const platform::Ref<BasketObject> b(basket);
    const platform::Ref<BlenderObject> blender(chosen);
    Drag(
        "fruit " + std::to_string(fruit) + " into " + std::string(chosen->sceneObject()->name()) + " for " +
            who,
        Position(basket), Position(chosen),
        [b, blender] {
            return (!b || IsHome(b->GetCommonStatus())) && (!blender || IsHome(blender->GetCommonStatus()));
        },
        Timeout(kMixSec + kBasketHomeSec));
    AllowSideWork();
    return true;
}

bool ScriptedPlayer::PlanDecoration(GuestObject& guest, OrderObject& cup, CupUI& view,
                                    const DecorationData* deco) {
    (void)view;
    GameLayer* layer = Layer();
    if (!layer) return false;
    const Vector3 aim = Position(&cup) + Vector3{0, kCupAimY, 0};
    const std::string what =
        "decoration " + std::to_string(deco->id()) + " for " + std::string(guest.sceneObject()->name());
    switch (deco->DecoType()) {
        case DecoType::Straw:
        case DecoType::Topping: {
            const auto& bowls =
                deco->DecoType() == DecoType::Straw ? layer->m_strawBowlObjects : layer->m_toppingBowlObjects;
            for (const platform::Ref<DecorationBowlObject>& bowl : bowls) {
                if (!bowl || !Shown(bowl->sceneObject()) || bowl->Data() != deco) continue;
                if (!bowl->Decoration() || bowl->Decoration()->Value() <= 0) return false;
                const DecorationDragObject* floating = bowl->m_decorationDragObject.get();
                if (!floating || !floating->m_vyDragScriptUpdate) return false;
                if (!IsHome(floating->m_vyDragScriptUpdate->mStatus)) return false;
                const platform::Ref<vyDragScriptUpdate> driver = floating->m_vyDragScriptUpdate;
                Drag(
                    what, Position(bowl.get()), aim, [driver] { return !driver || IsHome(driver->mStatus); },
                    Timeout(kFlightSec));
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
                what, Position(station), aim, [s] { return !s || IsHome(s->GetCommonStatus()); },
                Timeout(kFlightSec));
            return true;
        }
        default:
            // Candy is optional and not ordered as an item decoration.
            return false;
    }
}

}  // namespace Tollbrook::Player
