#pragma once

#include "platform/core/Ref.h"
#include "platform/tween/UITweener.h"

namespace platform {

class UIWidget;

// One side of a widget's size, as a TweenWidgetSize parameter.
struct WidgetWidth {
    static int Get(const UIWidget& widget);
    static void Set(UIWidget& widget, int v);
};
struct WidgetHeight {
    static int Get(const UIWidget& widget);
    static void Set(UIWidget& widget, int v);
};

// Sizes one side of its object's widget from `from` to `to` in whole UI units, rounding half to even.
template <class Side>
class TweenWidgetSize : public UITweener {
public:
    TweenWidgetSize() = default;

    int from() const { return m_from; }
    void from(int v) { m_from = v; }
    int to() const { return m_to; }
    void to(int v) { m_to = v; }

    // The widget's side; 0 without a widget.
    int value();
    void value(int v);

    void SetStartToCurrentValue() override { m_from = value(); }
    void SetEndToCurrentValue() override { m_to = value(); }

    // Plays once from the current size to `to` (see UITweener::Begin).
    static TweenWidgetSize* Begin(SceneObject* obj, float duration, int to);

protected:
    void OnUpdate(float v, bool isFinished) override;

private:
    int m_from = 100;
    int m_to = 100;
    Ref<UIWidget> m_widget;
};

extern template class TweenWidgetSize<WidgetWidth>;
extern template class TweenWidgetSize<WidgetHeight>;

}  // namespace platform
