#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/Parse.h"
#include "platform/base/TextUtil.h"

namespace Tollbrook {

// Every game enum gets a name table, so it reads and writes by member name:
//
//   enum class CommonStatus { Play, Cache };
//   template <> struct EnumNames<CommonStatus> {
//       static constexpr std::pair<CommonStatus, std::string_view> members[] = {
//           {CommonStatus::Play, "Play"}, {CommonStatus::Cache, "Cache"}};
//   };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::members;
};

// The member's name; a value without a member prints as its number, as the original runtime does.
template <NamedEnum E>
std::string EnumToString(E value) {
    for (const auto& [member, name] : EnumNames<E>::members)
        if (member == value) return std::string(name);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [member, name] : EnumNames<E>::members)
        if (member == value) return name;
    return {};
}

// Parses a member name without regard to case, blanks trimmed. Numeric text ("3") gives the member with
// that value when one is defined; anything else is no member.
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view text) {
    const std::string_view trimmed = platform::TextUtil::Trim(text);
    for (const auto& [member, name] : EnumNames<E>::members)
        if (platform::TextUtil::EqualsIgnoreCase(trimmed, name)) return member;
    int64_t number = 0;
    if (platform::TryParseInt64(trimmed, number)) {
        for (const auto& [member, name] : EnumNames<E>::members)
            if (static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(member)) == number) return member;
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr size_t EnumCount() {
    return std::size(EnumNames<E>::members);
}

}  // namespace Tollbrook
