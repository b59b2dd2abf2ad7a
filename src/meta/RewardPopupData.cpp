/*
 * Takes both arguments by value and moves them, so callers can hand over their list.
 */
#include "meta/RewardPopupData.h"

#include <utility>

namespace Tollbrook {

RewardPopupData::RewardPopupData(std::vector<std::shared_ptr<RewardResult>> rewardResults, std::string desc)
    : RewardResults(std::move(rewardResults)), Desc(std::move(desc)) {}

}  // namespace Tollbrook
