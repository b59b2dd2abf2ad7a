/*
 * Runs an application on a private copy of the sample content, so that a test can open popups,
 * step frames and rewrite tables. The constructor resets the process state, copies the content,
 * creates the application on the copy, loads the player's data and registers templates and scenes
 * before it starts "Meta". Showing a popup then builds it from the template under its path, with
 * its widgets already wired to the members. Tests get at the popup through Open, Top or TopAs, and
 * move time on with Step and RunFor.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "meta/MapCell.h"
#include "meta/MenuPopup.h"
#include "meta/OutroPopup.h"
#include "meta/TutorialLobbyPopup.h"
#include "meta/TutorialPopup.h"
#include "meta/WorldMapPopup.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITexture.h"
#include "progression/QBUser.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"
#include "services_testing/SoundTemplates.h"

namespace Tollbrook::testing {

// The sample content copied into a folder the test may change, its tables and a new player's state, a
// scene "Meta" with the UI root and the sound service, and the menu's popups laid out with just the parts
// their classes read: `mapCells` map cells, `pages` lobby tutorial pages, `helpPages` help pictures and
// `helpNames` name labels, the lobby tutorial sliding out when `slideOut`. The popups the menu opens are
// plain popups under their own paths.
class MenuTestScene {
public:
    // A test names just the value it changes: {.helpPages = 2} still lays out seven map cells and
    // four name labels.
    struct Sizes {
        int mapCells = 7;
        int pages = 3;
        int helpPages = 6;
        int helpNames = 4;
        // The lobby tutorial slides out before it closes.
        bool slideOut = false;
    };

    // Keep this as a constructor of its own. Common compilers reject Sizes{} as a default argument
    // here, because the member initializers of a nested class cannot be used before the outer
    // class is complete.
    MenuTestScene() : MenuTestScene(Sizes{}) {}
    explicit MenuTestScene(Sizes sizes) : m_sizes(sizes) {
        // Clears what an earlier scene in the same process left behind, before anything is loaded.
        platform::ProcessState::ResetAll();
        // If the variable is not set, nothing is copied and the content folder stays as it was
        // created.
        if (const char* sample = std::getenv("KW_CONTENT_ROOT"))
            std::filesystem::copy(
                sample, m_content.path(),
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        m_app = std::make_unique<platform::TestApplication>(
            platform::TestOptions{.contentRoot = m_content.path()});
        QBUser::LoadStaticDatas();
        QBUser::LoadDatas();
        RegisterGameSoundTemplates(world());
        // Templates and scenes must be registered before Start, which needs "Meta" and its UI
        // root.
        Register();
        world().RegisterScene("Meta", [] { BuildUIRoot(); });
        // The intro gets just a UI root, which is enough for a test to see it become the active
        // scene.
        world().RegisterScene(std::string(MenuPopup::kIntroScene), [] { BuildUIRoot(); });
        m_app->app().Start("Meta");
        m_app->Step();
    }
    ~MenuTestScene() {
        // The application goes first, while the process state it works with is still there; the
        // reset then leaves nothing for the next scene.
        m_app.reset();
        platform::ProcessState::ResetAll();
    }
    // The templates hold lambdas that capture this, so the scene has to stay at one address.
    MenuTestScene(const MenuTestScene&) = delete;
    MenuTestScene& operator=(const MenuTestScene&) = delete;

    platform::TestApplication& app() { return *m_app; }
    platform::World& world() { return m_app->app().world(); }
    void Step(int frames = 1) { m_app->Step(frames); }
    void RunFor(double seconds) { m_app->RunFor(seconds); }
    // Tests that check a single action take the count before it and compare afterwards.
    int Plays(std::string_view clip) { return m_app->app().System<platform::AudioSystem>().playCount(clip); }

    // Replaces a table's text in the copied content and loads it again.
    template <class Table>
    void Replace(std::string_view text) const {
        // The order matters: write the file, release cached resources, empty the table, then load.
        // A text still in the cache could otherwise be read in place of the new one.
        m_content.Write(std::string(Table::tableName) + ".txt", text);
        m_app->app().resources().ReleaseUnused();
        Table::Clear();
        Table().loadDatas();
    }

    static PopupUI* Top() {
        const auto& stack = PopupUI::popupStack();
        // The newest popup is at the back; with none open the result is null.
        return stack.empty() ? nullptr : stack.back().get();
    }
    template <class P>
    static P* TopAs() {
        // Null both when no popup is open and when the top one is of another class.
        return dynamic_cast<P*>(Top());
    }
    // Opens the popup and lets its Start run.
    template <class P>
    P* Open(PopupType kind, std::shared_ptr<PopupData> data = nullptr) {
        // The Ref is held across the frame, so a popup that goes away during it comes back as null
        // and not as a stale pointer. A popup of another class also gives null.
        platform::Ref<P> popup(dynamic_cast<P*>(PopupUI::ShowPopup(kind, std::move(data))));
        Step();
        return popup.get();
    }

private:
    static platform::SceneObject* Child(platform::SceneObject& parent, std::string_view name) {
        return platform::SceneObject::Create(name, parent.transform(), platform::SceneObject::kUILayer);
    }
    static platform::UILabel* Label(platform::SceneObject& parent, std::string_view name) {
        return Child(parent, name)->AddComponent<platform::UILabel>();
    }

    void Register() {
        world().RegisterTemplate("QB/Popup/MenuPopup", [](platform::SceneObject& root) {
            auto* popup = root.AddComponent<MenuPopup>();
            popup->m_badgeAchievementObject = Child(root, "Badge");
            popup->m_cheatObject = Child(root, "Cheat");
        });
        world().RegisterTemplate("QB/Popup/WorldMapPopup", [this](platform::SceneObject& root) {
            auto* popup = root.AddComponent<WorldMapPopup>();
            // Object names count from 1 and m_cells from 0, so "Town1" is cell 0.
            for (int i = 0; i < m_sizes.mapCells; ++i) {
                platform::SceneObject* obj = Child(root, "Town" + std::to_string(i + 1));
                auto* cell = obj->AddComponent<MapCell>();
                cell->m_openTownObject = Child(*obj, "Open");
                cell->m_closeTownObject = Child(*obj, "Closed");
                cell->m_coinObject = Child(*obj, "Coin");
                cell->m_lockObject = Child(*obj, "Lock");
                cell->m_selectObject = Child(*obj, "Select");
                cell->m_letterObject = Child(*obj, "Letter");
                cell->m_nameLabel = Label(*obj, "Name");
                popup->m_cells.emplace_back(cell);
            }
        });
        world().RegisterTemplate("QB/Popup/OutroPopup", [](platform::SceneObject& root) {
            auto* popup = root.AddComponent<OutroPopup>();
            popup->m_texture = Child(root, "Picture")->AddComponent<platform::UITexture>();
            popup->m_label = Label(root, "Title");
            // A marker text: a test that reads it again knows the popup left the label alone.
            popup->m_label->text("as laid out");
        });
        world().RegisterTemplate("QB/Popup/TutorialLobbyPopup", [this](platform::SceneObject& root) {
            auto* popup = root.AddComponent<TutorialLobbyPopup>();
            for (int i = 0; i < m_sizes.pages; ++i)
                popup->m_layers.emplace_back(Child(root, "Page" + std::to_string(i + 1)));
            // Without this tween movePosition stays unset and the popup goes at once on closing,
            // as the page tests expect. With it, a closing popup lives on for the 0.3 seconds of
            // the slide, long enough to be tapped again.
            if (m_sizes.slideOut) {
                auto* slide = root.AddComponent<platform::TweenPosition>();
                slide->duration(0.3f);
                // Starts disabled, so that the slide does not run while the popup is merely open.
                slide->enabled(false);
                popup->movePosition = slide;
            }
        });
        world().RegisterTemplate("QB/Popup/TutorialPopup", [this](platform::SceneObject& root) {
            auto* popup = root.AddComponent<TutorialPopup>();
            for (int i = 0; i < m_sizes.helpPages; ++i)
                popup->m_images.emplace_back(Child(root, "Picture" + std::to_string(i + 1)));
            popup->m_descLabel = Label(root, "Desc");
            for (int j = 0; j < m_sizes.helpNames; ++j) {
                platform::UILabel* name = Label(root, "Name" + std::to_string(j + 1));
                name->text("as laid out");
                popup->m_nameLabels.emplace_back(name);
            }
        });
        // The menu tests check which of these kinds opened and how it closes, so the base class is
        // enough.
        for (std::string_view kind :
             {"AchievementPopup", "AttendancePopup", "MessagePopup", "SettingPopup", "CheatPopup"})
            world().RegisterTemplate("QB/Popup/" + std::string(kind),
                                     [](platform::SceneObject& root) { root.AddComponent<PopupUI>(); });
    }

    // Static and without captures, so the registered scenes hold no pointer to this object.
    static void BuildUIRoot() {
        using platform::SceneObject;
        SceneObject* root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        root->AddComponent<platform::UIRoot>();
        SceneObject* cam = SceneObject::Create("UICamera", root->transform(), SceneObject::kUILayer);
        auto* camera = cam->AddComponent<platform::Camera>();
        camera->isUICamera(true);
        root->AddComponent<UIManager>()->uiCamera = camera;
    }

    Sizes m_sizes;
    // Must stay above m_app: members are destroyed in reverse order, so the folder outlives the
    // application even if the constructor throws.
    platform::TempFolder m_content{"kw-menu"};
    std::unique_ptr<platform::TestApplication> m_app;
};

}  // namespace Tollbrook::testing
