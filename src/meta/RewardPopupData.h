#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progression/RewardResult.h"
#include "services/PopupData.h"

namespace Tollbrook {

// What the common reward popup shows: the granted rewards in order and a description line.
class RewardPopupData : public PopupData {
public:
    RewardPopupData(std::vector<std::shared_ptr<RewardResult>> rewardResults, std::string desc = "");

    std::vector<std::shared_ptr<RewardResult>> RewardResults;
    std::string Desc;
};

}  // namespace Tollbrook
