#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "layouts/Layouts.h"
#include "platform/base/Vector.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/testing/TestApplication.h"
#include "progression/AchievementManager.h"
#include "progression/AdvertisementManager.h"
#include "progression/Basket.h"
#include "progression/BasketManager.h"
#include "progression/DecorationManager.h"
#include "progression/EnchantManager.h"
#include "progression/MaterialManager.h"
#include "progression/QBUser.h"
#include "progression/RecordManager.h"
#include "progression/StageRecordManager.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/TownQuestManager.h"
#include "progression/TownRecordManager.h"
#include "progression/Wealth.h"
#include "progression/tables/DecorationData.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/StageTable.h"
#include "services/CommonIndicatorManager.h"
#include "services/LangPack.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "services/SceneTransitionManager.h"
#include "services/SoundLoopManager.h"
#include "services/UIManager.h"
#include "shift/CandyAlertManager.h"
#include "shift/CandyAlertObject.h"
#include "shift/CleanManager.h"
#include "shift/CoinEffectManager.h"
#include "shift/CupUI.h"
#include "shift/GameBgManager.h"
#include "shift/GameLayer.h"
#include "shift/GameUI.h"
#include "shift/GameWealthEffectManager.h"
#include "shift/GameWealthEffectObject.h"
#include "shift/GuestObject.h"
#include "shift/GuestRewardCoinObject.h"
#include "shift/IngameCoinEffect.h"
#include "shift/IngameQuestCell.h"
#include "shift/OrderManager.h"
#include "shift/OrderObject.h"
#include "shift/OrderSheetObject.h"
#include "shift/SideDishUI.h"
#include "shift/TownBgObject.h"
#include "shift/TutorialGameManger.h"
#include "shift/TutorialManager.h"
#include "shift/stations/BasketObject.h"
#include "shift/stations/BlenderObject.h"
#include "shift/stations/CookieFrameObject.h"
#include "shift/stations/CookieMachineObject.h"
#include "shift/stations/DecorationBowlObject.h"
#include "shift/stations/DecorationDragObject.h"
#include "shift/stations/ElementalObject.h"
#include "shift/stations/RefillObject.h"
#include "shift/stations/SideDishGameManager.h"
#include "shift/stations/TanghuruFrameObject.h"
#include "shift/stations/TanghuruMachineObject.h"
#include "widgets/GrowingSpriteHeight.h"
#include "widgets/SpriteHeightProgressBar.h"
#include "widgets/vyButton.h"
#include "widgets/vyDragScriptUpdate.h"
#include "widgets/vyGaugeTimerTypeB.h"
#include "widgets/vyLabelRollingB.h"
#include "widgets/vyProgressBar.h"
#include "widgets/vyUIGaugeTimer.h"

namespace Tollbrook {
namespace {

using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

// The shipped layouts and sample content with the player's town 1 entered at `stageID` (0: the town's
// stage of the day) and no tutorial armed, as the host enters it; "Game" loaded and started.
class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() : t({.contentRoot = KW_DEFAULT_CONTENT_ROOT}) { Reset(); }
    ~GameSceneTest() override { Reset(); }

    void Load(int stageID = 0) {
        ResourcesManager::CleanCached(AssetBundleType::None);
        QBUser::LoadLang();
        QBUser::LoadStaticDatas();
        QBUser::LoadDatas();
        Layouts::RegisterAll(t.app().world());
        std::shared_ptr<Town> town = TownManager::Instance()->Get(1);
        QBUser::EnterTown = town;
        QBUser::EnterStageData = stageID > 0 ? StageTable::GetData(stageID) : town->GetStageData();
        TutorialManager::Instance()->SetTutorial(nullptr);
        t.app().Start(Layouts::kGameScene);
        // The builders' Start calls run in the first frame.
        t.Step();
        layer = GameLayer::Instance();
    }

    static void Reset() {
        platform::Time::timeScale(1);
        vyDragScriptUpdate::SelectDragScript.reset();
        PopupUI::ResetForTest();
        UIManager::ResetForTest();
        SceneTransitionManager::ResetForTest();
        AdvertisementManager::ResetForTest();
        CommonIndicatorManager::ResetForTest();
        GameLayer::ResetForTest();
        GameUI::ResetForTest();
        CleanManager::ResetForTest();
        CandyAlertManager::ResetForTest();
        CoinEffectManager::ResetForTest();
        GameWealthEffectManager::ResetForTest();
        TutorialGameManger::ResetForTest();
        SideDishGameManager::ResetForTest();
        SoundLoopManager::ResetForTest();
        TutorialManager::ResetForTest();
        StageRecordManager::ResetForTest();
        Wealth::ResetForTest();
        AchievementManager::ResetForTest();
        RecordManager::ResetForTest();
        EnchantManager::ResetForTest();
        MaterialManager::ResetForTest();
        BasketManager::ResetForTest();
        DecorationManager::ResetForTest();
        TownManager::ResetForTest();
        TownQuestManager::ResetForTest();
        TownRecordManager::ResetForTest();
        QBUser::ResetRunStateForTest();
        QBUser::UnloadStaticDatasForTest();
        LangPack::Reset();
    }

    SceneObject* Find(std::string_view name) { return t.app().world().Find(name); }
    // The object at that path of names from a root ("Game/Guests/Guest0/Sheet").
    SceneObject* Path(std::string_view path) {
        size_t start = 0;
        size_t slash = path.find('/');
        SceneObject* at = Find(path.substr(0, slash));
        while (at && slash != std::string_view::npos) {
            start = slash + 1;
            slash = path.find('/', start);
            const std::string_view name =
                path.substr(start, slash == std::string_view::npos ? slash : slash - start);
            SceneObject* next = nullptr;
            for (platform::Transform* child : at->transform()->children())
                if (child->sceneObject()->name() == name) next = child->sceneObject();
            at = next;
        }
        return at;
    }
    static Vector2 Screen(Vector3 world) {
        const Vector3 s = platform::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The scripted player's drag: down, eight held frames stepping to the end, one held frame there, up.
    void Drag(Vector3 from, Vector3 to) {
        using Pointer = platform::Input::Step::Pointer;
        const Vector2 a = Screen(from);
        const Vector2 b = Screen(to);
        platform::Input::Queue({Pointer::Down, a, false, true});
        for (int i = 1; i <= 8; ++i)
            platform::Input::Queue({Pointer::Held, a + (b - a) * (i / 8.0f), false, true});
        platform::Input::Queue({Pointer::Held, b, false, true});
        platform::Input::Queue({Pointer::Up, b, false, true});
        t.Step(11);
    }
    void RunFor(float seconds) { t.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    platform::TestApplication t;
    GameLayer* layer = nullptr;
};

// Collects the names of the fields left empty.
struct Missing {
    std::vector<std::string> names;
    template <class T>
    void Check(const std::string& where, const T& field) {
        if (!field) names.push_back(where);
    }
    template <class T>
    void CheckAll(const std::string& where, const std::vector<T>& fields, size_t count) {
        if (fields.size() != count) names.push_back(where + " count " + std::to_string(fields.size()));
        for (size_t i = 0; i < fields.size(); ++i) Check(where + "[" + std::to_string(i) + "]", fields[i]);
    }
};

void CheckCup(Missing& m, const std::string& at, const CupUI& cup) {
    m.Check(at + ".PourTransform", cup.PourTransform);
    m.CheckAll(at + ".m_growingSpriteHeights", cup.m_growingSpriteHeights, static_cast<size_t>(cup.Layer));
    for (size_t k = 0; k < cup.m_growingSpriteHeights.size(); ++k)
        if (const GrowingSpriteHeight* fill = cup.m_growingSpriteHeights[k].get()) {
            m.Check(at + ".fill.m_bottomSpriteRenderer", fill->m_bottomSpriteRenderer);
            m.Check(at + ".fill.m_topSpriteRenderer", fill->m_topSpriteRenderer);
            m.Check(at + ".fill.m_cupLineObject", fill->m_cupLineObject);
        }
    m.CheckAll(at + ".m_elementalObjects", cup.m_elementalObjects, 2);
    m.Check(at + ".m_cupBackSprite", cup.m_cupBackSprite);
    m.Check(at + ".m_strawSprite", cup.m_strawSprite);
    m.Check(at + ".m_jellyCenterSprite", cup.m_jellyCenterSprite);
    m.Check(at + ".m_jellyTopSprite", cup.m_jellyTopSprite);
    if (!cup.sceneObject()->GetComponent<platform::BoxCollider2D>()) m.names.push_back(at + " collider");
}

void CheckHolder(Missing& m, const std::string& at, const OrderObject& item) {
    m.Check(at + ".m_vyDragScriptUpdate", item.m_vyDragScriptUpdate);
    if (item.m_vyDragScriptUpdate)
        m.Check(at + ".driver.m_tweenPosition", item.m_vyDragScriptUpdate->m_tweenPosition);
    m.Check(at + ".m_completeObject", item.m_completeObject);
    m.CheckAll(at + ".m_cups", item.m_cups, 3);
    for (size_t i = 0; i < item.m_cups.size(); ++i)
        if (item.m_cups[i]) CheckCup(m, at + ".cup" + std::to_string(i), *item.m_cups[i]);
    m.CheckAll(at + ".m_sideDishUIs", item.m_sideDishUIs, 3);
    for (const auto& dish : item.m_sideDishUIs)
        if (dish) {
            m.Check(at + ".dish.m_mainSprite", dish->m_mainSprite);
            m.Check(at + ".dish.m_jellyCenterSprite", dish->m_jellyCenterSprite);
            m.Check(at + ".dish.m_jellyTopSprite", dish->m_jellyTopSprite);
        }
}

void CheckGuest(Missing& m, const std::string& at, const GuestObject& guest) {
    m.Check(at + ".m_characterSkeleton", guest.m_characterSkeleton);
    m.Check(at + ".m_characterTween", guest.m_characterTween);
    m.Check(at + ".m_characterWaitTrans", guest.m_characterWaitTrans);
    m.Check(at + ".m_characterLeftTrans", guest.m_characterLeftTrans);
    m.Check(at + ".m_characterRightTrans", guest.m_characterRightTrans);
    m.Check(at + ".m_candyParticle", guest.m_candyParticle);
    m.CheckAll(at + ".m_pickupOrderObjects", guest.m_pickupOrderObjects, 2);
    for (size_t i = 0; i < guest.m_pickupOrderObjects.size(); ++i)
        if (guest.m_pickupOrderObjects[i])
            CheckHolder(m, at + ".cup" + std::to_string(i), *guest.m_pickupOrderObjects[i]);
    m.Check(at + ".m_orderSheetObject", guest.m_orderSheetObject);
    if (const OrderSheetObject* sheet = guest.m_orderSheetObject.get()) {
        m.Check(at + ".sheet.m_vipFrameObject", sheet->m_vipFrameObject);
        m.Check(at + ".sheet.m_vyGaugeTimer", sheet->m_vyGaugeTimer);
        m.Check(at + ".sheet.m_gaugeBarSprite", sheet->m_gaugeBarSprite);
        m.Check(at + ".sheet.m_debugTextMesh", sheet->m_debugTextMesh);
        if (const vyGaugeTimerTypeB* gauge = sheet->m_vyGaugeTimer.get()) {
            m.Check(at + ".gauge.m_progressBar", gauge->m_progressBar);
            m.Check(at + ".gauge.m_textMesh", gauge->m_textMesh);
            if (gauge->m_progressBar && gauge->m_progressBar->m_sprite != sheet->m_gaugeBarSprite)
                m.names.push_back(at + ".gauge bar is not the sheet's gauge sprite");
        }
        m.CheckAll(at + ".sheet.m_orderObjects", sheet->m_orderObjects, 5);
        for (size_t i = 0; i < sheet->m_orderObjects.size(); ++i)
            if (sheet->m_orderObjects[i])
                CheckHolder(m, at + ".item" + std::to_string(i), *sheet->m_orderObjects[i]);
    }
    m.Check(at + ".m_guestRewardCoinObject", guest.m_guestRewardCoinObject);
    if (const GuestRewardCoinObject* pile = guest.m_guestRewardCoinObject.get()) {
        m.CheckAll(at + ".pile.m_goldCoinTweeners", pile->m_goldCoinTweeners, 5);
        m.CheckAll(at + ".pile.m_silverCoinTweeners", pile->m_silverCoinTweeners, 5);
        m.Check(at + ".pile.m_starGemTweener", pile->m_starGemTweener);
    }
}

void CheckRefill(Missing& m, const std::string& at, const RefillObject* refill) {
    m.Check(at + ".m_refillObject", refill);
    if (!refill) return;
    m.Check(at + ".refill.m_waitObject", refill->m_waitObject);
    m.Check(at + ".refill.m_refillingObject", refill->m_refillingObject);
    m.Check(at + ".refill.m_coverSprite", refill->m_coverSprite);
}

void CheckStations(Missing& m, const GameLayer& layer) {
    m.CheckAll("m_basketObjects", layer.m_basketObjects, 4);
    for (size_t i = 0; i < layer.m_basketObjects.size(); ++i) {
        const BasketObject* b = layer.m_basketObjects[i].get();
        if (!b) continue;
        const std::string at = "basket" + std::to_string(i);
        m.Check(at + ".m_vyDragScriptUpdate", b->m_vyDragScriptUpdate);
        m.Check(at + ".m_pourAnimationTweener", b->m_pourAnimationTweener);
        m.Check(at + ".m_backSprite", b->m_backSprite);
        m.Check(at + ".m_frontSprite", b->m_frontSprite);
        m.Check(at + ".m_materialSprite", b->m_materialSprite);
        CheckRefill(m, at, b->m_refillObject.get());
        m.Check(at + ".m_shadowObject", b->m_shadowObject);
        m.Check(at + ".m_otherObject", b->m_otherObject);
        m.Check(at + ".m_debugTextMesh", b->m_debugTextMesh);
    }
    m.CheckAll("m_blenderObjects", layer.m_blenderObjects, 3);
    for (size_t i = 0; i < layer.m_blenderObjects.size(); ++i) {
        const BlenderObject* b = layer.m_blenderObjects[i].get();
        if (!b) continue;
        const std::string at = "blender" + std::to_string(i);
        m.Check(at + ".m_vyDragScriptUpdate", b->m_vyDragScriptUpdate);
        m.Check(at + ".m_rootObject", b->m_rootObject);
        m.Check(at + ".BasketPourTransform", b->BasketPourTransform);
        m.Check(at + ".m_growingSpriteHeight", b->m_growingSpriteHeight);
        m.Check(at + ".m_blendingSprite", b->m_blendingSprite);
        m.Check(at + ".m_blendingTweenColor", b->m_blendingTweenColor);
        m.Check(at + ".m_blendingTweenRoatation", b->m_blendingTweenRoatation);
        m.Check(at + ".m_dropFruitSprite", b->m_dropFruitSprite);
        m.Check(at + ".m_dropFruitTweenPosition", b->m_dropFruitTweenPosition);
        m.Check(at + ".m_pourAnimationTweener", b->m_pourAnimationTweener);
        m.Check(at + ".m_completeParticle", b->m_completeParticle);
        m.Check(at + ".m_debugText", b->m_debugText);
        if (b->m_rootObject.get() != b->sceneObject())
            m.names.push_back(at + ".m_rootObject is not its own object");
    }
    m.CheckAll("m_elementalObjects", layer.m_elementalObjects, 2);
    for (size_t i = 0; i < layer.m_elementalObjects.size(); ++i) {
        const ElementalObject* e = layer.m_elementalObjects[i].get();
        if (!e) continue;
        const std::string at = "element" + std::to_string(i);
        m.Check(at + ".m_vyDragScriptUpdate", e->m_vyDragScriptUpdate);
        m.Check(at + ".m_progressBar", e->m_progressBar);
        if (e->m_progressBar) m.Check(at + ".bar.m_sprite", e->m_progressBar->m_sprite);
        m.Check(at + ".m_debugTextMesh", e->m_debugTextMesh);
    }
    std::vector<std::pair<std::string, const DecorationBowlObject*>> bowls;
    m.CheckAll("m_strawBowlObjects", layer.m_strawBowlObjects, 2);
    m.CheckAll("m_toppingBowlObjects", layer.m_toppingBowlObjects, 2);
    m.Check("m_candyBowlObject", layer.m_candyBowlObject);
    for (size_t i = 0; i < layer.m_strawBowlObjects.size(); ++i)
        bowls.emplace_back("straw" + std::to_string(i), layer.m_strawBowlObjects[i].get());
    for (size_t i = 0; i < layer.m_toppingBowlObjects.size(); ++i)
        bowls.emplace_back("topping" + std::to_string(i), layer.m_toppingBowlObjects[i].get());
    bowls.emplace_back("candy", layer.m_candyBowlObject.get());
    for (const auto& [at, bowl] : bowls) {
        if (!bowl) continue;
        m.Check(at + ".m_decorationDragObject", bowl->m_decorationDragObject);
        if (const DecorationDragObject* deco = bowl->m_decorationDragObject.get()) {
            m.Check(at + ".floating.m_vyDragScriptUpdate", deco->m_vyDragScriptUpdate);
            m.Check(at + ".floating.m_sprite", deco->m_sprite);
        }
        CheckRefill(m, at, bowl->m_refillObject.get());
        m.Check(at + ".m_countTextMesh", bowl->m_countTextMesh);
        m.Check(at + ".m_backBowlSprite", bowl->m_backBowlSprite);
        m.Check(at + ".m_frontBowlSprite", bowl->m_frontBowlSprite);
        m.CheckAll(at + ".m_multiMaterialSprites", bowl->m_multiMaterialSprites, 6);
        m.Check(at + ".m_singleMaterialSprite", bowl->m_singleMaterialSprite);
        m.Check(at + ".m_debugTextMesh", bowl->m_debugTextMesh);
    }
}

void CheckHud(Missing& m) {
    const GameUI* ui = GameUI::Instance();
    m.Check("GameUI.m_townNameLabel", ui->m_townNameLabel);
    m.Check("GameUI.m_dayLabel", ui->m_dayLabel);
    m.Check("GameUI.m_timer", ui->m_timer);
    if (ui->m_timer) {
        m.Check("timer.m_progressBar", ui->m_timer->m_progressBar);
        m.Check("timer.m_otherProgressBar", ui->m_timer->m_otherProgressBar);
    }
    m.Check("GameUI.m_timerClosedObject", ui->m_timerClosedObject);
    m.Check("GameUI.m_goldValueLabel", ui->m_goldValueLabel);
    if (ui->m_goldValueLabel) m.Check("gold.m_label", ui->m_goldValueLabel->m_label);
    m.CheckAll("GameUI.m_cells", ui->m_cells, 3);
    for (size_t i = 0; i < ui->m_cells.size(); ++i)
        if (ui->m_cells[i]) {
            m.Check("cell" + std::to_string(i) + ".m_failObject", ui->m_cells[i]->m_failObject);
            m.Check("cell" + std::to_string(i) + ".m_valueLabel", ui->m_cells[i]->m_valueLabel);
        }
    m.CheckAll("GameUI.m_boosterIconSprites", ui->m_boosterIconSprites, 4);
    m.CheckAll("GameUI.m_boosterEffects", ui->m_boosterEffects, 4);
    m.Check("GameUI.m_touchAreaObject", ui->m_touchAreaObject);
    m.Check("GameUI.m_timeDebugLabel", ui->m_timeDebugLabel);
    m.Check("GameUI.m_timeDebugLabel2", ui->m_timeDebugLabel2);

    const CoinEffectManager* coins = CoinEffectManager::Instance();
    m.CheckAll("CoinEffectManager.m_effectCells", coins->m_effectCells, 8);
    for (const auto& cell : coins->m_effectCells)
        if (cell) m.Check("coin cell.m_goldTrans", cell->m_goldTrans);
    const GameWealthEffectManager* wealth = GameWealthEffectManager::Instance();
    m.Check("GameWealthEffectManager.m_itemObject", wealth->m_itemObject);
    m.Check("GameWealthEffectManager.m_parent", wealth->m_parent);
    m.CheckAll("GameWealthEffectManager.m_objects", wealth->m_objects, 5);
    for (const auto& item : wealth->m_objects)
        if (item) {
            m.Check("amount.m_alignTools", item->m_alignTools);
            m.CheckAll("amount.m_tweener", item->m_tweener, 2);
            m.Check("amount.m_tweenPosition", item->m_tweenPosition);
            m.Check("amount.m_label", item->m_label);
            m.Check("amount.m_sprite", item->m_sprite);
        }
    const CandyAlertManager* alerts = CandyAlertManager::Instance();
    m.CheckAll("CandyAlertManager.m_objects", alerts->m_objects, 4);
    for (const auto& alert : alerts->m_objects)
        if (alert) {
            m.CheckAll("alert.m_tweenAlphas", alert->m_tweenAlphas, 1);
            m.Check("alert.m_tweenPosition", alert->m_tweenPosition);
            m.Check("alert.m_timeValue", alert->m_timeValue);
        }
    const TutorialGameManger* tutorial = TutorialGameManger::Instance();
    m.Check("TutorialGameManger.m_stencilTrans", tutorial->m_stencilTrans);
    m.Check("TutorialGameManger.m_speechObject", tutorial->m_speechObject);
    const UIManager* root = UIManager::Instance();
    m.Check("UIManager.uiRoot", root->uiRoot);
    m.Check("UIManager.uiCamera", root->uiCamera);
}

TEST_F(GameSceneTest, LoadsWithEveryPartTheControllerAndItsPartsRead) {
    Load();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->sceneObject()->name(), "Game");
    Missing m;
    m.Check("m_gameBgManger", layer->m_gameBgManger);
    m.Check("m_interiorTableSprite", layer->m_interiorTableSprite);
    m.Check("m_interiorCounterSprite", layer->m_interiorCounterSprite);
    m.Check("m_orderManager", layer->m_orderManager);
    m.Check("m_cookieMachineObject", layer->m_cookieMachineObject);
    m.Check("m_tanghuruMachineObject", layer->m_tanghuruMachineObject);
    m.Check("m_icecreamMachineObject", layer->m_icecreamMachineObject);
    m.Check("m_trashCanTrans", layer->m_trashCanTrans);
    if (const GameBgManager* bg = layer->m_gameBgManger.get()) {
        m.CheckAll("m_townBgObjects", bg->m_townBgObjects, 7);
        for (size_t i = 0; i < bg->m_townBgObjects.size(); ++i)
            if (const TownBgObject* town = bg->m_townBgObjects[i].get()) {
                const std::string at = "town" + std::to_string(i);
                if (town->ID != static_cast<int>(i) + 1)
                    m.names.push_back(at + " ID " + std::to_string(town->ID));
                m.Check(at + ".m_garlandObject", town->m_garlandObject);
                m.Check(at + ".m_chairObject", town->m_chairObject);
                m.Check(at + ".m_tableObject", town->m_tableObject);
                m.Check(at + ".m_signObject", town->m_signObject);
            }
    }
    if (const OrderManager* orders = layer->m_orderManager.get()) {
        m.CheckAll("m_guests", orders->m_guests, 3);
        for (size_t i = 0; i < orders->m_guests.size(); ++i)
            if (orders->m_guests[i]) CheckGuest(m, "Guest" + std::to_string(i), *orders->m_guests[i]);
        m.Check("m_bossGuestObject", orders->m_bossGuestObject);
        if (orders->m_bossGuestObject) CheckGuest(m, "Boss", *orders->m_bossGuestObject);
    }
    CheckStations(m, *layer);
    CheckHud(m);
    EXPECT_TRUE(m.names.empty()) << ::testing::PrintToString(m.names);
}

TEST_F(GameSceneTest, ObjectsStandAtTheirNamedPathsAndPlaces) {
    Load();
    struct Case {
        std::string path;
        Vector3 at;
    };
    const std::vector<Case> cases = {
        {"Game/Guests/Guest0", {-3.9f, 1.0f, 0}},
        {"Game/Guests/Guest1", {-1.3f, 1.0f, 0}},
        {"Game/Guests/Guest2", {1.3f, 1.0f, 0}},
        {"Game/Guests/Boss", {3.9f, 1.0f, 0}},
        {"Game/Guests/Guest0/Sheet", {-2.85f, 2.4f, 0}},
        {"Game/Guests/Boss/Sheet", {2.35f, 2.4f, 0}},
        {"Game/Guests/Guest1/Cup0", {-1.75f, -0.45f, 0}},
        {"Game/Guests/Guest1/Cup1", {-0.85f, -0.45f, 0}},
        {"Game/Guests/Guest0/Character", {-7.0f, -0.9f, 0}},
        {"Game/Guests/Guest0/Coins", {-3.9f, -0.2f, 0}},
        {"Game/Stations/Basket0", {-5.1f, -2.5f, 0}},
        {"Game/Stations/Basket3", {-2.7f, -2.5f, 0}},
        {"Game/Stations/Blender0", {-1.6f, -2.4f, 0}},
        {"Game/Stations/Blender2", {0.4f, -2.4f, 0}},
        {"Game/Stations/Ice", {1.45f, -2.45f, 0}},
        {"Game/Stations/Heat", {2.25f, -2.45f, 0}},
        {"Game/Stations/StrawBowl1", {2.25f, -1.3f, 0}},
        {"Game/Stations/ToppingBowl0", {3.15f, -1.3f, 0}},
        {"Game/Stations/CandyBowl", {3.15f, -2.5f, 0}},
        {"Game/Stations/Remove", {4.85f, -2.3f, 0}},
        {"Game/Machines/IcecreamMachine/BananaLever", {-5.0f, -0.8f, 0}},
        {"Game/Machines/IcecreamMachine/ChocoLever", {-3.5f, -0.8f, 0}},
        {"UIRoot/HUD/PauseButton", {5.32f, 2.86f, 0}},
        {"UIRoot/HUD/GoldIcon", {3.92f, 2.92f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SceneObject* obj = Path(c.path);
        ASSERT_NE(obj, nullptr);
        const Vector3 p = obj->transform()->position();
        EXPECT_NEAR(p.x, c.at.x, 1e-4f);
        EXPECT_NEAR(p.y, c.at.y, 1e-4f);
        EXPECT_NEAR(p.z, c.at.z, 1e-4f);
    }
    // The trash is the one object the code looks up by name.
    SceneObject* trash = Find("Remove");
    ASSERT_NE(trash, nullptr);
    EXPECT_NE(trash->GetComponent<CleanManager>(), nullptr);
    EXPECT_EQ(layer->m_trashCanTrans.get(), trash->transform());
}

}  // namespace
}  // namespace Tollbrook
