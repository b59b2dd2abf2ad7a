/*
 * Runs a small application with one UI scene for the wallet and reward tests, and offers helpers
 * that build widgets in it. The constructor prepares files, templates and the scene in that order,
 * starts the application and steps one frame, so a test begins with a live root. The static
 * helpers need no instance and can be called from a scene builder while the constructor is still
 * running.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/ObjectTemplate.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ProcessState.h"
#include "platform/base/Vector.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "services/SoundManager.h"
#include "services/SoundObject.h"
#include "services/UIManager.h"
#include "services_testing/SoundTemplates.h"

namespace Tollbrook::testing {

// A scene "Meta" with the UI root, the sound service over the wallet's and reward popup's clips, and the
// templates this folder's tests register themselves. The game's own layouts live in content, above the
// layer these tests link, and are checked in tests/content.
class WealthRewardTestScene {
public:
    // The names here are the ones to pass to Plays; the wallet tests count "effect/btn_main" to
    // check a button's sound.
    static constexpr std::string_view kClips = R"({"effect/reward_effect": 1, "effect/btn_main": 0.3})";

    // The process state is reset before anything else, so singletons and settings of an earlier
    // test do not reach this one. The clip list is written before the application is given the
    // folder, and the scene is registered before Start asks for it by name.
    explicit WealthRewardTestScene(platform::TemplateBuilder scene = {}) {
        platform::ProcessState::ResetAll();
        m_content.Write("Sound/clips.json", kClips);
        m_app = std::make_unique<platform::TestApplication>(
            platform::TestOptions{.contentRoot = m_content.path()});
        RegisterGameSoundTemplates(world());
        // Runs when the scene is built, not here. The builder is moved into the lambda because the
        // constructor's parameter is gone once the constructor returns.
        world().RegisterScene("Meta", [this, scene = std::move(scene)] {
            BuildUIRoot();
            // The default argument is an empty builder, so it is tested before the call. The root
            // and its UIManager already exist at this point, and the builder can hang widgets
            // under them.
            if (scene) scene(*m_root);
        });
        m_app->app().Start("Meta");
        m_app->Step();
    }
    ~WealthRewardTestScene() {
        // The application goes first, so its objects are torn down while the process state they
        // may use is still in place.
        m_app.reset();
        platform::ProcessState::ResetAll();
    }
    // The registered scene lambda holds `this`, so the object must stay where it was built.
    // Declaring the copy operations also keeps the compiler from adding moves.
    WealthRewardTestScene(const WealthRewardTestScene&) = delete;
    WealthRewardTestScene& operator=(const WealthRewardTestScene&) = delete;

    platform::TestApplication& app() { return *m_app; }
    platform::World& world() { return m_app->app().world(); }
    void Step(int frames = 1) { m_app->Step(frames); }
    platform::SceneObject& root() { return *m_root; }

    int Plays(std::string_view clip) { return m_app->app().System<platform::AudioSystem>().playCount(clip); }

    // Loads a table from the given text through the content folder.
    template <class Table>
    void LoadTable(std::string_view text) const {
        // The file name comes from the table type, so a table loaded twice in a test overwrites
        // its own text. Unused resources are released before the load so that an earlier copy of
        // the text is not served again, and Clear drops the rows of the earlier load.
        m_content.Write(std::string(Table::tableName) + ".txt", text);
        m_app->app().resources().ReleaseUnused();
        Table::Clear();
        Table().loadDatas();
    }

    static platform::SceneObject* Child(platform::SceneObject& parent, std::string_view name) {
        return platform::SceneObject::Create(name, parent.transform(), platform::SceneObject::kUILayer);
    }
    static platform::UILabel* Label(platform::SceneObject& parent, std::string_view name) {
        platform::UILabel* label = Child(parent, name)->AddComponent<platform::UILabel>();
        // A marker rather than real content: a test that still finds it knows that the code under
        // test did not write the label.
        label->text("laid out");
        return label;
    }
    static platform::UISprite* Sprite(platform::SceneObject& parent, std::string_view name) {
        platform::UISprite* sprite = Child(parent, name)->AddComponent<platform::UISprite>();
        sprite->spriteName("laid out");
        return sprite;
    }
    // The handler is named by a string, so the compiler does not catch a misspelt method. The
    // collider is 100 wide; buttons placed side by side need at least that distance between their
    // centres to be tapped apart.
    static void Button(platform::SceneObject& parent, std::string_view name, platform::Behaviour* target,
                       std::string_view method, platform::Vector3 at = {}) {
        platform::SceneObject* b = Child(parent, name);
        b->transform()->localPosition(at);
        b->AddComponent<platform::BoxCollider2D>()->size({100, 60});
        b->AddComponent<platform::UISprite>()->depth(2);
        b->AddComponent<platform::UIButton>()->onClick.emplace_back(target, method);
    }
    // The dimming and the box every popup needs.
    static platform::SceneObject* Frame(platform::SceneObject& root, PopupUI& popup) {
        // Fills the popup's fields as a layout would. The dimming panel is added before the box
        // panel, so popupPanel[0] is the dimming and popupPanel[1] the box. The box is returned
        // for the caller to add its content to.
        root.layer(platform::SceneObject::kUILayer);
        platform::SceneObject* dim = Child(root, "BackGround");
        popup.popupPanel.emplace_back(dim->AddComponent<platform::UIPanel>());
        auto* cover = dim->AddComponent<platform::UITexture>();
        cover->SetDimensions(1136, 640);
        popup.backGround = cover;
        platform::SceneObject* box = Child(root, "Box");
        popup.popupPanel.emplace_back(box->AddComponent<platform::UIPanel>());
        popup.boxArea = box->transform();
        return box;
    }

private:
    // Sets m_root as its first step, since the camera and the caller's builder hang from it. The
    // UIManager is given the camera explicitly.
    void BuildUIRoot() {
        using platform::SceneObject;
        m_root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        m_root->AddComponent<platform::UIRoot>();
        SceneObject* cam = SceneObject::Create("UICamera", m_root->transform(), SceneObject::kUILayer);
        auto* camera = cam->AddComponent<platform::Camera>();
        camera->isUICamera(true);
        m_root->AddComponent<UIManager>()->uiCamera = camera;
    }

    // Declared before m_app, so it is destroyed after it and the folder outlives the application
    // that reads from it.
    platform::TempFolder m_content{"kw-wallet"};
    std::unique_ptr<platform::TestApplication> m_app;
    // Not owned: the object belongs to the world and goes with the application.
    platform::SceneObject* m_root = nullptr;
};

}  // namespace Tollbrook::testing
