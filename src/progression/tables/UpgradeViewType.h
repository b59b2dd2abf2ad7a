#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// How an entry of the upgrade screen shows: its own upgrade lines, per-town tabs of other entries, or not
// at all.
enum class UpgradeViewType { Direct = 0, Link = 1, None = 2 };

template <>
struct EnumNames<UpgradeViewType> {
    static constexpr std::pair<UpgradeViewType, std::string_view> members[] = {
        {UpgradeViewType::Direct, "Direct"},
        {UpgradeViewType::Link, "Link"},
        {UpgradeViewType::None, "None"}};
};

}  // namespace Tollbrook
