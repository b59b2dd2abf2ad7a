#include "progression/tables/DrinkTable.h"

#include <algorithm>

namespace Tollbrook {

const DrinkData* DrinkTable::GetData(const std::vector<int>* materials, int material) {
    std::vector<int> query;
    if (materials) query = *materials;
    if (material >= 0) query.push_back(material);
    if (query.empty()) return nullptr;
    std::sort(query.begin(), query.end());
    // The row's list is compared as stored, so a cell written out of ascending order never matches.
    for (const auto& data : s_datas) {
        const std::optional<std::vector<int>>& fruits = data->Materials();
        if (fruits && *fruits == query) return data.get();
    }
    return nullptr;
}

}  // namespace Tollbrook
