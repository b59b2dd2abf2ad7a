/*
 * Builds two full-screen pieces: the overlay that hides a scene change, with its fading black
 * cover and passing car, and the camera object with a black sheet. The overlay is built at rest,
 * with its panel transparent and both tweens disabled, and SceneTransitionManager receives the
 * parts it needs to run them. The fade acts on the panel that holds the cover, while the car is
 * moved by its own tween.
 */
#include <string>
#include <string_view>

#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Vector.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenTransform.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITexture.h"
#include "services/BackGroundCamera.h"
#include "services/SceneTransitionManager.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;
using platform::Vector3;

// Above every popup band and the busy overlay.
constexpr int kOverlayDepth = 2000;
// Length of one fade, in seconds.
constexpr float kFadeSeconds = 0.3f;
// Length of one run of the car's tween, in seconds.
constexpr float kDriveSeconds = 1.0f;
// The car's marks, in UI units: it enters from beyond the right edge and leaves beyond the left.
constexpr float kMarkX = 800;
// Shared by the three marks and the car, so the car's path is level.
constexpr float kRoadY = -170;

void BuildSceneTransition(SceneObject& root) {
    root.layer(SceneObject::kUILayer);
    auto* manager = root.AddComponent<SceneTransitionManager>();

    // The overlay keeps UI units under a root placed at scale 1, as the UI roots do.
    SceneObject* overlay = Child(root, "Overlay");
    // Scaling the overlay once lets the sizes and positions below be written in UI units. The z
    // scale stays 1.
    overlay->transform()->localScale({platform::UIRoot::kScale, platform::UIRoot::kScale, 1});
    auto* panel = overlay->AddComponent<platform::UIPanel>();
    panel->depth(kOverlayDepth);
    panel->sortingOrder(kOverlayDepth);
    panel->alpha(0);
    // Real time, so a transition begun while the game stands still still plays through.
    auto* fade = overlay->AddComponent<platform::TweenAlpha>();
    // Played forwards, the tween takes the overlay from clear to opaque. The starting value
    // matches the alpha just set on the panel, so starting it causes no jump.
    fade->from(0);
    fade->to(1);
    fade->duration(kFadeSeconds);
    fade->ignoreTimeScale(true);
    // Disabled at first, or the fade would begin as soon as the overlay exists.
    fade->enabled(false);
    manager->m_tweenAlpha = fade;

    SceneObject* cover = Child(*overlay, "Cover");
    auto* black = cover->AddComponent<platform::UITexture>();
    black->SetDimensions(kCoverWidth, kCoverHeight);
    black->color({0, 0, 0, 1});
    // Presses on the overlay go nowhere, besides the global touch switch.
    cover->AddComponent<platform::BoxCollider2D>()->size({kCoverWidth, kCoverHeight});

    // The marks are empty objects used only for their transforms. They divide the road into two
    // equal stretches, from 800 to 0 and from 0 to -800.
    manager->m_right = Child(*overlay, "Right", {kMarkX, kRoadY, 0})->transform();
    manager->m_center = Child(*overlay, "Center", {0, kRoadY, 0})->transform();
    manager->m_left = Child(*overlay, "Left", {-kMarkX, kRoadY, 0})->transform();

    // The car waits on the right mark, so it is already in place for the first stretch.
    SceneObject* car = Child(*overlay, "Car", {kMarkX, kRoadY, 0});
    auto* skeleton = car->AddComponent<platform::SkeletonAnimation>("Loading/car/skeleton_SkeletonData");
    skeleton->loop(true);
    skeleton->AnimationName("drive");
    // One step above the panel's sorting order, so the car is drawn in front of the black cover
    // and not behind it.
    skeleton->sortingOrder(kOverlayDepth + 1);
    manager->m_carSkeleton = skeleton;
    auto* drive = car->AddComponent<platform::TweenTransform>();
    // Only the timing is set here, not the end points. Easing at both ends makes the car start and
    // stop softly at a mark.
    drive->duration(kDriveSeconds);
    drive->method(platform::UITweener::Method::EaseInOut);
    drive->ignoreTimeScale(true);
    drive->enabled(false);
    manager->m_tweenTransform = drive;

    SceneObject* text = Child(*overlay, "LoadingText", {0, -260, 0});
    auto* label = text->AddComponent<platform::UILabel>();
    label->text("Loading...");
    label->fontSize(28);
    label->depth(2);
    // Hidden on its own, so the text doesn't appear merely because the overlay fades in; the
    // stored object must be activated.
    text->SetActive(false);
    manager->m_textObject = text;
}

// The root here is a camera and not a UI object, so the UI layer is given only to the black sheet
// beneath it. The sheet needs its own UI scale for the same reason: no overlay parent supplies
// one.
void BuildBackGroundCamera(SceneObject& root) {
    root.AddComponent<platform::Camera>();
    auto* background = root.AddComponent<BackGroundCamera>();
    SceneObject* black = SceneObject::Create("Black", root.transform(), SceneObject::kUILayer);
    black->transform()->localScale({platform::UIRoot::kScale, platform::UIRoot::kScale, 1});
    auto* cover = black->AddComponent<platform::UITexture>();
    cover->SetDimensions(kCoverWidth, kCoverHeight);
    cover->color({0, 0, 0, 1});
    // The camera component keeps the whole object, so the sheet can be shown or hidden without
    // touching the camera.
    background->blackObj = black;
}

}  // namespace

// The paths come from constants of the two classes themselves, so there is no second copy of the
// string here to keep in step.
void RegisterTransitionLayouts(platform::World& world) {
    world.RegisterTemplate(std::string(SceneTransitionManager::kTemplatePath), BuildSceneTransition);
    world.RegisterTemplate(std::string(BackGroundCamera::kTemplatePath), BuildBackGroundCamera);
}

}  // namespace Tollbrook::Layouts
