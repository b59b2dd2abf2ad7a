/*
 * Builds the collection book's scrolling lists from the tables. At its start a layer walks its
 * configured ids or the towns, copies the grid's cell template for an entry, lets the new cell
 * fill itself and finally lays the grid out.
 */
#include "meta/CollectLayers.h"

#include <memory>

#include "foundation/Util.h"
#include "progression/tables/GuestTable.h"
#include "progression/tables/TownTable.h"
#include "services/ConfigTable.h"

namespace Tollbrook {

namespace {

// Gives nullptr when the holder or its inner grid is missing. Callers test the result before
// showing a row, so an incomplete layout leaves the list empty.
template <class Cell>
Cell* CreateCell(const platform::Ref<ScrollViewGrid>& holder) {
    ScrollViewGrid* grid = holder.get();
    if (!grid || !grid->m_grid) return nullptr;
    return Util::CreateObject<Cell>(grid->m_grid->transform(), grid->scrollViewItem);
}

void Reposition(const platform::Ref<ScrollViewGrid>& holder) {
    if (ScrollViewGrid* grid = holder.get()) grid->reposition();
}

}  // namespace

CollectGuestCell* CollectCustomerLeftLayer::createCollectGuestCell() {
    return CreateCell<CollectGuestCell>(m_grid);
}

void CollectCustomerLeftLayer::Start() {
    if (const auto& ids = ConfigTable::BasicGuestIDs()) {
        for (const int id : *ids) {
            const GuestData* guest = GuestTable::GetData(id);
            // Tested before the copy is made, so an id without a row leaves no blank cell in the
            // list.
            if (!guest) continue;
            if (CollectGuestCell* cell = createCollectGuestCell()) cell->Show(guest, false);
        }
    }
    Reposition(m_grid);
}

CollectSpecialGuestCell* CollectCustomerRightLayer::createCollectSpecialGuestCell() {
    return CreateCell<CollectSpecialGuestCell>(m_grid);
}

void CollectCustomerRightLayer::Start() {
    for (const auto& town : TownTable::Datas())
        if (CollectSpecialGuestCell* cell = createCollectSpecialGuestCell()) cell->Show(town.get());
    Reposition(m_grid);
}

CollectTownDecoCell* CollectRecipeLeftLayer::createCollectTownDecoCell() {
    return CreateCell<CollectTownDecoCell>(m_grid);
}

void CollectRecipeLeftLayer::Start() {
    for (const auto& town : TownTable::Datas())
        if (CollectTownDecoCell* cell = createCollectTownDecoCell()) cell->Show(town.get());
    Reposition(m_grid);
}

}  // namespace Tollbrook
