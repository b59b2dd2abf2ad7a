#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/TownQuestData.h"

namespace Tollbrook {

// "TownQuests", loaded before "Towns", whose rows resolve their quests while they are read. Every row of
// the file is appended, repeated ids included; lookups find the first.
class TownQuestTable : public DataTable {
public:
    static constexpr std::string_view tableName = "TownQuests";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const TownQuestData>>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const TownQuestData* GetData(int id);
    // The same row as a shared handle, for rows and records that keep it.
    [[nodiscard]] static std::shared_ptr<const TownQuestData> GetShared(int id);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const TownQuestData>> s_datas;
};

}  // namespace Tollbrook
