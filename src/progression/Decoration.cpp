/*
 * Holds the stock of one decoration container and works out its capacity. That capacity comes from
 * the bowl row matching the decoration's kind and quantity upgrade level or, for an element
 * without such a row, from the upgrade's own value. Use and Add go through the setter, which tells
 * the listener, and then have DecorationManager write every container. The record is produced both
 * as a map and as text, and the two must agree with the fields the loading constructor reads.
 */
#include "progression/Decoration.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/base/Numbers.h"
#include "progression/DecorationManager.h"
#include "progression/EnchantManager.h"
#include "progression/TownSaveText.h"
#include "progression/tables/BowlTable.h"
#include "progression/tables/DecorationTable.h"

namespace Tollbrook {

namespace {

// The room reported when no usable capacity is found. Stock is not taken off it, so each refill of
// such a container adds ten more.
constexpr int32_t kDefaultEmptyValue = 10;

}  // namespace

Decoration::Decoration(int32_t decorationID, int32_t value, int32_t enchant)
    : m_DecorationID(decorationID), m_value(value), m_Enchant(enchant) {}

Decoration::Decoration(const JSONObject& saved)
    : m_DecorationID(TownSaveText::ReadInt(saved, "DecorationID")),
      m_value(TownSaveText::AtLeastZero(TownSaveText::ReadInt(saved, "Value"), "decoration stock")),
      m_Enchant(TownSaveText::ReadInt(saved, "Enchant")) {}

void Decoration::Value(int32_t value) {
    m_value = value;
    // Runs after the field is set and before Use or Add saves, so a listener sees the new stock
    // while the stored entry is still the old one.
    if (OnChangeValue) OnChangeValue(m_value);
}

// The returned pointer stays valid as long as this object lives, because the member shares
// ownership of the row.
const Tollbrook::DecorationData* Decoration::DecorationData() const {
    if (!m_decorationData) {
        for (const auto& row : DecorationTable::Datas()) {
            if (row->id() == m_DecorationID) {
                m_decorationData = row;
                break;
            }
        }
    }
    return m_decorationData.get();
}

const Tollbrook::BowlData* Decoration::BowlData() const {
    if (!m_bowlData) {
        const Tollbrook::DecorationData* data = DecorationData();
        const std::shared_ptr<EnchantEntity> quantity = GetEnchantEntityQuantity();
        // Nothing is kept on this path, so the lookup is tried again next time. Once a row is
        // found, a later upgrade no longer changes the capacity of this object.
        if (!data || !quantity) return nullptr;
        for (const auto& row : BowlTable::Datas()) {
            if (row->DecoType() == data->DecoType() && row->Enchant() == quantity->Enchant()) {
                m_bowlData = row;
                break;
            }
        }
    }
    return m_bowlData.get();
}

std::shared_ptr<EnchantEntity> Decoration::GetEnchantEntityQuantity() const {
    const Tollbrook::DecorationData* data = DecorationData();
    return data ? EnchantManager::Instance()->Get(data->EnchantIdQuantity()) : nullptr;
}

std::shared_ptr<EnchantEntity> Decoration::GetEnchantEntityRefillTime() const {
    const Tollbrook::DecorationData* data = DecorationData();
    return data ? EnchantManager::Instance()->Get(data->EnchantIdRefillTime()) : nullptr;
}

int32_t Decoration::GetEmptyValue() const {
    // A bowl of 20 with stock 5 has room for 15; with stock 25 the result is -5, which
    // DecorationManager::Refill treats as nothing to do.
    if (const Tollbrook::BowlData* bowl = BowlData())
        return platform::Numbers::WrapSubtract(bowl->MaxValue(), m_value);
    const Tollbrook::DecorationData* data = DecorationData();
    if (!data || data->DecoType() != DecoType::Elemental) return kDefaultEmptyValue;
    const std::shared_ptr<EnchantEntity> quantity = GetEnchantEntityQuantity();
    if (!quantity) return kDefaultEmptyValue;
    // The checks below come before the conversion because casting an out-of-range float to an
    // integer is undefined. The upper bound is 2147483648 because a float cannot hold 2147483647
    // exactly.
    const float capacity = quantity->Value();
    // A table value that no integer can hold is no capacity.
    if (!std::isfinite(capacity) || capacity <= -2147483648.0f || capacity >= 2147483648.0f)
        return kDefaultEmptyValue;
    // The fraction is dropped, so 12.9 gives 12.
    return platform::Numbers::TruncateToInt32(capacity);
}

float Decoration::GetValueRate() const {
    const Tollbrook::BowlData* bowl = DecorationData() ? BowlData() : nullptr;
    if (!bowl) return 10.0f;
    if (bowl->MaxValue() == 0) return 0.0f;
    // Stock 5 in a bowl of 20 gives 0.25; an over-full bowl gives more than 1.
    return static_cast<float>(m_value) / static_cast<float>(bowl->MaxValue());
}

bool Decoration::Use() {
    // This check keeps the subtraction below from taking the stock under zero.
    if (m_value <= 0) return false;
    Value(m_value - 1);
    DecorationManager::Instance()->SaveDatas();
    return true;
}

// No limit is applied, so the caller has to work out the room first.
void Decoration::Add(int32_t v) {
    Value(platform::Numbers::WrapAdd(m_value, v));
    DecorationManager::Instance()->SaveDatas();
}

JSONMapPtr Decoration::getSaveData() const {
    auto map = std::make_shared<JSONMap>();
    map->Set("DecorationID", JSONValue(m_DecorationID));
    map->Set("Value", JSONValue(m_value));
    map->Set("Enchant", JSONValue(m_Enchant));
    return map;
}

// Keep the fields and their order in step with getSaveData. All values are numbers, so no escaping
// is needed. The text is appended and the caller supplies brackets and commas, which lets one
// buffer collect every record.
void Decoration::AppendSaveText(std::string& out) const {
    const auto number = [&out](int32_t value) {
        // Room enough for any int32_t, whose longest text has 11 characters.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out.append(digits, end);
    };
    out += R"({"DecorationID":)";
    number(m_DecorationID);
    out += R"(,"Value":)";
    number(m_value);
    out += R"(,"Enchant":)";
    number(m_Enchant);
    out.push_back('}');
}

}  // namespace Tollbrook
