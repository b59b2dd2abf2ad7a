#pragma once

#include <vector>

#include "meta/MapCell.h"
#include "platform/core/Ref.h"
#include "services/PopupUI.h"

namespace Tollbrook {

// The world map: the i-th town of the town manager in the i-th cell; towns past the last cell are not
// shown, cells past the last town keep their layout.
class WorldMapPopup : public PopupUI {
public:
    // Set in the layout.
    std::vector<platform::Ref<MapCell>> m_cells;

    void Start() override;
};

}  // namespace Tollbrook
