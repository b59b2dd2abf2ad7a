#include "layouts/GameSceneParts.h"
#include "layouts/LayoutParts.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Vector.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenTransform.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "progression/tables/PositionType.h"
#include "shift/TutorialGameManger.h"

namespace Tollbrook::Layouts::GameScene {

namespace {

using platform::SceneObject;
using platform::UIPivot;

// Above the HUD and the candy alerts, below the touch blocker and the popups.
constexpr int kOverlayDepth = 50;
// The dimming parts reach past the screen's edges from wherever the opening stands.
constexpr int kShadeWidth = 2400;
constexpr int kShadeHeight = 1400;
constexpr int kOpening = 160;
constexpr float kGuideLoopSec = 1.0f;

// The stencil: two shades meeting at the opening, its ring in the middle and a glow. The shades stand
// INTERVAL apart when the opening shows and close up when the whole screen is dimmed.
void Stencil(SceneObject& overlay, TutorialGameManger& tutorial) {
    SceneObject* stencil = Child(overlay, "Stencil");
    SceneObject* left = Child(*stencil, "Left", {-TutorialGameManger::INTERVAL, 0, 0});
    Sprite(*left, "popup_bg", kShadeWidth, kShadeHeight, 1)->pivot(UIPivot::Right);
    SceneObject* right = Child(*stencil, "Right", {TutorialGameManger::INTERVAL, 0, 0});
    Sprite(*right, "popup_bg", kShadeWidth, kShadeHeight, 1)->pivot(UIPivot::Left);
    SceneObject* center = Child(*stencil, "Center");
    Sprite(*center, "frame_result_icon_on", kOpening, kOpening, 2);
    SceneObject* effect = Child(*stencil, "Effect");
    Sprite(*effect, "frame_result_icon_off", kOpening + 20, kOpening + 20, 3);
    stencil->SetActive(false);
    tutorial.m_stencilObject = stencil;
    tutorial.m_stencilTrans = stencil->transform();
    tutorial.m_stencilLeftTrans = left->transform();
    tutorial.m_stencilRightTrans = right->transform();
    tutorial.m_stencilCenterObject = center;
    tutorial.m_stencilEffectObjcet = effect;
}

// The speech bubble with the speaking character and the mark that invites a tap, and its three places.
void Speech(SceneObject& overlay, TutorialGameManger& tutorial) {
    SceneObject* places = Child(overlay, "SpeechPosition");
    // Indexed by PositionType.
    tutorial.m_speechPositionTrans = {Child(*places, "Center", {0, 0, 0})->transform(),
                                      Child(*places, "Top", {0, 190, 0})->transform(),
                                      Child(*places, "Bottom", {0, -190, 0})->transform()};
    SceneObject* speech = Child(overlay, "Speech");
    Sprite(*speech, "toast_bg", 640, 140, 4);
    tutorial.m_speechLabel = Label(*speech, "Label", {20, 0, 0}, 24, 5);
    auto* skeleton = Child(*speech, "Skeleton", {-260, 0, 0})->AddComponent<platform::SkeletonAnimation>();
    tutorial.m_speechSkeleton = skeleton;
    SceneObject* next = Child(*speech, "Next", {290, -50, 0});
    Sprite(*next, "btn_ok", 40, 40, 6);
    next->SetActive(false);
    tutorial.m_speechNextObject = next;
    speech->SetActive(false);
    tutorial.m_speechObject = speech;
    tutorial.m_speechTrans = speech->transform();
}

// The hand that shows a drag: it moves from the object to its target and starts again.
void Guide(SceneObject& overlay, TutorialGameManger& tutorial) {
    SceneObject* guide = Child(overlay, "Guide");
    Sprite(*guide, "collect_rabbit", 64, 64, 7);
    auto* move = guide->AddComponent<platform::TweenTransform>();
    move->enabled(false);
    move->duration(kGuideLoopSec);
    move->style(platform::UITweener::Style::Loop);
    guide->SetActive(false);
    tutorial.m_guideObject = guide;
    tutorial.m_guideTweenTransform = move;
}

}  // namespace

// No collider: in a tutorial only guarded drops and the blocker hold the player back.
void BuildTutorial(SceneObject& uiRoot) {
    SceneObject* obj = Child(uiRoot, "TutorialGameManger");
    auto* panel = obj->AddComponent<platform::UIPanel>();
    panel->depth(kOverlayDepth);
    panel->sortingOrder(kOverlayDepth);
    auto* tutorial = obj->AddComponent<TutorialGameManger>();
    Stencil(*obj, *tutorial);
    Speech(*obj, *tutorial);
    Guide(*obj, *tutorial);
}

}  // namespace Tollbrook::Layouts::GameScene
