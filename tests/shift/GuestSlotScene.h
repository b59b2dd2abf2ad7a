/*
 * Builds a guest slot and the small world it runs in. GuestSlotScene loads tables, enters a town
 * and stage and adds the shared managers, while GuestSlot makes one object tree and wires its
 * components by hand. Create the scene before the slot: its setup resets process state, and its
 * destructor, which then runs last, resets it again. A test activates the slot, queues the random
 * draws, seats a guest, steps time, and reads the outcome from the slot's pointers and event
 * counts or the scene's sound counts.
 */
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FoodViewScene.h"
#include "OrderHolderScene.h"
#include "OrderTestContent.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ProcessState.h"
#include "platform/base/Vector.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"
#include "platform/tween/TweenTransform.h"
#include "platform/ui/UILabel.h"
#include "progression/QBUser.h"
#include "progression/StageRecordManager.h"
#include "progression/Town.h"
#include "progression/VipManager.h"
#include "progression/tables/EnchantEntityTable.h"
#include "progression/tables/EnchantStandardTable.h"
#include "progression/tables/GuestTable.h"
#include "progression/tables/MaterialTable.h"
#include "progression/tables/RecipeTable.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TownTable.h"
#include "progression/tables/VipTable.h"
#include "services/ConfigTable.h"
#include "services/SoundLoopManager.h"
#include "services_testing/SoundTemplates.h"
#include "shift/CandyAlertManager.h"
#include "shift/CandyAlertObject.h"
#include "shift/CleanManager.h"
#include "shift/CoinEffectManager.h"
#include "shift/GameUI.h"
#include "shift/GameWealthEffectManager.h"
#include "shift/GuestObject.h"
#include "shift/GuestRewardCoinObject.h"
#include "shift/IngameCoinEffect.h"
#include "shift/OrderSheetObject.h"
#include "shift/Recipes.h"
#include "shift/TutorialManager.h"
#include "widgets/vyButton.h"
#include "widgets/vyDragScriptUpdate.h"
#include "widgets/vyGaugeTimerTypeB.h"

// A guest slot as the scene's layout builds it (Guest0 at x -3.9): the character with its 1.2 s walk
// between the off-screen points and the counter point, the candy effect, the order sheet with its gauge
// and five items (two columns), two counter cups, and the coin pile of five gold coins, five silver
// coins and a star gem, each popping in. Built inactive; counts the slot's two events. Built by hand, not
// loaded from the layout in content (above this layer), so one slot runs alone on scripted draws.
struct GuestSlot {
    static constexpr float kX = -3.9f;
    static constexpr float kWalkSeconds = 1.2f;

    // The plain pointers here and below lead into the object tree under obj, and the slot never
    // deletes them. Only the Holder wrappers in items and cups are owned by the slot.
    platform::SceneObject* obj = nullptr;
    Tollbrook::GuestObject* guest = nullptr;
    platform::SkeletonAnimation* skeleton = nullptr;
    platform::TweenTransform* walk = nullptr;
    platform::Transform* waitPoint = nullptr;
    platform::Transform* leftPoint = nullptr;
    platform::Transform* rightPoint = nullptr;
    platform::ParticleSystem* candy = nullptr;
    platform::SceneObject* sheetObj = nullptr;
    Tollbrook::OrderSheetObject* sheet = nullptr;
    Tollbrook::vyGaugeTimerTypeB* gauge = nullptr;
    std::vector<std::unique_ptr<Holder>> items;
    std::vector<std::unique_ptr<Holder>> cups;
    Tollbrook::GuestRewardCoinObject* pile = nullptr;
    std::vector<platform::TweenScale*> goldCoins;
    std::vector<platform::TweenScale*> silverCoins;
    platform::TweenScale* starGem = nullptr;
    // Raised by the OnEndOrder and OnFinishOrder handlers, which skip a call that carries some
    // other guest.
    int ended = 0;
    int finished = 0;

    // Everything is made and wired while obj is inactive, so no component runs half set up. The
    // slot stays that way until the test calls obj->SetActive(true).
    explicit GuestSlot(std::string_view name = "Guest0") {
        using platform::SceneObject;
        obj = SceneObject::Create(name);
        obj->SetActive(false);
        // Placed before the children exist, because the walk points are then set in world space,
        // and moving the parent later would carry them along. The sheet and the pile use local
        // offsets instead: the pile's y of -1.2 ends up at -0.2.
        obj->transform()->position({kX, 1.0f, 0});
        obj->tag(Tollbrook::vyDragScriptUpdate::kDropTargetTag);
        obj->AddComponent<platform::BoxCollider2D>()->size({2.0f, 2.6f});
        guest = obj->AddComponent<Tollbrook::GuestObject>();
        // Bound by name, so the string must match the guest's method, as must the one given to the
        // walk below.
        obj->AddComponent<Tollbrook::vyButton>()->OnClickEvent.emplace_back(guest, "onClick");

        leftPoint = Point("LeftPoint", {-7.0f, -0.9f, 0});
        rightPoint = Point("RightPoint", {7.0f, -0.9f, 0});
        waitPoint = Point("WaitPoint", {kX, -0.9f, 0});
        SceneObject* character = SceneObject::Create("Character", obj->transform());
        character->transform()->position(leftPoint->position());
        skeleton = character->AddComponent<platform::SkeletonAnimation>();
        walk = character->AddComponent<platform::TweenTransform>();
        // Off until something starts it, so the character stays at the left point when the slot is
        // activated.
        walk->enabled(false);
        walk->duration(kWalkSeconds);
        // Tells the guest that a walk has ended, after 1.2 s, or 72 steps at 60 a second.
        walk->AddOnFinished(platform::Ref<platform::Behaviour>(guest), "FinishedCharacterTween");

        SceneObject* fx = SceneObject::Create("CandyFx", obj->transform());
        fx->transform()->position({kX, 0.9f, 0});
        candy = fx->AddComponent<platform::ParticleSystem>();
        candy->playOnAwake(false);
        fx->SetActive(false);

        BuildSheet();
        for (int i = 0; i < 2; ++i) {
            const float dx = i == 0 ? -0.45f : 0.45f;
            cups.push_back(std::make_unique<Holder>(
                "Cup" + std::to_string(i), platform::Vector3{dx, -1.45f, 0}, true, obj->transform()));
        }
        BuildPile();

        // These lines must follow BuildSheet and BuildPile. Those set sheet and pile, which would
        // be handed over as null any earlier.
        guest->m_characterSkeleton = skeleton;
        guest->m_characterTween = walk;
        guest->m_characterWaitTrans = waitPoint;
        guest->m_characterLeftTrans = leftPoint;
        guest->m_characterRightTrans = rightPoint;
        guest->m_candyParticle = candy;
        guest->m_orderSheetObject = sheet;
        guest->m_guestRewardCoinObject = pile;
        // Kept in the same order as cups, so index i in Fill means the same cup that the guest has
        // at i.
        for (const auto& cup : cups) guest->m_pickupOrderObjects.emplace_back(cup->holder);
        guest->OnEndOrder = [this](Tollbrook::GuestObject* g) {
            if (g == guest) ++ended;
        };
        guest->OnFinishOrder = [this](Tollbrook::GuestObject* g) {
            if (g == guest) ++finished;
        };
    }
    // The two event handlers hold this, so the slot has to stay at the address where it was built.
    // Deleting the copies also leaves the type without moves.
    GuestSlot(const GuestSlot&) = delete;
    GuestSlot& operator=(const GuestSlot&) = delete;

    platform::Vector3 CharacterAt() const { return skeleton->sceneObject()->transform()->position(); }
    // The animation now on track 0, or "".
    std::string Animation() const {
        const platform::TrackEntry* e = skeleton->state().GetCurrent(0);
        return e ? e->animationName() : std::string();
    }
    // False when track 0 is empty as well as when its animation plays once, so check Animation()
    // too if the difference matters.
    bool AnimationLoops() const {
        const platform::TrackEntry* e = skeleton->state().GetCurrent(0);
        return e && e->loop();
    }
    // Looks at each coin's own flag and not at its parent's, so hiding the pile does not by itself
    // bring the count to 0.
    static int Shown(const std::vector<platform::TweenScale*>& coins) {
        int n = 0;
        for (const platform::TweenScale* coin : coins) n += coin->sceneObject()->activeSelf() ? 1 : 0;
        return n;
    }
    // Pours the cup's ordered drinks into counter cup `i`, which reports once its last layer has grown.
    void Fill(size_t i) {
        // The cup must already hold an order, since its recipe is read without a check, and i must
        // be 0 or 1. The drinks go in one after another in recipe order.
        Tollbrook::OrderObject* cup = cups[i]->holder;
        for (const Tollbrook::DrinkData* drink : cup->Recipe()->Drinks) cup->AddDrink(drink);
    }

private:
    // The point is a child of obj but gets a world position, so the coordinates passed in are
    // where it really stands.
    platform::Transform* Point(std::string_view name, platform::Vector3 at) {
        platform::Transform* t = platform::SceneObject::Create(name, obj->transform())->transform();
        t->position(at);
        return t;
    }

    void BuildSheet() {
        using platform::SceneObject;
        sheetObj = SceneObject::Create("Sheet", obj->transform());
        // Switched off by its own flag, so activating the slot does not bring the sheet up with
        // it.
        sheetObj->SetActive(false);
        sheetObj->transform()->localPosition({1.05f, 1.4f, 0});
        SceneObject* gaugeObj = SceneObject::Create("Gauge", sheetObj->transform());
        gauge = gaugeObj->AddComponent<Tollbrook::vyGaugeTimerTypeB>();
        sheet = sheetObj->AddComponent<Tollbrook::OrderSheetObject>();
        sheet->m_vyGaugeTimer = gauge;
        sheet->PositionResetCount = 2;
        platform::Transform* columnB = SceneObject::Create("ColumnB", sheetObj->transform())->transform();
        columnB->localPosition({0.62f, 0, 0});
        // Items 0 to 2 hang under the sheet itself, and 3 and 4 under ColumnB, 0.62 to the right.
        // Each gets a zero position, so only the parent sets the columns apart here.
        for (int i = 0; i < 5; ++i) {
            items.push_back(std::make_unique<Holder>("SheetItem" + std::to_string(i), platform::Vector3{},
                                                     false, i < 3 ? sheetObj->transform() : columnB));
            // Filled in step with items, so items[i] is the holder behind the sheet's entry i.
            sheet->m_orderObjects.emplace_back(items.back()->holder);
        }
    }

    void BuildPile() {
        platform::SceneObject* coins = platform::SceneObject::Create("Coins", obj->transform());
        coins->transform()->localPosition({0, -1.2f, 0});
        pile = coins->AddComponent<Tollbrook::GuestRewardCoinObject>();
        // The slot's lists and the pile's own are filled together, so goldCoins[0] is also the
        // first gold coin the pile knows. A test can then tell which pictures were used and not
        // just how many.
        for (int i = 0; i < 5; ++i) {
            goldCoins.push_back(Coin("Gold" + std::to_string(i), coins));
            pile->m_goldCoinTweeners.emplace_back(goldCoins.back());
            silverCoins.push_back(Coin("Silver" + std::to_string(i), coins));
            pile->m_silverCoinTweeners.emplace_back(silverCoins.back());
        }
        starGem = Coin("StarGem", coins);
        pile->m_starGemTweener = starGem;
        // Only the parent is switched off here; the flags of the coins are left as they were
        // created.
        coins->SetActive(false);
    }

    // Makes one picture that grows from nothing to full size in 0.2 s. The tween is left disabled
    // so that it waits for the pile to start it.
    static platform::TweenScale* Coin(const std::string& name, platform::SceneObject* parent) {
        auto* tween =
            platform::SceneObject::Create(name, parent->transform())->AddComponent<platform::TweenScale>();
        tween->enabled(false);
        tween->from({0, 0, 0});
        tween->to({1, 1, 1});
        tween->duration(0.2f);
        return tween;
    }
};

// The kitchen of the order tests (with scripted draws) entered at town 1 (10 gold a coin, the table
// upgrade 9002 at 0 or 0.5), stage 1 (normal guests from recipe row 1: guest 1 only) or stage 99 (its
// boss from row 2: guest 2); fruit 1 sells for 11, so a one-layer strawberry juice costs 10. Guests
// 1 Rabbit, 2 Bear (the boss) and 3 Fox (VIP 1's guest: tip 0.25, drops 2 star gems at rate 0.5), each
// with skeleton data and sounds. Tip rates 0.5, 0.2, 0 by satisfaction. The scene has a main camera, the
// candy alerts (two), the coin flight with one cell and an empty floating-amount pool.
class GuestSlotScene {
public:
    // Written out for all three models, so animation names and lengths, in seconds, are the same
    // whichever guest is drawn.
    static constexpr std::string_view kSkeleton =
        R"({"animations": {"walk": {"duration": 0.6}, "order": {"duration": 0.5}, "idle": {"duration": 1.0},
            "angry": {"duration": 0.8}, "wait": {"duration": 1.0}, "angry_out": {"duration": 0.6},
            "wait_out": {"duration": 0.6}, "happy_out": {"duration": 0.6}}})";
    // Clip names with their lengths in seconds. The rabbit has all three voices, the bear and the
    // fox only the order one.
    static constexpr std::string_view kClips =
        R"({"effect/walk": 0.6, "effect/oder": 0.3, "effect/success": 0.3, "effect/candy": 0.3,
            "effect/coin": 0.3, "effect/gold_fly": 0.3, "effect/boss_warning": 1, "effect/rabbit_oder": 0.5,
            "effect/rabbit_happy": 0.5, "effect/rabbit_angry": 0.5, "effect/bear_oder": 0.5,
            "effect/fox_oder": 0.5})";
    // World position of the icon that the coin flight is given as its gold target; public so tests
    // can compare against it.
    static constexpr platform::Vector3 kGoldCounterAt{3.92f, 2.92f, 0};

    // The kitchen (c) has reset the process state before its tables loaded; only the config is left.
    GuestSlotScene() {
        using namespace Tollbrook;
        ConfigTable::Clear();
        WriteContent("Sound/clips.json", kClips);
        for (const char* model : {"Rabbit", "Bear", "Fox"})
            WriteContent(std::string("Guest/") + model + "/skeleton_SkeletonData.json", kSkeleton);
        // The files have to be written before this point. Dropping unused resources and loaded
        // clips makes later loads read the new files and not something cached earlier.
        c.t().app().resources().ReleaseUnused();
        c.t().app().System<platform::AudioSystem>().ReleaseClips();

        // Adds two rows to those of the order tests. Row 9001 is the sale price that the
        // strawberry refers to below, and 9002 the upgrade the town refers to.
        c.Load<EnchantEntityTable>(std::string(OrderTestContent::kEnchantEntitys) +
                                   "9001\t11\tGold\t10\n9002\t0/0.5\tGold\t10\n");
        // The neighbouring literals join into one, so the header column reads Name_ENG. Columns
        // are split by tabs and rows by line breaks, and each row must keep the header's order.
        c.Load<MaterialTable>(
            "ID\tName_"
            "ENG\tEnchantIdPriceSale\tEnchantIdMixTime\n1\tStrawberry\t9001\t101\n2\tBanana\t103\t0\n"
            "3\tMilk\t203\t0\n");
        // Has to come after the enchant rows, so that 9001 and 9002 are present when the manager
        // loads.
        EnchantManager::Instance()->LoadDatas();
        c.Load<GuestTable>(
            "ID\tName_ENG\tModel\tSound_oder\tSound_happy\tSound_angry\tisBoss\n"
            "1\tRabbit\tRabbit\trabbit_oder\trabbit_happy\trabbit_angry\t0\n"
            "2\tBear\tBear\tbear_oder\tbear_happy\tbear_angry\t1\n"
            "3\tFox\tFox\tfox_oder\tfox_happy\tfox_angry\t0\n");
        // Row 3 is a tutorial's fixed order: one strawberry juice in the small cup, for the Fox.
        c.Load<RecipeTable>(
            "ID\tGuestIDs\tGuestRates\tDrinkIDs\tCupIDs\tCupRates\n1\t1\t1\t1\t1\t1\n2\t2\t1\t1\t1\t1\n"
            "3\t3/1\t1/0\t1\t1\t1\n");
        // Both stages take normal guests from recipe row 1. Stage 1 gives 0 as its boss recipe, an
        // id with no row above, while stage 99 points to row 2, whose one guest is the bear.
        c.Load<StageTable>(
            "ID\tName_"
            "ENG\tNormalGuestRecipeID\tBossRecipeID\tQuestGuestCount\tGuestDelaySec\tBaseWaitOrderSec\n"
            "1\tDay\t1\t0\t10\t10\t30\n99\tBoss day\t1\t2\t10\t10\t30\n");
        c.Load<TownTable>(
            "ID\tName_ENG\tLockType\tStartStageID\tRandomStageID\tGoldPerCoin\tEnchantIdTable\n"
            "1\tMaple\tDefault\t1\t30\t10\t9002\n");
        c.Load<VipTable>(
            "ID\tGuestID\tGrade\tBgColor\tBaseAppearRate\tBaseTipRate\tBaseDropGemRate\tExpRate\tStarGem\n"
            "1\t3\t1\tffffff\t0.5\t0.25\t0.5\t1\t2\n");
        // Emptied so that no standard rows from elsewhere are present. The VIP manager loads next
        // and needs the VIP row above to be in place.
        EnchantStandardTable::Clear();
        VipManager::Instance()->LoadDatas();
        ConfigTable::SatisfactionTipRate(std::vector<float>{0.5f, 0.2f, 0.0f});
        Enter(1);

        platform::SceneObject* cam = platform::SceneObject::Create("Main Camera");
        cam->tag("MainCamera");
        // Stands back at z -10, since the slot, its walk points and the gold icon all lie at z 0.
        cam->transform()->position({0, 0, -10});
        cam->AddComponent<platform::Camera>();
        BuildCandyAlerts();
        BuildCoinFlight();
    }
    // A destructor's body runs before the members are destroyed, so the reset happens while c and
    // its application still exist.
    ~GuestSlotScene() { ResetState(); }
    GuestSlotScene(const GuestSlotScene&) = delete;
    GuestSlotScene& operator=(const GuestSlotScene&) = delete;

    OrderTestContent c;
    // In the same order as the manager's own list, so alerts[0] is the first one it holds.
    std::vector<Tollbrook::CandyAlertObject*> alerts;
    Tollbrook::IngameCoinEffect* coinCell = nullptr;

    platform::TestApplication& t() { return c.t(); }
    platform::ScriptedRandom& random() { return c.random(); }
    // Turns seconds into whole steps of 1/60 s. Adding 0.5 before the cut rounds to the nearest
    // step: 1.25 s gives 75.5 and so 75 steps, while 0.008 s gives 0.98 and runs none.
    void RunFor(float seconds) { t().Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    int Plays(std::string_view clip) { return c.Plays(clip); }
    // The leading :: is needed, because this member hides the free function of the same name and
    // would otherwise call itself.
    int Sounding(std::string_view clip) { return ::Sounding(clip); }

    // Needs the town and stage rows loaded, as both are looked up by id. The town is 1 whatever
    // the stage, and each call makes a new Town object. Call it with 99 before seating a guest to
    // get the boss stage.
    static void Enter(int stageID) {
        Tollbrook::QBUser::EnterTown =
            std::make_shared<Tollbrook::Town>(Tollbrook::TownTable::GetShared(1), true);
        Tollbrook::QBUser::EnterStageData = Tollbrook::StageTable::GetData(stageID);
    }
    static Tollbrook::StageRecordManager& tally() { return *Tollbrook::StageRecordManager::Instance(); }

    // An order of these items with `patience` seconds.
    static std::shared_ptr<Tollbrook::Recipes> Order(std::vector<std::shared_ptr<Tollbrook::Recipe>> items,
                                                     float patience = 10.0f) {
        auto order = std::make_shared<Tollbrook::Recipes>(std::move(items));
        // Set explicitly so that a test's timing rests on the number it passes and not on the
        // stage's base wait of 30 s.
        order->PureOrderTime(patience);
        return order;
    }
    // Seats a normal guest and walks it to the counter: the VIP draw hits owned VIP 1 (rate 0.5) with
    // `vip`, else it misses and the stage's guest is drawn.
    void SeatNormal(GuestSlot& slot, std::shared_ptr<Tollbrook::Recipes> order, bool vip = false) {
        // Draws are queued before SetRecipes uses them, and their order matters. With vip, 0.1 is
        // below the rate of 0.5 and hits. Without it, 0.9 misses and a second draw picks the
        // stage's guest. No second value is queued after a hit, since it would be left over for
        // whatever draws next.
        random().Push(vip ? 0.1f : 0.9f);
        if (!vip) random().Push(0.1f);
        slot.guest->SetRecipes(std::move(order), false, nullptr);
        // Runs 75 steps where the walk takes 72, so the guest has arrived on return. The slot must
        // already be active, or the walk does not advance.
        RunFor(GuestSlot::kWalkSeconds + 0.05f);
    }
    // The draw that sends a guest out to the left (above 0.5) or right.
    void ExitDraw(bool left = true) { random().Push(left ? 0.9f : 0.1f); }

private:
    // Writes one file under the resource root, replacing what was there. The folders are made
    // first because opening a stream does not create them.
    void WriteContent(const std::string& relative, std::string_view text) {
        const auto path = t().app().resources().root() / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is
        // written out before the constructor drops its caches.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

    void BuildCandyAlerts() {
        platform::SceneObject* root = platform::SceneObject::Create("CandyAlertManager");
        auto* manager = root->AddComponent<Tollbrook::CandyAlertManager>();
        for (int i = 0; i < 2; ++i) {
            platform::SceneObject* obj =
                platform::SceneObject::Create("Alert" + std::to_string(i), root->transform());
            auto* alert = obj->AddComponent<Tollbrook::CandyAlertObject>();
            alert->Status = Tollbrook::CommonStatus::Cache;
            // The line rises above the alert, which stands where it is shown.
            platform::SceneObject* line = platform::SceneObject::Create("Line", obj->transform());
            alert->m_timeValue = line->AddComponent<platform::UILabel>();
            auto* rise = line->AddComponent<platform::TweenPosition>();
            rise->enabled(false);
            rise->to({0, 0.4f, 0});
            rise->duration(1.0f);
            // The end of the rise is what hides the alert, through a method bound by name. Nothing
            // else set up here calls it.
            rise->AddOnFinished(platform::Ref<platform::Behaviour>(alert), "Hide");
            alert->m_tweenPosition = rise;
            auto* fade = line->AddComponent<platform::TweenAlpha>();
            fade->enabled(false);
            // When both tweens start together, the 0.5 s delay plus the 0.5 s fade ends at 1.0 s,
            // just as the rise finishes and calls Hide. Change one duration alone and the alert
            // either vanishes in mid-fade or lingers after it.
            fade->delay(0.5f);
            fade->duration(0.5f);
            alert->m_tweenAlphas.emplace_back(fade);
            obj->SetActive(false);
            manager->m_objects.emplace_back(alert);
            alerts.push_back(alert);
        }
    }

    void BuildCoinFlight() {
        platform::SceneObject* root = platform::SceneObject::Create("Coins");
        auto* manager = root->AddComponent<Tollbrook::CoinEffectManager>();
        // Made without a parent, so the target stands apart from the manager and from the cell
        // that refers to it.
        platform::Transform* counter = platform::SceneObject::Create("GoldIcon")->transform();
        counter->position(kGoldCounterAt);
        platform::SceneObject* cell = platform::SceneObject::Create("IngameCoinEffect", root->transform());
        coinCell = cell->AddComponent<Tollbrook::IngameCoinEffect>();
        coinCell->m_goldTrans = counter;
        cell->SetActive(false);
        // This is the manager's one cell, so a test can follow a flight through coinCell without
        // searching for it.
        manager->m_effectCells.emplace_back(coinCell);
    }

    static void ResetState() {
        platform::ProcessState::ResetAll();
        // The config's values are set by hand here, not loaded, so nothing registered them.
        Tollbrook::ConfigTable::Clear();
    }
};
