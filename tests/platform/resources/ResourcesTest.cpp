/*
 * Checks how Resources turns a resource path into a file below its content root, and when it
 * answers from its cache. The fixture gives each test a new folder with the same set of files and
 * a Resources object on it. Slashes and backslashes name the same entry, and the file suffix may
 * be left out. A path that is missing, leads out of the root or holds unreadable JSON gives no
 * value, while a root that is not a folder makes the constructor throw.
 */
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/resources/ResourceError.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    // Runs after the members are built, so Resources is constructed on a folder that is still
    // empty. The files are found all the same, which means that they are looked up on request and
    // not listed at construction.
    void SetUp() override {
        Log::ClearLines();
        m_content.Write("Stages.txt", "stages table");
        m_content.Write("Guest/1/skeleton_SkeletonData.json", R"({"b": 1, "a": 2})");
        m_content.Write("Atlas/Main.bytes", "atlas bytes");
        m_content.Write("Fonts/readme", "exact name");
        // Two files share the name Both, which pins down the order of suffixes: a request without
        // one must give the .txt file.
        m_content.Write("Both.txt", "from txt");
        m_content.Write("Both.json", "from json");
        // The text starts with the three bytes of a UTF-8 byte order mark, which must not be part
        // of the loaded text.
        m_content.Write("Bom.txt", "\xEF\xBB\xBFwith mark");
    }

    TempFolder m_content{"kw-resources"};
    // Has to be declared after m_content, whose path it takes at construction.
    std::optional<Resources> m_resources{std::in_place, m_content.path()};
};

struct PathCase {
    const char* path;
    std::optional<std::string> expected;
};

TEST_F(ResourcesTest, LoadTextResolvesResourcePathsToFiles) {
    // Guest exists but is a folder, so it is a miss like an unknown name or an empty path.
    const std::vector<PathCase> cases = {
        {"Stages", "stages table"},
        {"Stages.txt", "stages table"},
        {"Guest/1/skeleton_SkeletonData", R"({"b": 1, "a": 2})"},
        {"Guest\\1\\skeleton_SkeletonData.json", R"({"b": 1, "a": 2})"},
        {"Atlas\\Main", "atlas bytes"},
        {"Fonts/readme", "exact name"},
        {"Both", "from txt"},
        {"Bom", "with mark"},
        {"Guest", std::nullopt},
        {"Missing", std::nullopt},
        {"", std::nullopt},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(m_resources->LoadText(c.path), c.expected);
        // Exists has to agree with LoadText for each path, hits and misses alike.
        EXPECT_EQ(m_resources->Exists(c.path), c.expected.has_value());
    }
}

TEST_F(ResourcesTest, MissIsNotCachedAndIsLookedUpAgain) {
    EXPECT_EQ(m_resources->LoadText("Later"), std::nullopt);
    EXPECT_EQ(m_resources->Cached("Later"), nullptr);
    // The file appears only after the first miss. Had the miss been remembered, the next load
    // would still give nothing.
    m_content.Write("Later.txt", "arrived");
    EXPECT_EQ(m_resources->LoadText("Later"), "arrived");
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreMissesWithAWarning) {
    // The target file really exists, so a miss below must come from the check on the root and not
    // from an absent file.
    TempFolder outside{"kw-resources"};
    outside.Write("secret.txt", "outside");
    const std::string relative = "../" + outside.path().filename().string() + "/secret";
    // Four ways out: slashes, backslashes, a climb that starts inside a subfolder, and an absolute
    // path. In the third, the first .. only returns from Guest to the root and the second one
    // leaves it.
    const std::vector<std::string> paths = {relative,
                                            "..\\" + outside.path().filename().string() + "\\secret",
                                            "Guest/../../" + outside.path().filename().string() + "/secret",
                                            (outside.path() / "secret").string()};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // Cleared for each path, so that a warning about an earlier path cannot satisfy the check.
        Log::ClearLines();
        EXPECT_EQ(m_resources->LoadText(path), std::nullopt);
        EXPECT_FALSE(m_resources->Exists(path));
        EXPECT_TRUE(Log::Contains("leaves the content root", LogLevel::Warning));
    }
}

TEST_F(ResourcesTest, CacheKeepsOneEntryPerPathUntilReleased) {
    ASSERT_TRUE(m_resources->LoadText("Stages"));
    ASSERT_TRUE(m_resources->LoadText("Stages"));
    ASSERT_TRUE(m_resources->LoadText("Atlas\\Main"));
    // Stages was loaded twice but counts once, which with Atlas/Main makes 2.
    EXPECT_EQ(m_resources->cachedCount(), 2u);
    ASSERT_NE(m_resources->Cached("Atlas/Main"), nullptr);
    EXPECT_EQ(*m_resources->Cached("Atlas/Main"), "atlas bytes");

    // The cache answers while it holds the text, even after the file changes.
    m_content.Write("Stages.txt", "edited");
    EXPECT_EQ(m_resources->LoadText("Stages"), "stages table");

    // Marked with backslashes and read back with slashes below, so both spellings must reach the
    // same entry.
    m_resources->MarkInUse("Atlas\\Main", true);
    m_resources->ReleaseUnused();
    EXPECT_EQ(m_resources->Cached("Stages"), nullptr);
    EXPECT_NE(m_resources->Cached("Atlas/Main"), nullptr);
    // The release dropped the old text, so this load reads the changed file.
    EXPECT_EQ(m_resources->LoadText("Stages"), "edited");

    // Taking the mark away makes the entry releasable; the next ReleaseUnused is what drops it.
    m_resources->MarkInUse("Atlas/Main", false);
    m_resources->ReleaseUnused();
    EXPECT_EQ(m_resources->Cached("Atlas/Main"), nullptr);
}

TEST_F(ResourcesTest, LoadJsonKeepsMemberOrder) {
    const std::optional<nlohmann::ordered_json> json = m_resources->LoadJson("Guest/1/skeleton_SkeletonData");
    ASSERT_TRUE(json);
    // The file lists b before a. A JSON type that sorts its keys would give a first.
    EXPECT_EQ(json->begin().key(), "b");
    EXPECT_EQ((*json)["a"], 2);
}

TEST_F(ResourcesTest, LoadJsonOfBadTextLogsThePathAndGivesNothing) {
    // The text stops where a value is due, so parsing has to fail.
    m_content.Write("Broken.json", R"({"a": )");
    EXPECT_EQ(m_resources->LoadJson("Broken"), std::nullopt);
    EXPECT_TRUE(Log::Contains("Broken", LogLevel::Error));
    EXPECT_EQ(m_resources->LoadJson("Nowhere"), std::nullopt);
    // An absent file is an ordinary miss and is not logged as an error, unlike a file with bad
    // content.
    EXPECT_FALSE(Log::Contains("Nowhere", LogLevel::Error));
}

TEST(Resources, MissingRootThrowsResourceErrorNamingIt) {
    // The first root does not exist; the second names a file, not a folder. Both must be refused
    // at construction.
    const std::vector<std::string> roots = {"/tmp/kw-no-such-content-root", "/etc/hostname"};
    for (const std::string& root : roots) {
        SCOPED_TRACE(root);
        try {
            Resources resources(root);
            ADD_FAILURE() << "expected ResourceError";
        } catch (const ResourceError& error) {
            EXPECT_NE(std::string(error.what()).find(root), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace platform
