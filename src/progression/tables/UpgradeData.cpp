/*
 * Reads an upgrade screen entry from JSON and decides whether it is offered. Init and Update both
 * go through setDatas, which overwrites every field, splitting the two sprite columns into lists
 * with TextList. IsOffered then works only on the stored view type and lock fields plus the town
 * state its caller passes in.
 */
#include "progression/tables/UpgradeData.h"

#include <string_view>

#include "progression/tables/TableCells.h"
#include "progression/tables/UpgradeTable.h"

namespace Tollbrook {

namespace {

// Splits a cell at each '/' and keeps empty pieces, so a name's place in the list still matches
// its level: "a//b" gives "a", "" and "b", and "a/" gives "a" and "".
std::vector<std::string> TextList(const JSONObject& data, std::string_view column) {
    std::vector<std::string> names;
    // Tested before the split, because the loop adds at least one name even for an empty text.
    if (data.Get(column).IsNothing()) return names;
    const std::string text = TableCells::Text(data, column);
    size_t begin = 0;
    while (true) {
        const size_t end = text.find('/', begin);
        names.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return names;
}

}  // namespace

void UpgradeData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void UpgradeData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void UpgradeData::setDatas(const JSONObject& data) {
    constexpr std::string_view table = UpgradeTable::tableName;
    m_UpgradeViewType = TableCells::Enum<Tollbrook::UpgradeViewType>(data, table, id(), "UpgradeViewType");
    m_EnchantEntitys = TableCells::IntList(data, table, id(), "EnchantEntitys");
    m_ContentFileName = TableCells::Text(data, "ContentFileName");
    m_BackFileNames = TextList(data, "BackFileNames");
    m_FrontFileNames = TextList(data, "FrontFileNames");
    m_ObjectType = TableCells::Enum<Tollbrook::ObjectType>(data, table, id(), "ObjectType");
    m_PositionX = data.GetFloat("PositionX");
    m_BowlInnerImageType =
        TableCells::Enum<Tollbrook::BowlInnerImageType>(data, table, id(), "BowlInnerImageType");
    m_LockTownID = data.GetInt("LockTownID");
    m_LockTownBusinessDays = data.GetInt("LockTownBusinessDays");
    m_AnalyticsEventText = TableCells::Text(data, "AnalyticsEventText");
}

// The caller must pass the state of the town in LockTownID. With LockTownBusinessDays 5, an owned
// town passes at 5 days and fails at 4.
bool UpgradeData::IsOffered(bool lockTownOwned, int32_t lockTownBusinessDays) const {
    if (m_UpgradeViewType == Tollbrook::UpgradeViewType::None) return false;
    if (m_LockTownID <= 0) return true;
    return lockTownOwned && lockTownBusinessDays >= m_LockTownBusinessDays;
}

}  // namespace Tollbrook
