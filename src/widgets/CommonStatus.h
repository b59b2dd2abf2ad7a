#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// State of a drag driver, and of the guests, order items and stations that share it. A driver can be
// picked up only in Valid.
enum class CommonStatus {
    Play = 0,
    Cache = 1,
    Use = 2,
    Valid = 3,
    ValidReward = 4,
    Complete = 5,
    EndOrder = 6,
    Move = 7,
    None = 8,
};

template <>
struct EnumNames<CommonStatus> {
    static constexpr std::pair<CommonStatus, std::string_view> members[] = {
        {CommonStatus::Play, "Play"},
        {CommonStatus::Cache, "Cache"},
        {CommonStatus::Use, "Use"},
        {CommonStatus::Valid, "Valid"},
        {CommonStatus::ValidReward, "ValidReward"},
        {CommonStatus::Complete, "Complete"},
        {CommonStatus::EndOrder, "EndOrder"},
        {CommonStatus::Move, "Move"},
        {CommonStatus::None, "None"},
    };
};

}  // namespace Tollbrook
