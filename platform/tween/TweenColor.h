#pragma once

#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/tween/UITweener.h"

namespace platform {

class Renderer;
class UIWidget;

// Tints the colour of its object's widget, or else of its renderer (sprite, world text, mesh).
class TweenColor : public UITweener {
public:
    TweenColor() = default;

    Color from() const { return m_from; }
    void from(Color c) { m_from = c; }
    Color to() const { return m_to; }
    void to(Color c) { m_to = c; }

    // The target's colour; white without a target.
    Color value();
    void value(Color c);

    void SetStartToCurrentValue() override { m_from = value(); }
    void SetEndToCurrentValue() override { m_to = value(); }

    // Plays once from the current colour to `to` (see UITweener::Begin).
    static TweenColor* Begin(SceneObject* obj, float duration, Color to);

protected:
    void OnUpdate(float v, bool isFinished) override;

private:
    void FindTarget();

    Color m_from;
    Color m_to;
    Ref<UIWidget> m_widget;
    Ref<Renderer> m_renderer;
};

}  // namespace platform
