/*
 * Checks what the in-memory store reports beyond plain reads and writes: its commit counter, the
 * kind held for a key and the keys that went into the latest commit. Each test builds its own
 * store, so no state passes between them.
 */
#include "platform/storage/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(MemorySettingsStore, CountsEveryCommit) {
    MemorySettingsStore store;
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Commit());
    // Nothing is pending by now, yet the call still succeeds and is counted.
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.commitCount(), 2);
    EXPECT_EQ(store.GetInt("a"), 1);
}

TEST(MemorySettingsStore, KindFollowsTheLastWriteAndADeleteClearsIt) {
    MemorySettingsStore store;
    EXPECT_EQ(store.KindOf("k"), SettingKind::None);
    store.SetInt("k", 0);
    EXPECT_EQ(store.KindOf("k"), SettingKind::Int);
    store.SetFloat("k", 0);
    EXPECT_EQ(store.KindOf("k"), SettingKind::Float);
    store.SetString("k", "");
    EXPECT_EQ(store.KindOf("k"), SettingKind::String);
    store.DeleteKey("k");
    EXPECT_EQ(store.KindOf("k"), SettingKind::None);
}

TEST(MemorySettingsStore, KeepsTheKeysOfTheLastCommitInTheOrderTheyFirstChanged) {
    MemorySettingsStore store;
    store.SetInt("b", 1);
    store.SetString("a", "x");
    store.SetInt("b", 2);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.lastCommitKeys(), (std::vector<std::string>{"b", "a"}));

    // The commit above ended the first batch, so the order starts afresh. A delete counts as a
    // change and puts "a" first.
    store.DeleteKey("a");
    store.SetInt("b", 3);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.lastCommitKeys(), (std::vector<std::string>{"a", "b"}));

    EXPECT_TRUE(store.Commit());
    EXPECT_TRUE(store.lastCommitKeys().empty());
}

}  // namespace
}  // namespace platform
