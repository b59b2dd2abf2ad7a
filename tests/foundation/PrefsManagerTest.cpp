/*
 * Checks the static accessors that keep the player's preferences in the settings store. Live
 * accessors such as the music switch read the store at each call, while others, such as the play
 * count and the cookie, answer from static copies once GetPrefsData has filled them and set
 * isGetData. The tests therefore write through either the accessors or the store itself and watch
 * which side a getter follows. Both the flag and the hooks are static and must be put back after
 * use.
 */
#include "foundation/PrefsManager.h"

#include <gtest/gtest.h>

#include "foundation/Config.h"
#include "platform/resources/Device.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"

using namespace Tollbrook;

namespace {

class PrefsManagerTest : public ::testing::Test {
protected:
    // With the flag down, getters such as playCount read the store. Left up by an earlier test, it
    // would make them answer from that test's copies.
    void SetUp() override { PrefsManager::isGetData = false; }
    void TearDown() override { PrefsManager::isGetData = false; }

    platform::TestApplication t;
};

}  // namespace

TEST_F(PrefsManagerTest, FreshDeviceHasSwitchesOnAndFirstLanguage) {
    EXPECT_TRUE(PrefsManager::IsOnMusic());
    EXPECT_TRUE(PrefsManager::IsOnSFX());
    EXPECT_TRUE(PrefsManager::IsOnServerPush());
    EXPECT_EQ(PrefsManager::GetLang(), 0);
    EXPECT_TRUE(PrefsManager::IsLangDefault());
    EXPECT_FALSE(PrefsManager::IsUnzipUnitAsset());
    EXPECT_FALSE(PrefsManager::IsAlreadyLogin());
    EXPECT_FALSE(PrefsManager::IsShowReviewPopup());
    EXPECT_EQ(PrefsManager::GetSelectSlotNumber(), 1);
    EXPECT_EQ(PrefsManager::playCount(), 0);
    EXPECT_EQ(PrefsManager::GameVersion(), "");
    EXPECT_FALSE(PrefsManager::isValidCookieInfo());
    // A show time that was never stored reads as noon on 1 January 1970, not midnight.
    EXPECT_EQ(PrefsManager::GetShowTimeForAD(), platform::DateTime(1970, 1, 1, 12, 0, 0));
    EXPECT_EQ(PrefsManager::GetShowTimeForCRM(), platform::DateTime(1970, 1, 1, 12, 0, 0));
}

TEST_F(PrefsManagerTest, OnlyAStoredOneReadsAsOn) {
    struct Flag {
        const char* key;
        bool (*read)();
        int absentDefault;
    };
    // IsUnzipUnitAsset is also the name of a setter, so a lambda picks the getter. The last column
    // is the value that an absent key stands for.
    const std::vector<Flag> flags = {{"MusicOn", &PrefsManager::IsOnMusic, 1},
                                     {"SFXOn", &PrefsManager::IsOnSFX, 1},
                                     {"serverPushOn", &PrefsManager::IsOnServerPush, 1},
                                     {"isUnzipUnitAsset", [] { return PrefsManager::IsUnzipUnitAsset(); }, 0},
                                     {"isShowReviewPopup", &PrefsManager::IsShowReviewPopup, 0},
                                     {"AlreadyLogin", &PrefsManager::IsAlreadyLogin, 0},
                                     {"IsLoftmereLogin", &PrefsManager::IsLoftmereLogin, 0}};
    for (const Flag& f : flags) {
        for (int stored : {1, 0, 2, -1}) {
            SCOPED_TRACE(std::string(f.key) + " = " + std::to_string(stored));
            t.settings().SetInt(f.key, stored);
            // Only exactly 1 means on; 2 and -1 read as off.
            EXPECT_EQ(f.read(), stored == 1);
        }
        // A value of the wrong type reads as the default of an absent key.
        t.settings().SetString(f.key, "1");
        // The text "1" is not taken as the number 1. MusicOn reads as on here only because its
        // default is 1, and AlreadyLogin reads as off because its default is 0.
        EXPECT_EQ(f.read(), f.absentDefault == 1) << f.key;
    }
}

TEST_F(PrefsManagerTest, SettersStoreOneOrZeroAndUpdateTheirCopy) {
    PrefsManager::SetMusicOn(false);
    // The fallback of -5 differs from both stored values, so a 0 here proves that the key was
    // written.
    EXPECT_EQ(t.settings().GetInt("MusicOn", -5), 0);
    EXPECT_EQ(PrefsManager::musicOn, 0);
    EXPECT_FALSE(PrefsManager::IsOnMusic());
    PrefsManager::SetSFXOn(true);
    EXPECT_EQ(t.settings().GetInt("SFXOn", -5), 1);
    EXPECT_EQ(PrefsManager::sfxOn, 1);
    PrefsManager::SetServerPush(false);
    EXPECT_EQ(t.settings().GetInt("serverPushOn", -5), 0);
    EXPECT_EQ(PrefsManager::serverPushOn, 0);
    PrefsManager::SetLangType(7);
    EXPECT_EQ(PrefsManager::GetLang(), 7);
    EXPECT_EQ(PrefsManager::langType, 7);
}

TEST_F(PrefsManagerTest, AccessorsRoundTripThroughTheStore) {
    PrefsManager::playCount(12);
    PrefsManager::IsUnzipUnitAsset(true);
    PrefsManager::SaveGameVersion();
    PrefsManager::ShowReviewPopup();
    PrefsManager::SetSelectSlotNumber(3);
    PrefsManager::LoginSuccess(true);
    PrefsManager::SetLoftmereAT("token");
    PrefsManager::SetLoftmereId("user-9");
    PrefsManager::SetCookieInfo("sid=4");
    const platform::DateTime shown(2024, 2, 29, 23, 5, 9);
    PrefsManager::SetShowTimeForAD(shown);
    // The two times are a day apart, so a mix-up of the AD and CRM keys would show. 2024 is a leap
    // year, which makes the second one 1 March.
    PrefsManager::SetShowTimeForCRM(shown.AddDays(1));

    EXPECT_EQ(PrefsManager::playCount(), 12);
    EXPECT_TRUE(PrefsManager::IsUnzipUnitAsset());
    // SaveGameVersion takes no argument, so this text has to change along with the version that it
    // stores.
    EXPECT_EQ(PrefsManager::GameVersion(), "1.0.3");
    EXPECT_TRUE(PrefsManager::IsShowReviewPopup());
    EXPECT_EQ(PrefsManager::GetSelectSlotNumber(), 3);
    EXPECT_TRUE(PrefsManager::IsLoftmereLogin());
    EXPECT_TRUE(PrefsManager::IsAlreadyLogin());
    EXPECT_EQ(PrefsManager::GetLoftmereAT(), "token");
    EXPECT_EQ(PrefsManager::GetLoftmereId(), "user-9");
    EXPECT_EQ(PrefsManager::GetCookieInfo(), "sid=4");
    EXPECT_TRUE(PrefsManager::isValidCookieInfo());
    // The stored form is year, month, day, hour, minute and second as 14 digits without
    // separators, each part padded with zeros: 23:05:09 becomes 230509.
    EXPECT_EQ(t.settings().GetString("showTimeForAD"), "20240229230509");
    EXPECT_EQ(PrefsManager::GetShowTimeForAD(), shown);
    EXPECT_EQ(PrefsManager::GetShowTimeForCRM(), shown.AddDays(1));

    PrefsManager::ResetAlreadyLogin();
    EXPECT_FALSE(PrefsManager::IsAlreadyLogin());
}

TEST_F(PrefsManagerTest, UnreadableShowTimeCountsAsNeverShown) {
    // The rows are an empty text, one with dashes, one with month 13, one with a letter as its
    // last character and one with 15 digits. Each falls back to the default instead of a partly
    // read date.
    for (const char* stored : {"", "2024-02-29", "20241301000000", "2024022923050x", "202402292305091"}) {
        SCOPED_TRACE(stored);
        t.settings().SetString("showTimeForAD", stored);
        EXPECT_EQ(PrefsManager::GetShowTimeForAD(), platform::DateTime(1970, 1, 1, 12, 0, 0));
    }
}

TEST_F(PrefsManagerTest, TogglesInvertAndAskTheSoundServiceToApply) {
    int applied = 0;
    // The hook is static but captures a local by reference, so it must be cleared before this test
    // returns.
    PrefsManager::hooks().applySoundVolumes = [&] { ++applied; };
    PrefsManager::ToggleMusic();
    EXPECT_FALSE(PrefsManager::IsOnMusic());
    PrefsManager::ToggleSound();
    EXPECT_FALSE(PrefsManager::IsOnSFX());
    PrefsManager::ToggleMusic();
    EXPECT_TRUE(PrefsManager::IsOnMusic());
    // Three sound toggles give three calls, one for each, whether the switch went on or off.
    EXPECT_EQ(applied, 3);

    PrefsManager::ToggleLang();
    EXPECT_EQ(PrefsManager::GetLang(), 1);
    // The language toggle is not a step of one: 0 becomes 1, but 4 goes back to 0.
    PrefsManager::SetLangType(4);
    PrefsManager::ToggleLang();
    EXPECT_EQ(PrefsManager::GetLang(), 0);
    PrefsManager::hooks() = {};
}

TEST_F(PrefsManagerTest, BulkReadDefaultsTheLanguageBySystemLanguage) {
    struct Case {
        const char* systemLanguage;
        int lang;
    };
    for (const Case& c : std::vector<Case>{{"Korean", 0}, {"English", 1}, {"Japanese", 1}}) {
        SCOPED_TRACE(c.systemLanguage);
        // GetPrefsData does nothing while the flag is up, so without this the second row would
        // still see the language of the first.
        PrefsManager::isGetData = false;
        t.app().device().systemLanguage(c.systemLanguage);
        PrefsManager::GetPrefsData();
        EXPECT_TRUE(PrefsManager::isGetData);
        EXPECT_EQ(PrefsManager::langType, c.lang);
    }
}

TEST_F(PrefsManagerTest, DormantGettersReadTheCopiesOnceTheBulkReadRan) {
    t.settings().SetInt("PlayCount", 5);
    t.settings().SetString("Cookie", "a");
    PrefsManager::GetPrefsData();
    // The store now changes behind the copies. The play count stays 5 and the cookie "a", while
    // IsOnMusic follows the stored 0.
    t.settings().SetInt("PlayCount", 9);
    t.settings().SetString("Cookie", "b");
    t.settings().SetInt("MusicOn", 0);
    EXPECT_EQ(PrefsManager::playCount(), 5);
    EXPECT_EQ(PrefsManager::GetCookieInfo(), "a");
    // The live accessors never use the copies.
    EXPECT_FALSE(PrefsManager::IsOnMusic());
    // The copy took the default of 1 because MusicOn was still absent during the bulk read.
    EXPECT_EQ(PrefsManager::musicOn, 1);

    PrefsManager::GetPrefsData();  // already read: nothing changes
    EXPECT_EQ(PrefsManager::playCount(), 5);
}

TEST_F(PrefsManagerTest, RemoveDeletesItsKeysButTheLoginServiceOnes) {
    PrefsManager::SetMusicOn(false);
    PrefsManager::playCount(3);
    PrefsManager::SetCookieInfo("c");
    PrefsManager::SetLoftmereAT("token");
    PrefsManager::SetLoftmereId("id");
    t.settings().SetInt("SAVE_GOLD_KEY", 10);
    PrefsManager::GetPrefsData();

    // Removal also lowers the flag, so the old copies no longer count as read.
    PrefsManager::RemovePrefsData();
    EXPECT_FALSE(PrefsManager::isGetData);
    for (const char* key : {"LangType", "MusicOn", "SFXOn", "PlayCount", "showTimeForAD", "isUnzipUnitAsset",
                            "AlreadyLogin", "IsLoftmereLogin", "Cookie", "serverPushOn", "selectSlotNum",
                            "showTimeForCRM", "isShowReviewPopup", "gameVersion"})
        EXPECT_FALSE(t.settings().HasKey(key)) << key;
    // The two login service values and the unrelated gold key outlive the removal, so it goes key
    // by key and does not wipe the store.
    EXPECT_EQ(PrefsManager::GetLoftmereAT(), "token");
    EXPECT_EQ(PrefsManager::GetLoftmereId(), "id");
    EXPECT_TRUE(t.settings().HasKey("SAVE_GOLD_KEY"));

    // Unlike RemovePrefsData, this ends with the flag up: the copies are filled again from the
    // emptied store, so the play count goes from 3 to 0 and the music copy from 0 to 1.
    PrefsManager::RemoveData();
    EXPECT_TRUE(PrefsManager::isGetData);
    EXPECT_EQ(PrefsManager::playCount(), 0);
    EXPECT_EQ(PrefsManager::musicOn, 1);
}

TEST_F(PrefsManagerTest, UniqueIdIsTheDevicesOwn) {
    EXPECT_FALSE(PrefsManager::GetUniqueID().empty());
    EXPECT_EQ(PrefsManager::GetUniqueID(), t.app().device().uniqueId());
}
