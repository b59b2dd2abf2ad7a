#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "shift/OrderObject.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"
#include "widgets/vyGaugeTimerTypeB.h"

namespace Tollbrook {

// A guest's order sheet: the ordered items top to bottom, each in its own band of draw orders, over the
// patience gauge, whose picture turns from green to orange to red as patience runs down.
class OrderSheetObject : public TBBehaviour {
public:
    static constexpr std::array<std::string_view, 3> GAUGE_FILE_NAMES = {
        "order_gauge_green", "order_gauge_orange", "order_gauge_red"};
    static constexpr float CHECK_RATE = 0.3f;

    // Raised when patience runs out.
    std::function<void()> OnFinishOrderTime;
    // Raised with CHECK_RATE when the remaining share falls to it or below.
    std::function<void(float)> OnChangeRate;
    platform::Ref<platform::SceneObject> m_vipFrameObject;
    // After the slot of this index is laid out the layout starts again at the origin (a second column);
    // -1 never.
    int32_t PositionResetCount = -1;
    // The item slots, top first; set in the template.
    std::vector<platform::Ref<OrderObject>> m_orderObjects;
    platform::Ref<vyGaugeTimerTypeB> m_vyGaugeTimer;
    platform::Ref<platform::SpriteRenderer> m_gaugeBarSprite;
    // Development label with the patience in seconds.
    platform::Ref<platform::TextMesh> m_debugTextMesh;

    // The remaining share of patience last reported; 1 right after Show.
    float Rate() const { return m_preRate; }
    const std::shared_ptr<Tollbrook::Recipes>& recipes() const { return m_recipes; }
    // The gauge picture last set.
    const std::string& preGaugeSpriteName() const { return m_preGaugeSpriteName; }

    // Lays the order out and starts the gauge. Items beyond the slots are not shown.
    void Show(std::shared_ptr<Tollbrook::Recipes> recipes, bool isVip);
    void Hide();
    // Stops the gauge without raising OnFinishOrderTime.
    void Stop();
    // Gives back `rate` of the whole patience; the seconds actually given back, 0 without a gauge.
    float AddTime(float rate);
    // The slot showing that very item, or none (an item that did not fit has none).
    OrderObject* GetEquals(const Tollbrook::Recipe* recipe) const;

protected:
    void Awake() override;

private:
    void SetRate(float rate);
    void SetGaugeSprite(std::string_view name);

    std::string m_preGaugeSpriteName;
    float m_preRate = 1.0f;
    std::shared_ptr<Tollbrook::Recipes> m_recipes;
};

}  // namespace Tollbrook
