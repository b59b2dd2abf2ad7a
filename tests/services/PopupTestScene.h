#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "SoundTestScene.h"
#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"

// How a test popup template is made.
struct TestPopupLayout {
    bool slide = false;
    bool autoHide = false;
    // Panels beyond the dimming and box panels, and sequence objects (panel, skeleton, panel, ...).
    int extraPanels = 0;
    int sequenceObjects = 0;
};

// A UI root with its camera and UIManager, the sound service over a clip list with the button click and
// the warning, and popup templates registered under "QB/Popup/{kind}" with a
// dimming touch blocker, a box, and OK and cancel buttons bound by method name as the layouts bind them.
class PopupTestScene {
public:
    PopupTestScene() : t(Options(content)) {
        // The previous application's quit notice marks the singletons as quitting for the process, and
        // the asset cache lives for the process: each application starts from a fresh process state.
        platform::ProcessState::ResetAll();
        SoundTestScene::RegisterTemplates(world());
        BuildRoot();
    }

    static platform::TestOptions Options(const platform::TempFolder& content) {
        content.Write("Sound/clips.json", R"({"effect/btn_main": 0.3, "effect/warning": 0.5})");
        return {.contentRoot = content.path()};
    }

    // Plays recorded so far of the clip at `path` ("effect/btn_main").
    int Plays(std::string_view path) { return t.app().System<platform::AudioSystem>().playCount(path); }
    ~PopupTestScene() { platform::ProcessState::ResetAll(); }

    platform::World& world() { return t.app().world(); }

    void BuildRoot() {
        root = platform::SceneObject::Create("UI Root", nullptr, platform::SceneObject::kUILayer);
        root->AddComponent<platform::UIRoot>();
        platform::SceneObject* cam =
            platform::SceneObject::Create("Camera", root->transform(), platform::SceneObject::kUILayer);
        platform::Camera* camera = cam->AddComponent<platform::Camera>();
        camera->isUICamera(true);
        ui = root->AddComponent<Tollbrook::UIManager>();
        ui->uiCamera = camera;
    }

    template <class P = Tollbrook::PopupUI>
    void Register(Tollbrook::PopupType kind, TestPopupLayout layout = {}) {
        world().RegisterTemplate("QB/Popup/" + std::string(Tollbrook::EnumName(kind)),
                                 [layout](platform::SceneObject& r) { Build<P>(r, layout); });
    }

    template <class P = Tollbrook::PopupUI>
    static void Build(platform::SceneObject& r, const TestPopupLayout& layout) {
        using namespace platform;
        r.layer(SceneObject::kUILayer);
        P* popup = r.AddComponent<P>();
        popup->autoHide = layout.autoHide;

        SceneObject* dim = SceneObject::Create("BackGround", r.transform(), SceneObject::kUILayer);
        popup->popupPanel.emplace_back(dim->AddComponent<UIPanel>());
        auto* tex = dim->AddComponent<UITexture>();
        tex->SetDimensions(1136, 640);
        popup->backGround = tex;
        dim->AddComponent<BoxCollider2D>()->size({1136, 640});

        SceneObject* box = SceneObject::Create("Box", r.transform(), SceneObject::kUILayer);
        popup->popupPanel.emplace_back(box->AddComponent<UIPanel>());
        popup->boxArea = box->transform();
        for (int i = 0; i < layout.extraPanels; ++i) {
            SceneObject* extra =
                SceneObject::Create("Panel" + std::to_string(i), box->transform(), SceneObject::kUILayer);
            popup->popupPanel.emplace_back(extra->AddComponent<UIPanel>());
        }
        for (int j = 0; j < layout.sequenceObjects; ++j) {
            SceneObject* seq =
                SceneObject::Create("Seq" + std::to_string(j), box->transform(), SceneObject::kUILayer);
            if (j % 2 == 0)
                seq->AddComponent<UIPanel>();
            else
                seq->AddComponent<SkeletonAnimation>();
            popup->SequenceDepthObjects.emplace_back(seq);
        }
        if (layout.slide) {
            auto* tween = box->AddComponent<TweenPosition>();
            tween->from({0, -640, 0});
            tween->to({0, 0, 0});
            tween->duration(0.3f);
            tween->ignoreTimeScale(true);
            tween->enabled(false);
            popup->movePosition = tween;
        }
        Button(*box, "OK", {-150, -100, 0}, popup, "OnClickOK");
        Button(*box, "Cancel", {150, -100, 0}, popup, "OnClickCancel");
        Button(*box, "Close", {0, 0, 0}, popup, "PlaySoundHideUI");
    }

    static void Button(platform::SceneObject& parent, std::string_view name, platform::Vector3 at,
                       Tollbrook::PopupUI* popup, std::string_view method) {
        using namespace platform;
        SceneObject* b = SceneObject::Create(name, parent.transform(), SceneObject::kUILayer);
        b->transform()->localPosition(at);
        b->AddComponent<BoxCollider2D>()->size({160, 100});
        b->AddComponent<UISprite>()->depth(2);
        b->AddComponent<UIButton>()->onClick.emplace_back(popup, method);
    }

    void TapOn(const Tollbrook::PopupUI* popup, std::string_view name) {
        t.TapNamed(*popup->sceneObject()->transform(), name);
    }

    platform::TempFolder content{"kettlewood-services"};
    platform::TestApplication t;
    platform::SceneObject* root = nullptr;
    Tollbrook::UIManager* ui = nullptr;
};
