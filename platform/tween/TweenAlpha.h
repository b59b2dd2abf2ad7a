#pragma once

#include "platform/core/Ref.h"
#include "platform/tween/UITweener.h"

namespace platform {

class Renderer;
class UIPanel;
class UIWidget;

// Fades its object's widget (its own alpha), or else its panel's alpha, or else its renderer's colour
// alpha.
class TweenAlpha : public UITweener {
public:
    TweenAlpha() = default;

    float from() const { return m_from; }
    void from(float a) { m_from = a; }
    float to() const { return m_to; }
    void to(float a) { m_to = a; }

    // The target's alpha; 1 without a target.
    float value();
    void value(float a);

    void SetStartToCurrentValue() override { m_from = value(); }
    void SetEndToCurrentValue() override { m_to = value(); }

    // Plays once from the current alpha to `to` (see UITweener::Begin).
    static TweenAlpha* Begin(SceneObject* obj, float duration, float to);

protected:
    void OnUpdate(float v, bool isFinished) override;

private:
    void FindTarget();

    float m_from = 1;
    float m_to = 1;
    Ref<UIWidget> m_widget;
    Ref<UIPanel> m_panel;
    Ref<Renderer> m_renderer;
};

}  // namespace platform
