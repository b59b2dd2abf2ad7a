#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/Util.h"

namespace Tollbrook {

// Weighted picks of the order and guest draws, whose rates are meant to sum to 1. A draw that walks
// past every rate (a draw of exactly 1, or rates summing a little under 1) takes the last index with a
// rate above 0 rather than drawing nothing; -1 only when no rate is above 0.
class OrderPick {
public:
    OrderPick() = delete;

    static int Index(std::span<const float> rates) {
        const int index = Util::RandomIndex(rates);
        if (index >= 0) return index;
        for (size_t i = rates.size(); i > 0; --i)
            if (rates[i - 1] > 0) return static_cast<int>(i - 1);
        return -1;
    }
    // The id at the picked index; -1 without a pick or past the ids.
    static int ID(std::span<const int> ids, std::span<const float> rates) {
        const int index = Index(rates);
        if (index < 0 || static_cast<size_t>(index) >= ids.size()) return -1;
        return ids[static_cast<size_t>(index)];
    }

    // A list column the row lacks reads as an empty list.
    template <class T>
    static std::span<const T> Of(const std::optional<std::vector<T>>& list) {
        if (!list) return {};
        return std::span<const T>(*list);
    }
};

}  // namespace Tollbrook
