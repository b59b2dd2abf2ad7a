#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/JSONObject.h"

namespace Tollbrook {

// Sees the rows of every table loaded from its resource before they are inserted, each with the line of
// the text it came from, so content can be checked as a whole. It may raise TableError to refuse the
// table; nothing is then inserted.
class TableObserver {
public:
    virtual ~TableObserver() = default;
    virtual void OnRows(std::string_view table, const std::vector<JSONObject>& rows,
                        const std::vector<int>& lines) = 0;
};

// Base of the list tables. A concrete table loads its text resource by name and keeps the rows that
// InsertData is handed in its own static list; loading twice appends twice.
class DataTable {
public:
    virtual ~DataTable() = default;

    // Loads the text resource `tableName` and hands every row, in file order, to InsertData. A missing or
    // unreadable resource, and bad table text, raise TableError naming the table and insert nothing.
    void LoadLocalFile(std::string_view tableName, bool useEncrypt);
    // Loads a table delivered after installation: the cache folder's file named after the table holds the
    // table document itself (the wrapped JSON), Base64 text of its Simple ciphertext with `useEncrypt`; a
    // copy that does not decrypt gives an empty document and inserts nothing. The copy is used only when the
    // stored patch manifest lists it as a table with the file's MD5; otherwise, and when there is no copy,
    // the shipped resource is loaded as LoadLocalFile does (a missing one is a TableError).
    void LoadFile(std::string_view tableName, bool useEncrypt);
    // Converts the given table text and hands its rows to InsertData; no text inserts nothing.
    void LoadText(const std::optional<std::string_view>& text);

    virtual void InsertData(const std::vector<JSONObject>& datas) = 0;

    // The text of a table resource, read straight from the resources (the asset cache is not involved).
    // `useEncrypt` has no effect: shipped tables are plain text, and encrypted copies delivered into the
    // cache folder are read by LoadFile.
    static std::optional<std::string> ReadTableText(std::string_view tableName, bool useEncrypt);
    // The rows of a table text wrapped under `key`; nothing when there is no text. Raises TableError.
    static std::optional<std::vector<JSONObject>> RowsOf(std::string_view key,
                                                         const std::optional<std::string_view>& text);
    // The same rows by way of the text's JSON form (JSONObject::TsvToJson read back). RowsOf reads the cells
    // straight into rows and goes this way only for the cells whose value the JSON reading decides.
    static std::optional<std::vector<JSONObject>> RowsThroughJson(
        std::string_view key, const std::optional<std::string_view>& text);

    // The shipped text of a table, or TableError naming it when the resource is missing or unreadable.
    static std::string RequireTableText(std::string_view tableName, bool useEncrypt);
    // The line of `text` each row of RowsOf came from (1-based, counting the dropped empty lines).
    static std::vector<int> RowLines(std::string_view text);
    // Rows of a shipped table, shown to the observer when there is one. Raises TableError.
    static std::vector<JSONObject> LoadRows(std::string_view tableName, bool useEncrypt);

    // The observer of LoadLocalFile and DataTableSingle::LoadLocalFile, or null; Observe installs one.
    static TableObserver* observer() { return s_observer; }
    // Installs `observer` for its own lifetime and puts back the one before.
    class Observe {
    public:
        explicit Observe(TableObserver& observer) : m_previous(s_observer) { s_observer = &observer; }
        ~Observe() { s_observer = m_previous; }
        Observe(const Observe&) = delete;
        Observe& operator=(const Observe&) = delete;

    private:
        TableObserver* m_previous;
    };

    // The delivered document of the table, checked and decrypted as LoadFile reads it; nullopt when there is
    // no usable copy in the cache folder.
    static std::optional<std::string> ReadCachedTable(std::string_view tableName, bool useEncrypt);

protected:
    DataTable() = default;

private:
    static inline TableObserver* s_observer = nullptr;
};

}  // namespace Tollbrook
