/*
 * Turns one JSON row into the typed fields of a tutorial step. Init and Update share setDatas,
 * which assigns every field, so an update replaces the whole step instead of merging into it; with
 * a null row setDatas is not run.
 */
#include "progression/tables/TutorialData.h"

#include "progression/tables/TableCells.h"
#include "progression/tables/TutorialTable.h"

namespace Tollbrook {

void TutorialData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void TutorialData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void TutorialData::setDatas(const JSONObject& data) {
    constexpr std::string_view table = TutorialTable::tableName;
    // The enumeration readers get the table name, row id and column besides the data, which
    // identifies the cell being read.
    m_TutorialType = TableCells::Enum<Tollbrook::TutorialType>(data, table, id(), "TutorialType");
    m_FoodType = TableCells::Enum<Tollbrook::FoodType>(data, table, id(), "FoodType");
    m_TutorialEvent = TableCells::Enum<Tollbrook::TutorialEvent>(data, table, id(), "TutorialEvent");
    m_RecipeID = data.GetInt("RecipeID");
    m_NextTutorialID = data.GetInt("NextTutorialID");
    m_ObjectType = TableCells::Enum<Tollbrook::ObjectType>(data, table, id(), "ObjectType");
    m_ObjectIndex = data.GetInt("ObjectIndex");
    m_DescPositionType = TableCells::Enum<Tollbrook::PositionType>(data, table, id(), "DescPositionType");
    m_AnalyticsText = TableCells::Text(data, "AnalyticsText");
    // Both flags are integer cells and only 1 turns them on; 0, 2 or -1 reads as false.
    m_FillDrink = data.GetInt("FillDrink") == 1;
    m_ValidTouch = data.GetInt("ValidTouch") == 1;
}

}  // namespace Tollbrook
