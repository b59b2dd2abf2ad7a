#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/DataTable.h"
#include "foundation/JSONObject.h"

namespace Tollbrook {

// The content rules the game's code relies on, checked once while the content tables load so that broken
// content stops the game with the cell to fix instead of playing on with zeros. Installed as the table
// observer: each table is checked on its own as it arrives (cell kinds, ranges, unique ids, lists of one
// row that go together, the guest models) and notes the ids it names in other tables; Finish then looks
// those up and checks the rows the game names by id. Every fault is a TableError naming the table, the
// line and the column; the first one found is raised. The work is linear in the content: columns are
// placed once per table, ids indexed once, and every reference is one lookup; no rows are kept.
class ContentCheck final : public TableObserver {
public:
    // The content tables in the game's load order; each must have arrived before Finish.
    static constexpr std::string_view kTables[] = {
        "Config",         "TownQuests",   "Materials",        "Drinks",
        "Decorations",    "Cups",         "SideDishs",        "Baskets",
        "RewardPools",    "Crops",        "Stages",           "Bowls",
        "EnchantEntitys", "Towns",        "Fields",           "Guests",
        "Vips",           "VipGacha",     "EnchantStandards", "Upgrades",
        "Recipes",        "Achievements", "SideDishMachines", "TownBuffs",
        "Shops",          "Attendances",  "Tutorials",        "Coupons"};

    void OnRows(std::string_view table, const std::vector<JSONObject>& rows,
                const std::vector<int>& lines) override;
    // Needs every content table to have been seen; a table that never arrived is a TableError.
    void Finish() const;

    // The ids of one table seen so far, with the line of each; empty for a table not seen.
    const std::unordered_map<int64_t, int>& IdsOf(std::string_view table) const;

private:
    // An id one cell names, kept until every table is in.
    struct Noted {
        int64_t id;
        int line;
        uint32_t reference;  // which rule it falls under
    };

    void NoteReferences(std::string_view table, const std::vector<JSONObject>& rows,
                        const std::vector<int>& lines, const std::vector<std::string>& layout);
    const std::unordered_map<int64_t, int>* Find(std::string_view table) const;

    // The ids of each table seen, to their lines.
    std::vector<std::pair<std::string, std::unordered_map<int64_t, int>>> m_tables;
    std::vector<Noted> m_references;
};

}  // namespace Tollbrook
