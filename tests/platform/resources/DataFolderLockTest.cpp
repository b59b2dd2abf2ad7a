/*
 * Checks that a folder's lock has one holder at a time, that it is free again once the holder is
 * destroyed, and that a folder unable to hold the lock file gives a different error from one in
 * use.
 */
#include "platform/resources/DataFolderLock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/resources/DataFolderError.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

TEST(DataFolderLock, SecondHolderOfAFolderIsRefusedUntilTheFirstLetsGo) {
    TempFolder data{"kw-resources"};
    // The optional lets the test destroy this lock at a chosen moment, with reset() below.
    std::optional<DataFolderLock> first(std::in_place, data.path());
    try {
        DataFolderLock second(data.path());
        FAIL() << "expected DataFolderInUseError";
    } catch (const DataFolderInUseError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "the data folder " + data.path().string() + " is in use by another game");
    }
    TempFolder other{"kw-resources"};
    EXPECT_NO_THROW(DataFolderLock{other.path()}) << "another folder is free";

    first.reset();
    EXPECT_NO_THROW(DataFolderLock{data.path()});
}

TEST(DataFolderLock, FolderThatCannotHoldTheLockFileThrowsNamingIt) {
    TempFolder data{"kw-resources"};
    data.Write("plain-file", "x");
    try {
        // A plain file stands where the folder should be, so no file named lock can be made below
        // it.
        DataFolderLock lock(data / "plain-file");
        FAIL() << "expected DataFolderError";
    } catch (const DataFolderInUseError&) {
        // Handlers are tried in order, so an in-use error ends here and cannot pass as the general
        // folder error.
        FAIL() << "not a folder in use";
    } catch (const DataFolderError& error) {
        EXPECT_NE(std::string(error.what()).find((data / "plain-file" / "lock").string()), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace platform
