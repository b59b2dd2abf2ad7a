/*
 * Pins the save-key constants to their own spelling and shows that the backend password is looked
 * up in the settings with a built-in fallback.
 */
#include "foundation/Config.h"

#include <gtest/gtest.h>

#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"

using namespace Tollbrook;

TEST(Config, EntryNamesEqualTheirOwnNames) {
    struct Case {
        std::string_view value;
        const char* name;
    };
// The macro uses one token twice, as the constant's value and, through #n, as its spelling.
// SAVE_GOLD_KEY therefore has to hold the text "SAVE_GOLD_KEY", and a constant renamed without its
// value fails.
#define KW_ENTRY(n)   \
    Case {            \
        Config::n, #n \
    }
    const std::vector<Case> cases = {KW_ENTRY(SAVE_GOLD_KEY),
                                     KW_ENTRY(SAVE_CASH_KEY),
                                     KW_ENTRY(SAVE_STARGEM_KEY),
                                     KW_ENTRY(SAVE_MATERIAL_MANAGER_KEY),
                                     KW_ENTRY(SAVE_BASKET_MANAGER_KEY),
                                     KW_ENTRY(SAVE_DECORATION_MANAGER_KEY),
                                     KW_ENTRY(SAVE_FARM_MANAGER_KEY),
                                     KW_ENTRY(SAVE_ENCHANT_MANAGER_KEY),
                                     KW_ENTRY(SAVE_TOWN_MANAGER_KEY),
                                     KW_ENTRY(SAVE_VIP_MANAGER_KEY),
                                     KW_ENTRY(SAVE_VIP_MANAGER_SECOND_KEY),
                                     KW_ENTRY(SAVE_QUEST_MANAGER_KEY),
                                     KW_ENTRY(SAVE_TOWN_RECORD_MANAGER_KEY),
                                     KW_ENTRY(SAVE_ATTENDANCE_MANAGER_KEY),
                                     KW_ENTRY(SAVE_ACHIEVEMENTS_KEY),
                                     KW_ENTRY(SAVE_RECORD_KEY),
                                     KW_ENTRY(SAVE_GLOBAL_RECORD_KEY),
                                     KW_ENTRY(SAVE_SHOP_STORAGE_KEY),
                                     KW_ENTRY(SAVE_DESTORY_TIME_STORAGE_KEY),
                                     KW_ENTRY(SAVE_TUTORIAL_MANAGER_KEY),
                                     KW_ENTRY(SAVE_INTRO_VIEW_KEY),
                                     KW_ENTRY(SAVE_TUTORIAL_LOBBY_MANAGER_KEY),
                                     KW_ENTRY(SAVE_ANALYTICS_TITLE),
                                     KW_ENTRY(SAVE_SNS_REWARD_KEY),
                                     KW_ENTRY(SAVE_TUTORIAL_FARM_KEY)};
#undef KW_ENTRY
    // The literal has to change together with the list, so an entry dropped by accident is
    // noticed. A new constant in Config is not detected until it is added here.
    EXPECT_EQ(cases.size(), 25u);
    for (const Case& c : cases) EXPECT_EQ(c.value, c.name);
}

TEST(Config, BackendPasswordIsASettingDefaultingToTheBuiltInValue) {
    platform::TestApplication t;
    // No setting has been stored yet, so the built-in value comes back.
    EXPECT_EQ(Config::DEFAULT_PASSWORD(), Config::DEFAULT_PASSWORD_BUILT_IN);
    EXPECT_EQ(Config::DEFAULT_PASSWORD().size(), 14u);
    t.settings().SetString("BACKEND_DEFAULT_PASSWORD", "deployed0secret");
    // The same call now yields the stored text, so the setting is looked up again and not
    // remembered from the first call.
    EXPECT_EQ(Config::DEFAULT_PASSWORD(), "deployed0secret");
}
