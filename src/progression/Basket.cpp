/*
 * Keeps the stock of one material and measures it against table data. Use and Add go through the
 * Value setter, so the listener hears of a change before BasketManager writes the list. Capacity
 * comes through a chain: the material row names the quantity upgrade, and that record's level
 * picks the basket row. The setter by itself changes memory only and leaves saving to its caller.
 */
#include "progression/Basket.h"

#include "platform/base/Numbers.h"
#include "progression/AchievementType.h"
#include "progression/BasketManager.h"
#include "progression/EnchantManager.h"
#include "progression/StageRecordManager.h"
#include "progression/TownSaveText.h"
#include "progression/tables/BasketTable.h"
#include "progression/tables/MaterialTable.h"

namespace Tollbrook {

Basket::Basket(int32_t materialID, int32_t value) : m_MaterialID(materialID), m_value(value) {}

Basket::Basket(const JSONObject& saved)
    : m_MaterialID(TownSaveText::ReadInt(saved, "MaterialID")),
      m_value(TownSaveText::AtLeastZero(TownSaveText::ReadInt(saved, "Value"), "basket stock")) {}

void Basket::Value(int32_t value) {
    m_value = value;
    // The field is already set here, so a listener that reads Value() sees the new number.
    if (OnChangeValue) OnChangeValue(m_value);
}

const Tollbrook::MaterialData* Basket::MaterialData() const {
    if (!m_materialData) {
        for (const auto& row : MaterialTable::Datas()) {
            if (row->id() == m_MaterialID) {
                m_materialData = row;
                break;
            }
        }
    }
    return m_materialData.get();
}

const Tollbrook::BasketData* Basket::BasketData() const {
    if (!m_basketData) {
        const std::shared_ptr<EnchantEntity> quantity = GetEnchantEntityQuantity();
        // A failed lookup is not remembered, so the next call tries again.
        if (!quantity) return nullptr;
        for (const auto& row : BasketTable::Datas()) {
            if (row->MaterialID() == m_MaterialID && row->Enchant() == quantity->Enchant()) {
                m_basketData = row;
                break;
            }
        }
    }
    return m_basketData.get();
}

std::shared_ptr<EnchantEntity> Basket::GetEnchantEntityQuantity() const {
    const Tollbrook::MaterialData* data = MaterialData();
    return data ? EnchantManager::Instance()->Get(data->EnchantIdQuantity()) : nullptr;
}

std::shared_ptr<EnchantEntity> Basket::GetEnchantEntityRefillTime() const {
    const Tollbrook::MaterialData* data = MaterialData();
    return data ? EnchantManager::Instance()->Get(data->EnchantIdRefillTime()) : nullptr;
}

std::shared_ptr<EnchantEntity> Basket::GetEnchantEntityMixTime() const {
    const Tollbrook::MaterialData* data = MaterialData();
    return data ? EnchantManager::Instance()->Get(data->EnchantIdMixTime()) : nullptr;
}

int32_t Basket::GetEmptyValue() const {
    const Tollbrook::BasketData* data = BasketData();
    // Goes negative for an over-full basket: capacity 10 with stock 12 gives -2, with stock 3 it
    // gives 7.
    return data ? platform::Numbers::WrapSubtract(data->MaxValue(), m_value) : 0;
}

float Basket::GetValueRate() const {
    const Tollbrook::BasketData* data = BasketData();
    if (!data || data->MaxValue() == 0) return 0.0f;
    // Both sides are cast before dividing, as integers would turn 3 of 10 into 0 instead of 0.3.
    // An over-full basket gives more than 1.
    return static_cast<float>(m_value) / static_cast<float>(data->MaxValue());
}

bool Basket::Use() {
    if (m_value <= 0) return false;
    Value(m_value - 1);
    StageRecordManager::Instance()->AddAchievementValue(AchievementType::UseMaterial, 1, m_MaterialID);
    BasketManager::Instance()->SaveDatas();
    return true;
}

void Basket::Add(int32_t v) {
    // Capacity is not checked here; BasketManager::Refill works out the room before it calls this.
    Value(platform::Numbers::WrapAdd(m_value, v));
    BasketManager::Instance()->SaveDatas();
}

// The field names must match those the loading constructor reads. BasketManager::SaveDatas writes
// the same two fields by hand, so a new field has to be added in all three places.
JSONMapPtr Basket::getSaveData() const {
    auto map = std::make_shared<JSONMap>();
    map->Set("MaterialID", JSONValue(m_MaterialID));
    map->Set("Value", JSONValue(m_value));
    return map;
}

}  // namespace Tollbrook
