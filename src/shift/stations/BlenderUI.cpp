/*
 * Colours both halves of a drink icon once at start, keeping the template's colours when the id
 * has no row.
 */
#include "shift/stations/BlenderUI.h"

#include "progression/tables/DrinkData.h"
#include "progression/tables/DrinkTable.h"

namespace Tollbrook {

void BlenderUI::Start() {
    const DrinkData* drink = DrinkTable::GetData(DrinkID);
    if (!drink) return;
    if (m_topSprite) m_topSprite->color(drink->ColorTop());
    if (m_bottomSprite) m_bottomSprite->color(drink->ColorBottom());
}

}  // namespace Tollbrook
