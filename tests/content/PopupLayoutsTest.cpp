/*
 * Runs popups, the busy overlay and the toast through their registered templates and checks what a
 * player's taps do. LayoutScene sets up a new application with a UI root and camera, and a test
 * then shows a popup or overlay in it, steps time and taps a button by name. Callbacks append
 * words to a log, so both the calls and their order can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "layouts/Layouts.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "services/AlertManager.h"
#include "services/CommonIndicatorManager.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"

namespace Tollbrook {
namespace {

using Log = std::vector<std::string>;

// The shipped layouts over the shipped content, under a UI root with its camera.
struct LayoutScene {
    LayoutScene() : t({.contentRoot = KW_DEFAULT_CONTENT_ROOT}) {
        // Clears what an earlier scene left before this one registers layouts and builds its root.
        // The table test makes one scene per case, so this runs between cases too.
        platform::ProcessState::ResetAll();
        Layouts::RegisterAll(t.app().world());
        platform::SceneObject* root =
            platform::SceneObject::Create("UI Root", nullptr, platform::SceneObject::kUILayer);
        root->AddComponent<platform::UIRoot>();
        platform::SceneObject* cam =
            platform::SceneObject::Create("Camera", root->transform(), platform::SceneObject::kUILayer);
        platform::Camera* camera = cam->AddComponent<platform::Camera>();
        camera->isUICamera(true);
        root->AddComponent<UIManager>()->uiCamera = camera;
    }
    ~LayoutScene() { platform::ProcessState::ResetAll(); }

    int Clicks() { return t.app().System<platform::AudioSystem>().playCount("effect/btn_main"); }

    platform::TestApplication t;
};

}  // namespace

TEST(PopupLayouts, EveryPlainPopupOpensAndClosesThroughItsBoundButtons) {
    // One tap on one popup: the callbacks expected in order, and how many times the main button
    // sound should have played by the end.
    struct Case {
        PopupType kind;
        const char* button;
        Log expected;
        int clicks;
    };
    // For example, OK on the quit popup must log "ok" before "closed" and click once, while Close
    // on the credit popup logs just "closed" and plays no click.
    const std::vector<Case> cases = {
        {PopupType::QuitPopup, "OK", {"ok", "closed"}, 1},
        {PopupType::QuitPopup, "Cancel", {"cancel", "closed"}, 1},
        {PopupType::FieldRemovePopup, "OK", {"ok", "closed"}, 1},
        {PopupType::UploadPopup, "OK", {"ok", "closed"}, 1},
        {PopupType::DownloadPopup, "Cancel", {"cancel", "closed"}, 1},
        {PopupType::VipHelpPopup, "Close", {"closed"}, 1},
        {PopupType::VipGachaRatePopup, "Close", {"closed"}, 1},
        {PopupType::CreditPopup, "Close", {"closed"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.kind)) + " " + c.button);
        // Declared before the scene so that it is destroyed after it: the popup's callbacks hold a
        // reference to this log and may still run while the scene is torn down.
        Log log;
        LayoutScene s;
        PopupUI* popup = PopupUI::ShowPopup(
            c.kind, nullptr, [&log] { log.push_back("ok"); }, [&log] { log.push_back("cancel"); });
        ASSERT_NE(popup, nullptr);
        popup->onDestoryCallback = [&log] { log.push_back("closed"); };
        // The waits give the popup time to open before the tap and to close after it; the log and
        // the popup stack are read once both have passed.
        s.t.RunFor(0.35);
        s.t.TapNamed(*popup->sceneObject()->transform(), c.button);
        s.t.RunFor(0.4);
        EXPECT_EQ(log, c.expected);
        EXPECT_TRUE(PopupUI::popupStack().empty());
        EXPECT_EQ(s.Clicks(), c.clicks);
    }
}

TEST(PopupLayouts, TheBusyOverlayCoversOpenPopupsAndTakesTheirPresses) {
    Log log;
    LayoutScene s;
    PopupUI* quit = PopupUI::ShowPopup(PopupType::QuitPopup, nullptr, [&log] { log.push_back("ok"); });
    s.t.RunFor(0.35);
    CommonIndicatorManager::Show();
    // The same tap is made twice. Under the overlay it must not reach the button, and after Hide
    // it must, which shows that the overlay and not a wrong button name stopped the first one.
    s.t.TapNamed(*quit->sceneObject()->transform(), "OK");
    EXPECT_TRUE(log.empty());
    CommonIndicatorManager::Hide(1);
    s.t.TapNamed(*quit->sceneObject()->transform(), "OK");
    EXPECT_EQ(log, Log{"ok"});
}

TEST(PopupLayouts, TheToastShowsItsLineForOneSecond) {
    LayoutScene s;
    platform::SceneObject* obj =
        s.t.app().world().Instantiate(Layouts::kAlertTemplatePath, UIManager::Instance()->uiParent());
    ASSERT_NE(obj, nullptr);
    AlertManager* alert = AlertManager::Instance();
    // Instance() has to find the component on the object just instantiated, or the checks below
    // would watch another toast. Its m_object starts hidden, so seeing it active later is the work
    // of Show.
    ASSERT_EQ(alert, obj->GetComponent<AlertManager>());
    ASSERT_FALSE(alert->m_object->activeSelf());

    alert->Show("Saved");
    EXPECT_TRUE(alert->m_object->activeSelf());
    EXPECT_EQ(alert->m_label->text(), "Saved");
    // Just past the one second the line stays up.
    s.t.RunFor(1.05);
    EXPECT_FALSE(alert->m_object->activeSelf());
}

}  // namespace Tollbrook
