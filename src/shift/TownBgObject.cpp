/*
 * Switches a town's background and sets its item pictures from the enchant levels held by the
 * player's town.
 */
#include "shift/TownBgObject.h"

#include <memory>

#include "progression/EnchantEntity.h"
#include "progression/Town.h"
#include "progression/TownManager.h"

namespace Tollbrook {

namespace {

void ShowItem(const platform::Ref<platform::SceneObject>& item,
              const std::shared_ptr<EnchantEntity>& record) {
    // A missing record hides the item just as level 0 does.
    if (item) item->SetActive(record && record->Enchant() > 0);
}

}  // namespace

void TownBgObject::SetVisible(bool b) {
    cacheSceneObject()->SetActive(b);
    const std::shared_ptr<Town> town = TownManager::Instance()->Get(ID);
    // Without the player's town the pictures keep the state they had.
    if (!town) return;
    ShowItem(m_garlandObject, town->GetEnchantGarland());
    ShowItem(m_chairObject, town->GetEnchantChair());
    ShowItem(m_tableObject, town->GetEnchantTable());
    ShowItem(m_signObject, town->GetEnchantSign());
}

}  // namespace Tollbrook
