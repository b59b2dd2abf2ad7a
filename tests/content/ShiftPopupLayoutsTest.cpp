/*
 * Opens the shift's start and result popups through PopupUI::ShowPopup and checks their texts,
 * their parts and what their buttons do. Each test builds a ShiftPopupScene, which starts a small
 * scene with a UI root and fills the QBUser statics and the stage record. That has to happen
 * before a popup opens, because the popups show the entered town, its day and the record. The
 * tests then advance game time by hand and read popup members, the popup stack or the active
 * scene. State is process-wide, so the scene resets it on both construction and destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "layouts/GameStart.h"
#include "layouts/Layouts.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIRoot.h"
#include "progression/AdvertisementManager.h"
#include "progression/QBUser.h"
#include "progression/StageRecordManager.h"
#include "progression/StageRecordType.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/Wealth.h"
#include "services/CommonIndicatorManager.h"
#include "services/LangPack.h"
#include "services/PopupUI.h"
#include "services/SceneTransitionManager.h"
#include "services/UIManager.h"
#include "shift/StageQuestStartPopup.h"
#include "shift/StageResultPopup.h"
#include "shift/TutorialManager.h"

namespace Tollbrook {
namespace {

// The shipped layouts and content: town 1 entered at its first stage after `days` business days, the
// day's tally open, the popups opened over a scene "Shift" under the UI root; "Game" and "Main" to leave to.
struct ShiftPopupScene {
    // The application `t` already exists when this body starts, so the reset comes first and
    // PrepareGame fills a clean process. The scenes must be registered before Start names one of
    // them.
    explicit ShiftPopupScene(int days = 0) : t({.contentRoot = KW_DEFAULT_CONTENT_ROOT}) {
        Reset();
        platform::World& w = t.app().world();
        PrepareGame(w);
        w.RegisterScene("Shift", [] { BuildUIRoot(); });
        w.RegisterScene("Game", [] { platform::SceneObject::Create("NextShift"); });
        w.RegisterScene("Main", [] { platform::SceneObject::Create("Lobby"); });
        t.app().Start("Shift");
        t.Step();
        std::shared_ptr<Town> town = TownManager::Instance()->Get(1);
        // The day count is written before GetStageData is called below, so the stage is asked for
        // with that count in place.
        town->BusinessDays(days);
        QBUser::EnterTown = town;
        QBUser::EnterStageData = town->GetStageData();
        QBUser::Scene = Scene::Game;
        // Loads the record before any popup opens. A test that needs earnings adds them after the
        // constructor and before opening the result popup.
        StageRecordManager::Instance()->Load();
    }
    // Runs while `t` is still alive, since members are destroyed after the destructor's body.
    ~ShiftPopupScene() { Reset(); }
    static void Reset() { platform::ProcessState::ResetAll(); }
    static void BuildUIRoot() {
        platform::SceneObject* root =
            platform::SceneObject::Create("UI Root", nullptr, platform::SceneObject::kUILayer);
        root->AddComponent<platform::UIRoot>();
        platform::SceneObject* cam =
            platform::SceneObject::Create("Camera", root->transform(), platform::SceneObject::kUILayer);
        platform::Camera* camera = cam->AddComponent<platform::Camera>();
        camera->isUICamera(true);
        root->AddComponent<UIManager>()->uiCamera = camera;
    }

    int Plays(std::string_view clip) { return t.app().System<platform::AudioSystem>().playCount(clip); }
    // Gives null when the popup shown is of another class, so callers assert on the pointer before
    // using it.
    static StageResultPopup* OpenResult() {
        return dynamic_cast<StageResultPopup*>(PopupUI::ShowPopup(PopupType::StageResultPopup));
    }

    platform::TestApplication t;
};

}  // namespace

TEST(ShiftPopupLayouts, TheStartPopupShowsTheTownTheDayAndItsQuestsFromTheShippedTexts) {
    ShiftPopupScene s;
    auto* popup = dynamic_cast<StageQuestStartPopup*>(PopupUI::ShowPopup(PopupType::StageQuestStartPopup));
    ASSERT_NE(popup, nullptr);
    s.t.Step();
    EXPECT_EQ(popup->m_townNameLabel->text(), QBUser::EnterTown->TownData()->name_eng());
    // The start popup names the day about to be played: with 0 business days done it says day 1.
    // The result popup in the next test also says day 1, but after 1 business day.
    EXPECT_EQ(popup->m_titleLabel->text(), "DAY 1 QUESTS");
    // Fatal on a wrong size, because the next line indexes the second cell.
    ASSERT_EQ(popup->m_cells.size(), 3u);
    EXPECT_EQ(popup->m_cells[1]->m_textLabel->text(), "Keep every guest happy");
    ASSERT_TRUE(popup->m_boosterThumbnailUI);
    EXPECT_EQ(popup->m_boosterThumbnailUI->m_bgSprites.size(), 4u);
    EXPECT_EQ(popup->m_boosterThumbnailUI->m_dayLabels.size(), 4u);
    EXPECT_EQ(popup->m_boosterThumbnailUI->m_dayLabels[0]->text(), "0");
}

TEST(ShiftPopupLayouts, TheResultPopupHasEveryPartAndIgnoresTheBackKey) {
    ShiftPopupScene s(1);
    StageResultPopup* popup = ShiftPopupScene::OpenResult();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_questCells.size(), 3u);
    EXPECT_EQ(popup->m_infoLabels.size(), 8u);
    for (const auto& cell : popup->m_questCells) {
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->m_bgSprite && cell->m_iconSprite && cell->m_textLabel);
        EXPECT_TRUE(cell->m_failSkeleton && cell->m_successSkeleton);
        EXPECT_FALSE(cell->ICON_ON_NAME.empty() || cell->ICON_OFF_NAME.empty());
    }
    EXPECT_TRUE(popup->m_townNameLabel && popup->m_dayLabel && popup->m_salesLabel && popup->m_tipLabel &&
                popup->m_refillMaterialLabel && popup->m_questRewardLabel && popup->m_starGemLabel &&
                popup->m_totalSalesLabel && popup->m_totalStarGemLabel);
    EXPECT_TRUE(popup->m_salesBoosterTrans && popup->m_tipBoosterTrans && popup->m_starGemAdObject &&
                popup->m_allClearQuestParticle);
    // A met quest's stamp plays from the shipped animation data.
    EXPECT_TRUE(popup->m_questCells[1]->m_successSkeleton->valid());
    EXPECT_EQ(popup->m_dayLabel->text(), "DAY 1");

    // The result sound is counted after 0.35 s of game time. The tests that tap a button wait the
    // same time before they touch the popup.
    s.t.RunFor(0.35);
    EXPECT_EQ(s.Plays("effect/result"), 1);
    s.t.PressBack();
    s.t.Step();
    // The back key must leave exactly one popup on the stack, and the next line checks that it is
    // still the same object, not a reopened one.
    ASSERT_EQ(PopupUI::popupStack().size(), 1u);
    EXPECT_EQ(PopupUI::popupStack().back().get(), popup);
}

TEST(ShiftPopupLayouts, TheResultButtonsLeadToTheNextShiftOrTheLobby) {
    struct Case {
        const char* button;
        const char* scene;
        Scene kind;
    };
    // The constructor already sets QBUser::Scene to Game, so the first case checks that the value
    // survives the tap and the second that it changes to None.
    for (const Case& c : {Case{"NextButton", "Game", Scene::Game}, Case{"MainButton", "Main", Scene::None}}) {
        SCOPED_TRACE(c.button);
        // Built inside the loop so that each button is tapped in a fresh process state, with the
        // previous scene already destroyed.
        ShiftPopupScene s(1);
        StageResultPopup* popup = ShiftPopupScene::OpenResult();
        ASSERT_NE(popup, nullptr);
        s.t.RunFor(0.35);
        s.t.TapNamed(*popup->sceneObject()->transform(), c.button);
        EXPECT_EQ(QBUser::Scene, c.kind);
        // The scene kind is read right after the tap, while the scene change itself may take up to
        // 900 frames, 15 s at 60 frames a second.
        EXPECT_TRUE(s.t.RunUntil([&] { return platform::SceneManager::activeSceneName() == c.scene; }, 900));
    }
}

TEST(ShiftPopupLayouts, TheStarGemVideoButtonShowsOnlyAfterADayWithStarGemsAndStartsTheVideo) {
    {
        // The inner block destroys this scene before the second one is built, so their resets
        // don't overlap.
        ShiftPopupScene s(1);
        StageResultPopup* popup = ShiftPopupScene::OpenResult();
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->m_starGemAdObject->activeSelf());
    }
    ShiftPopupScene s(1);
    // Has to come before the popup opens, as the video button's visibility is read straight after
    // opening.
    StageRecordManager::Instance()->AddStarGem(4);
    StageResultPopup* popup = ShiftPopupScene::OpenResult();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->m_starGemAdObject->activeSelf());
    s.t.RunFor(0.35);
    s.t.TapNamed(*popup->sceneObject()->transform(), "StarGemAD");
    // Checks only that the video was requested and the popup is waiting for it; no reward is
    // checked here.
    EXPECT_TRUE(popup->isWaitingStarGemAD());
    EXPECT_TRUE(QBUser::isPlayGameAd);
}

}  // namespace Tollbrook
