/*
 * Follows a TempFolder through its life: creation under the temporary directory with a prefix,
 * writing files, and removal on destruction. Write has to create parent folders, keep bytes
 * exactly and refuse paths that leave the folder. Some tests point TMPDIR at an outer TempFolder
 * through TmpdirOverride. They declare the outer folder first, so that reverse destruction removes
 * the inner folder, restores TMPDIR and only then deletes the outer folder.
 */
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

static_assert(!std::is_copy_constructible_v<TempFolder> && !std::is_copy_assignable_v<TempFolder>,
              "two owners would remove the same folder twice");

// Binary mode keeps line endings and NUL bytes as stored, so results compare byte for byte. A file
// that cannot be opened reads as an empty string, which is why a test for an empty file also
// checks that it exists.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets TMPDIR for one scope and puts back what was there.
class TmpdirOverride {
public:
    explicit TmpdirOverride(const fs::path& folder) {
        // The text is copied before setenv runs, because setenv may invalidate the pointer getenv
        // returned. An unset variable leaves m_old without a value.
        if (const char* old = std::getenv("TMPDIR")) m_old = old;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TmpdirOverride() {
        // A variable that was unset is removed again, since being set to an empty string is a
        // different state.
        if (m_old)
            setenv("TMPDIR", m_old->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    // A copy would restore the variable a second time, possibly after another override had begun.
    TmpdirOverride(const TmpdirOverride&) = delete;
    TmpdirOverride& operator=(const TmpdirOverride&) = delete;

private:
    std::optional<std::string> m_old;
};

TEST(TempFolder, IsAFreshEmptyFolderUnderTheTemporaryDirectoryNamedByItsPrefix) {
    const TempFolder folder("kw-probe");
    ASSERT_TRUE(fs::is_directory(folder.path()));
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_EQ(folder.path().parent_path(), fs::temp_directory_path());
    const std::string name = folder.path().filename().string();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(name.rfind("kw-probe-", 0), 0u) << name;
    // The X's stand for a generated suffix of six characters: 9 for "kw-probe-" plus 6 makes 15.
    EXPECT_EQ(name.size(), std::string("kw-probe-XXXXXX").size()) << name;
}

TEST(TempFolder, FoldersWithTheSamePrefixAreDistinct) {
    const TempFolder a("kw-probe");
    const TempFolder b("kw-probe");
    EXPECT_NE(a.path(), b.path());
    a.Write("same.txt", "a");
    EXPECT_FALSE(fs::exists(b.path() / "same.txt"));
}

TEST(TempFolder, FollowsTmpdir) {
    const TempFolder outer("kw-outer");
    const TmpdirOverride tmpdir(outer.path());
    const TempFolder inner("kw-inner");
    EXPECT_EQ(inner.path().parent_path(), outer.path());
    EXPECT_TRUE(fs::is_directory(inner.path()));
}

TEST(TempFolder, GoesWithEverythingInItWhenDestroyed) {
    // Kept outside the block so that the path can still be checked once the folder object is gone.
    fs::path made;
    {
        const TempFolder folder("kw-probe");
        made = folder.path();
        folder.Write("top.txt", "top");
        folder.Write("Guest/bear/deep/skeleton.json", "{}");
        // Empty nested folders, made without Write, have to go as well.
        fs::create_directories(made / "empty" / "folder");
        ASSERT_TRUE(fs::exists(made / "Guest/bear/deep/skeleton.json"));
    }
    EXPECT_FALSE(fs::exists(made));
}

TEST(TempFolder, AFolderTheTestRemovedItselfGoesQuietly) {
    fs::path made;
    {
        const TempFolder folder("kw-probe");
        made = folder.path();
        // The destructor now finds nothing to remove and must not fail over it.
        fs::remove_all(made);
    }
    EXPECT_FALSE(fs::exists(made));
}

TEST(TempFolder, WriteMakesTheParentFoldersAndKeepsTheBytes) {
    const TempFolder folder("kw-probe");
    // The explicit length carries the text past the embedded NUL, where a plain C string would
    // end. The 22 bytes are the 21 characters written here plus the literal's own terminator.
    const std::string text("tab\there\r\nnul\0inside\n", 22);
    folder.Write("Atlas/Lobby/num.json", text);
    EXPECT_TRUE(fs::is_directory(folder.path() / "Atlas" / "Lobby"));
    EXPECT_EQ(ReadBytes(folder.path() / "Atlas/Lobby/num.json"), text);
}

TEST(TempFolder, WriteReplacesAnEarlierLongerText) {
    const TempFolder folder("kw-probe");
    folder.Write("Stages.txt", "a much longer first text");
    // Write must truncate: overwriting in place would leave "shorth longer first text".
    folder.Write("Stages.txt", "short");
    EXPECT_EQ(ReadBytes(folder.path() / "Stages.txt"), "short");
    folder.Write("Stages.txt", "");
    EXPECT_TRUE(fs::exists(folder.path() / "Stages.txt"));
    EXPECT_EQ(fs::file_size(folder.path() / "Stages.txt"), 0u);
}

TEST(TempFolder, WriteRefusesPathsThatLeaveTheFolder) {
    // Nesting gives the tested folder a private parent, so an escaped file would show up there and
    // be deleted with it.
    const TempFolder outer("kw-outer");
    const TmpdirOverride tmpdir(outer.path());
    const TempFolder folder("kw-probe");
    // The first two name the folder itself. The next two climb out, one of them only after first
    // entering a subfolder. The last is absolute, and joining an absolute path with / would drop
    // the folder altogether.
    const std::vector<std::string> outside = {"", ".", "../escaped.txt", "a/../../escaped.txt",
                                              (outer.path() / "escaped.txt").string()};
    for (const std::string& relative : outside) {
        SCOPED_TRACE(relative);
        EXPECT_THROW(folder.Write(relative, "x"), TempFolderError);
    }
    // Nothing landed beside the folder, and a path that only wanders inside it is fine.
    EXPECT_FALSE(fs::exists(outer.path() / "escaped.txt"));
    // Resolved step by step, this path comes down to b/c.txt.
    folder.Write("a/../b/./c.txt", "inside");
    EXPECT_EQ(ReadBytes(folder.path() / "b" / "c.txt"), "inside");
}

TEST(TempFolder, WriteOverAFolderIsAnErrorNamingTheFile) {
    const TempFolder folder("kw-probe");
    folder.Write("Sound/clips.json", "{}");
    try {
        folder.Write("Sound", "not a folder any more");
        FAIL() << "no error";
    } catch (const TempFolderError& error) {
        // The message has to carry the full path, not just the relative name passed in.
        EXPECT_NE(std::string(error.what()).find((folder.path() / "Sound").string()), std::string::npos)
            << error.what();
    }
    // A file where a parent folder should be.
    EXPECT_THROW(folder.Write("Sound/clips.json/inner.txt", "x"), TempFolderError);
}

TEST(TempFolder, APrefixMustBeAPlainName) {
    for (const char* prefix : {"", "kw/probe", "/tmp/kw"}) {
        SCOPED_TRACE(prefix);
        EXPECT_THROW(TempFolder{prefix}, TempFolderError);
    }
}

TEST(TempFolder, AMissingTemporaryDirectoryIsAnError) {
    const TempFolder outer("kw-outer");
    // The outer folder is new and empty, so "missing" cannot exist in it.
    const TmpdirOverride tmpdir(outer.path() / "missing");
    EXPECT_THROW(TempFolder{"kw-probe"}, TempFolderError);
}

}  // namespace
}  // namespace platform
