#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/tables/DrinkData.h"
#include "shift/FoodUI.h"
#include "widgets/GrowingSpriteHeight.h"

namespace Tollbrook {

// A cup: its drink layers poured one by one, straw, toppings and the ice or heat marker. A counter cup
// reports when it is full or decorated and answers whether it matches an ordered drink item.
class CupUI : public FoodUI {
public:
    using FoodUI::Show;

    // Identifies the template; nothing reads it.
    int32_t ID = 0;
    // Drink layers this cup holds; the holder shows an item on the cup whose Layer is its drink count.
    int32_t Layer = 0;
    // Whether the element markers show at all.
    bool IsShowElemental = true;
    // Where a blender pours.
    platform::Ref<platform::Transform> PourTransform;
    // One fill per layer, bottom layer first.
    std::vector<platform::Ref<GrowingSpriteHeight>> m_growingSpriteHeights;
    // Indexed by the element decoration's ObjectIndex.
    std::vector<platform::Ref<platform::SceneObject>> m_elementalObjects;
    platform::Ref<platform::SpriteRenderer> m_cupBackSprite;

    // Poured so far, in pour order.
    const std::vector<const DrinkData*>& Drinks() const { return m_drinks; }
    bool isFullDrink() const { return m_drinkPivot >= Layer; }
    int32_t drinkPivot() const { return m_drinkPivot; }

    void Show(std::shared_ptr<Tollbrook::Recipe> recipe, bool empty, float scale) override;
    void Reset() override;
    void ShowElemental(const DecorationData* data) override;
    // Same layer count as the item's cup, the same drinks in order and the ordered decorations.
    [[nodiscard]] bool isAnswerFood(const Tollbrook::Recipe* recipe) const override;

    // Pours one layer, which grows to full in a second of game time; a full cup takes nothing.
    void AddDrink(const DrinkData* drink);

private:
    void FinishedLayer();

    int32_t m_drinkPivot = 0;
    std::vector<const DrinkData*> m_drinks;
};

}  // namespace Tollbrook
