#pragma once

#include <string_view>
#include <vector>

#include "foundation/UI_Singleton.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenTransform.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {

// The tutorial overlay of the shift: the stencil with its opening at the object to use, the speech
// bubble with the step's text, and the hand that shows a drag. A tap anywhere moves a step on whose
// event is a touch.
class TutorialGameManger : public UI_Singleton<TutorialGameManger> {
public:
    static constexpr std::string_view kTypeName = "TutorialGameManger";
    // How far the opening's left and right parts stand from its centre.
    static constexpr int INTERVAL = 80;

    // Set in the template; each may be missing.
    platform::Ref<platform::SceneObject> m_stencilObject;
    platform::Ref<platform::Transform> m_stencilTrans;
    platform::Ref<platform::Transform> m_stencilLeftTrans;
    platform::Ref<platform::Transform> m_stencilRightTrans;
    platform::Ref<platform::SceneObject> m_stencilCenterObject;
    platform::Ref<platform::SceneObject> m_stencilEffectObjcet;
    platform::Ref<platform::SceneObject> m_speechObject;
    platform::Ref<platform::Transform> m_speechTrans;
    platform::Ref<platform::UILabel> m_speechLabel;
    platform::Ref<platform::SkeletonAnimation> m_speechSkeleton;
    // Indexed by PositionType: Center, Top, Bottom.
    std::vector<platform::Ref<platform::Transform>> m_speechPositionTrans;
    platform::Ref<platform::SceneObject> m_speechNextObject;
    platform::Ref<platform::SceneObject> m_guideObject;
    platform::Ref<platform::TweenTransform> m_guideTweenTransform;

    TutorialGameManger();

    // The scene's overlay when one is there; never makes one.
    static TutorialGameManger* Find();

    // The speech bubble and the stencil in its default shape, its opening at `worldPt` shifted by
    // `offsetLocalPosition` (overlay units, cut to whole units).
    void Show(platform::Vector3 worldPt, platform::Vector3 offsetLocalPosition);
    // The current step's text in the bubble at the step's place; no bubble for an empty text.
    void ShowCurrentDesc();
    // Switches the stencil on; the default shape has an opening, the other covers everything.
    void SetStencilSize(bool isDefault);
    // The hand moving from `transFrom` to `transTo` and over again.
    void ShowGuide(platform::Transform* transFrom, platform::Transform* transTo);
    void HideGuide();
    // Hides the stencil and the speech bubble.
    void HideObjects();
    // A tap moves a step on whose event is a touch.
    void onClick();

protected:
    void Update() override;
};

}  // namespace Tollbrook
