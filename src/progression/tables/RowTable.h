#pragma once

#include <memory>
#include <vector>

#include "foundation/DataTable.h"
#include "platform/base/ProcessState.h"

namespace Tollbrook {

// What a further load does with the rows already held.
enum class RowLoad {
    Append,   // every row of the file is added after them, repeated ids included
    Replace,  // the file's rows take their place
};

// A list table: its rows as shared handles in file order, in one list per table. `Table` derives from it
// and names its resource in `tableName`; it may set `useEncrypt` to false and add lookups of its own.
// Lookups by id find the first row with it. The first insert registers Clear with the process state, so
// a fresh game in the same process starts without the rows.
template <class Table, class Row, RowLoad Load = RowLoad::Append>
class RowTable : public DataTable {
public:
    using RowPtr = std::shared_ptr<const Row>;

    static constexpr bool useEncrypt = true;

    void loadDatas() { LoadLocalFile(Table::tableName, Table::useEncrypt); }

    void InsertData(const std::vector<JSONObject>& datas) override {
        // Every row is built before any is kept, so a bad cell leaves the table as it was.
        std::vector<RowPtr> rows;
        rows.reserve(datas.size());
        for (const JSONObject& data : datas) rows.push_back(std::make_shared<const Row>(data));
        if (!s_registered) {
            platform::ProcessState::Register(&Clear);
            s_registered = true;
        }
        if constexpr (Load == RowLoad::Replace) {
            s_datas = std::move(rows);
        } else {
            s_datas.insert(s_datas.end(), std::make_move_iterator(rows.begin()),
                           std::make_move_iterator(rows.end()));
        }
    }

    static const std::vector<RowPtr>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const Row* GetData(int id) {
        const RowPtr* row = Find(id);
        return row ? row->get() : nullptr;
    }
    // The same row as a shared handle, for rows and records that keep it.
    [[nodiscard]] static RowPtr GetShared(int id) {
        const RowPtr* row = Find(id);
        return row ? *row : nullptr;
    }

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

protected:
    RowTable() = default;

    static inline std::vector<RowPtr> s_datas;

private:
    static const RowPtr* Find(int id) {
        for (const RowPtr& row : s_datas)
            if (row->id() == id) return &row;
        return nullptr;
    }

    static inline bool s_registered = false;
};

}  // namespace Tollbrook
