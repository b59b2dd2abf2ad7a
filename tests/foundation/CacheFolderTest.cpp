/*
 * Checks which names may become files in the cache folder, and how files there are replaced and
 * read back.
 */
#include "foundation/CacheFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/TestApplication.h"

using namespace Tollbrook;

TEST(CacheFolder, OnlyPlainFileNamesAreSafe) {
    struct Case {
        std::string name;
        bool safe;
    };
    const std::vector<Case> cases = {
        {"Stages", true}, {"template_unit", true},
        {"a.b", true},    {"Sta\"ges", true},
        {"", false},      {".", false},
        {"..", false},    {"a..b", false},
        {"../x", false},  {"x/..", false},
        {"a/b", false},   {"a\\b", false},
        {"/abs", false},  {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CacheFolder::IsSafeName(c.name), c.safe);
    }
}

TEST(CacheFolder, IsMadeUnderTheDeviceCacheAndWritesReplaceFilesWhole) {
    platform::TestApplication t;
    const std::filesystem::path folder = CacheFolder::path();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // An empty filename means the path ends in a separator, so a name can be appended to it with
    // plain string addition.
    EXPECT_EQ(folder.filename(), "");
    EXPECT_EQ(folder.parent_path().filename(), "Assets");

    const std::filesystem::path file = folder / "Stages";
    ASSERT_TRUE(CacheFolder::WriteAtomically(file, "first, longer text"));
    // The second text is shorter and holds a NUL, so leftover bytes of the first text or a cut at
    // the NUL would show when it is read back.
    ASSERT_TRUE(CacheFolder::WriteAtomically(file, std::string("sec\0nd", 7)));
    EXPECT_EQ(CacheFolder::ReadAll(file), std::string("sec\0nd", 7));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // A temporary file left beside the target would appear here as a second name.
    EXPECT_EQ(names, std::vector<std::string>{"Stages"});

    // A missing parent folder makes the write return false; it is not created on the way.
    EXPECT_FALSE(CacheFolder::WriteAtomically(folder / "missing" / "Stages", "x"));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_EQ(CacheFolder::ReadAll(folder / "absent"), std::nullopt);
}
