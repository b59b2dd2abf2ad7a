#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// The kinds of open-ended lifetime counters; saved by member name.
enum class GlobalRecordType { GainFarmMaterial = 0, GainGold = 1, None = 2 };

template <>
struct EnumNames<GlobalRecordType> {
    static constexpr std::pair<GlobalRecordType, std::string_view> members[] = {
        {GlobalRecordType::GainFarmMaterial, "GainFarmMaterial"},
        {GlobalRecordType::GainGold, "GainGold"},
        {GlobalRecordType::None, "None"},
    };
};

}  // namespace Tollbrook
