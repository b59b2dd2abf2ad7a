/*
 * Combines a row id with a level and answers value and price questions by reading the table row at
 * that level. An entity without a row is worth 0 and counts as finished, so readers need no check
 * of their own. To raise a level, the caller tests ValidEnchant, pays the lines from
 * CurrentEnchantPrice and then calls OnEnchant, which has the manager save all its records.
 */
#include "progression/EnchantEntity.h"

#include "progression/EnchantManager.h"
#include "progression/TownSaveText.h"
#include "progression/tables/EnchantEntityTable.h"

namespace Tollbrook {

EnchantEntity::EnchantEntity(int32_t id, int32_t enchant) : m_ID(id), m_Enchant(enchant) {}

EnchantEntity::EnchantEntity(const JSONObject& saved)
    : m_ID(TownSaveText::ReadInt(saved, "ID")), m_Enchant(TownSaveText::ReadInt(saved, "Enchant")) {}

const Tollbrook::EnchantEntityData* EnchantEntity::EnchantEntityData() const {
    // Only a hit is kept, so an id without a row scans the table again on each call.
    if (!m_data) {
        for (const auto& row : EnchantEntityTable::Datas()) {
            if (row->id() == m_ID) {
                m_data = row;
                break;
            }
        }
    }
    return m_data.get();
}

float EnchantEntity::Value() const {
    const Tollbrook::EnchantEntityData* data = EnchantEntityData();
    return data ? data->ValueAt(m_Enchant) : 0.0f;
}

float EnchantEntity::NextValue() const {
    const Tollbrook::EnchantEntityData* data = EnchantEntityData();
    return data ? data->NextValueAt(m_Enchant) : 0.0f;
}

bool EnchantEntity::Max() const {
    const Tollbrook::EnchantEntityData* data = EnchantEntityData();
    return !data || data->IsLastLevel(m_Enchant);
}

const std::vector<WealthType>* EnchantEntity::CurrentEnchantWealthTypes() const {
    const Tollbrook::EnchantEntityData* data = EnchantEntityData();
    return data ? data->EnchantWealthTypesAt(m_Enchant) : nullptr;
}

const std::vector<int>* EnchantEntity::CurrentEnchantPrices() const {
    const Tollbrook::EnchantEntityData* data = EnchantEntityData();
    return data ? data->EnchantPricesAt(m_Enchant) : nullptr;
}

bool EnchantEntity::CurrentEnchantPrice(std::vector<Wealth::PriceLine>& lines) const {
    lines.clear();
    const std::vector<WealthType>* types = CurrentEnchantWealthTypes();
    // No currency list counts as a known price with no lines, hence true.
    if (!types) return true;
    const std::vector<int>* prices = CurrentEnchantPrices();
    const size_t amounts = prices ? prices->size() : 0;
    // Two currencies with one amount fail here; with three amounts the third is ignored.
    if (amounts < types->size()) return false;
    lines.reserve(types->size());
    for (size_t i = 0; i < types->size(); ++i) lines.push_back({(*types)[i], (*prices)[i]});
    return true;
}

bool EnchantEntity::ValidEnchant() const {
    // Has to come first: without a row CurrentEnchantPrice returns true with no lines, so the
    // price alone would not rule the upgrade out.
    if (Max()) return false;
    std::vector<Wealth::PriceLine> lines;
    if (!CurrentEnchantPrice(lines)) return false;
    return Wealth::Instance()->Valid(lines);
}

JSONMapPtr EnchantEntity::getSaveData() const {
    auto map = std::make_shared<JSONMap>();
    map->Set("ID", JSONValue(m_ID));
    map->Set("Enchant", JSONValue(m_Enchant));
    return map;
}

bool EnchantEntity::OnEnchant() {
    if (Max()) return false;
    m_Enchant = m_Enchant + 1;  // below the number of values, so no overflow
    // The manager writes the records in its own list, so an entity outside that list is raised in
    // memory only.
    EnchantManager::Instance()->SaveDatas();
    return true;
}

}  // namespace Tollbrook
