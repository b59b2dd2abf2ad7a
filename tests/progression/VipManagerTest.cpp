/*
 * Checks the VIP manager: random appearances, paid and free invitations, daily limits and its two
 * saved entries. One entry holds the VIP list, the other the invitation counters and times. Random
 * results come from draws pushed beforehand, in the order the code uses them, and daily limits are
 * reached by moving the fixed clock. Prices live in static ConfigTable values, so the fixture here
 * sets them and returns them to 0.
 */
#include "progression/VipManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VipFixture.h"
#include "foundation/Config.h"
#include "platform/base/Log.h"
#include "platform/net/RecordingAnalyticsService.h"
#include "services/ConfigTable.h"

using namespace Tollbrook;

namespace {

// Three VIPs appearing at 0.05 each; gacha row 1 draws any, row 2 only VIP 2 and 3 at 0.9 together.
constexpr std::string_view kVips =
    "1\t0\t1\tFFFFFF\tvip_1\t0\t0.05\t0\t0\t0\t0\t0\t1\t0\n"
    "2\t0\t1\tFFFFFF\tvip_2\t0\t0.05\t0\t0\t0\t0\t0\t1\t0\n"
    "3\t0\t1\tFFFFFF\tvip_3\t0\t0.05\t0\t0\t0\t0\t0\t1\t0\n";

struct Fixture : VipFixture {
    Fixture() {
        // The tables must be in place before LoadDatas, which creates a VIP for each table row
        // that the saved entry lacks.
        Vips(kVips);
        Gacha("1\t1/2/3\t0.5/0.3/0.2\n2\t2/3\t0.5/0.4\n3\t3\t1\n");
        ConfigTable::VipInviteNormalPrice_10(1000);
        ConfigTable::VipInviteNormalIncrementPrice_10(100);
        ConfigTable::VipInviteRarePrice_1(30);
        ConfigTable::VipInviteRarePrice_10(270);
        manager().LoadDatas();
    }
    ~Fixture() {
        // The prices are static and would otherwise carry over into the next test.
        ConfigTable::VipInviteNormalPrice_10(0);
        ConfigTable::VipInviteNormalIncrementPrice_10(0);
        ConfigTable::VipInviteRarePrice_1(0);
        ConfigTable::VipInviteRarePrice_10(0);
    }
    // A refused invitation and one where each draw missed both give an empty result here, so tests
    // of a refusal check has_value instead.
    std::vector<int> Ids(const std::optional<VipManager::VipList>& list) {
        std::vector<int> ids;
        if (list)
            for (const auto& vip : *list) ids.push_back(vip->ID());
        return ids;
    }
};

}  // namespace

TEST(VipManager, AppearWalksTheOwnedVipsInMapOrder) {
    Fixture f;
    f.manager().AddVip({1, 2, 3});
    struct Case {
        float draw;
        int id;
    };
    // The rates of 0.05 add up along the list: 0.07 passes VIP 1 at 0.05 and falls to VIP 2, which
    // reaches to 0.10. Three VIPs cover 0.15, so a draw of 0.2 brings nobody.
    for (const Case& c : std::vector<Case>{{0.07f, 2}, {0.0f, 1}, {0.2f, 0}, {1.0f, 0}}) {
        SCOPED_TRACE(c.draw);
        f.random().Push(c.draw);
        const std::shared_ptr<Vip> vip = f.manager().Appear();
        EXPECT_EQ(vip ? vip->ID() : 0, c.id);
    }
    // A VIP not owned is passed over without using up the draw.
    f.Vips(kVips);
    f.SetEntry(Config::SAVE_VIP_MANAGER_KEY, R"([{"isPurchase":0,"ID":1},{"isPurchase":1,"ID":2}])");
    f.manager().LoadDatas();
    // 0.04 would fall to VIP 1 if its rate counted. It is not owned, so VIP 2 takes the first
    // 0.05.
    f.random().Push(0.04f);
    EXPECT_EQ(f.manager().Appear(), f.manager().Get(2));
}

TEST(VipManager, TenGuestNormalPriceRisesWithEveryPurchase) {
    Fixture f;
    f.SetEntry(Config::SAVE_VIP_MANAGER_SECOND_KEY, R"({"NormalMultiGachaCount":9})");
    f.manager().LoadDatas();
    // Nine earlier purchases raise the base price: 1000 + 9 x 100 = 1900.
    EXPECT_EQ(f.manager().GetGachaPrice(VipGachaType::Normal, 10), 1900);
    EXPECT_EQ(f.manager().GetGachaPrice(VipGachaType::Normal, 1), 0);
    EXPECT_EQ(f.manager().GetGachaPrice(VipGachaType::Rare, 1), 30);
    EXPECT_EQ(VipManager::GetGachaWealthType(VipGachaType::Rare), WealthType::Diamond);

    // After paying 1900 this leaves 1999, one short of the next price of 2000, which sets up the
    // refusal below.
    f.wallet().Gold(3899);
    // A draw of 0.1 lies within the first rate of row 1, 0.5, so the ten invitations all bring VIP
    // 1.
    for (int i = 0; i < 10; ++i) f.random().Push(0.1f);
    EXPECT_EQ(f.Ids(f.manager().GachaNormal(10)), std::vector<int>(10, 1));
    EXPECT_EQ(f.wallet().Gold(), 1999);
    EXPECT_EQ(f.manager().GetGachaPrice(VipGachaType::Normal, 10), 2000);
    EXPECT_NE(f.app().analytics().Last("gacha_normal_10_box"), nullptr);

    // One gold short: nothing is drawn, paid or counted.
    EXPECT_FALSE(f.manager().GachaNormal(10).has_value());
    EXPECT_EQ(f.prompts, (std::vector<WealthType>{WealthType::Gold}));
    EXPECT_EQ(f.wallet().Gold(), 1999);
    EXPECT_EQ(f.manager().NormalMultiGachaCount(), 10);
}

TEST(VipManager, RareInvitationMissesWhereTheRatesFallShort) {
    Fixture f;
    f.wallet().Diamond(300);
    // Row 3 for the first pull, then nine from row 2 whose 0.9 a draw of exactly 1 overshoots.
    for (float draw : {0.3f, 1.0f, 0.95f, 0.6f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}) f.random().Push(draw);
    const std::optional<VipManager::VipList> result = f.manager().GachaRare(10, false);
    // The first draw uses row 3, which holds VIP 3 alone. In row 2 the rates reach 0.5 and 0.9, so
    // 1.0 and 0.95 miss, 0.6 brings VIP 3 and the six draws of 0.1 bring VIP 2. Ten pulls thus
    // return eight guests.
    EXPECT_EQ(f.Ids(result), (std::vector<int>{3, 3, 2, 2, 2, 2, 2, 2}));
    // The full 270 is charged although two pulls missed.
    EXPECT_EQ(f.wallet().Diamond(), 30);
    // Six copies give six experience, so the copy that first grants a VIP counts as well.
    EXPECT_EQ(f.manager().Get(2)->Exp(), 6);
    EXPECT_NE(f.app().analytics().Last("gacha_special_10_box"), nullptr);

    // A free rare pull pays nothing; a paid one short of diamonds is refused.
    f.random().Push(0.1f);
    // A single pull draws from row 2, where 0.1 means VIP 2; the guaranteed row 3 would have given
    // VIP 3.
    EXPECT_EQ(f.Ids(f.manager().GachaRare(1, true)), (std::vector<int>{2}));
    f.wallet().Diamond(29);
    EXPECT_FALSE(f.manager().GachaRare(1, false).has_value());
    EXPECT_EQ(f.prompts, (std::vector<WealthType>{WealthType::Diamond}));
    EXPECT_EQ(f.wallet().Diamond(), 29);
}

TEST(VipManager, TwentyFreeNormalInvitationsADayRestartingAtMidnight) {
    Fixture f;
    // Twenty uses one minute apart run from noon to 12:20, well inside the same day.
    for (int i = 0; i < VipManager::MAX_FREE_NORMAL_GACHA_COUNT; ++i) {
        ASSERT_TRUE(f.manager().UseFreeNormalGacha()) << i;
        f.clock().AdvanceSeconds(60);
    }
    EXPECT_FALSE(f.manager().ValidFreeNormalGacha());
    EXPECT_FALSE(f.manager().UseFreeNormalGacha());
    EXPECT_EQ(f.manager().FreeNormalCount(), 20);

    // Only about twelve hours after the last use, so the limit follows the calendar date and not a
    // span of 24 hours.
    f.clock().Set(*platform::DateTime::TryCreate(2024, 3, 11, 0, 0, 1));
    EXPECT_TRUE(f.manager().ValidFreeNormalGacha());
    EXPECT_EQ(f.manager().FreeNormalCount(), 0);
}

TEST(VipManager, OneFreeRareInvitationPerCalendarDay) {
    Fixture f;
    EXPECT_TRUE(f.manager().UseFreeRareGacha());
    EXPECT_FALSE(f.manager().ValidFreeRareGacha());
    f.clock().Set(*platform::DateTime::TryCreate(2024, 3, 10, 23, 59, 59));
    EXPECT_FALSE(f.manager().UseFreeRareGacha());
    // One second turns 23:59:59 into midnight of the next date, which is enough for a new free
    // invitation.
    f.clock().AdvanceSeconds(1);
    EXPECT_TRUE(f.manager().UseFreeRareGacha());
}

TEST(VipManager, SaveAndLoadRoundTripBothEntries) {
    Fixture f;
    f.manager().AddVip({2, 2});
    ASSERT_TRUE(f.manager().UseFreeNormalGacha());
    ASSERT_TRUE(f.manager().UseFreeRareGacha());
    // Exactly the base price, since no ten-guest invitation has been bought yet. Draws of 0.6 pass
    // VIP 1's 0.5 and stay below 0.8, so they bring VIP 2.
    f.wallet().Gold(1000);
    for (int i = 0; i < 10; ++i) f.random().Push(0.6f);
    ASSERT_TRUE(f.manager().GachaNormal(10).has_value());
    f.manager().SaveDatas();
    const std::string vips = f.Entry(Config::SAVE_VIP_MANAGER_KEY);
    const std::string second = f.Entry(Config::SAVE_VIP_MANAGER_SECOND_KEY);
    // The clock never moves in this test, so both times are the fixture's noon, written month
    // first.
    EXPECT_EQ(second, R"({"FreeNormalGachaTime":"03/10/2024 12:00:00","FreeNormalCount":1,)"
                      R"("FreeRareGachaTime":"03/10/2024 12:00:00","NormalMultiGachaCount":1})");

    // Discarding the manager means the second save can only repeat what was read from the stored
    // text.
    VipManager::ResetForTest();
    f.manager().LoadDatas();
    f.manager().SaveDatas();
    EXPECT_EQ(f.Entry(Config::SAVE_VIP_MANAGER_KEY), vips);
    EXPECT_EQ(f.Entry(Config::SAVE_VIP_MANAGER_SECOND_KEY), second);
    // The new mark has no field in the saved record, so it is gone after a load.
    EXPECT_FALSE(f.manager().Get(2)->isNew());
}

TEST(VipManager, DamagedEntriesKeepTheirTextAndSkipBadRecords) {
    Fixture f;
    // Unknown and repeated ids are skipped, the first copy kept; missing rows are added.
    f.SetEntry(Config::SAVE_VIP_MANAGER_KEY,
               R"([{"isPurchase":1,"ID":2,"Exp":4},{"isPurchase":1,"ID":9},{"ID":2,"Exp":99},7])");
    f.SetEntry(Config::SAVE_VIP_MANAGER_SECOND_KEY, R"({"FreeNormalCount":3,"FreeRareGachaTime":"soon"})");
    f.manager().LoadDatas();
    // Only the first record of VIP 2 is usable: id 9 has no row, the repeat with 99 experience is
    // dropped and 7 is not an object. VIPs 1 and 3 are then added behind it.
    ASSERT_EQ(f.manager().Dict().size(), 3u);
    EXPECT_EQ(f.manager().Dict()[0].first, 2);
    EXPECT_EQ(f.manager().Get(2)->Exp(), 4);
    EXPECT_EQ(f.manager().FreeNormalCount(), 3);
    // A time that cannot be parsed becomes the minimum date, and the count beside it is still
    // taken.
    EXPECT_EQ(f.manager().FreeRareGachaTime(), platform::DateTime::MinValue());

    // An unreadable first entry: fresh VIPs, the text stays, the error is logged; the counters still load.
    platform::Log::ClearLines();
    f.SetEntry(Config::SAVE_VIP_MANAGER_KEY, "[{\"ID\":");
    f.SetEntry(Config::SAVE_VIP_MANAGER_SECOND_KEY, R"({"NormalMultiGachaCount":4})");
    // Without the reset, VIP 2 could still be owned from the first load, and the check for fresh
    // VIPs would prove nothing.
    VipManager::ResetForTest();
    f.manager().LoadDatas();
    EXPECT_EQ(f.manager().Dict().size(), 3u);
    EXPECT_FALSE(f.manager().Get(2)->isPurchase());
    EXPECT_EQ(f.manager().NormalMultiGachaCount(), 4);
    EXPECT_EQ(f.Entry(Config::SAVE_VIP_MANAGER_KEY), "[{\"ID\":");
    EXPECT_TRUE(platform::Log::Contains("SAVE_VIP_MANAGER_KEY"));

    // An unreadable second entry leaves the counters as they were and its text in place.
    f.SetEntry(Config::SAVE_VIP_MANAGER_KEY, "");
    f.SetEntry(Config::SAVE_VIP_MANAGER_SECOND_KEY, "counts");
    f.manager().LoadDatas();
    // The manager was not reset this time, so the 4 is the value left in memory by the previous
    // load.
    EXPECT_EQ(f.manager().NormalMultiGachaCount(), 4);
    EXPECT_EQ(f.Entry(Config::SAVE_VIP_MANAGER_SECOND_KEY), "counts");
}
