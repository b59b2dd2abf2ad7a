#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ProcessState.h"
#include "platform/base/ScriptedRandom.h"
#include "platform/core/Application.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITexture.h"
#include "progression/AchievementManager.h"
#include "progression/AnalyticsManager.h"
#include "progression/EnchantManager.h"
#include "progression/QBUser.h"
#include "progression/RecordManager.h"
#include "progression/ShiftHooks.h"
#include "progression/SkillType.h"
#include "progression/StageRecordManager.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/TownQuestManager.h"
#include "progression/TownRecordManager.h"
#include "progression/Wealth.h"
#include "progression/tables/AchievementTable.h"
#include "progression/tables/CupTable.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/EnchantEntityTable.h"
#include "progression/tables/GuestTable.h"
#include "progression/tables/MaterialTable.h"
#include "progression/tables/RecipeTable.h"
#include "progression/tables/SideDishMachineTable.h"
#include "progression/tables/SideDishTable.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TownBuffTable.h"
#include "progression/tables/TownQuestTable.h"
#include "progression/tables/TownTable.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "services/SoundLoopManager.h"
#include "services/SoundManager.h"
#include "services/SoundObject.h"
#include "services/UIManager.h"
#include "services_testing/SoundTemplates.h"
#include "shift/CoinEffectManager.h"
#include "shift/GameBgManager.h"
#include "shift/GameLayer.h"
#include "shift/GameUI.h"
#include "shift/GuestObject.h"
#include "shift/OrderManager.h"
#include "shift/TownBgObject.h"
#include "shift/TutorialManager.h"
#include "shift/stations/SideDishGameManager.h"
#include "widgets/vyUIGaugeTimer.h"

namespace Tollbrook::testing {

// What the result popup saw of the day while it opened.
struct ResultSnapshot {
    int opened = 0;
    int64_t stageGold = 0;
    int64_t walletGold = 0;
    int32_t businessDays = 0;
    int32_t boosterDays = 0;
    int gameoverPlays = 0;
};

// The result popup of these tests: records the day as it opens.
class ResultProbePopup : public PopupUI {
public:
    inline static ResultSnapshot snapshot;
    inline static std::function<int()> gameoverPlays;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override {
        ++snapshot.opened;
        snapshot.stageGold = StageRecordManager::Instance()->StageGold();
        snapshot.walletGold = Wealth::Instance()->Gold();
        if (const Town* town = QBUser::EnterTown.get()) {
            snapshot.businessDays = town->BusinessDays();
            if (auto buff = town->GetTownBuff(SkillType::BusinessIncrease))
                snapshot.boosterDays = buff->Day();
        }
        if (gameoverPlays) snapshot.gameoverPlays = gameoverPlays();
        PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                              std::move(param));
    }
};

// The "Game" scene of these tests, laid out as the scene's layout does with the parts the controller and
// the scheduler touch: three normal slots and the boss slot, four baskets (materials 1 to 4), three
// blenders, the ice and heat stations, two straw and two topping bowls, the candy bowl, the three
// machines, the counter and table pictures, two town backgrounds, and the HUD clock with its closed
// sign and touch blocker.
// Built by hand, not loaded: the real layout lives in content, above the layer these tests link, and the
// controller cases need rows the shipped tables lack (a missing recipe row, one-guest and boss stages).
// The shift as a whole runs on the shipped scene in tests/content.
struct ShiftScene {
    platform::Ref<GameLayer> layer;
    platform::Ref<OrderManager> orders;
    std::vector<platform::Ref<GuestObject>> guests;
    platform::Ref<GuestObject> boss;
    platform::Ref<GameUI> ui;
    platform::Ref<vyUIGaugeTimer> timer;
    std::vector<platform::Ref<TownBgObject>> backgrounds;
};

// An application over a temporary content folder holding small tables for one town's shift:
//   town 1 (ice-cream machine, garland 0.1, sign 0.3), town 2 (cookie machine), town 3 (skewer machine);
//   stage 1: ten guests of one drink each, 30 s of patience, 10 s apart;
//   stages 3 and 4: the same with one guest (a 10 s clock without a garland) and two guests;
//   stage 99: a boss stage (two drinks, three ice creams) with the same normal guests afterwards;
//   stage 7: a stage whose recipe row is missing.
class ShiftTestScene {
public:
    static constexpr std::string_view kTowns =
        "ID\tName_ENG\tLockType\tStartStageID\tRandomStageID\tRandomBossStageID\tBossIntervalDays\t"
        "EnchantIdGarland\tEnchantIdChair\tEnchantIdTable\tEnchantIdSign\tBGM\tGoldPerCoin\tMachineID\n"
        "1\tMaple Green\tDefault\t1\t1\t99\t0\t8001\t8002\t8003\t8004\tbgm_town\t10\t1\n"
        "2\tSandy Cove\tDefault\t1\t1\t99\t0\t0\t0\t0\t0\tbgm_town\t10\t2\n"
        "3\tPine Hollow\tDefault\t1\t1\t99\t0\t0\t0\t0\t0\tbgm_town\t10\t4\n";
    static constexpr std::string_view kTownBuffs =
        "ID\tName_ENG\tSkillType\tValue\tPrice\n"
        "11\tLong hours\tBusinessIncrease\t0.5\t10\n"
        "12\tBusy street\tGuestArrivalDecrease\t0.8\t10\n";
    static constexpr std::string_view kStages =
        "ID\tName_ENG\tNormalGuestRecipeID\tBossRecipeID\tQuestGuestCount\tTutorialID\tGuestDelaySec\t"
        "BaseWaitOrderSec\n"
        "1\tDay\t1\t0\t10\t0\t10\t30\n"
        "3\tShort day\t1\t0\t1\t0\t10\t30\n"
        "4\tTwo guests\t1\t0\t2\t0\t10\t30\n"
        "7\tNo recipe\t404\t0\t10\t0\t10\t30\n"
        "99\tBoss day\t1\t2\t10\t0\t10\t30\n";
    // Row 1 sets out baskets 1 and 2, the ice station, three straws (one more than the bowls), a topping,
    // the candy (never a bowl of its own here) and an id without a row.
    static constexpr std::string_view kRecipes =
        "ID\tName_ENG\tMaterialIDs\tDecorationIDs\tDrinkIDs\tDrinkRates\tSideDishIDs\tCupIDs\tCupRates\t"
        "GuestIDs\tGuestRates\tGuestOrderFoodTypeRates\tGuestOrderCountRate\n"
        "1\tNormal\t1/2\t1/11/12/13/21/1000/404\t1\t1\t1\t1\t1\t1\t1\t1/0\t1\n"
        "2\tBoss\t3/4\t2\t1\t1\t1\t1\t1\t2\t1\t1/0\t1\n";
    static constexpr std::string_view kCups = "ID\tName_ENG\tLayer\tOrderScale\n1\tSmall cup\t1\t0.6\n";
    static constexpr std::string_view kDrinks =
        "ID\tName_ENG\tMaterials\tColorTop\tColorBottom\tLevel\tCookieHotID\tCookieIceID\n"
        "1\tJuice\t1\tff0000\t00ff00\t1\t0\t0\n";
    static constexpr std::string_view kMaterials =
        "ID\tName_ENG\tPurchasePrice\tTanghuruID\n1\tStrawberry\t10\t0\n2\tBanana\t10\t0\n"
        "3\tKiwi\t10\t0\n4\tGrape\t10\t0\n";
    static constexpr std::string_view kSideDishs =
        "ID\tName_ENG\tSideDishType\tMaterialID\tOrderScale\tPurchasePrice\tExtraOrderTime\tLevel\tFileName\n"
        "1\tBanana ice cream\tIcecream\t2\t1\t5\t0\t1\tbanana\n";
    static constexpr std::string_view kSideDishMachines =
        "ID\tName_ENG\tElemental\tSideDishType\n"
        "1\tIce cream\tNone\tIcecream\n2\tCookie\tHot\tCookie\n4\tSkewer\tNone\tTanghuru\n";
    static constexpr std::string_view kDecorations =
        "ID\tName_ENG\tDecoType\tFileName\tObjectIndex\tPositionType\tBowlInnerImageType\tPurchasePrice\t"
        "Level\tOrderTime\n"
        "1\tIce\tElemental\tice\t1\tCenter\tNone\t1\t0\t0\n"
        "2\tHeat\tElemental\thot\t2\tCenter\tNone\t1\t0\t0\n"
        "11\tStraw A\tStraw\tstraw_a\t0\tCenter\tSingle\t1\t0\t0\n"
        "12\tStraw B\tStraw\tstraw_b\t0\tCenter\tSingle\t1\t0\t0\n"
        "13\tStraw C\tStraw\tstraw_c\t0\tCenter\tSingle\t1\t0\t0\n"
        "21\tJelly\tTopping\tjelly\t0\tTop\tMulti\t1\t0\t0\n"
        "1000\tCandy\tCandy\tcandy\t0\tCenter\tSingle\t0\t0\t0\n";
    static constexpr std::string_view kGuests =
        "ID\tName_ENG\tModel\tisBoss\n1\tRabbit\tRabbit\t0\n2\tBear\tBear\t1\n";
    // Blender count, counter and table pictures, then the four interior items of town 1.
    static constexpr std::string_view kEnchantEntitys =
        "ID\tName_ENG\tValues\tEnchantWealthTypes\tEnchantPrices\n"
        "6001\tBlenders\t1/2/3\tGold\t10/20\n"
        "7001\tCounter\t0/0/0\tGold\t10/20\n"
        "7002\tTable\t0/0\tGold\t10\n"
        "8001\tGarland\t0.1/0.2\tGold\t10\n"
        "8002\tChair\t0/0\tGold\t10\n"
        "8003\tTable cloth\t0/0\tGold\t10\n"
        "8004\tSign\t0.3/0.5\tGold\t10\n";
    static constexpr std::string_view kClips =
        R"({"bgm/bgm_town": 60, "effect/rabbit_oder": 1, "effect/gameover": 1, "effect/walk": 0.5,
            "effect/last_5sec": 1})";

    // With `scriptedRandom` every draw comes from `random()`.
    explicit ShiftTestScene(bool scriptedRandom = false) {
        ResetState();
        Write("Sound/clips.json", kClips);
        m_app = std::make_unique<platform::TestApplication>(
            platform::TestOptions{.contentRoot = m_root, .scriptedRandom = scriptedRandom});
        ResourcesManager::CleanCached(AssetBundleType::None);
        RegisterTemplates();
        // No town quests and no achievements: the day's progress lands in the town records alone.
        TownQuestTable::Clear();
        AchievementTable::Clear();
        Load<TownTable>(kTowns);
        Load<TownBuffTable>(kTownBuffs);
        Load<StageTable>(kStages);
        Load<RecipeTable>(kRecipes);
        Load<CupTable>(kCups);
        Load<DrinkTable>(kDrinks);
        Load<MaterialTable>(kMaterials);
        Load<SideDishTable>(kSideDishs);
        Load<SideDishMachineTable>(kSideDishMachines);
        Load<DecorationTable>(kDecorations);
        Load<GuestTable>(kGuests);
        Load<EnchantEntityTable>(kEnchantEntitys);
        EnchantManager::Instance()->LoadDatas();
        TownManager::Instance()->LoadDatas();
        TownQuestManager::Instance()->LoadDatas();
        TownRecordManager::Instance()->LoadDatas();
        AchievementManager::Instance()->loadAchievements();
        ResultProbePopup::gameoverPlays = [this] { return Plays("effect/gameover"); };
        BuildUIRoot();
    }
    ~ShiftTestScene() {
        m_app.reset();
        ResetState();
    }
    ShiftTestScene(const ShiftTestScene&) = delete;
    ShiftTestScene& operator=(const ShiftTestScene&) = delete;

    platform::TestApplication& app() { return *m_app; }
    platform::ScriptedRandom& random() { return m_app->random(); }
    platform::World& world() { return m_app->app().world(); }
    void Step(int frames = 1) { m_app->Step(frames); }
    // Runs whole frames for `seconds` of game time at the fixed step.
    void RunFor(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Enters `townID` at `stageID` as the lobby does.
    static void Enter(int townID, int stageID) {
        QBUser::EnterTown = TownManager::Instance()->Get(townID);
        QBUser::EnterStageData = StageTable::GetData(stageID);
    }
    static std::shared_ptr<EnchantEntity> Upgrade(int id) { return EnchantManager::Instance()->Get(id); }

    // Writes the table text and loads it into the emptied table.
    template <class Table>
    void Load(std::string_view text) const {
        Write(std::string(Table::tableName) + ".txt", text);
        m_app->app().resources().ReleaseUnused();
        Table::Clear();
        Table().loadDatas();
    }

    int Plays(std::string_view clip) { return m_app->app().System<platform::AudioSystem>().playCount(clip); }

    // Builds the scene; its Start calls run in the next frame.
    ShiftScene Build() {
        using platform::SceneObject;
        ShiftScene s;
        SceneObject* game = SceneObject::Create("Game");
        GameLayer* layer = game->AddComponent<GameLayer>();
        s.layer = layer;

        SceneObject* bg = SceneObject::Create("Background", game->transform());
        layer->m_gameBgManger = bg->AddComponent<GameBgManager>();
        for (int id = 1; id <= 2; ++id) {
            SceneObject* town = SceneObject::Create("TownBg" + std::to_string(id), bg->transform());
            auto* view = town->AddComponent<TownBgObject>();
            view->ID = id;
            view->m_garlandObject = Inactive("Garland", town);
            view->m_chairObject = Inactive("Chair", town);
            view->m_tableObject = Inactive("Table", town);
            view->m_signObject = Inactive("Sign", town);
            layer->m_gameBgManger->m_townBgObjects.emplace_back(view);
            s.backgrounds.emplace_back(view);
        }
        layer->m_interiorCounterSprite =
            SceneObject::Create("Counter", game->transform())->AddComponent<platform::SpriteRenderer>();
        layer->m_interiorTableSprite =
            SceneObject::Create("WorkTable", game->transform())->AddComponent<platform::SpriteRenderer>();

        SceneObject* guests = SceneObject::Create("Guests", game->transform());
        OrderManager* orders = guests->AddComponent<OrderManager>();
        layer->m_orderManager = orders;
        s.orders = orders;
        for (int i = 0; i < 3; ++i) {
            GuestObject* guest = Inactive("Guest" + std::to_string(i), guests)->AddComponent<GuestObject>();
            orders->m_guests.emplace_back(guest);
            s.guests.emplace_back(guest);
        }
        s.boss = Inactive("Boss", guests)->AddComponent<GuestObject>();
        orders->m_bossGuestObject = s.boss;

        SceneObject* stations = SceneObject::Create("Stations", game->transform());
        for (int i = 0; i < 4; ++i) {
            auto* basket = SceneObject::Create("Basket" + std::to_string(i), stations->transform())
                               ->AddComponent<BasketObject>();
            basket->MaterialID = i + 1;
            layer->m_basketObjects.emplace_back(basket);
        }
        for (int i = 0; i < 3; ++i) {
            SceneObject* obj = SceneObject::Create("Blender" + std::to_string(i), stations->transform());
            auto* blender = obj->AddComponent<BlenderObject>();
            blender->m_rootObject = obj;
            layer->m_blenderObjects.emplace_back(blender);
        }
        for (int id = 1; id <= 2; ++id) {
            auto* station = SceneObject::Create(id == 1 ? "Ice" : "Heat", stations->transform())
                                ->AddComponent<ElementalObject>();
            station->DecorationID = id;
            layer->m_elementalObjects.emplace_back(station);
        }
        for (int i = 0; i < 2; ++i) {
            layer->m_strawBowlObjects.emplace_back(
                SceneObject::Create("StrawBowl" + std::to_string(i), stations->transform())
                    ->AddComponent<DecorationBowlObject>());
            layer->m_toppingBowlObjects.emplace_back(
                SceneObject::Create("ToppingBowl" + std::to_string(i), stations->transform())
                    ->AddComponent<DecorationBowlObject>());
        }
        layer->m_candyBowlObject =
            SceneObject::Create("CandyBowl", stations->transform())->AddComponent<DecorationBowlObject>();

        SceneObject* machines = SceneObject::Create("Machines", game->transform());
        layer->m_cookieMachineObject =
            Inactive("CookieMachine", machines)->AddComponent<CookieMachineObject>();
        layer->m_tanghuruMachineObject =
            Inactive("TanghuruMachine", machines)->AddComponent<TanghuruMachineObject>();
        layer->m_icecreamMachineObject =
            Inactive("IcecreamMachine", machines)->AddComponent<SideDishGameManager>();

        SceneObject* hud = SceneObject::Create("HUD", m_uiRoot->transform(), SceneObject::kUILayer);
        GameUI* ui = hud->AddComponent<GameUI>();
        s.ui = ui;
        SceneObject* clock = SceneObject::Create("Timer", hud->transform(), SceneObject::kUILayer);
        ui->m_timer = clock->AddComponent<vyUIGaugeTimer>();
        s.timer = ui->m_timer;
        ui->m_timerClosedObject = SceneObject::Create("Closed", hud->transform(), SceneObject::kUILayer);
        ui->m_touchAreaObject = Inactive("TouchArea", hud);
        return s;
    }

    // The state a slot reaches when its order is settled: with a pile to collect or without payment.
    static void Settle(GuestObject& guest, CommonStatus status) {
        guest.Status = status;
        if (guest.OnEndOrder) guest.OnEndOrder(&guest);
    }
    // The slot is free again: the guest walked out and its pile, if any, was collected.
    static void Free(GuestObject& guest) {
        guest.Status = CommonStatus::Cache;
        if (guest.OnFinishOrder) guest.OnFinishOrder(&guest);
    }

private:
    void Write(std::string_view name, std::string_view text) const { m_content.Write(name, text); }

    static void ResetState() {
        platform::ProcessState::ResetAll();
        ResultProbePopup::snapshot = {};
        ResultProbePopup::gameoverPlays = nullptr;
    }

    static platform::SceneObject* Inactive(std::string_view name, platform::SceneObject* parent) {
        platform::SceneObject* obj =
            platform::SceneObject::Create(name, parent->transform(), parent->layer());
        obj->SetActive(false);
        return obj;
    }

    void RegisterTemplates() {
        platform::World& w = world();
        RegisterGameSoundTemplates(w);
        RegisterPopup<PopupUI>(PopupType::StageQuestStartPopup);
        RegisterPopup<ResultProbePopup>(PopupType::StageResultPopup);
    }

    template <class P>
    void RegisterPopup(PopupType kind) {
        world().RegisterTemplate("QB/Popup/" + std::string(EnumName(kind)), [](platform::SceneObject& root) {
            root.layer(platform::SceneObject::kUILayer);
            P* popup = root.AddComponent<P>();
            auto* dim = platform::SceneObject::Create("BackGround", root.transform(),
                                                      platform::SceneObject::kUILayer);
            auto* tex = dim->AddComponent<platform::UITexture>();
            tex->SetDimensions(1136, 640);
            popup->backGround = tex;
            popup->boxArea =
                platform::SceneObject::Create("Box", root.transform(), platform::SceneObject::kUILayer)
                    ->transform();
        });
    }

    void BuildUIRoot() {
        using platform::SceneObject;
        m_uiRoot = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        m_uiRoot->AddComponent<platform::UIRoot>();
        SceneObject* cam = SceneObject::Create("UICamera", m_uiRoot->transform(), SceneObject::kUILayer);
        auto* camera = cam->AddComponent<platform::Camera>();
        camera->isUICamera(true);
        m_uiRoot->AddComponent<UIManager>()->uiCamera = camera;
    }

    platform::TempFolder m_content{"kettlewood-shift"};
    const std::filesystem::path& m_root = m_content.path();
    std::unique_ptr<platform::TestApplication> m_app;
    platform::Ref<platform::SceneObject> m_uiRoot;
};

}  // namespace Tollbrook::testing
