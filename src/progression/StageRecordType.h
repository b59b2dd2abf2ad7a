#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// The shift tally's counters, also kept as lifetime totals; saved by member name.
enum class StageRecordType {
    SuccessOrder = 0,
    FailOrder = 1,
    SuccessSellFood = 2,
    FailFood = 3,
    FailGuestSatisfaction = 4,
    SuccessDrinkOrder = 5,
    SuccessSideOrder = 6,
    SuccessTopping = 7,
};

template <>
struct EnumNames<StageRecordType> {
    static constexpr std::pair<StageRecordType, std::string_view> members[] = {
        {StageRecordType::SuccessOrder, "SuccessOrder"},
        {StageRecordType::FailOrder, "FailOrder"},
        {StageRecordType::SuccessSellFood, "SuccessSellFood"},
        {StageRecordType::FailFood, "FailFood"},
        {StageRecordType::FailGuestSatisfaction, "FailGuestSatisfaction"},
        {StageRecordType::SuccessDrinkOrder, "SuccessDrinkOrder"},
        {StageRecordType::SuccessSideOrder, "SuccessSideOrder"},
        {StageRecordType::SuccessTopping, "SuccessTopping"},
    };
};

// Counters by kind in the order they were first booked (the order they are saved in).
using StageRecordDict = std::vector<std::pair<StageRecordType, int32_t>>;

}  // namespace Tollbrook
