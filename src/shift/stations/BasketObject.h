#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/TweenRotation.h"
#include "progression/Basket.h"
#include "progression/tables/MaterialData.h"
#include "shift/stations/BaseDragObject.h"
#include "shift/stations/RefillObject.h"

namespace Tollbrook {

class BlenderObject;

// A fruit basket, the first station of every drink: shows how much fruit is left, pours a fruit into a
// blender or onto a free skewer frame, and once empty offers a refill on tap, taken from the farm's
// storehouse first and bought with shift gold for the rest.
class BasketObject : public BaseDragObject {
public:
    BasketObject();

    // Set in the scene.
    int32_t MaterialID = 0;
    // The tilt when pouring; its end is bound to FinishedTweeenRotation.
    platform::Ref<platform::TweenRotation> m_pourAnimationTweener;
    platform::Ref<platform::SpriteRenderer> m_backSprite;
    platform::Ref<platform::SpriteRenderer> m_frontSprite;
    // The fruit inside.
    platform::Ref<platform::SpriteRenderer> m_materialSprite;
    platform::Ref<RefillObject> m_refillObject;
    // Hidden while dragged.
    platform::Ref<platform::SceneObject> m_shadowObject;
    // Shown and hidden with the basket.
    platform::Ref<platform::SceneObject> m_otherObject;
    // Development label with the refill seconds.
    platform::Ref<platform::TextMesh> m_debugTextMesh;
    // Whether the last drop was taken by a target.
    bool isDragEndSuccess = false;

    // The "Materials" row of MaterialID; nullptr without one.
    const Tollbrook::MaterialData* MaterialData() const;
    // The fill record of this fruit, taken at the first Show; nullptr before it or without one.
    const std::shared_ptr<Tollbrook::Basket>& Basket() const { return m_basket; }

    void Show();
    void Hide();
    // None while empty (or without a fill record), Valid otherwise.
    void UpdateStatus();
    // The tap: refills an empty basket whose prompt is waiting.
    void onClick();
    // End of the pour tilt: upright again, then home half a second later.
    void FinishedTweeenRotation();
    // Pours one fruit into the blender, or flies home when the blender or the basket cannot.
    void pour(BlenderObject* blender);
    // Jumps to `pt` and tilts.
    void _pour(platform::Vector3 pt);
    // A tutorial shift refills an empty basket at once, without a tap or a wait.
    void _checkTutorialRefill();
    // Ends a refill still waiting at once, so the end of the day settles it with the rest of the shift.
    // Nothing when none runs.
    void FinishRefill();

    void onStartDrag(vyDragScriptUpdate* widget) override;
    void onEndDrag(vyDragScriptUpdate* widget, const std::vector<platform::SceneObject*>& targets) override;
    void onEndMove(vyDragScriptUpdate* widget) override;

private:
    void ShowLayout();
    void ShowMaterialSprite();
    void ShowRefillObject();
    // The fill count changed.
    void OnChangeValue();
    // Books the refill price on the shift and shows a cost at the basket.
    void BookRefillPrice(int32_t price);

    mutable const Tollbrook::MaterialData* m_materialData = nullptr;
    std::shared_ptr<Tollbrook::Basket> m_basket;
    bool m_isShown = false;
};

}  // namespace Tollbrook
