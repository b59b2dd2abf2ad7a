#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/TableError.h"
#include "platform/base/TextHash.h"
#include "services/LangType.h"

namespace Tollbrook {

// The texts of the current language, looked up by key in the table "Langs". Only one language is held;
// a language change re-reads the built-in table and tells every UI object through "OnChangeLang".
// A font is its resource name; it is in the font map when the built-in resources hold it.
class LangPack {
public:
    using LangType = Tollbrook::LangType;
    using LangCode = Tollbrook::LangCode;
    using Dictionary = platform::TextMap<std::string>;
    using FontMap = std::vector<std::pair<std::string, std::string>>;

    LangPack() = delete;

    // The key's text, or the key itself when the table has no such key; builds the map first when it
    // was never built.
    static std::string Get(std::string_view key);
    // As Get without a copy: the stored text (or the key) as it stands until the table is rebuilt, for
    // texts formatted every time a screen refreshes.
    static std::string_view View(std::string_view key);
    // Stores the language, rebuilds from the built-in table and broadcasts "OnChangeLang".
    static void ChangeLangType(LangType langType);
    // The dormant toggle between KOR and ENG, which also unloads the other languages' text atlases.
    static void ChangeLangType();

    static LangType langType();
    static LangCode langCode();

    static const Dictionary& dictionary();
    static void dictionary(std::optional<Dictionary> value);
    static bool ContainsKey(std::string_view key);

    static std::optional<std::string> GetFont();
    static const FontMap& fonts();
    // The font registered under that name, if any.
    static std::optional<std::string> FindFont(std::string_view name);

    // From the built-in table when `isLocal`, else from the cache folder's copy when it is readable.
    static void LoadTable(bool isLocal);
    static void LoadLocalTable(std::string_view fileName);
    static void LoadTable(std::string_view fileName);
    // A literal name must not pick the bool overload.
    static void LoadTable(const char* fileName) { LoadTable(std::string_view(fileName)); }

    // Font resource name by language member name, in language order.
    static constexpr std::pair<std::string_view, std::string_view> _fontNames[] = {
        {"KOR", "yg-jalnan"},       {"ENG", "yg-jalnan"},      {"CHI_S", "NotoSans-Bold"},
        {"CHI_T", "NotoSans-Bold"}, {"PTBR", "NotoSans-Bold"}, {"RU", "NotoSans-Bold"},
        {"THA", "NotoSans-Bold"},   {"ESP", "NotoSans-Bold"},  {"ITA", "NotoSans-Bold"},
        {"GER", "NotoSans-Bold"}};
    static constexpr std::string_view atlasName[] = {"Lobby_Text_{0}", "Ingame_Text_{0}"};
    static constexpr std::string_view kTableName = "Langs";

    // The first-run choice from the device's system language name.
    static LangType LangTypeFromSystemLanguage(std::string_view systemLanguage);

    // Forgets the map, the fonts and the flags, as at process start (tests run several in one process).
    // Registered with ProcessState by the first build of the map.
    static void Reset();

private:
    // Reads a whole table text into `into` for the current language; throws TableError.
    static void ReadTable(std::string_view text, std::string_view where, Dictionary& into);
    // The steps of every build before and after the text is read.
    static void BeginBuild();
    static void FinishBuild();
    static void LoadFonts();
    // The cache folder's copy read by the same rules, or nothing when it is missing or unusable.
    static std::optional<Dictionary> ReadCacheTable(std::string_view fileName);
    static void Broadcast();

    static Dictionary mDictionary;
    static bool isLoadTable;
    static std::string mLanguage;
    static FontMap mFonts;
};

}  // namespace Tollbrook
