/*
 * Runs one set of rules for typed settings against a memory store and a SQLite store, picked by
 * the test parameter. SetUp opens a store, the tests work through store(), and Reopen() commits
 * and, for SQLite, builds a new store on the same file. Many tests make their checks twice, once
 * on live values and once after Reopen(), so that for SQLite the second round has come through the
 * file.
 */
#include "platform/storage/SettingsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/MemorySettingsStore.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

enum class Backend { Memory, Sqlite };

// The same rules hold for both stores; for SQLite every check is repeated after a reopen.
class SettingsStoreTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override { Open(); }

    void Open() {
        // Destroys the old store first. The assignment below would otherwise build the new store
        // while the old one still existed on the same file.
        m_store.reset();
        if (GetParam() == Backend::Memory) {
            m_store = std::make_unique<MemorySettingsStore>();
        } else {
            m_store = std::make_unique<SqliteSettingsStore>(m_folder / "settings.db");
        }
    }

    // Commits, then for SQLite drops the store and reads everything back from the file.
    void Reopen() {
        // A failed ASSERT leaves only this helper, so the calling test carries on with the store
        // it already had.
        ASSERT_TRUE(store().Commit());
        if (GetParam() == Backend::Sqlite) Open();
    }

    // A reference from here ends with the next Open(), which is why the tests call store() afresh
    // each time and don't keep the result.
    SettingsStore& store() { return *m_store; }

private:
    // Declared before m_store, so it is destroyed after it: the store is gone before its folder
    // object is.
    TempFolder m_folder{"kw-storage"};
    std::unique_ptr<SettingsStore> m_store;
};

// A sequence of writes to the key "k" and what each getter must then return: the stored value for
// the type written last, the caller's default for the other two.
struct TypeCase {
    const char* name;
    std::function<void(SettingsStore&)> writes;
    int expectedInt;
    float expectedFloat;
    std::string expectedString;
};

TEST_P(SettingsStoreTest, KeyHoldsTheTypeOfItsLastWrite) {
    // The three defaults differ from every value the cases write, so a returned default can't be
    // mistaken for a stored value.
    constexpr int kIntDefault = -7;
    constexpr float kFloatDefault = 2.5f;
    const std::string kStringDefault = "default";
    const std::vector<TypeCase> cases = {
        {"int", [](SettingsStore& s) { s.SetInt("k", 42); }, 42, kFloatDefault, kStringDefault},
        {"zero int", [](SettingsStore& s) { s.SetInt("k", 0); }, 0, kFloatDefault, kStringDefault},
        {"float", [](SettingsStore& s) { s.SetFloat("k", 1.25f); }, kIntDefault, 1.25f, kStringDefault},
        {"numeric string", [](SettingsStore& s) { s.SetString("k", "7"); }, kIntDefault, kFloatDefault, "7"},
        {"empty string", [](SettingsStore& s) { s.SetString("k", ""); }, kIntDefault, kFloatDefault, ""},
        {"int then string",
         [](SettingsStore& s) {
             s.SetInt("k", 3);
             s.SetString("k", "three");
         },
         kIntDefault, kFloatDefault, "three"},
        {"string then int",
         [](SettingsStore& s) {
             s.SetString("k", "three");
             s.SetInt("k", 3);
         },
         3, kFloatDefault, kStringDefault},
        {"int then float",
         [](SettingsStore& s) {
             s.SetInt("k", 3);
             s.SetFloat("k", 0.5f);
         },
         kIntDefault, 0.5f, kStringDefault},
        {"float then int",
         [](SettingsStore& s) {
             s.SetFloat("k", 0.5f);
             s.SetInt("k", 9);
         },
         9, kFloatDefault, kStringDefault},
        {"string then float",
         [](SettingsStore& s) {
             s.SetString("k", "x");
             s.SetFloat("k", -4.0f);
         },
         kIntDefault, -4.0f, kStringDefault},
        {"never written", [](SettingsStore&) {}, kIntDefault, kFloatDefault, kStringDefault},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one key and one store. Without this, "never written" would read the -4.0
        // left by the case before it.
        store().DeleteAll();
        c.writes(store());
        // The first pass reads uncommitted values; the Reopen() that ends it sets up the second.
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "in memory" : "after reopen");
            EXPECT_EQ(store().GetInt("k", kIntDefault), c.expectedInt);
            EXPECT_EQ(store().GetFloat("k", kFloatDefault), c.expectedFloat);
            EXPECT_EQ(store().GetString("k", kStringDefault), c.expectedString);
            Reopen();
        }
    }
}

TEST_P(SettingsStoreTest, DefaultsAreZeroAndEmpty) {
    store().SetString("text", "abc");
    store().SetInt("number", 5);
    // A getter of another type doesn't convert: the int 5 reads as neither 5.0 nor "5".
    EXPECT_EQ(store().GetInt("text"), 0);
    EXPECT_EQ(store().GetFloat("number"), 0.0f);
    EXPECT_EQ(store().GetString("number"), "");
}

TEST_P(SettingsStoreTest, HasKeyAndDeleteKeyFollowWritesAndDeletes) {
    EXPECT_FALSE(store().HasKey("a"));
    store().SetInt("a", 1);
    store().SetString("b", "two");
    EXPECT_TRUE(store().HasKey("a"));
    store().DeleteKey("a");
    // Deleting an absent key is allowed and must not create it.
    store().DeleteKey("never-there");
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopen");
        EXPECT_FALSE(store().HasKey("a"));
        EXPECT_EQ(store().GetInt("a", 5), 5);
        EXPECT_TRUE(store().HasKey("b"));
        EXPECT_FALSE(store().HasKey("never-there"));
        Reopen();
    }
}

TEST_P(SettingsStoreTest, DeletingACommittedKeyRemovesItAfterReopen) {
    store().SetInt("a", 1);
    // Puts the key into the file, so the next commit has to remove a stored row and not just drop
    // a pending write.
    Reopen();
    store().DeleteKey("a");
    Reopen();
    EXPECT_FALSE(store().HasKey("a"));
}

TEST_P(SettingsStoreTest, DeleteThenWriteInOneFrameKeepsTheNewValue) {
    store().SetInt("a", 1);
    Reopen();
    // The delete and the new write of "a" share one commit, so the later one has to win, here with
    // a change from int to string. "fleeting" comes and goes between two commits and must leave
    // nothing behind.
    store().DeleteKey("a");
    store().SetString("a", "back");
    store().SetInt("fleeting", 3);
    store().DeleteKey("fleeting");
    Reopen();
    EXPECT_EQ(store().GetString("a"), "back");
    EXPECT_FALSE(store().HasKey("fleeting"));
}

TEST_P(SettingsStoreTest, DeleteAllRemovesEveryKeyButKeepsLaterWrites) {
    store().SetInt("a", 1);
    store().SetFloat("b", 2);
    Reopen();
    store().DeleteAll();
    EXPECT_FALSE(store().HasKey("a"));
    // Written after DeleteAll() but in the same commit, so the clearing has to be applied before
    // this write.
    store().SetString("c", "after");
    Reopen();
    EXPECT_FALSE(store().HasKey("a"));
    EXPECT_FALSE(store().HasKey("b"));
    EXPECT_EQ(store().GetString("c"), "after");
}

TEST_P(SettingsStoreTest, PendingChangesCountsEachChangedKeyOnceUntilCommit) {
    EXPECT_EQ(store().pendingChanges(), 0u);
    store().SetInt("a", 1);
    store().SetInt("a", 2);
    store().SetString("a", "3");
    store().SetFloat("b", 1);
    EXPECT_EQ(store().pendingChanges(), 2u);
    EXPECT_TRUE(store().Commit());
    EXPECT_EQ(store().pendingChanges(), 0u);

    // Removing a key that isn't there changes nothing, so it isn't counted.
    store().DeleteKey("missing");
    EXPECT_EQ(store().pendingChanges(), 0u);
    store().DeleteKey("a");
    EXPECT_EQ(store().pendingChanges(), 1u);
    // The pending delete of "a", the removal of "b" and the write of "c" don't add up to 3: after
    // DeleteAll() and one new key the count is 2.
    store().DeleteAll();
    store().SetInt("c", 1);
    EXPECT_EQ(store().pendingChanges(), 2u);
    EXPECT_TRUE(store().Commit());
    EXPECT_EQ(store().pendingChanges(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreTest, ::testing::Values(Backend::Memory, Backend::Sqlite),
                         [](const ::testing::TestParamInfo<Backend>& paramInfo) {
                             // The returned text becomes the end of each test's name, so it must
                             // be unique and free of spaces.
                             return paramInfo.param == Backend::Memory ? "Memory" : "Sqlite";
                         });

}  // namespace
}  // namespace platform
