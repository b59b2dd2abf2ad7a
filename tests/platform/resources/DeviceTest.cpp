/*
 * Checks what a Device reports: a unique id kept in a file, the language read from locale names,
 * the screen and platform values, and the data folder chosen from the environment. The id tests
 * build several Device objects on one folder, because a later object has to read the id an earlier
 * one stored. Environment variables belong to the whole process, so the default-folder tests
 * restore HOME and XDG_DATA_HOME through HomeEnvironment, and the language tests set the locale
 * variables they rely on before asking.
 */
#include "platform/resources/Device.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/resources/DataFolderError.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty string, so a missing id file fails the search
    // in the test and does not throw.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts HOME and XDG_DATA_HOME back as they were.
class HomeEnvironment {
public:
    // The values are taken at construction, so a test must declare this object before it changes
    // either variable.
    HomeEnvironment() : m_home(Read("HOME")), m_xdg(Read("XDG_DATA_HOME")) {}
    // As a destructor this also runs when an exception leaves the test body early.
    ~HomeEnvironment() {
        Put("HOME", m_home);
        Put("XDG_DATA_HOME", m_xdg);
    }
    // Keeps unset and empty apart: no value removes the variable, while an empty string sets it to
    // nothing. The 1 passed to setenv overwrites an existing value.
    static void Put(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    static std::optional<std::string> Read(const char* name) {
        const char* value = std::getenv(name);
        // The text is copied because a later setenv may invalidate the pointer from getenv. An
        // unset variable gives null, from which a std::string must not be built.
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    std::optional<std::string> m_home;
    std::optional<std::string> m_xdg;
};

TEST(Device, UniqueIdIsMadeOnceAndReadBack) {
    TempFolder data{"kw-resources"};
    // This Device is destroyed at the end of the statement, so the second one below can only know
    // the id from the folder.
    const std::string first = Device(data.path()).uniqueId();
    EXPECT_EQ(first.size(), 32u);
    // Finding no character outside the set means that the id is made of lower-case hex digits
    // alone.
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    EXPECT_NE(ReadFile(data / "device-id").find(first), std::string::npos);
    EXPECT_EQ(Device(data.path()).uniqueId(), first);

    TempFolder other{"kw-resources"};
    // A different folder gets a different id, so the id cannot be a fixed property of the host.
    EXPECT_NE(Device(other.path()).uniqueId(), first);
}

TEST(Device, DamagedIdFileIsReplacedWithoutLoggingTheId) {
    // Each text breaks the format in its own way: empty, too short, 32 characters that are not hex
    // digits, and hex digits but 40 of them.
    const std::vector<std::string> contents = {"", "short", std::string(32, 'z'), std::string(40, 'a')};
    for (const std::string& content : contents) {
        SCOPED_TRACE(content);
        TempFolder data{"kw-resources"};
        data.Write("device-id", content);
        Log::ClearLines();
        const std::string id = Device(data.path()).uniqueId();
        EXPECT_NE(id, content);
        EXPECT_EQ(id.size(), 32u);
        EXPECT_TRUE(Log::Contains("device id file", LogLevel::Warning));
        // The warning may mention the file, but no log line may contain the new id.
        EXPECT_FALSE(Log::Contains(id));
        // The replacement must have been written to the file, or this second Device would make yet
        // another id.
        EXPECT_EQ(Device(data.path()).uniqueId(), id);
    }
}

struct LocaleCase {
    const char* locale;
    const char* language;
};

TEST(Device, LanguageFromLocaleMapsLanguageAndScript) {
    // The part after a dot or an @ does not affect the result, and neither does letter case. For
    // zh the region or script decides: CN, SG and Hans are simplified, TW, HK and Hant
    // traditional, and zh alone stays plain Chinese. Unknown, empty, C and POSIX locales fall back
    // to English.
    const std::vector<LocaleCase> cases = {
        {"ko_KR.UTF-8", "Korean"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh-Hans", "ChineseSimplified"},
        {"zh_TW.Big5", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh-Hant-TW", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"ru_RU", "Russian"},
        {"th_TH", "Thai"},
        {"es_ES@euro", "Spanish"},
        {"it_IT", "Italian"},
        {"de_DE.UTF-8", "German"},
        {"KO_kr", "Korean"},
        {"en_US.UTF-8", "English"},
        {"C", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"xx_YY", "English"},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language);
    }
}

struct EnvironmentCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;
};

TEST(Device, LanguageFromEnvironmentPrefersLcAllThenLcMessagesThenLang) {
    // Each row empties one more variable, starting with the strongest. An empty value counts as
    // not given, so the next variable decides, and English remains when all three are empty.
    const std::vector<EnvironmentCase> cases = {
        {"ko_KR.UTF-8", "ru_RU", "de_DE", "Korean"},
        {"", "ru_RU", "de_DE", "Russian"},
        {"", "", "de_DE", "German"},
        {"", "", "", "English"},
    };
    for (const EnvironmentCase& c : cases) {
        SCOPED_TRACE(c.language);
        setenv("LC_ALL", c.lcAll, 1);
        setenv("LC_MESSAGES", c.lcMessages, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(Device::LanguageFromEnvironment(), c.language);
    }
}

TEST(Device, HoldsHostFactsWithDefaultsAndSetters) {
    TempFolder data{"kw-resources"};
    // LC_ALL outranks the other two variables, so the result does not depend on what they hold.
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    Device device(data.path());
    EXPECT_EQ(device.systemLanguage(), "ChineseTraditional");
    device.systemLanguage("Korean");
    EXPECT_EQ(device.systemLanguage(), "Korean");

    EXPECT_EQ(device.screenWidth(), 1136);
    EXPECT_EQ(device.screenHeight(), 640);
    // By default the safe area covers the whole screen, so its centre is half of 1136 x 640.
    EXPECT_EQ(device.safeArea().center, Vector2(568, 320));
    EXPECT_EQ(device.safeArea().size, Vector2(1136, 640));
    device.SetScreenSize(2436, 1125);
    // A new screen size also resets the safe area to the full screen.
    EXPECT_EQ(device.safeArea().size, Vector2(2436, 1125));
    // The safe area can then be narrowed on its own: a width of 2172 centred on 1218 leaves 132
    // free at the left and right of a 2436 wide screen.
    device.safeArea(Rect{{1218, 562.5f}, {2172, 1125}});
    EXPECT_EQ(device.safeArea().size, Vector2(2172, 1125));

    EXPECT_EQ(device.dataFolder(), data.path());
    EXPECT_EQ(device.cacheFolder(), data / "cache");
    // The cache folder has to exist by now, not merely have a path, although the test never
    // creates it.
    EXPECT_TRUE(std::filesystem::is_directory(device.cacheFolder()));

    EXPECT_EQ(device.platformName(), "Desktop");
    EXPECT_FALSE(device.isIPhone());
    // isIPhone follows the platform name, so setting the name is enough to switch it.
    device.platformName("IPhonePlayer");
    EXPECT_TRUE(device.isIPhone());

    device.OpenURL("mailto:help@example.com");
    device.OpenURL("https://example.com/share");
    EXPECT_EQ(device.openedUrls(),
              (std::vector<std::string>{"mailto:help@example.com", "https://example.com/share"}));
    device.clipboard("0123abcd");
    EXPECT_EQ(device.clipboard(), "0123abcd");
    EXPECT_TRUE(device.internetReachable());
    device.internetReachable(false);
    EXPECT_FALSE(device.internetReachable());
}

TEST(Device, DefaultDataFolderFollowsXdgDataHomeThenHome) {
    // Has to come before the first setenv, because it remembers the values found when it is built.
    const HomeEnvironment restore;
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    setenv("HOME", "/home/cook", 1);
    EXPECT_EQ(Device::DefaultDataFolder(), std::filesystem::path("/srv/data/kettlewood"));
    // A relative path in XDG_DATA_HOME is passed over as if the variable were unset, and the
    // folder under HOME is used.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(Device::DefaultDataFolder(), std::filesystem::path("/home/cook/.local/share/kettlewood"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Device::DefaultDataFolder(), std::filesystem::path("/home/cook/.local/share/kettlewood"));
}

struct NoHomeCase {
    std::optional<std::string> home;
    std::optional<std::string> xdg;
};

TEST(Device, DefaultDataFolderWithoutAnAbsoluteHomeThrowsNamingBoth) {
    const HomeEnvironment restore;
    // No row has an absolute path in either variable. They cover unset, empty and relative values,
    // since each of these must be refused.
    const std::vector<NoHomeCase> cases = {
        {std::nullopt, std::nullopt},   {"", ""},        {"relative/home", std::nullopt},
        {std::nullopt, "relative/xdg"}, {"home", "xdg"},
    };
    for (const NoHomeCase& c : cases) {
        SCOPED_TRACE(c.home.value_or("(unset)") + " / " + c.xdg.value_or("(unset)"));
        HomeEnvironment::Put("HOME", c.home);
        HomeEnvironment::Put("XDG_DATA_HOME", c.xdg);
        try {
            Device::DefaultDataFolder();
            // Unlike FAIL, this does not return from the test, so the remaining cases still run.
            ADD_FAILURE() << "expected DataFolderError";
        } catch (const DataFolderError& error) {
            EXPECT_NE(std::string(error.what()).find("HOME"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("XDG_DATA_HOME"), std::string::npos) << error.what();
        }
    }
}

TEST(Device, UnwritableDataFolderThrowsNamingThePath) {
    TempFolder data{"kw-resources"};
    data.Write("plain-file", "x");
    // Nothing can be created below a plain file, even by a user with full rights, so this fails
    // whatever account runs the test.
    const std::filesystem::path inside = data / "plain-file" / "sub";
    // Preparing the folder directly and constructing a Device must both fail with an error that
    // names the path.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt == 0 ? "PrepareDataFolder" : "Device");
        try {
            if (attempt == 0) {
                Device::PrepareDataFolder(inside);
            } else {
                Device device(inside);
            }
            ADD_FAILURE() << "expected DataFolderError";
        } catch (const DataFolderError& error) {
            EXPECT_NE(std::string(error.what()).find(inside.string()), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace platform
