/*
 * Exercises the static text table: choosing a language, reading that language's column into a
 * dictionary and answering lookups by key. The fixture clears the process-wide state, writes the
 * table and starts an application, and the first lookup then loads on demand. That load takes the
 * language from the settings or, on a first run, from the device, and prefers a readable copy in
 * the cache folder over the built-in table. Stored language, system language and cache copy
 * therefore have to be in place before the first lookup.
 */
#include "services/LangPack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ResourcesManager.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/render/Material.h"
#include "platform/resources/Device.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"

using namespace Tollbrook;
using platform::TestApplication;
using platform::TestOptions;

namespace {

// A doubled backslash puts a literal backslash and letter into the cell, while a plain \n ends the
// row. One row ends in \r\n, so both kinds of line end occur in the same table.
constexpr std::string_view kLangs =
    "Key\tKOR\tENG\tCHI_T\n"
    "CompleteCopy\tko-first\ten-first\tzh-first\n"
    "CompleteCopy\tko-second\ten-second\tzh-second\n"
    "TwoLines\tko\\nline\tup\\ndown\tzh\n"
    "Short\tko-short\ten-short\n"
    "\tko-nokey\ten-nokey\tzh-nokey\n"
    "EmptyEnglish\tko-value\t\tzh-value\r\n"
    "Tab\\t\tko\ta\\tb\tzh\n";

// A fresh process state and an application over a content folder holding `langs` as "Langs".
struct LangFixture {
    explicit LangFixture(std::string_view langs = kLangs) {
        LangPack::Reset();
        // Empty text writes no file at all, which is how a test gets a missing table.
        if (!langs.empty()) content.Write("Langs.txt", langs);
        app = std::make_unique<TestApplication>(TestOptions{content.path()});
    }
    // Runs before the members are destroyed, so the state is cleared while the application still
    // exists.
    ~LangFixture() { LangPack::Reset(); }

    // Writes the setting behind LangPack's back, so it takes effect only if called before the
    // language is first read.
    void Store(LangType language) { app->settings().SetInt("LangType", static_cast<int>(language)); }
    // The cached copy has no .txt ending, unlike the file in the content folder.
    std::filesystem::path CacheCopy() const { return app->app().device().cacheFolder() / "Assets" / "Langs"; }
    // Puts `text` where a downloaded copy of the table lands, outside the content folder.
    void WriteCacheCopy(std::string_view text) const {
        const std::filesystem::path file = CacheCopy();
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps line ends and invalid bytes exactly as given. The stream closes when
        // the function returns, so the copy is complete before a lookup reads it.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    platform::TempFolder content{"kettlewood-services"};
    std::unique_ptr<TestApplication> app;
};

}  // namespace

TEST(LangPack, FirstRowOfAKeyWinsInTheCurrentLanguageOnly) {
    constexpr std::string_view kInOrder =
        "Key\tKOR\tENG\tCHI_T\n"
        "CompleteCopy\tko-first\ten-first\tzh-first\n"
        "CompleteCopy\tko-second\ten-second\tzh-second\n";
    // Columns in any order, language names without regard to case.
    constexpr std::string_view kShuffled =
        "chi_t\teng\tKey\tkor\n"
        "zh-first\ten-first\tCompleteCopy\tko-first\n"
        "zh-second\ten-second\tCompleteCopy\tko-second\n";
    struct Case {
        LangType language;
        std::string_view table;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {LangType::ENG, kInOrder, "en-first"},   {LangType::KOR, kInOrder, "ko-first"},
        {LangType::CHI_T, kInOrder, "zh-first"}, {LangType::ENG, kShuffled, "en-first"},
        {LangType::KOR, kShuffled, "ko-first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table.substr(0, c.table.find('\n'))) + " / " + EnumToString(c.language));
        LangFixture f(c.table);
        f.Store(c.language);
        EXPECT_EQ(LangPack::Get("CompleteCopy"), c.expected);
        // One entry for two rows and several language columns: the later duplicate is dropped and
        // the other languages are not kept.
        EXPECT_EQ(LangPack::dictionary().size(), 1u);
    }
}

TEST(LangPack, LooksUpKeysWithTheTableRules) {
    LangFixture f;
    f.Store(LangType::ENG);
    struct Case {
        std::string key;
        std::string expected;
    };
    // The Short row has three cells under a four-column header. Its English cell is filled, yet
    // the whole row is dropped, so the lookup answers the key and not "en-short".
    const std::vector<Case> cases = {
        {"NoSuchKey", "NoSuchKey"},  // a missing key gives the key
        {"Short", "Short"},          // a row shorter than the header is ignored
        {"ko-nokey", "ko-nokey"},    // a row without a key is skipped
        {"TwoLines", "up\ndown"},    // backslash-n becomes a line break
        {"EmptyEnglish", ""},        // an empty cell is the empty text, not the key
        {"Tab\\t", "a\\tb"},         // nothing else is unescaped
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(LangPack::Get(c.key), c.expected);
    }
    EXPECT_TRUE(LangPack::ContainsKey("EmptyEnglish"));
    EXPECT_FALSE(LangPack::ContainsKey("Short"));
}

TEST(LangPack, ABadByteInATextReadsAsTheReplacementCharacter) {
    // In UTF-8 a lone E9 opens a three-byte sequence, but a space follows, so that one byte is
    // replaced and the space survives. C3 A9 is a valid pair and stays as it is.
    LangFixture f("Key\tENG\nBroken\tcaf\xE9 open\nFine\tcaf\xC3\xA9\n");
    f.Store(LangType::ENG);
    EXPECT_EQ(LangPack::Get("Broken"), "caf\xEF\xBF\xBD open");
    EXPECT_EQ(LangPack::View("Fine"), "caf\xC3\xA9");
    EXPECT_EQ(LangPack::View("Missing key"), "Missing key");
    // Texts set from elsewhere are read the same way.
    LangPack::dictionary(LangPack::Dictionary{{"Set", "\xFFok"}});
    EXPECT_EQ(LangPack::View("Set"), "\xEF\xBF\xBDok");
}

TEST(LangPack, TableWithoutTheCurrentLanguageGivesListedKeysNoText) {
    LangFixture f("Key\tKOR\nHello\tko-hello\n");
    f.Store(LangType::RU);
    // The key is listed, so it answers with an empty text even though its language has no column;
    // a key that is not listed still answers itself.
    EXPECT_EQ(LangPack::Get("Hello"), "");
    EXPECT_EQ(LangPack::Get("Other"), "Other");
}

TEST(LangPack, HeaderCellNamingNoLanguageStopsTheLoad) {
    struct Case {
        std::string_view header;
        std::string reason;  // empty: any message
    };
    const std::vector<Case> cases = {
        {"Key\t\tENG", "Input is undefined"},
        {"Key\tENG\tJapanese", ""},
        {"Key\tENG\tOutOfIndex", ""},
        {"key\tENG", ""},  // "Key" is exact case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        LangFixture f(std::string(c.header) + "\nHello\ta\tb\n");
        f.Store(LangType::ENG);
        try {
            // Called directly so that the TableError reaches the test. At start-up a bad header in
            // the cache copy leads to the built-in table instead.
            LangPack::LoadLocalTable("Langs");
            ADD_FAILURE() << "no error";
        } catch (const TableError& error) {
            if (!c.reason.empty()) {
                EXPECT_EQ(error.reason(), c.reason);
            }
            // The message has to name the table, so a reader of the error can tell which file is
            // at fault.
            EXPECT_NE(std::string(error.what()).find("Langs"), std::string::npos) << error.what();
        }
        // The header is checked before rows count, so the row below a bad header leaves no entry.
        EXPECT_FALSE(LangPack::ContainsKey("Hello"));
    }
}

TEST(LangPack, MissingTableIsLoggedAndEveryLookupGivesItsKey) {
    LangFixture f("");
    f.Store(LangType::ENG);
    // A missing file ends up in the log and not as an exception, so lookups go on and answer with
    // their keys.
    EXPECT_EQ(LangPack::Get("CompleteCopy"), "CompleteCopy");
    EXPECT_TRUE(platform::Log::Contains("File not found or not readable", platform::LogLevel::Error));
}

TEST(LangPack, FirstRunChoosesTheLanguageFromTheSystemLanguage) {
    struct Case {
        std::string system;
        LangType expected;
        std::string text;
    };
    // System languages without a mapping, here Japanese, Thai and German, fall back to ENG. Plain
    // "Chinese" is taken as simplified.
    const std::vector<Case> cases = {
        {"ChineseTraditional", LangType::CHI_T, "zh-first"},
        {"Korean", LangType::KOR, "ko-first"},
        {"Japanese", LangType::ENG, "en-first"},
        {"English", LangType::ENG, "en-first"},
        // Languages without a column list the key with no text.
        {"Chinese", LangType::CHI_S, ""},
        {"ChineseSimplified", LangType::CHI_S, ""},
        {"Portuguese", LangType::PTBR, ""},
        {"Russian", LangType::RU, ""},
        {"Thai", LangType::ENG, "en-first"},
        {"German", LangType::ENG, "en-first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        LangFixture f("Key\tKOR\tENG\tCHI_T\nCompleteCopy\tko-first\ten-first\tzh-first\n");
        f.app->app().device().systemLanguage(c.system);
        // A stored language would win over the system language, so the case proves nothing unless
        // the setting is absent.
        ASSERT_FALSE(f.app->settings().HasKey("LangType"));
        EXPECT_EQ(LangPack::Get("CompleteCopy"), c.text);
        // The choice is written back on the first lookup, so later runs no longer depend on the
        // system language. The -1 default matches no expected value, so an unwritten setting fails
        // the check.
        EXPECT_EQ(f.app->settings().GetInt("LangType", -1), static_cast<int>(c.expected));
        EXPECT_EQ(LangPack::langType(), c.expected);
    }
}

TEST(LangPack, StoredLanguageIsKeptWhateverTheSystemLanguage) {
    LangFixture f;
    f.app->app().device().systemLanguage("ChineseTraditional");
    f.Store(LangType::KOR);
    EXPECT_EQ(LangPack::Get("CompleteCopy"), "ko-first");
    // Settings hold the enum's number, 0 for KOR here and 3 for CHI_T in the next test.
    // Renumbering LangType would change the meaning of values already saved.
    EXPECT_EQ(f.app->settings().GetInt("LangType", -1), 0);
}

TEST(LangPack, ChangeLangTypeStoresTheLanguageAndRebuildsTheTexts) {
    LangFixture f;
    f.Store(LangType::KOR);
    EXPECT_EQ(LangPack::Get("CompleteCopy"), "ko-first");
    LangPack::ChangeLangType(LangType::CHI_T);
    EXPECT_EQ(f.app->settings().GetInt("LangType", -1), 3);
    EXPECT_EQ(LangPack::langCode(), LangCode::ch_t);
    EXPECT_EQ(LangPack::Get("CompleteCopy"), "zh-first");
    // The rebuild applies the same row rules: Short has no cell in the CHI_T column and is left
    // out again.
    EXPECT_FALSE(LangPack::ContainsKey("Short"));
}

TEST(LangPack, CacheFolderCopyIsUsedAtStartUpWhenItReadsWell) {
    LangFixture f;
    f.Store(LangType::ENG);
    f.WriteCacheCopy("Key\tENG\nCompleteCopy\tfrom-cache\nCacheOnly\tcached\n");
    EXPECT_EQ(LangPack::Get("CompleteCopy"), "from-cache");
    EXPECT_EQ(LangPack::Get("CacheOnly"), "cached");
    // A language change reads the built-in table only.
    LangPack::ChangeLangType(LangType::ENG);
    // The call names the language already in use and still reloads, which drops the entry found
    // just in the cache copy.
    EXPECT_EQ(LangPack::Get("CompleteCopy"), "en-first");
    EXPECT_EQ(LangPack::Get("CacheOnly"), "CacheOnly");
}

TEST(LangPack, CacheFolderCopyThatCannotBeReadLeavesTheBuiltInTable) {
    struct Case {
        std::string name;
        std::string text;
    };
    // A cache copy is taken or refused as a whole. FF and FE cannot occur in UTF-8 and refuse the
    // copy here, whereas a bad byte in the built-in table merely has its text repaired.
    const std::vector<Case> cases = {
        {"bad header", "Key\tENG\tKlingon\nCompleteCopy\tfrom-cache\tx\n"},
        {"empty header cell", "Key\t\nCompleteCopy\tfrom-cache\n"},
        {"not UTF-8", "Key\tENG\nCompleteCopy\tfrom-\xff\xfe-cache\n"},
        {"empty file", ""},
        {"only line ends", "\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LangFixture f;
        f.Store(LangType::ENG);
        f.WriteCacheCopy(c.text);
        EXPECT_EQ(LangPack::Get("CompleteCopy"), "en-first");
        // This key is in none of the copies, so it shows that the built-in table was loaded in
        // full and not just for the shared key.
        EXPECT_EQ(LangPack::Get("TwoLines"), "up\ndown");
    }
}

TEST(LangPack, CacheFolderEntryThatIsNoFileLeavesTheBuiltInTable) {
    LangFixture f;
    f.Store(LangType::ENG);
    // Puts a folder where the cached file would be, so the path exists but cannot be read as a
    // table.
    std::filesystem::create_directories(f.CacheCopy());
    EXPECT_EQ(LangPack::Get("CompleteCopy"), "en-first");
}

TEST(LangPack, ToggleSwitchesBetweenKoreanAndEnglishAndUnloadsTheOtherTextAtlases) {
    LangFixture f;
    f.content.Write("Atlas/Lobby_Text_KOR.json", R"({"sprites": {}})");
    f.content.Write("Atlas/Ingame_Text_ENG.json", R"({"sprites": {}})");
    f.Store(LangType::KOR);
    EXPECT_EQ(LangPack::Get("CompleteCopy"), "ko-first");
    ResourcesManager::LoadAtlasTexture("Lobby_Text_KOR");
    ResourcesManager::LoadAtlasTexture("Ingame_Text_ENG");
    // Stops the test here if the material is missing, since the lines below dereference it.
    ASSERT_TRUE(ResourcesManager::atlasMaterial("Lobby_Text_KOR"));
    ASSERT_EQ(ResourcesManager::atlasMaterial("Lobby_Text_KOR")->mainTexture(), "Atlas/Lobby_Text_KOR");

    // Without an argument the call toggles, here from KOR to ENG, and reloads the texts as well.
    LangPack::ChangeLangType();
    EXPECT_EQ(LangPack::langType(), LangType::ENG);
    EXPECT_EQ(LangPack::Get("CompleteCopy"), "en-first");
    // The material stays registered and loses just its texture. The atlas of the language now in
    // use keeps its own, so what is unloaded depends on the language in the atlas name.
    EXPECT_EQ(ResourcesManager::atlasMaterial("Lobby_Text_KOR")->mainTexture(), "");
    EXPECT_EQ(ResourcesManager::atlasMaterial("Ingame_Text_ENG")->mainTexture(), "Atlas/Ingame_Text_ENG");

    // Toggling back does the same in the other direction, so this time the English atlas loses its
    // texture.
    LangPack::ChangeLangType();
    EXPECT_EQ(LangPack::langType(), LangType::KOR);
    EXPECT_EQ(ResourcesManager::atlasMaterial("Ingame_Text_ENG")->mainTexture(), "");
}
