#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/DataTableSingle.h"
#include "foundation/JSONObject.h"

namespace Tollbrook {

// The one-row table "Config" of game-wide tuning values, kept in static properties for the process.
// A list column the row lacks leaves its list absent; its lookups then answer 0.
class ConfigTable : public DataTableSingle {
public:
    static constexpr std::string_view tableName = "Config";

    void loadDatas();
    void InsertData(const JSONObject& data) override;
    // Every value back to its default, as before any load.
    static void Clear();

    // Share of a shift's earnings for `successCnt` achieved day quests (entry successCnt - 1); 0 outside
    // the list.
    static float GetStageQuestReward(int successCnt);
    // Tip rate of satisfaction class `index` (0 the most satisfied); 0 outside the list.
    static float GetSatisfactionTipRate(int index);

    static const std::optional<std::vector<float>>& StageQuestRewards() { return s_StageQuestRewards; }
    static void StageQuestRewards(std::optional<std::vector<float>> value) {
        s_StageQuestRewards = std::move(value);
    }
    static const std::optional<std::vector<float>>& SatisfactionTipRate() { return s_SatisfactionTipRate; }
    static void SatisfactionTipRate(std::optional<std::vector<float>> value) {
        s_SatisfactionTipRate = std::move(value);
    }
    static int32_t VipInviteNormalPrice_10() { return s_VipInviteNormalPrice_10; }
    static void VipInviteNormalPrice_10(int32_t value) { s_VipInviteNormalPrice_10 = value; }
    static int32_t VipInviteNormalIncrementPrice_10() { return s_VipInviteNormalIncrementPrice_10; }
    static void VipInviteNormalIncrementPrice_10(int32_t value) {
        s_VipInviteNormalIncrementPrice_10 = value;
    }
    static int32_t VipInviteRarePrice_1() { return s_VipInviteRarePrice_1; }
    static void VipInviteRarePrice_1(int32_t value) { s_VipInviteRarePrice_1 = value; }
    static int32_t VipInviteRarePrice_10() { return s_VipInviteRarePrice_10; }
    static void VipInviteRarePrice_10(int32_t value) { s_VipInviteRarePrice_10 = value; }
    static const std::optional<std::vector<int>>& BasicGuestIDs() { return s_BasicGuestIDs; }
    static void BasicGuestIDs(std::optional<std::vector<int>> value) { s_BasicGuestIDs = std::move(value); }

private:
    static inline std::optional<std::vector<float>> s_StageQuestRewards;
    static inline std::optional<std::vector<float>> s_SatisfactionTipRate;
    static inline int32_t s_VipInviteNormalPrice_10 = 0;
    static inline int32_t s_VipInviteNormalIncrementPrice_10 = 0;
    static inline int32_t s_VipInviteRarePrice_1 = 0;
    static inline int32_t s_VipInviteRarePrice_10 = 0;
    static inline std::optional<std::vector<int>> s_BasicGuestIDs;
};

}  // namespace Tollbrook
