/*
 * Turns reward pools, reward kinds and list cells into grants, icons, draws and parsed values. A
 * pool id is resolved to its row, an amount is worked out for each entry, and the single-reward
 * overload credits the wallet or a manager and builds the result handed back. Nothing is kept
 * here: the effects live in those managers, and the remaining functions only read their arguments
 * and the tables.
 */
#include "progression/QBUtil.h"

#include <string>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "progression/DecorationManager.h"
#include "progression/MaterialManager.h"
#include "progression/VipManager.h"
#include "progression/Wealth.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/RewardPoolTable.h"
#include "progression/tables/VipGachaTable.h"
#include "progression/tables/VipTable.h"

namespace Tollbrook {

namespace {

// Splits at `separator`; an empty text is one empty piece, as the list cells have it.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    // The pieces are views into `text` and stay valid only as long as its characters do. Splitting
    // "a//b" at '/' gives "a", an empty piece and "b".
    std::vector<std::string_view> pieces;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(separator, begin);
        pieces.push_back(
            text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) break;
        // After a trailing separator this equals the text's size, where find reports nothing and
        // substr still gives a valid empty piece.
        begin = end + 1;
    }
    return pieces;
}

}  // namespace

std::optional<std::vector<std::vector<WealthType>>> QBUtil::ParseWealthTypeList2d(const JSONObject& data,
                                                                                  std::string_view key) {
    // A missing column is an accepted absence, so it is told apart here from a value that is
    // present but has no text, which throws below.
    if (data.Get(key).IsNothing()) return std::nullopt;
    const std::optional<std::string> text = data.GetString(key);
    if (!text) throw UtilError(platform::Formatter::Format("list column '{0}' holds no text to split", key));

    std::vector<std::vector<WealthType>> groups;
    // "Gold/Diamond|StarGem" becomes two groups, the first with Gold and Diamond, the second with
    // StarGem. The views point into `text`, which lives until the loops are done.
    for (std::string_view group : SplitAt(*text, '|')) {
        std::vector<WealthType>& types = groups.emplace_back();
        for (std::string_view item : SplitAt(group, '/')) types.push_back(Util::Parse<WealthType>(item));
    }
    return groups;
}

}  // namespace Tollbrook

namespace Tollbrook {

QBUtil::RewardList QBUtil::OnRewardPool(int32_t rewardPoolID, float rewardRate) {
    return OnRewardPool(RewardPoolTable::GetData(rewardPoolID), rewardRate);
}

QBUtil::RewardList QBUtil::OnRewardPool(const RewardPoolData* data, float rewardRate) {
    RewardList results;
    if (!data) return results;
    const std::vector<RewardType>& types = data->RewardTypes();
    results.reserve(types.size());
    // The value and id lists are read at the same index as the types, as is the minimum list for
    // Random pools, so each must be at least as long as the type list.
    for (size_t i = 0; i < types.size(); ++i) {
        int32_t amount = 0;
        switch (data->RewardProvideType()) {
            case RewardProvideType::Normal: {
                const float value = static_cast<float>(data->RewardValues()[i]) * rewardRate;
                // A value of 5 at rate 1.5 gives 7.5 and pays 7.
                amount = platform::Numbers::TruncateToInt32(platform::Numbers::Floor(value));
                break;
            }
            case RewardProvideType::Random: {
                const float r = platform::Random::Value();
                const int32_t min = data->MinRewardValues()[i];
                // The spread is integer arithmetic before it meets the draw.
                const float spread =
                    static_cast<float>(platform::Numbers::WrapSubtract(data->RewardValues()[i], min));
                // With minimum 10, maximum 20, rate 2 and a draw of 0.5 the spread adds 5 to a
                // scaled minimum of 20, so 25 is paid: a rate above 1 can lift the amount past the
                // maximum.
                amount =
                    platform::Numbers::TruncateToInt32(r * spread + static_cast<float>(min) * rewardRate);
                break;
            }
            default:
                // Continues the for loop, so the entry gets neither a grant nor a result. The
                // provide type belongs to the whole pool, which is why the list then ends up
                // empty.
                continue;
        }
        results.push_back(OnRewardPool(types[i], data->RewardIDs()[i], amount));
    }
    return results;
}

// The currencies ignore `id`, though the result still carries it. For a VIP `value` is the number
// of copies, and zero or less adds none.
std::shared_ptr<RewardResult> QBUtil::OnRewardPool(RewardType type, int32_t id, int32_t value) {
    switch (type) {
        case RewardType::Gold:
            Wealth::Instance()->AddGold(value);
            break;
        case RewardType::Diamond:
            Wealth::Instance()->AddDiamond(value);
            break;
        case RewardType::Material:
            MaterialManager::Instance()->Add(id, value);
            break;
        case RewardType::Gem:
            Wealth::Instance()->AddStarGem(value);
            break;
        case RewardType::Vip:
            // One copy at a time: the same as a list of `value` ids, without holding the list.
            for (int32_t copy = 0; copy < value; ++copy) VipManager::Instance()->AddVip({id});
            break;
        case RewardType::Decoration:
            // A decoration the player has no container of is reported but not granted.
            DecorationManager::Instance()->Add(DecorationManager::Instance()->Get(id).get(), value);
            break;
        case RewardType::None:
            break;
    }
    // Repeats the requested kind, id and amount; it is no proof of what was credited.
    return std::make_shared<RewardResult>(type, id, value);
}

// The bounds are exclusive: exactly 0.3f is Angry and exactly 0 is Leave. NaN fails both
// comparisons and also ends as Leave.
GuestSatisfaction QBUtil::GetSatisfactionTipIndexWithRate(float f) {
    if (f > 0.3f) return GuestSatisfaction::Tranquility;
    if (f > 0.0f) return GuestSatisfaction::Angry;
    return GuestSatisfaction::Leave;
}

std::string QBUtil::GetWealthIcon(WealthType type) {
    // Without a default label the compiler can warn when a currency is added but has no icon here;
    // a value outside the enum falls through to the empty text.
    switch (type) {
        case WealthType::Gold:
            return "icon_gold";
        case WealthType::Diamond:
            return "icon_dia";
        case WealthType::StarGem:
            return "icon_star_gem";
    }
    return {};
}

std::string QBUtil::GetMessageRewardIcon(RewardType type) {
    switch (type) {
        case RewardType::Gold:
            return "icon_gold";
        case RewardType::Diamond:
            return "icon_dia";
        case RewardType::Gem:
            return "icon_star_gem";
        default:
            return {};
    }
}

std::string QBUtil::GetRewardIcon(RewardType type, int32_t id) {
    switch (type) {
        case RewardType::Gold:
            return "attendance_gold";
        case RewardType::Diamond:
            return "attendance_dia";
        case RewardType::Gem:
            return "attendance_stargem";
        case RewardType::Vip:
            if (const VipData* vip = VipTable::GetData(id)) return vip->IconFileName();
            return {};
        case RewardType::Decoration:
            if (const DecorationData* decoration = DecorationTable::GetData(id))
                return decoration->FileName();
            return {};
        default:
            return {};
    }
}

std::vector<int> QBUtil::RandomNormalVipGacha(int32_t count) {
    std::vector<int> ids;
    const VipGachaData* normal = VipGachaTable::GetData(1);
    if (!normal) return ids;
    // Repeated ids are kept, and a count of zero or less gives an empty list.
    for (int32_t i = 0; i < count; ++i) ids.push_back(normal->RandomID());
    return ids;
}

std::vector<int> QBUtil::RandomRareVipGacha(int32_t count) {
    std::vector<int> ids;
    // A call for 10 takes one pick from row 3 and nine from row 2, while a call for 1 uses row 2
    // alone.
    if (count > 1) {
        if (const VipGachaData* first = VipGachaTable::GetData(3)) ids.push_back(first->RandomID());
        // Lowered even when row 3 is missing, so a call for 10 then returns nine picks.
        --count;
    }
    const VipGachaData* rare = VipGachaTable::GetData(2);
    // Without row 2 the list may still hold the first pick.
    if (!rare) return ids;
    for (int32_t i = 0; i < count; ++i) ids.push_back(rare->RandomID());
    return ids;
}

}  // namespace Tollbrook
