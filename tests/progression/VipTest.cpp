/*
 * Checks a single VIP: how its rates and level costs follow from the tables, when it can level up,
 * what a level costs and what duplicate copies bring. Some tests use VIPs held by the manager,
 * which matters where saving is checked. Others build one directly from saved JSON to start at a
 * chosen level and experience. A level-up needs ownership, a next level, enough experience and
 * then the payment, and a currency prompt appears only when the payment is what fails.
 */
#include "progression/Vip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VipFixture.h"
#include "foundation/Config.h"

using namespace Tollbrook;

namespace {

// VIP 1: tip 0.1 growing by 0.5 of the level's increase, drop rate 0.2 dropping 3 gems, experience
// rate 1.5. VIP 2 drops always (rate above 1). Levels 0 to 2; level 2 is the last.
constexpr std::string_view kVips =
    "1\t0\t1\t#FF8800\tvip_1\t0\t0.05\t0.1\t0.1\t0.5\t0.2\t0\t1.5\t3\n"
    "2\t0\t3\tFF8800FF\tvip_2\t0\t0.05\t0\t0\t0\t1.5\t0\t1\t7\n";
constexpr std::string_view kLevels =
    "0\t0\t0\t0\tGold\t0\n"
    "1\t0\t0.1\t7\tGold\t500\n"
    "2\t0\t0.3\t4\tDiamond\t20\n";

struct Fixture : VipFixture {
    Fixture() {
        Vips(kVips);
        Levels(kLevels);
        manager().LoadDatas();
    }
    // Builds a VIP outside the manager's list. The doubled braces come out of the formatter as
    // single literal ones.
    static Vip Saved(int id, int purchase, int enchant, int exp) {
        return Vip(JSONObject(platform::Formatter::Format(
            "{{\"isPurchase\":{0},\"ID\":{1},\"Enchant\":{2},\"Exp\":{3}}}", purchase, id, enchant, exp)));
    }
};

}  // namespace

TEST(Vip, RatesGrowWithTheTotalIncreaseOfTheLevelRow) {
    Fixture f;
    const Vip vip = Fixture::Saved(1, 1, 2, 0);
    // Level 2 has a total increase of 0.3, so the tip is 0.1 + 0.5 x 0.3 = 0.25 and the appearance
    // rate 0.05 + 0.1 x 0.3 = 0.08.
    EXPECT_FLOAT_EQ(vip.CurrentTip(), 0.25f);
    EXPECT_FLOAT_EQ(vip.CurrentAppear(), 0.08f);
    // No level 3: the next rates take no increase.
    EXPECT_FLOAT_EQ(vip.NextTip(), 0.1f);
    const Vip fresh = Fixture::Saved(1, 1, 0, 0);
    // Level 1 has a total increase of 0.1: 0.1 + 0.5 x 0.1 = 0.15.
    EXPECT_FLOAT_EQ(fresh.NextTip(), 0.15f);
    // A VIP without its row has no rates.
    const Vip unknown = Fixture::Saved(9, 1, 1, 0);
    EXPECT_EQ(unknown.CurrentTip(), 0.0f);
    EXPECT_EQ(unknown.NextExp(), 0);
}

TEST(Vip, LevelUpPaysTheNextLevelAndKeepsTheExtraExperience) {
    Fixture f;
    f.wallet().Gold(600);
    Vip& vip = *f.manager().Get(1);
    // A freshly loaded VIP is not owned. Adding experience also makes it owned, as the saved
    // record below shows, and OnEnchant would refuse it otherwise.
    vip.AddExp(12);
    // The product is 10.5, and the fraction is cut off. Levelling up takes 10 of the 12 points and
    // leaves 2.
    EXPECT_EQ(vip.NextExp(), 10);  // 7 x 1.5
    EXPECT_TRUE(vip.ValidEnchantPrice());
    ASSERT_TRUE(vip.OnEnchant());
    EXPECT_EQ(vip.Enchant(), 1);
    EXPECT_EQ(vip.Exp(), 2);
    EXPECT_EQ(f.wallet().Gold(), 100);
    // OnEnchant stores the result itself; the test makes no save of its own.
    EXPECT_NE(f.Entry(Config::SAVE_VIP_MANAGER_KEY).find(R"({"isPurchase":1,"ID":1,"Enchant":1,"Exp":2})"),
              std::string::npos);
    EXPECT_TRUE(f.prompts.empty());
}

TEST(Vip, RefusedLevelPaymentPromptsForItsCurrencyAndChangesNothing) {
    Fixture f;
    f.wallet().Diamond(19);
    Vip& vip = *f.manager().Get(1);
    // 1 point is far below the 10 needed, and experience is tested before the price.
    vip.AddExp(1);
    ASSERT_TRUE(vip.OnEnchant() == false);
    EXPECT_TRUE(f.prompts.empty());  // short of experience: no prompt

    Vip saved = Fixture::Saved(1, 1, 1, 6);  // level 2 needs 4 x 1.5 = 6 and 20 diamonds
    // The 6 points are exactly enough, so the missing diamond, 19 of 20, is the sole reason for
    // the refusal.
    EXPECT_FALSE(saved.ValidEnchantPrice());
    EXPECT_FALSE(saved.OnEnchant());
    EXPECT_EQ(f.prompts, (std::vector<WealthType>{WealthType::Diamond}));
    EXPECT_EQ(saved.Enchant(), 1);
    EXPECT_EQ(saved.Exp(), 6);
    EXPECT_EQ(f.wallet().Diamond(), 19);
}

TEST(Vip, ReadyToLevelUpOnlyWhenOwnedWithANextLevelAndTheExperience) {
    struct Case {
        const char* name;
        int purchase;
        int enchant;
        int exp;
        bool ready;
    };
    const std::vector<Case> cases = {{"owned with the experience", 1, 0, 10, true},
                                     {"owned one point short", 1, 0, 9, false},
                                     {"not owned with the experience", 0, 0, 50, false},
                                     {"owned at the last level", 1, 2, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture per case keeps wallet, prompts and levels from carrying over. The wallet
        // is filled so that the price never decides the outcome.
        Fixture f;
        f.wallet().Gold(10000);
        f.wallet().Diamond(10000);
        f.SetEntry(Config::SAVE_VIP_MANAGER_KEY,
                   platform::Formatter::Format(R"([{{"isPurchase":{0},"ID":1,"Enchant":{1},"Exp":{2}}}])",
                                               c.purchase, c.enchant, c.exp));
        f.manager().LoadDatas();
        Vip& vip = *f.manager().Get(1);
        EXPECT_EQ(vip.ValidEnchantExp(), c.ready);
        // VIP 2 is not in the entry and so not owned, which leaves VIP 1 alone to decide the
        // manager's answer.
        EXPECT_EQ(f.manager().ValidVipEnchatExp(), c.ready);
        // Called last because a successful level-up spends the experience that the two checks
        // above look at.
        EXPECT_EQ(vip.OnEnchant(), c.ready);
        EXPECT_TRUE(f.prompts.empty());
    }
}

TEST(Vip, DropGemComparesOneDrawWithTheDropRate) {
    Fixture f;
    const Vip fifth = Fixture::Saved(1, 1, 0, 0);
    const Vip always = Fixture::Saved(2, 1, 0, 0);
    struct Case {
        const Vip* vip;
        float draw;
        int gems;
    };
    // The draw has to be strictly below the rate: 0.19 against 0.2 drops 3 gems and 0.2 drops
    // none. A draw can be exactly 1.0, so a certain drop needs a rate above 1, here 1.5.
    const std::vector<Case> cases = {
        {&fifth, 0.19f, 3}, {&fifth, 0.2f, 0}, {&fifth, 1.0f, 0}, {&always, 1.0f, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        f.random().Push(c.draw);
        EXPECT_EQ(c.vip->DropGem(), c.gems);
    }
}

TEST(Vip, SecondCopyAddsExperienceWithoutMarkingItNew) {
    Fixture f;
    // Ids -1 and 5 have no row and are skipped, so one VIP comes back for three ids.
    const VipManager::VipList first = f.manager().AddVip({1, -1, 5});
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0]->isNew());
    // Showing clears the new mark, so the check after the second call can tell whether a further
    // copy sets it again.
    first[0]->Showing();
    const VipManager::VipList second = f.manager().AddVip({1, 1});
    ASSERT_EQ(second.size(), 2u);
    // The result has one element per copy, and both point to the same VIP object. Its experience
    // is 3: one from the first call and two from the second.
    EXPECT_EQ(second[0], second[1]);
    EXPECT_FALSE(second[0]->isNew());
    EXPECT_EQ(second[0]->Exp(), 3);
}
