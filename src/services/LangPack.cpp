/*
 * Builds the key-to-text map of the current language and answers lookups from it. A build sets the
 * language, takes the table text from the cache folder or the built-in resources, and keeps the
 * one column whose header names that language. BeginBuild and FinishBuild enclose both sources.
 * When no language is stored yet, FinishBuild chooses one from the system language and builds a
 * second time. All state is static and lasts until Reset.
 */
#include "services/LangPack.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/PrefsManager.h"
#include "foundation/ResourcesManager.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/base/TextUtil.h"
#include "platform/core/Application.h"
#include "platform/resources/Device.h"
#include "platform/resources/Resources.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/UIRoot.h"

namespace Tollbrook {

namespace {

constexpr std::string_view kLangTypeKey = "LangType";
constexpr std::string_view kKeyColumn = "Key";
constexpr std::string_view kCacheSubfolder = "Assets";

platform::SettingsStore& Settings() {
    return platform::Application::current().settings();
}

// Lines end at LF, CR LF or CR, as a text reader splits them; no empty line follows a final line end.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // CR LF is taken as one line end; otherwise "a", CR LF, "b" would yield an empty line
        // between the two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Gives at least one cell, even for an empty line, so ReadTable may call front() on the result.
// Two tabs in a row give an empty cell. The cells are views into the caller's text and must not
// outlive it.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// Only the two characters backslash and n are unescaped.
std::string Unescape(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(cell[i]);
        }
    }
    return out;
}

// A bad byte decodes as U+FFFD and advances one byte; a real U+FFFD takes three.
bool IsWellFormedUtf8(std::string_view text) {
    size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size()) {
        const size_t before = pos;
        platform::TextUtil::NextCodePoint(text, pos, cp);
        if (cp == platform::TextUtil::kReplacement && pos - before == 1) return false;
    }
    return true;
}

// The text as it is shown: a bad byte becomes U+FFFD, once when the text is stored.
std::string WellFormed(std::string text) {
    if (IsWellFormedUtf8(text)) return text;
    return Util::GetUTF16Encoding(text).value_or(std::string());
}

}  // namespace

LangPack::Dictionary LangPack::mDictionary;
bool LangPack::isLoadTable = false;
std::string LangPack::mLanguage;
LangPack::FontMap LangPack::mFonts;

std::string LangPack::Get(std::string_view key) {
    return std::string(View(key));
}

// The result points into the map or, on a miss, at the caller's own key, so a key built as a
// temporary must outlive the use of the view.
std::string_view LangPack::View(std::string_view key) {
    if (!isLoadTable) LoadTable(false);
    const auto it = mDictionary.find(key);
    if (it == mDictionary.end()) return key;
    return it->second;
}

void LangPack::ChangeLangType(LangType langType) {
    // Stored first, because LoadTable takes the language to build from langType, which reads the
    // preference back.
    PrefsManager::SetLangType(static_cast<int>(langType));
    LoadTable(true);
    Broadcast();
}

void LangPack::ChangeLangType() {
    PrefsManager::ToggleLang();
    LoadTable(false);
    Broadcast();
    // Runs after the broadcast, so UI objects have been told of the new language before the other
    // atlases go. With KOR current, the nine other languages times two patterns make 18 unloads.
    for (std::string_view atlas : atlasName) {
        for (const auto& [language, font] : _fontNames) {
            if (language == mLanguage) continue;
            ResourcesManager::UnloadAtlasTexture(platform::Formatter::Format(atlas, language));
        }
    }
}

LangType LangPack::langType() {
    return static_cast<LangType>(PrefsManager::GetLang());
}

// The number passes through unchanged, so LangType and LangCode must number their languages alike.
LangCode LangPack::langCode() {
    return static_cast<LangCode>(static_cast<int>(langType()));
}

const LangPack::Dictionary& LangPack::dictionary() {
    if (!isLoadTable) LoadTable(false);
    return mDictionary;
}

void LangPack::dictionary(std::optional<Dictionary> value) {
    if (!value) return;
    // This path skips BeginBuild, so it registers Reset itself. Marking the map as loaded below
    // keeps the next lookup from building over the given texts; language and fonts stay as they
    // were.
    platform::ProcessState::Register(&Reset);
    mDictionary = std::move(*value);
    for (auto& entry : mDictionary) entry.second = WellFormed(std::move(entry.second));
    isLoadTable = true;
}

bool LangPack::ContainsKey(std::string_view key) {
    // Unlike View, this does not build the map; before the first build it answers false.
    return mDictionary.contains(key);
}

std::optional<std::string> LangPack::GetFont() {
    return FindFont(mLanguage);
}

const LangPack::FontMap& LangPack::fonts() {
    return mFonts;
}

std::optional<std::string> LangPack::FindFont(std::string_view name) {
    for (const auto& [language, font] : mFonts)
        if (language == name) return font;
    return std::nullopt;
}

void LangPack::LoadTable(bool isLocal) {
    platform::ProcessState::Register(&Reset);
    // Must precede the read: ReadTable compares the header cells with mLanguage to find the text
    // column.
    mLanguage = EnumToString(langType());
    if (isLocal)
        LoadLocalTable(kTableName);
    else
        LoadTable(kTableName);
}

// A missing table leaves the map empty but still counts as built, so lookups answer with their
// keys and do not try the file again. A TableError from the built-in text is not caught here and
// reaches the caller.
void LangPack::LoadLocalTable(std::string_view fileName) {
    BeginBuild();
    const std::optional<std::string> text = platform::Application::current().resources().LoadText(fileName);
    if (text)
        ReadTable(*text, fileName, mDictionary);
    else
        platform::Log::Error("File not found or not readable");
    FinishBuild();
}

void LangPack::LoadTable(std::string_view fileName) {
    // The copy is read completely before BeginBuild clears the present map, and an unusable one
    // leads to the built-in table instead.
    std::optional<Dictionary> cached = ReadCacheTable(fileName);
    if (!cached) {
        LoadLocalTable(fileName);
        return;
    }
    BeginBuild();
    mDictionary = std::move(*cached);
    FinishBuild();
}

void LangPack::Reset() {
    mDictionary.clear();
    isLoadTable = false;
    mLanguage.clear();
    mFonts.clear();
}

LangType LangPack::LangTypeFromSystemLanguage(std::string_view systemLanguage) {
    if (systemLanguage == "Korean") return LangType::KOR;
    if (systemLanguage == "Chinese" || systemLanguage == "ChineseSimplified") return LangType::CHI_S;
    if (systemLanguage == "ChineseTraditional") return LangType::CHI_T;
    if (systemLanguage == "Portuguese") return LangType::PTBR;
    if (systemLanguage == "Russian") return LangType::RU;
    return LangType::ENG;
}

void LangPack::ReadTable(std::string_view text, std::string_view where, Dictionary& into) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would be part of the first header cell, which would then not equal
    // "Key".
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty()) return;

    // The header decides which cell is the key and which is the current language's text.
    const std::vector<std::string_view> header = SplitCells(lines.front());
    std::optional<size_t> keyColumn;
    std::optional<size_t> textColumn;
    for (size_t column = 0; column < header.size(); ++column) {
        if (header[column] == kKeyColumn) {
            if (!keyColumn) keyColumn = column;
            continue;
        }
        LangType language = LangType::OutOfIndex;
        try {
            language = Util::Parse<LangType>(header[column]);
        } catch (const UtilError& error) {
            throw TableError(error.what(), where, 1);
        }
        if (language == LangType::OutOfIndex)
            throw TableError("Header cell '" + std::string(header[column]) + "' names no language", where, 1);
        // The first matching column wins. With the header cells Key, KOR, ENG and the language
        // ENG, keyColumn is 0 and textColumn is 2.
        if (!textColumn && EnumName(language) == mLanguage) textColumn = column;
    }

    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = SplitCells(lines[i]);
        // Skips rows with an empty first cell and rows shorter than the header. The length check
        // also keeps both column indexes in range below; surplus cells are ignored.
        if (cells.front().empty() || cells.size() < header.size()) continue;
        std::string key = keyColumn ? std::string(cells[*keyColumn]) : std::string();
        // The first row with a key wins; later duplicates are dropped.
        if (into.contains(key)) continue;
        // Without a column for the language a listed key holds no text.
        into.emplace(std::move(key), textColumn ? WellFormed(Unescape(cells[*textColumn])) : std::string());
    }
}

void LangPack::BeginBuild() {
    platform::ProcessState::Register(&Reset);
    // Fonts are looked up only while no table is loaded, so a language change keeps the font map.
    if (!isLoadTable) LoadFonts();
    mDictionary.clear();
}

void LangPack::FinishBuild() {
    // Set before a language is chosen below, so the nested build does not look up the fonts again.
    isLoadTable = true;
    platform::Log::Info("-------------QB LoadLocalTable---------------");
    if (Settings().HasKey(kLangTypeKey)) {
        mLanguage = EnumToString(langType());
        return;
    }
    const std::string& system = platform::Application::current().device().systemLanguage();
    platform::Log::Info("system language: " + system);
    // Starts a whole second build, which comes back through FinishBuild. It ends at the branch
    // above, and so relies on the preference being stored by then.
    ChangeLangType(LangTypeFromSystemLanguage(system));
}

void LangPack::LoadFonts() {
    mFonts.clear();
    platform::Resources& resources = platform::Application::current().resources();
    for (const auto& [language, font] : _fontNames)
        if (resources.Exists(font)) mFonts.emplace_back(std::string(language), std::string(font));
}

std::optional<LangPack::Dictionary> LangPack::ReadCacheTable(std::string_view fileName) {
    const std::filesystem::path file =
        platform::Application::current().device().cacheFolder() / kCacheSubfolder / std::string(fileName);
    std::error_code ec;
    // With the error code, a missing folder or file simply counts as no copy instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;

    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in || in.bad()) {
        platform::Log::Warning("language table " + file.string() +
                               " could not be read; the built-in one is used");
        return std::nullopt;
    }
    // A file without a header line or with broken UTF-8 is a damaged copy, not an empty language.
    if (SplitLines(text).empty() || !IsWellFormedUtf8(text)) {
        platform::Log::Warning("language table " + file.string() +
                               " is not a table text; the built-in one is used");
        return std::nullopt;
    }
    // Filled apart from mDictionary, so a table that fails halfway is dropped whole.
    Dictionary read;
    try {
        ReadTable(text, file.string(), read);
    } catch (const TableError& error) {
        platform::Log::Warning(std::string(error.what()) + "; the built-in language table is used");
        return std::nullopt;
    }
    return read;
}

void LangPack::Broadcast() {
    // The name must match the one components register through Method, or they miss the change.
    platform::UIRoot::Broadcast("OnChangeLang");
}

}  // namespace Tollbrook
