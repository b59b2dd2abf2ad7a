/*
 * Plays the map sound and deals the towns out to the layout's cells in dictionary order.
 */
#include "meta/WorldMapPopup.h"

#include <cstddef>

#include "progression/TownManager.h"
#include "services/SoundManager.h"

namespace Tollbrook {

void WorldMapPopup::Start() {
    PlayEffect("map_on");
    size_t i = 0;
    for (const auto& [id, town] : TownManager::Instance()->Dict()) {
        if (i >= m_cells.size()) break;
        // The index advances even for a missing cell, so that cell's town is skipped.
        if (MapCell* cell = m_cells[i++].get()) cell->Show(town);
    }
}

}  // namespace Tollbrook
