/*
 * Turns a town's ownership and purchase state into the parts of its map cell. Show keeps the town,
 * and the letter button later uses it to open a story page.
 */
#include "meta/MapCell.h"

#include <utility>

#include "foundation/Util.h"
#include "meta/TownPopupDatas.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/tables/TownData.h"
#include "services/PopupUI.h"
#include "services/SoundManager.h"

namespace Tollbrook {

namespace {

void SetShown(const platform::Ref<platform::SceneObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

}  // namespace

MapCell::MapCell() {
    Method("onClickLetter", &MapCell::onClickLetter);
}

void MapCell::Show(std::shared_ptr<Town> town) {
    m_town = std::move(town);
    if (!m_town) return;
    const int id = m_town->ID();
    if (const TownData* row = m_town->TownData()) Util::SetUILabel(m_nameLabel, row->name_eng());
    const bool owned = m_town->isPurchase();
    const bool buyable = m_town->ValidPurchase();
    SetShown(m_openTownObject, owned);
    SetShown(m_closeTownObject, !owned);
    SetShown(m_coinObject, buyable);
    // A closed town shows either the coin or the lock: the lock appears only when it is neither
    // owned nor purchasable.
    SetShown(m_lockObject, !owned && !buyable);
    const TownManager* towns = TownManager::Instance();
    SetShown(m_selectObject, id == towns->GetHighTownID());
    const std::shared_ptr<Town> next = towns->Get(id + 1);
    // The letter on town 3 needs town 4 to be owned as well; if there is no next town, it stays
    // hidden.
    SetShown(m_letterObject, owned && next && next->isPurchase());
}

void MapCell::onClickLetter() {
    PlayEffect("btn_main");
    if (!m_town) return;
    // Uses the same id + 1 that Show checked, so the letter on town 3 opens the page of town 4.
    PopupUI::ShowPopup(PopupType::OutroPopup, std::make_shared<OutroPopupData>(m_town->ID() + 1));
}

}  // namespace Tollbrook
