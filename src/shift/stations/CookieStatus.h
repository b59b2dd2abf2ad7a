#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// State of a cookie or skewer frame.
enum class CookieStatus { Cache = 0, Play = 1, None = 2 };

template <>
struct EnumNames<CookieStatus> {
    static constexpr std::pair<CookieStatus, std::string_view> members[] = {
        {CookieStatus::Cache, "Cache"},
        {CookieStatus::Play, "Play"},
        {CookieStatus::None, "None"},
    };
};

}  // namespace Tollbrook
