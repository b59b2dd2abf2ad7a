#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/UILabel.h"
#include "progression/Field.h"
#include "widgets/vyGaugeTimer.h"

namespace Tollbrook {

// One farm field's view: it follows its Field's status and carries the field's buttons and effects.
class FieldObject : public TBBehaviour {
public:
    static constexpr int kShortenSec = 600;
    static constexpr std::string_view kEffectAnimation = "animation";
    static constexpr float kGainTimeScale = 1.2f;
    // The guard opens after this much real time even when an effect never raises its event, so a missing
    // animation or crop row does not leave the field dead until the scene is loaded again.
    static constexpr float kTouchTimeout = 3.0f;

    FieldObject();

    // Set in the layout; each may be missing.
    platform::Ref<platform::SceneObject> m_lockObject;
    platform::Ref<platform::SceneObject> m_buyButtonObject;
    platform::Ref<platform::TextMesh> m_buyButtonValueTextMesh;
    platform::Ref<platform::SceneObject> m_lockInfoObject;
    platform::Ref<platform::SceneObject> m_usableObject;
    std::vector<platform::Ref<platform::SpriteRenderer>> m_cropsSprites;
    platform::Ref<platform::SceneObject> m_signObject;
    platform::Ref<platform::TextMesh> m_signTextMesh;
    platform::Ref<vyGaugeTimer> m_vyGaugeTimer;
    platform::Ref<platform::SceneObject> m_statusDeleteObject;
    platform::Ref<platform::SceneObject> m_statusCompleteObject;
    platform::Ref<platform::SpriteRenderer> m_statusCompleteSprite;
    platform::Ref<platform::SceneObject> m_statusSeedObject;
    platform::Ref<platform::SceneObject> m_adObject;
    platform::Ref<platform::SkeletonAnimation> m_buyEffectAnim;
    platform::Ref<platform::SkeletonAnimation> m_removeEffectAnim;
    platform::Ref<platform::SkeletonAnimation> m_gainEffectAnim;
    platform::Ref<platform::UILabel> m_rewardValueLabel;
    platform::Ref<platform::TweenPosition> m_rewardValueTweenPosition;
    platform::Ref<platform::TweenAlpha> m_rewardValueTweenAlpha;

    void Show(std::shared_ptr<Field> field);
    void Refresh() { SetLayout(); }

    void onClickPurchase();
    void onClickSeed();
    void onClickRemove();
    void onClickComplete();
    void onClickCompleteAD();
    void onClickAD();

    const std::shared_ptr<Field>& field() const { return m_field; }
    bool validTouch() const { return m_validTouch; }

protected:
    void Start() override;

private:
    void SetLayout();
    void refreshCropSprite();
    void complete(float rewardRate);
    // Plays a one-shot effect and forwards its first animation event to `onEvent`. Without the animation
    // neither runs.
    void PlayEffect(const platform::Ref<platform::SkeletonAnimation>& anim, std::function<void()> onEvent);
    void CloseTouch();
    // The effect's event: redraw and let taps in again.
    void OnEffectEvent();
    void OpenTouch();

    std::shared_ptr<Field> m_field;
    int m_preIndex = 2;
    bool m_validTouch = true;
    platform::ScopedConnection m_effectEvent;
};

}  // namespace Tollbrook
