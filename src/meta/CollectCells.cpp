/*
 * Fills the collection book's guest and decoration cells from table rows. The two town cells take
 * a town row, look up its guest or decoration ids and pass the rows they find to the smaller cells
 * inside them. A guest cell also remembers its row, which a later tap hands to the profile popup.
 */
#include "meta/CollectCells.h"

#include <cstddef>
#include <memory>

#include "foundation/Util.h"
#include "meta/GuestProfilePopupData.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "progression/tables/DecorationData.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/GuestData.h"
#include "progression/tables/GuestTable.h"
#include "progression/tables/TownData.h"
#include "services/PopupUI.h"
#include "services/SoundManager.h"

namespace Tollbrook {

CollectGuestCell::CollectGuestCell() {
    Method("onClickInfo", &CollectGuestCell::onClickInfo);
}

void CollectGuestCell::Show(const GuestData* data, bool special) {
    // Stored before the null check, so showing null also clears an earlier row and later taps open
    // no profile.
    m_data = data;
    isSpecial = special;
    if (!data) return;
    Util::SetUISpriteFileName(m_sprite, data->CollectIconFileName(), true);
    Util::SetUILabel(m_nameLabel, data->name());
}

void CollectGuestCell::onClickInfo() {
    if (SoundManager* sound = SoundManager::instance())
        sound->PlaySound(SoundType::effect, "btn_main", false);
    if (!m_data) return;
    PopupUI::ShowPopup(PopupType::GuestProfilePopup,
                       std::make_shared<GuestProfilePopupData>(m_data, isSpecial));
}

void CollectSpecialGuestCell::Show(const TownData* data) {
    if (!data) return;
    Util::SetUILabel(m_townNameLabel, data->name());
    const std::vector<int>& ids = data->GuestIDs();
    // Stops at the shorter of the two lists: with 4 cells and 3 ids, the last cell is left
    // untouched.
    for (size_t i = 0; i < m_cells.size() && i < ids.size(); ++i) {
        const GuestData* guest = GuestTable::GetData(ids[i]);
        if (CollectGuestCell* cell = m_cells[i].get(); cell && guest) cell->Show(guest, true);
    }
}

void CollectTownDecoDetailCell::Show(const DecorationData* data) {
    if (platform::SceneObject* obj = cacheSceneObject()) obj->SetActive(true);
    if (!data) return;
    Util::SetUISpriteFileName(m_iconSprite, data->FileName(), true);
    if (data->DecoType() != DecoType::Straw && m_iconSprite)
        m_iconSprite->transform()->localEulerAngles({0, 0, 0});
    Util::SetUILabel(m_nameLabel, data->name());
}

void CollectTownDecoDetailCell::Hide() {
    if (platform::SceneObject* obj = cacheSceneObject()) obj->SetActive(false);
}

void CollectTownDecoCell::Show(const TownData* data) {
    if (!data) return;
    Util::SetUILabel(m_townNameLabel, data->name());
    const std::vector<int>& ids = data->DecorationIDs();
    // Runs over the cells rather than the ids because leftover cells must be hidden: with 6 cells
    // and 4 ids, cells 4 and 5 get a null row and are hidden. Ids beyond the last cell are
    // ignored.
    for (size_t i = 0; i < m_cells.size(); ++i) {
        CollectTownDecoDetailCell* cell = m_cells[i].get();
        if (!cell) continue;
        const DecorationData* deco = i < ids.size() ? DecorationTable::GetData(ids[i]) : nullptr;
        if (deco)
            cell->Show(deco);
        else
            cell->Hide();
    }
}

}  // namespace Tollbrook
