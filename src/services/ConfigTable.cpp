/*
 * Copies one JSON row into static properties and answers list lookups from them. InsertData
 * replaces each value through its setter, and the two lookups share EntryAt, so an absent list and
 * an index outside it both give 0.
 */
#include "services/ConfigTable.h"

#include "foundation/Util.h"

namespace Tollbrook {

namespace {

float EntryAt(const std::optional<std::vector<float>>& list, int index) {
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return 0;
    return (*list)[static_cast<size_t>(index)];
}

}  // namespace

void ConfigTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void ConfigTable::InsertData(const JSONObject& data) {
    // A row without data changes nothing; the values of an earlier load stay.
    if (!data.Data()) return;
    StageQuestRewards(Util::ParseFloatList(data, "StageQuestRewards"));
    SatisfactionTipRate(Util::ParseFloatList(data, "SatisfactionTipRate"));
    VipInviteNormalPrice_10(data.GetInt("VipInviteNormalPrice_10"));
    VipInviteNormalIncrementPrice_10(data.GetInt("VipInviteNormalIncrementPrice_10"));
    VipInviteRarePrice_1(data.GetInt("VipInviteRarePrice_1"));
    VipInviteRarePrice_10(data.GetInt("VipInviteRarePrice_10"));
    BasicGuestIDs(Util::ParseIntList(data, "BasicGuestIDs"));
}

// successCnt - 1 in 64 bits, so the lowest count cannot wrap.
float ConfigTable::GetStageQuestReward(int successCnt) {
    // A count of 1 reads entry 0; 0 gives -1 and returns before the lookup. An index that passes
    // fits int again.
    const int64_t index = static_cast<int64_t>(successCnt) - 1;
    if (index < 0) return 0;
    return EntryAt(s_StageQuestRewards, static_cast<int>(index));
}

float ConfigTable::GetSatisfactionTipRate(int index) {
    return EntryAt(s_SatisfactionTipRate, index);
}

void ConfigTable::Clear() {
    s_StageQuestRewards.reset();
    s_SatisfactionTipRate.reset();
    s_VipInviteNormalPrice_10 = 0;
    s_VipInviteNormalIncrementPrice_10 = 0;
    s_VipInviteRarePrice_1 = 0;
    s_VipInviteRarePrice_10 = 0;
    s_BasicGuestIDs.reset();
}

}  // namespace Tollbrook
