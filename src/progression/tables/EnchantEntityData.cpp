/*
 * Parses an upgrade's values and level-up prices and answers questions about them by level. The
 * list cells are read through Checked, which turns a parser's refusal into a table error for that
 * row and column. Lookups of a value or a price go through EntryAt, which gives nullptr for an
 * absent list or a level outside it.
 */
#include "progression/tables/EnchantEntityData.h"

#include <string_view>

#include "foundation/Util.h"
#include "progression/QBUtil.h"
#include "progression/tables/EnchantEntityTable.h"
#include "progression/tables/TableCells.h"

namespace Tollbrook {

namespace {

// A cell Util or QBUtil refuses is a table error naming the row and the column.
template <class Read>
auto Checked(int32_t id, std::string_view column, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const UtilError& error) {
        TableCells::Fail(error.what(), EnchantEntityTable::tableName, id, column);
    }
}

// Entry `index` of a list that may be absent; nullptr outside it. 64-bit so level + 1 cannot wrap.
template <class T>
const T* EntryAt(const std::optional<std::vector<T>>& list, int64_t index) {
    // The sign is tested before the cast to size_t, where -1 would become a huge index.
    if (!list || index < 0 || index >= static_cast<int64_t>(list->size())) return nullptr;
    // Points into the row's own list, so it must not be kept across an Update.
    return &(*list)[static_cast<size_t>(index)];
}

}  // namespace

void EnchantEntityData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void EnchantEntityData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void EnchantEntityData::setDatas(const JSONObject& data) {
    const int32_t row = id();
    m_FileName = TableCells::Text(data, "FileName");
    m_IconFileName = TableCells::Text(data, "IconFileName");
    m_Values = Checked(row, "Values", [&] { return Util::ParseFloatList(data, "Values"); });
    m_EnchantWealthTypes = Checked(row, "EnchantWealthTypes",
                                   [&] { return QBUtil::ParseWealthTypeList2d(data, "EnchantWealthTypes"); });
    m_EnchantPrices =
        Checked(row, "EnchantPrices", [&] { return Util::ParseIntList2d(data, "EnchantPrices"); });
}

float EnchantEntityData::ValueAt(int32_t level) const {
    const float* value = EntryAt(m_Values, level);
    return value ? *value : 0.0f;
}

float EnchantEntityData::NextValueAt(int32_t level) const {
    // With three values, level 2 asks for index 3, which is past the end, so the result is 0.
    const float* value = EntryAt(m_Values, static_cast<int64_t>(level) + 1);
    return value ? *value : 0.0f;
}

bool EnchantEntityData::IsLastLevel(int32_t level) const {
    const int64_t count = m_Values ? static_cast<int64_t>(m_Values->size()) : 0;
    // With three values, level 1 gives 2 >= 3, false, and level 2 gives 3 >= 3, true; without
    // values level 0 already counts as last.
    return static_cast<int64_t>(level) + 1 >= count;
}

int32_t EnchantEntityData::MaxLevel() const {
    // Three values give 2; an empty list gives -1, the same as an absent one.
    return m_Values ? static_cast<int32_t>(m_Values->size()) - 1 : -1;
}

const std::vector<WealthType>* EnchantEntityData::EnchantWealthTypesAt(int32_t level) const {
    return EntryAt(m_EnchantWealthTypes, level);
}

const std::vector<int>* EnchantEntityData::EnchantPricesAt(int32_t level) const {
    return EntryAt(m_EnchantPrices, level);
}

}  // namespace Tollbrook
