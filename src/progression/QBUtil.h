#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/EnumNames.h"
#include "foundation/JSONObject.h"
#include "progression/RewardResult.h"
#include "progression/RewardType.h"
#include "progression/WealthType.h"

namespace Tollbrook {

class RewardPoolData;

// How a served guest left; picks the entry of the tip-rate list.
enum class GuestSatisfaction { None = -1, Tranquility = 0, Angry = 1, Leave = 2 };

template <>
struct EnumNames<GuestSatisfaction> {
    static constexpr std::pair<GuestSatisfaction, std::string_view> members[] = {
        {GuestSatisfaction::None, "None"},
        {GuestSatisfaction::Tranquility, "Tranquility"},
        {GuestSatisfaction::Angry, "Angry"},
        {GuestSatisfaction::Leave, "Leave"}};
};

// The game's shared rules of progression: reward granting, icons, the VIP invitation draws and list
// parsing. Static functions only, no state.
class QBUtil {
public:
    using RewardList = std::vector<std::shared_ptr<RewardResult>>;

    QBUtil() = delete;

    // Grants the pool of that id at the rate; an empty list when the table has no such row.
    static RewardList OnRewardPool(int32_t rewardPoolID, float rewardRate);
    // Grants every entry of the pool in order: Normal pools pay floor(value x rate), Random pools
    // trunc(draw x (max - min) + min x rate), so the rate scales only the minimum. A None pool grants
    // nothing. An empty list for no pool.
    static RewardList OnRewardPool(const RewardPoolData* data, float rewardRate);
    // Grants one reward to the wallet, the storehouse, the VIP collection or a decoration container;
    // the result is returned even when nothing could be granted (a None kind, a decoration not held).
    static std::shared_ptr<RewardResult> OnRewardPool(RewardType type, int32_t id, int32_t value);

    static GuestSatisfaction GetSatisfactionTipIndexWithRate(float f);
    static std::string GetWealthIcon(WealthType type);
    // The currency icons of a message; empty for every other kind.
    static std::string GetMessageRewardIcon(RewardType type);
    // Empty for Material, None and a VIP or decoration without its row.
    static std::string GetRewardIcon(RewardType type, int32_t id);

    // `count` picks from gacha row 1; none without the row. A missed pick is -1.
    static std::vector<int> RandomNormalVipGacha(int32_t count);
    // For more than one pull, the first pick comes from row 3 (skipped without it); the rest from row 2.
    static std::vector<int> RandomRareVipGacha(int32_t count);

    // The two-level currency list of a cell: groups split at "|", currencies inside a group at "/", each
    // a WealthType member name matched without regard to case. nullopt when the row lacks the column.
    // Throws UtilError for an item that names no currency (an empty item included) and for a cell that
    // holds a truth value.
    static std::optional<std::vector<std::vector<WealthType>>> ParseWealthTypeList2d(const JSONObject& data,
                                                                                     std::string_view key);
};

}  // namespace Tollbrook
