/*
 * Builds the splash, intro and title scenes in code. Each build function starts with StartupRoot,
 * which sets up the UI root, camera and UIManager, then adds the scene's controller and stores the
 * pictures, labels and fades in its fields. The controllers drive the fades from there. On the
 * intro and title, a tap area over the screen passes taps to the controller.
 */
#include <string>
#include <string_view>

#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "meta/IntroUI.h"
#include "meta/SplashUI.h"
#include "meta/TitleUI.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Vector.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITexture.h"
#include "services/UIManager.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;

// Design size of the screen. It goes to UIRoot, UIManager and the full-screen pictures alike, so
// these agree as long as they all read it from here.
constexpr int kScreenWidth = 1136;
constexpr int kScreenHeight = 640;
constexpr std::string_view kLogoTexture = "Splash/logo";
// Pages 1 to 5 have "Intro/intro_1" to "Intro/intro_5"; the last page has no picture.
constexpr std::string_view kIntroTexturePrefix = "Intro/intro_";
// Drawn at depth 0, behind the title text at depth 5.
constexpr std::string_view kTitleBackgroundTexture = "Title/title_bg";
constexpr std::string_view kTitleSkeleton = "Title/skeleton_SkeletonData";

// The scene's UI root and camera, as every start-up scene has; returns the root.
SceneObject* StartupRoot() {
    // Made without a parent, so it stands at the top of the scene; the objects of each start-up
    // scene are hung below it.
    SceneObject* root = SceneObject::Create("UIRoot", nullptr, SceneObject::kUILayer);
    auto* uiRoot = root->AddComponent<platform::UIRoot>();
    uiRoot->manualHeight(kScreenHeight);
    auto* camera = Child(*root, "UICamera")->AddComponent<platform::Camera>();
    camera->isUICamera(true);
    auto* manager = root->AddComponent<UIManager>();
    // The manager gets its root and camera directly, so it has no need to search the scene for
    // them.
    manager->uiRoot = uiRoot;
    manager->uiCamera = camera;
    manager->ManualHeight = kScreenHeight;
    manager->ManualWidth = kScreenWidth;
    return root;
}

// A full-screen picture at the given depth.
platform::UITexture* Picture(SceneObject& obj, std::string_view path, int depth) {
    auto* texture = obj.AddComponent<platform::UITexture>();
    texture->texturePath(path);
    texture->SetDimensions(kScreenWidth, kScreenHeight);
    texture->depth(depth);
    return texture;
}

// A fade from clear to opaque over `seconds`, left off until the code plays it.
platform::TweenAlpha* Fade(SceneObject& obj, float seconds, bool playing) {
    auto* fade = obj.AddComponent<platform::TweenAlpha>();
    fade->from(0);
    fade->to(1);
    fade->duration(seconds);
    // With playing true the fade runs as soon as its object is active; with false the component
    // stays disabled until something enables it.
    fade->enabled(playing);
    return fade;
}

// The invisible tap area over the whole screen, calling `method` on `target`.
void TapArea(SceneObject& root, platform::Behaviour* target, std::string_view method) {
    SceneObject* area = Child(root, "TapArea");
    // Uses the cover size and not the design size of the screen. The object has no sprite, so the
    // collider alone decides where a tap counts.
    area->AddComponent<platform::BoxCollider2D>()->size({kCoverWidth, kCoverHeight});
    area->AddComponent<platform::UIButton>()->onClick.emplace_back(target, method);
}

void BuildSplash() {
    SceneObject* root = StartupRoot();
    auto* splash = Child(*root, "Splash")->AddComponent<SplashUI>();
    SceneObject* logo = Child(*root, "Logo");
    // Alpha 0 equals the fade's starting value, so the logo can't flash at full strength before
    // the first step of the fade.
    Picture(*logo, kLogoTexture, 1)->alpha(0);
    // Plays forward by itself as the scene opens; the logo shows once the controller starts it.
    splash->m_logo1 = Fade(*logo, 1.0f, true);
    splash->m_tollbrookLogoObject = logo;
    logo->SetActive(false);
}

void BuildIntro() {
    SceneObject* root = StartupRoot();
    SceneObject* obj = Child(*root, "Intro");
    auto* intro = obj->AddComponent<IntroUI>();
    // Pages count from 1 but the list from 0, so m_textures[0] is "Intro/intro_1". The loop
    // includes MAX_INDEX itself.
    for (int page = 1; page < IntroUI::MAX_INDEX + 1; ++page)
        intro->m_textures.push_back(std::string(kIntroTexturePrefix) + std::to_string(page));

    SceneObject* picture = Child(*root, "Picture", {0, 60, 0});
    // Shows the first page's picture; front() needs the list filled above, so the loop has to come
    // first.
    intro->m_texture = Picture(*picture, intro->m_textures.front(), 1);
    intro->m_textureTweenAlpha = Fade(*picture, 0.8f, false);

    SceneObject* text = Child(*root, "Text", {0, -250, 0});
    auto* label = text->AddComponent<platform::UILabel>();
    label->fontSize(28);
    label->width(1000);
    // Above the picture at depth 1, so the text stays readable where they overlap.
    label->depth(3);
    intro->m_label = label;
    intro->m_textTweenAlpha = Fade(*text, 0.8f, false);
    // Only the text fade reports its end. The picture's fade lasts the same 0.8 seconds but has no
    // callback, so changing one duration alone would let the report come before or after the
    // picture is done.
    intro->m_textTweenAlpha->AddOnFinished(platform::Ref<platform::Behaviour>(intro),
                                           "FinishedTweenAlphaText");

    TapArea(*root, intro, "onClick");
}

void BuildTitle() {
    SceneObject* root = StartupRoot();
    auto* title = Child(*root, "Title")->AddComponent<TitleUI>();
    Picture(*Child(*root, "Background"), kTitleBackgroundTexture, 0);

    SceneObject* anim = Child(*root, "TitleAnimation");
    title->m_skeleton = anim->AddComponent<platform::SkeletonAnimation>(kTitleSkeleton);

    SceneObject* name = Child(*root, "TitleLabel", {0, 220, 0});
    auto* label = name->AddComponent<platform::UILabel>();
    label->fontSize(56);
    label->depth(5);
    // The fade below is built disabled, so without this the title would be visible until the fade
    // starts.
    label->alpha(0);
    title->m_titleLabel = label;
    title->m_titlwTweenAlpha = Fade(*name, 0.5f, false);

    TapArea(*root, title, "onClick");
}

}  // namespace

// The scene builders take no root, unlike popup templates; each one creates its own when its scene
// is loaded.
void RegisterStartupLayouts(platform::World& world) {
    world.RegisterScene(std::string(kFirstScene), BuildSplash);
    world.RegisterScene(std::string(kIntroScene), BuildIntro);
    world.RegisterScene(std::string(kTitleScene), BuildTitle);
}

}  // namespace Tollbrook::Layouts
