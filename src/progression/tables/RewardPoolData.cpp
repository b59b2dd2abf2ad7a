/*
 * Reads one reward pool row into parallel lists and checks that they fit together. Init and Update
 * run the base entity's step and then setDatas, which reads the kinds first, then the number
 * lists, and last compares lengths. The number of kinds is the pool's entry count, against which
 * the other lists are measured.
 */
#include "progression/tables/RewardPoolData.h"

#include <optional>
#include <string>

#include "foundation/Util.h"
#include "platform/base/TextUtil.h"
#include "progression/tables/RewardPoolTable.h"
#include "progression/tables/TableCells.h"

namespace Tollbrook {

void RewardPoolData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void RewardPoolData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void RewardPoolData::setDatas(const JSONObject& data) {
    const std::string_view table = RewardPoolTable::tableName;
    m_RewardProvideType =
        TableCells::Enum<Tollbrook::RewardProvideType>(data, table, id(), "RewardProvideType");
    ReadRewardTypes(data);
    // An absent list becomes empty, which passes the check below only when the pool has no kinds.
    m_RewardIDs = TableCells::IntList(data, table, id(), "RewardIDs").value_or(std::vector<int>{});
    m_MinRewardValues =
        TableCells::IntList(data, table, id(), "MinRewardValues").value_or(std::vector<int>{});
    m_RewardValues = TableCells::IntList(data, table, id(), "RewardValues").value_or(std::vector<int>{});

    // Granting reads entry i of every list; a short list would have it read past the end.
    RequireEntries(m_RewardIDs, "RewardIDs");
    RequireEntries(m_RewardValues, "RewardValues");
    // Minimums matter only to a Random pool, so other pools may leave them short or absent.
    if (m_RewardProvideType == Tollbrook::RewardProvideType::Random)
        RequireEntries(m_MinRewardValues, "MinRewardValues");
}

void RewardPoolData::ReadRewardTypes(const JSONObject& data) {
    // Items are appended below, so without this an Update would add to the former kinds.
    m_RewardTypes.clear();
    if (data.Get("RewardTypes").IsNothing()) return;
    const std::optional<std::string> text = data.GetString("RewardTypes");
    if (!text) TableCells::Fail("RewardTypes holds no text", RewardPoolTable::tableName, id(), "RewardTypes");
    for (const std::string& item : platform::TextUtil::Split(*text, '/')) {
        try {
            // Kinds keep their order in the text, since position ties each to its id and amounts.
            m_RewardTypes.push_back(Util::Parse<Tollbrook::RewardType>(item));
        } catch (const UtilError& error) {
            TableCells::Fail(error.what(), RewardPoolTable::tableName, id(), "RewardTypes");
        }
    }
}

void RewardPoolData::RequireEntries(const std::vector<int>& list, std::string_view column) const {
    // With three kinds, a list of two fails while one of three or four passes.
    if (list.size() < m_RewardTypes.size())
        TableCells::Fail("holds fewer items than RewardTypes", RewardPoolTable::tableName, id(), column);
}

}  // namespace Tollbrook
