/*
 * Loads game tables and passes their rows to the concrete table's InsertData. Shipped text goes
 * through RequireTableText and RowsOf, which turns tab-separated text into rows directly or by way
 * of JSON. LoadFile first tries a delivered copy, which ReadCachedTable accepts after checking its
 * name, its presence and its manifest entry, and which is already JSON. Rows are complete before
 * InsertData runs, so an error raised earlier inserts nothing. The observer is shared by all
 * tables and is called from LoadRows.
 */
#include "foundation/DataTable.h"

#include <filesystem>

#include "foundation/Aes.h"
#include "foundation/CacheFolder.h"
#include "foundation/TableError.h"
#include "foundation/Util.h"
#include "foundation/VersionInfo.h"
#include "platform/base/Formatter.h"
#include "platform/base/Log.h"
#include "platform/base/TextUtil.h"
#include "platform/core/Application.h"
#include "platform/resources/Resources.h"

namespace Tollbrook {

namespace {
// The key under which LoadText wraps and finds its rows.
constexpr std::string_view kLoadTextKey = "Pondlings";
}  // namespace

std::optional<std::string> DataTable::ReadTableText(std::string_view tableName, bool useEncrypt) {
    if (useEncrypt) {
        // Encrypted table files are not shipped: the flag is accepted and the plain resource is read.
    }
    return platform::Application::current().resources().LoadText(tableName);
}

std::optional<std::vector<JSONObject>> DataTable::RowsOf(std::string_view key,
                                                         const std::optional<std::string_view>& text) {
    if (!text) return std::nullopt;
    // An empty result from the direct reading means the cells need the JSON route, not that the
    // table is empty.
    if (std::optional<std::vector<JSONObject>> rows = JSONObject::TsvToRows(*text, key)) return rows;
    return RowsThroughJson(key, text);
}

std::optional<std::vector<JSONObject>> DataTable::RowsThroughJson(
    std::string_view key, const std::optional<std::string_view>& text) {
    // Without text the document stays empty, and the check below lets the missing list pass
    // without an error.
    std::string document;
    if (text) {
        const std::optional<std::string> rows = JSONObject::TsvToJson(text, key);
        // The punctuation adds 7 characters, so 8 covers it without a second allocation. Key
        // Pondlings with rows [] gives {"Pondlings" : []}.
        document.reserve(rows->size() + key.size() + 8);
        document += "{\"";
        document += key;
        document += "\" : ";
        document += *rows;
        document += '}';
    }
    const JSONObject table(document);
    std::optional<std::vector<JSONObject>> list = table.GetJSONList(key);
    // Converted text that does not read back (a column name with a quote, say) would otherwise leave
    // the table silently empty.
    if (text && !list) throw TableError("Table text does not form JSON rows.", key, 0);
    return list;
}

std::string DataTable::RequireTableText(std::string_view tableName, bool useEncrypt) {
    std::optional<std::string> text = ReadTableText(tableName, useEncrypt);
    // An absent table would leave the game running on empty content.
    if (!text) throw TableError("Table is missing or unreadable.", tableName, 0);
    return std::move(*text);
}

std::vector<int> DataTable::RowLines(std::string_view text) {
    // The same lines as the conversion: split at line feeds, empty entries dropped, the header first.
    std::vector<int> lines;
    int number = 1;
    bool header = true;
    size_t start = 0;
    // Equality is allowed so that a text ending in a line feed gives one last empty piece, which
    // is dropped; start then passes the size and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) {
            if (!header) lines.push_back(number);
            header = false;
        }
        ++number;
        start = end + 1;
    }
    return lines;
}

std::vector<JSONObject> DataTable::LoadRows(std::string_view tableName, bool useEncrypt) {
    const std::string text = RequireTableText(tableName, useEncrypt);
    // Text is present here, so RowsOf either returns rows or throws; the empty fallback merely
    // unwraps the optional.
    std::vector<JSONObject> rows =
        RowsOf(tableName, std::string_view(text)).value_or(std::vector<JSONObject>());
    // Runs before the rows are returned, so a TableError from the observer stops the caller ahead
    // of InsertData.
    if (s_observer) s_observer->OnRows(tableName, rows, RowLines(text));
    return rows;
}

void DataTable::LoadLocalFile(std::string_view tableName, bool useEncrypt) {
    InsertData(LoadRows(tableName, useEncrypt));
}

void DataTable::LoadText(const std::optional<std::string_view>& text) {
    // The key just has to be the same for wrapping and finding, so no table name is needed. The
    // observer is not told of these rows.
    std::optional<std::vector<JSONObject>> rows = RowsOf(kLoadTextKey, text);
    if (rows) InsertData(*rows);
}

namespace {

// A delivered copy is trusted only as far as the manifest vouches for it.
bool MatchesManifest(std::string_view tableName, const std::string& path) {
    VersionInfo manifest;
    try {
        manifest.Load();
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("DataTable: patch manifest not readable: ") + error.what());
        return false;
    }
    const PatchInfo* entry = manifest.Find(tableName);
    // A file listed under the same name but as another asset type is refused as well.
    if (!entry || entry->patchType != AssetType::Table) return false;
    try {
        // Both sides are lower-cased because hexadecimal digests may differ in letter case alone.
        return platform::TextUtil::ToLowerInvariant(Util::MD5File(path)) ==
               platform::TextUtil::ToLowerInvariant(entry->version);
    } catch (const UtilError&) {
        return false;
    }
}

}  // namespace

std::optional<std::string> DataTable::ReadCachedTable(std::string_view tableName, bool useEncrypt) {
    // Must come before the name is joined to the folder path, since a name with separators or ".."
    // could lead outside it.
    if (!CacheFolder::IsSafeName(tableName)) return std::nullopt;
    const std::string path = CacheFolder::path() + std::string(tableName);
    std::error_code error;
    // The error_code form does not throw; a failed check reads as no copy, and LoadFile turns to
    // the shipped table.
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    if (!MatchesManifest(tableName, path)) {
        platform::Log::Warning(platform::Formatter::Format(
            "DataTable: cached \"{0}\" does not match the patch manifest; the shipped table is used",
            tableName));
        return std::nullopt;
    }
    std::optional<std::string> text = CacheFolder::ReadAll(path);
    if (!text) return std::nullopt;
    if (!useEncrypt) return text;
    const std::optional<std::string> cipher = platform::TextUtil::Base64Decode(*text);
    std::string plain;
    // An empty string, unlike nullopt, still counts as a document: LoadFile then inserts nothing
    // and does not fall back to the shipped table.
    if (!cipher || !Aes::Decrypt(*cipher, Aes::Type::Simple, plain)) return std::string();
    return Util::GetUTF8Encoding(plain).value_or("");
}

void DataTable::LoadFile(std::string_view tableName, bool useEncrypt) {
    std::optional<std::vector<JSONObject>> rows;
    if (std::optional<std::string> document = ReadCachedTable(tableName, useEncrypt)) {
        // The delivered document is already wrapped JSON under the table's name, so it skips the
        // conversion that shipped text needs. Neither branch calls the observer.
        rows = JSONObject(*document).GetJSONList(tableName);
    } else {
        const std::string text = RequireTableText(tableName, useEncrypt);
        rows = RowsOf(tableName, std::string_view(text));
    }
    if (rows) InsertData(*rows);
}

}  // namespace Tollbrook
