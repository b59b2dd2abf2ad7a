/*
 * Drives the wallet singleton through additions, payments, loads and prices of several lines,
 * checking the balance, the stored entry, the events, the gold record and the achievement counts
 * against each other. The fixture hangs a listener on each currency and appends to one shared
 * list, so a test can state the exact order of events or that none was raised. Plain setters such
 * as Gold(500) seed a balance without an event or a stored entry, while additions and successful
 * payments go through both. Wallet and records are shared by the process, hence the resets around
 * each test.
 */
#include "progression/Wealth.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AchievementFixture.h"
#include "foundation/Config.h"
#include "progression/QBUser.h"
#include "progression/RecordManager.h"

using namespace Tollbrook;

namespace {

// Rows counting the wallet's spending, so a payment's achievement booking can be seen.
constexpr std::string_view kRows =
    "1\tUseGold\tOnce\t0\t1000000\t0\t1\n"
    "2\tUseDiamond\tOnce\t0\t1000\t0\t2\n";

// The wallet over a loaded table, with every follow-up counted.
class WealthTest : public ::testing::Test {
protected:
    // The callbacks below capture this, so none of them may be called once the test object is
    // gone.
    void SetUp() override {
        AchievementFixture::manager().loadAchievements();
        RecordManager::ResetForTest();
        // A wallet that opened the shop prompt by itself would leave "prompt" in the list, so an
        // empty list also rules that out.
        QBUser::hooks().showShopInducePopup = [this](WealthType) { calls.push_back("prompt"); };
        wallet.ChangeGold.Add([this] { calls.push_back("gold " + std::to_string(wallet.Gold())); });
        wallet.ChangeDiamond.Add([this] { calls.push_back("diamond " + std::to_string(wallet.Diamond())); });
        wallet.ChangeStarGem.Add([this] { calls.push_back("stargem " + std::to_string(wallet.StarGem())); });
    }
    void TearDown() override {
        QBUser::ResetRunStateForTest();
        RecordManager::ResetForTest();
    }

    // Returns the stored text rather than a number, so that sign and digits are checked exactly as
    // written.
    static std::string Entry(std::string_view key) { return AchievementFixture::settings().GetString(key); }
    // The lifetime gold record, 0 before any gain.
    static int32_t GoldRecord() {
        const auto record = RecordManager::Instance()->GetGlobal(GlobalRecordType::GainGold, 0);
        return record ? record->Value() : 0;
    }
    // The result is used without a null check, so id must be a row of kRows: 1 counts gold, 2
    // counts diamonds.
    static int32_t Booked(int32_t id) { return AchievementManager::Instance()->GetAchievement(id)->value(); }

    // Members are built in declaration order, so the achievement rows and settings exist before
    // the wallet is asked for.
    AchievementFixture fixture{kRows};
    Wealth& wallet = *Wealth::Instance();
    std::vector<std::string> calls;
};

TEST_F(WealthTest, FreshInstallHasNothingAndTheFirstChangeWritesTheEntry) {
    wallet.LoadLocalDatas();
    EXPECT_EQ(wallet.Gold(), 0);
    EXPECT_EQ(wallet.Diamond(), 0);
    EXPECT_EQ(wallet.StarGem(), 0);
    // Loading alone creates no entry; the additions below do.
    EXPECT_FALSE(fixture.settings().HasKey(Config::SAVE_GOLD_KEY));

    wallet.AddGold(250);
    wallet.AddDiamond(7);
    wallet.AddStarGem(3);
    EXPECT_EQ(Entry(Config::SAVE_GOLD_KEY), "250");
    EXPECT_EQ(Entry(Config::SAVE_CASH_KEY), "7");
    EXPECT_EQ(Entry(Config::SAVE_STARGEM_KEY), "3");
}

TEST_F(WealthTest, AdditionsRaiseTheEventWriteThenRunTheirFollowUps) {
    wallet.AddGold(100);
    EXPECT_EQ(calls, (std::vector<std::string>{"gold 100"}));
    EXPECT_EQ(GoldRecord(), 100);
    // Nothing is saved explicitly here, so the gain itself must have written the record.
    EXPECT_NE(Entry(Config::SAVE_GLOBAL_RECORD_KEY).find("GainGold"), std::string::npos);
    calls.clear();
    wallet.AddDiamond(5);
    wallet.AddStarGem(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"diamond 5", "stargem 2"}));
}

TEST_F(WealthTest, ListenerSeesTheNewBalanceBeforeTheEntryIsWritten) {
    std::string entryDuringEvent;
    // Reads the entry from inside the event. Writing before raising the event would make this
    // listener see "40" and break the order the test fixes.
    wallet.ChangeGold.Add([&] { entryDuringEvent = Entry(Config::SAVE_GOLD_KEY); });
    wallet.AddGold(40);
    EXPECT_EQ(calls.front(), "gold 40");
    EXPECT_EQ(entryDuringEvent, "");
    EXPECT_EQ(Entry(Config::SAVE_GOLD_KEY), "40");
}

TEST_F(WealthTest, PaymentsTakeTheBalanceAndBookSpendingAchievements) {
    wallet.Gold(500);
    wallet.Diamond(30);
    wallet.StarGem(9);
    // A price equal to the whole balance is payable.
    ASSERT_TRUE(wallet.UseGold(500));
    EXPECT_EQ(wallet.Gold(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"gold 0"}));
    EXPECT_EQ(Booked(1), 500);

    // Paying by type does the same bookkeeping as the named calls: 30 - 12 leaves 18, and row 2
    // counts 12.
    ASSERT_TRUE(wallet.Use(WealthType::Diamond, 12));
    EXPECT_EQ(wallet.Diamond(), 18);
    EXPECT_EQ(Booked(2), 12);
    ASSERT_TRUE(wallet.Use(WealthType::StarGem, 9));
    EXPECT_EQ(wallet.StarGem(), 0);
    EXPECT_EQ(Entry(Config::SAVE_CASH_KEY), "18");
    EXPECT_EQ(Entry(Config::SAVE_STARGEM_KEY), "0");
    // Star gems count toward no achievement.
    EXPECT_EQ(Booked(1), 500);
    EXPECT_EQ(Booked(2), 12);
}

TEST_F(WealthTest, RefusedPaymentChangesNothingAndLeavesThePromptToThePayer) {
    wallet.Gold(99);
    wallet.Diamond(4);
    wallet.StarGem(0);
    // Each price is one unit above its balance: 100 against 99, 5 against 4, 1 against 0.
    EXPECT_FALSE(wallet.UseGold(100));
    EXPECT_FALSE(wallet.UseDiamond(5));
    EXPECT_FALSE(wallet.UseStarGem(1));
    EXPECT_FALSE(wallet.Use(WealthType::Gold, 100));
    // A price of 0 is never too high, so these two refusals can come only from the type being no
    // currency.
    EXPECT_FALSE(wallet.Use(static_cast<WealthType>(3), 0));
    EXPECT_FALSE(wallet.Valid(static_cast<WealthType>(-1), 0));
    EXPECT_EQ(wallet.Gold(), 99);
    EXPECT_EQ(wallet.Diamond(), 4);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(fixture.settings().HasKey(Config::SAVE_GOLD_KEY));
    EXPECT_FALSE(fixture.settings().HasKey(Config::SAVE_ACHIEVEMENTS_KEY));

    // The payer's own prompt reaches the shop hook with the lacking currency.
    std::vector<WealthType> prompted;
    // Replaces the hook from SetUp, so this prompt is recorded by type and not in calls.
    QBUser::hooks().showShopInducePopup = [&](WealthType type) { prompted.push_back(type); };
    if (!wallet.UseDiamond(5)) QBUser::ShowShopInducePopup(WealthType::Diamond);
    EXPECT_EQ(prompted, std::vector<WealthType>{WealthType::Diamond});
}

TEST_F(WealthTest, ValidComparesWithoutChangingAnything) {
    wallet.Gold(10);
    EXPECT_TRUE(wallet.Valid(WealthType::Gold, 10));
    EXPECT_FALSE(wallet.Valid(WealthType::Gold, 11));
    EXPECT_TRUE(wallet.Valid(WealthType::StarGem, 0));
    EXPECT_EQ(wallet.Gold(), 10);
    EXPECT_TRUE(calls.empty());
}

TEST_F(WealthTest, NegativeAdditionGoesBelowZeroAndIsWrittenWithItsSign) {
    wallet.AddGold(30);
    wallet.AddGold(-80);
    EXPECT_EQ(wallet.Gold(), -50);
    // The record takes the signed amount too: 30 - 80 = -50, with no clamping at zero.
    EXPECT_EQ(GoldRecord(), -50);
    EXPECT_EQ(Entry(Config::SAVE_GOLD_KEY), "-50");
    EXPECT_FALSE(wallet.UseGold(1));
    // Reading the entry back shows that the sign survives storing and loading.
    wallet.LoadLocalDatas();
    EXPECT_EQ(wallet.Gold(), -50);
}

TEST_F(WealthTest, BalancesAreSixtyFourBitAndFollowUpsGetTheLowThirtyTwoBits) {
    const int64_t big = 5'000'000'000;  // 2^32 + 705032704
    wallet.AddGold(big);
    EXPECT_EQ(wallet.Gold(), big);
    EXPECT_EQ(Entry(Config::SAVE_GOLD_KEY), "5000000000");
    EXPECT_EQ(GoldRecord(), 705032704);

    ASSERT_TRUE(wallet.UseGold(big));
    EXPECT_EQ(wallet.Gold(), 0);
    // The payment subtracts all 64 bits from the balance, but the achievement counts only the low
    // 32 bits of the price.
    EXPECT_EQ(Booked(1), 705032704);

    // Starting one below the limit lets the addition reach INT64_MAX without overflowing.
    wallet.StarGem(INT64_MAX - 1);
    wallet.AddStarGem(1);
    EXPECT_EQ(wallet.StarGem(), INT64_MAX);
    EXPECT_EQ(Entry(Config::SAVE_STARGEM_KEY), "9223372036854775807");
}

TEST_F(WealthTest, LoadReadsEachEntryAndADamagedOneReadsZeroAlone) {
    fixture.settings().SetString(Config::SAVE_GOLD_KEY, "12x");
    fixture.settings().SetString(Config::SAVE_CASH_KEY, " -15 ");
    fixture.settings().SetString(Config::SAVE_STARGEM_KEY, "9223372036854775807");
    // A nonzero start proves that the damaged entry sets the balance to 0 instead of leaving it
    // alone.
    wallet.Gold(77);
    wallet.LoadLocalDatas();
    EXPECT_EQ(wallet.Gold(), 0);
    EXPECT_EQ(wallet.Diamond(), -15);
    EXPECT_EQ(wallet.StarGem(), INT64_MAX);
    // The unreadable text stays in the store; loading does not overwrite it with 0.
    EXPECT_EQ(Entry(Config::SAVE_GOLD_KEY), "12x");
    EXPECT_TRUE(platform::Log::Contains("SAVE_GOLD_KEY", platform::LogLevel::Error));
    EXPECT_TRUE(calls.empty());

    // Too large for 64 bits: the result is 0, not the nearest limit.
    fixture.settings().SetString(Config::SAVE_CASH_KEY, "99999999999999999999");
    wallet.LoadDiamondData();
    EXPECT_EQ(wallet.Diamond(), 0);
}

TEST_F(WealthTest, SingleLoadWithoutItsEntryKeepsTheBalance) {
    wallet.Gold(60);
    // Unlike a damaged entry, a missing one leaves the balance untouched.
    wallet.LoadGoldData();
    EXPECT_EQ(wallet.Gold(), 60);
    wallet.Reset();
    EXPECT_EQ(wallet.Gold(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(WealthTest, PriceOfSeveralLinesIsTestedWholeBeforeAnyIsPaid) {
    wallet.Gold(150);
    wallet.Diamond(10);
    struct Case {
        std::vector<Wealth::PriceLine> price;
        bool paid;
    };
    // Order matters: the four refused prices must leave 150 gold and 10 diamonds whole for the
    // last one, which spends exactly that.
    const std::vector<Case> cases = {
        {{{WealthType::Gold, 100}, {WealthType::Gold, 60}}, false},     // summed: 160 > 150
        {{{WealthType::Gold, 100}, {WealthType::Diamond, 11}}, false},  // the second line falls short
        {{{WealthType::Diamond, 1}, {WealthType::Gold, -5}}, false},    // no price is negative
        {{{WealthType::Gold, 1}, {static_cast<WealthType>(7), 0}}, false},
        {{{WealthType::Gold, 100}, {WealthType::Diamond, 10}, {WealthType::Gold, 50}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price.size());
        const int64_t gold = wallet.Gold();
        const int64_t diamond = wallet.Diamond();
        // Valid is asked first because a successful Use changes the balance it judges.
        EXPECT_EQ(wallet.Valid(c.price), c.paid);
        EXPECT_EQ(wallet.Use(c.price), c.paid);
        if (!c.paid) {
            EXPECT_EQ(wallet.Gold(), gold);
            EXPECT_EQ(wallet.Diamond(), diamond);
        }
    }
    EXPECT_EQ(wallet.Gold(), 0);
    EXPECT_EQ(wallet.Diamond(), 0);
    // Only the paid price is booked: 100 + 50 gold and 10 diamonds, nothing from the refused ones.
    EXPECT_EQ(Booked(1), 150);
    EXPECT_EQ(Booked(2), 10);
}

TEST_F(WealthTest, WalletIsOneInstanceForTheProcess) {
    wallet.Gold(5);
    EXPECT_EQ(Wealth::Instance(), &wallet);
    EXPECT_EQ(Wealth::Instance()->Gold(), 5);
}

}  // namespace
