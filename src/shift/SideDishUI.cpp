/*
 * Draws an item's side dish on top of the base food view, picking the sprite by the dish's file
 * name.
 */
#include "shift/SideDishUI.h"

#include <utility>

#include "platform/base/Formatter.h"
#include "platform/core/SceneObject.h"

namespace Tollbrook {

void SideDishUI::Show(std::shared_ptr<Tollbrook::Recipe> recipe, bool empty, float scale) {
    FoodUI::Show(std::move(recipe), empty, scale);
    if (!m_mainSprite) return;
    // The argument was moved into the base call, so the item is read from m_recipe.
    const SideDishData* dish = m_recipe && !empty ? m_recipe->SideDishData : nullptr;
    m_mainSprite->sceneObject()->SetActive(dish != nullptr);
    if (!dish) return;
    m_mainSprite->sprite(platform::Formatter::Format("Ingame/SideDish/{0}", dish->FileName()));
    m_sideDishData = dish;
}

}  // namespace Tollbrook
