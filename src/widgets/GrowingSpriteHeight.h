#pragma once

#include <functional>

#include "foundation/TBBehaviour.h"
#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook {

// The two colours of a drink row the level shows. The drink rows live in a layer above the widgets, so
// the caller hands the colours over (or the row itself through the Show template below).
struct DrinkColors {
    platform::Color ColorTop;
    platform::Color ColorBottom;
};

// A liquid level of two sprites (the body, whose height is the level, and the surface riding on it) that
// rises to full at a speed on game time: the drink in a blender, cup or cookie frame.
class GrowingSpriteHeight : public TBBehaviour {
public:
    CommonStatus mStatus = CommonStatus::Cache;
    platform::Ref<platform::SpriteRenderer> m_bottomSpriteRenderer;
    platform::Ref<platform::SpriteRenderer> m_topSpriteRenderer;
    // Shown only at the full level.
    platform::Ref<platform::SceneObject> m_cupLineObject;
    float MinHeight = 0;
    float MaxHeight = 0;
    // Taken from the two renderers when the component is created, unless the template sets them.
    platform::Ref<platform::Transform> m_bottomSpriteTransform;
    platform::Ref<platform::Transform> m_topSpriteTransform;
    std::function<void()> m_finishedAnimation;
    // Rise per second as a share of MaxHeight.
    float m_speed = 1;

    // Shows the object at MinHeight (isMin) or MaxHeight with the cup line; colours only when given.
    void Show(const DrinkColors* data, bool isMin);
    // Any drink row with ColorTop() and ColorBottom(); nullptr leaves the colours as they are.
    template <class Row>
    void Show(const Row* data, bool isMin) {
        if (!data) return Show(static_cast<const DrinkColors*>(nullptr), isMin);
        const DrinkColors colors{data->ColorTop(), data->ColorBottom()};
        Show(&colors, isMin);
    }
    void Hide();
    void SetTopColor(platform::Color color);
    void SetBottomColor(platform::Color color);
    // Rises from the current level; finishedAnimation runs when it reaches MaxHeight.
    void Play(std::function<void()> finishedAnimation, float speed);
    void Stop();
    void setHeight(float height);
    void addHeight(float delta);
    // The body's draw height (0 without a body sprite).
    float height() const;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Tollbrook
