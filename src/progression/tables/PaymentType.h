#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// How a town comes to be owned: from the start, by purchase once unlocked, or never.
enum class PaymentType { Default = 0, Purchase = 1, None = 2 };

template <>
struct EnumNames<PaymentType> {
    static constexpr std::pair<PaymentType, std::string_view> members[] = {
        {PaymentType::Default, "Default"}, {PaymentType::Purchase, "Purchase"}, {PaymentType::None, "None"}};
};

}  // namespace Tollbrook
