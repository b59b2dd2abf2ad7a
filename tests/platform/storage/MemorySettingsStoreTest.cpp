#include "platform/storage/MemorySettingsStore.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(MemorySettingsStore, CountsEveryCommit) {
    MemorySettingsStore store;
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Commit());
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.commitCount(), 2);
    EXPECT_EQ(store.GetInt("a"), 1);
}

}  // namespace
}  // namespace platform
