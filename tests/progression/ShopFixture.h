/*
 * Prepares the shop tests: it loads a small shop table, empties the purchase and cooldown managers
 * and sets the clock to a known time. The base fixture is built first, and the constructor relies
 * on it when it loads the rows and sets the time. The static helpers look up the current
 * application, clock and managers on each call, so use them only while a fixture is alive.
 */
#pragma once

#include <string>
#include <string_view>

#include "foundation/Config.h"
#include "platform/base/DateTime.h"
#include "platform/base/FixedClock.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "progression/DestoryTimeStorageManager.h"
#include "progression/ShopStorageManager.h"
#include "progression/tables/ShopTable.h"
#include "tables/TableFixture.h"

// Shop rows of every limit kind and fresh purchase and cooldown stores, on a clock standing at
// 10 March 2026, 10:00.
class ShopFixture : public TableFixture {
public:
    // These ids repeat the first column of kShops, so a change to one needs the same change in the
    // other.
    static constexpr int kAccountOnce = 1;
    static constexpr int kJewelPack = 3;
    static constexpr int kDayTwice = 14;
    static constexpr int kUnlimited = 30;
    static constexpr int kZeroLimit = 31;
    static constexpr int kInduceCounter = 20000;

    // Tab-separated, with a header row; each row must fill all eleven columns. The last two give
    // the limit: row 14 allows 2 a day, row 30 has no limit, and row 31 has an account limit of 0.
    static constexpr std::string_view kShops =
        "ID\tName_ENG\tShopMenuType\tPriceType\tPrice\tRewardPoolID\tResultPopupType\tIndex\t"
        "ShopDetailPopupType\tPurchaseLimitType\tPurchaseLimitValue\n"
        "1\tStarter pack\tPackage\tCash\t3\t501\tShopDetailPopup\t0\tNormal\tAccount\t1\n"
        "3\tJewel pack\tPackage\tCash\t9\t503\tShopDetailPopup\t1\tJewel\tAccount\t5\n"
        "14\tFree gold\tOther\tAD\t100\t0\tShopDetailPopup\t2\tNormal\tDay\t2\n"
        "30\tGold sack\tGold\tDiamond\t10\t530\tShopDetailPopup\t0\tNormal\tNone\t0\n"
        "31\tTrial\tOther\tAD\t0\t531\tShopDetailPopup\t3\tNormal\tAccount\t0\n"
        "20000\tPrompt counter\tNone\tNone\t0\t0\tShopDetailPopup\t0\tNormal\tAccount\t1\n";

    ShopFixture() {
        Load<Tollbrook::ShopTable>(kShops);
        Tollbrook::ShopStorageManager::ResetForTest();
        Tollbrook::DestoryTimeStorageManager::ResetForTest();
        SetNow(platform::DateTime(2026, 3, 10, 10, 0, 0));
    }
    // Runs before the base class is destroyed, so the managers are reset while its set-up still
    // stands.
    ~ShopFixture() {
        Tollbrook::ShopStorageManager::ResetForTest();
        Tollbrook::DestoryTimeStorageManager::ResetForTest();
    }

    // Throws std::bad_cast if the installed clock is not a FixedClock, so a test cannot go on with
    // a clock it is unable to set.
    static platform::FixedClock& Clock() {
        return dynamic_cast<platform::FixedClock&>(platform::DateTime::clock());
    }
    static void SetNow(platform::DateTime now) { Clock().Set(now); }

    static Tollbrook::ShopStorageManager& Shop() { return *Tollbrook::ShopStorageManager::Instance(); }
    static Tollbrook::DestoryTimeStorageManager& Cooldowns() {
        return *Tollbrook::DestoryTimeStorageManager::Instance();
    }
    static const Tollbrook::ShopData* Row(int id) { return Tollbrook::ShopTable::GetData(id); }

    static platform::SettingsStore& Settings() { return platform::Application::current().settings(); }
    static std::string Entry(std::string_view key) { return Settings().GetString(key, ""); }
    static void SetEntry(std::string_view key, std::string_view text) { Settings().SetString(key, text); }
};
