/*
 * Turns one recipe row's JSON into optional lists and order limits. Init and Update run the base
 * entity's step, then setDatas, which sends each list column through a small helper for its shape.
 * The helpers carry the row id and column name, so that a cell that cannot be parsed is reported
 * as an error of this table.
 */
#include "progression/tables/RecipeData.h"

#include <string_view>

#include "foundation/Util.h"
#include "progression/tables/RecipeTable.h"
#include "progression/tables/TableCells.h"

namespace Tollbrook {

namespace {

// A list cell Util cannot split (a truth value) is a table error naming the row and column.
template <class Read>
auto Checked(int32_t id, std::string_view column, Read read) -> decltype(read()) {
    // Only UtilError is translated; any other exception passes through unchanged.
    try {
        return read();
    } catch (const UtilError& error) {
        // No value is returned after this call, so Checked relies on Fail not returning.
        TableCells::Fail(error.what(), RecipeTable::tableName, id, column);
    }
}

std::optional<std::vector<int>> Ints(const JSONObject& data, int32_t id, std::string_view column) {
    // IntList takes the table, id and column itself, so this helper needs no Checked around it.
    return TableCells::IntList(data, RecipeTable::tableName, id, column);
}

std::optional<std::vector<float>> Floats(const JSONObject& data, int32_t id, std::string_view column) {
    return Checked(id, column, [&] { return Util::ParseFloatList(data, column); });
}

std::optional<std::vector<std::vector<int>>> IntGroups(const JSONObject& data, int32_t id,
                                                       std::string_view column) {
    return Checked(id, column, [&] { return Util::ParseIntList2d(data, column); });
}

std::optional<std::vector<std::vector<float>>> FloatGroups(const JSONObject& data, int32_t id,
                                                           std::string_view column) {
    return Checked(id, column, [&] { return Util::ParseFloatList2d(data, column); });
}

}  // namespace

void RecipeData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void RecipeData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void RecipeData::setDatas(const JSONObject& data) {
    // Read after the base step, and used to name this row in errors from the list columns below.
    const int32_t row = id();
    // List fields are assigned even when the column is absent, so an Update without it drops the
    // earlier list. A cell that fails ends the read there, and during construction the whole row
    // is abandoned.
    m_MaterialIDs = Ints(data, row, "MaterialIDs");
    m_DecorationIDs = Ints(data, row, "DecorationIDs");
    m_DrinkIDs = Ints(data, row, "DrinkIDs");
    m_DrinkRates = Floats(data, row, "DrinkRates");
    m_DrinkDecoIDs = IntGroups(data, row, "DrinkDecoIDs");
    m_DrinkDecoRates = FloatGroups(data, row, "DrinkDecoRates");
    m_SideDishIDs = Ints(data, row, "SideDishIDs");
    m_SideDishDecos = IntGroups(data, row, "SideDishDecos");
    m_SideDishDecoRates = FloatGroups(data, row, "SideDishDecoRates");
    m_CupIDs = Ints(data, row, "CupIDs");
    m_CupRates = Floats(data, row, "CupRates");
    m_GuestIDs = Ints(data, row, "GuestIDs");
    m_GuestRates = Floats(data, row, "GuestRates");
    m_MinGuestDrinkOrder = data.GetInt("MinGuestDrinkOrder");
    m_MaxGuestDrinkOrder = data.GetInt("MaxGuestDrinkOrder");
    m_MinGuestSideDishOrder = data.GetInt("MinGuestSideDishOrder");
    m_MaxGuestSideDishOrder = data.GetInt("MaxGuestSideDishOrder");
    m_GuestOrderFoodTypeRates = Floats(data, row, "GuestOrderFoodTypeRates");
    m_GuestOrderCountRate = Floats(data, row, "GuestOrderCountRate");
}

}  // namespace Tollbrook
