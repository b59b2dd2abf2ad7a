/*
 * Tests the helpers that parse currency lists, pay out reward pools, pick icons and draw gacha
 * results. OnRewardPool does two things at once: it changes the wallet and the managers, and it
 * returns a list of what was drawn, so the reward tests check both sides. Randomness is scripted:
 * a test queues draws with Push before the call, and they are used in that order. The tables must
 * be filled before the managers that read them are loaded.
 */
#include "progression/QBUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VipFixture.h"
#include "foundation/Config.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "tables/TableFixture.h"

using namespace Tollbrook;

namespace {

using Groups = std::vector<std::vector<WealthType>>;
constexpr WealthType G = WealthType::Gold;
constexpr WealthType D = WealthType::Diamond;
constexpr WealthType S = WealthType::StarGem;

}  // namespace

TEST(QBUtil, ParseWealthTypeList2dSplitsLevelsAtBarsAndCurrenciesAtSlashes) {
    struct Case {
        std::string json;
        Groups groups;
    };
    // The outer list follows the bars and the inner one the slashes. Letter case and surrounding
    // spaces are ignored, as " stargem " shows, while repeats and their order are kept.
    const std::vector<Case> cases = {
        {R"({"K":"Gold/Diamond|Gold"})", {{G, D}, {G}}},
        {R"({"K":"gold|DIAMOND| stargem "})", {{G}, {D}, {S}}},
        {R"({"K":"StarGem"})", {{S}}},
        {R"({"K":"Gold/Gold/Diamond|StarGem/Gold"})", {{G, G, D}, {S, G}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(QBUtil::ParseWealthTypeList2d(JSONObject(c.json), "K"), c.groups);
    }
}

TEST(QBUtil, ParseWealthTypeList2dGivesNoneWithoutTheColumn) {
    // A missing column gives nullopt, whereas a column that is present but empty is an error, as
    // the next test shows.
    EXPECT_EQ(QBUtil::ParseWealthTypeList2d(JSONObject(R"({"Other":"Gold"})"), "K"), std::nullopt);
}

TEST(QBUtil, ParseWealthTypeList2dRefusesItemsThatNameNoCurrency) {
    // Empty pieces are refused, not skipped: after the trailing bar, between the double slashes,
    // and for the wholly empty text. A JSON boolean is refused as well.
    for (const std::string json : {R"({"K":"Gold/Ruby"})", R"({"K":"Gold|"})", R"({"K":""})",
                                   R"({"K":"Gold//Diamond"})", R"({"K":true})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW((void)QBUtil::ParseWealthTypeList2d(JSONObject(json), "K"), UtilError);
    }
}

TEST(QBUtil, ParseWealthTypeList2dNamesTheBadItemInItsError) {
    try {
        (void)QBUtil::ParseWealthTypeList2d(JSONObject(R"({"K":"Gold/Ruby"})"), "K");
        FAIL() << "no error";
    } catch (const UtilError& error) {
        // The message has to quote the offending item, so that a bad cell can be found from the
        // error alone.
        EXPECT_NE(std::string(error.what()).find("Ruby"), std::string::npos) << error.what();
    }
}

namespace {

// Pool rows for the granting tests; VIP 2 exists for the Vip entries.
constexpr std::string_view kPools =
    "1\tNormal\tGold\t0\t0\t100\n"
    "2\tRandom\tGold\t0\t10\t20\n"
    "3\tNone\tGold\t0\t0\t100\n"
    "4\tNormal\tGold/Gem/Diamond/Vip/Decoration/Material/None\t0/0/0/2/9/4/5\t0\t100/5/7/3/2/6/1\n";

// Decoration 9 is a topping without a capacity upgrade, so its container starts with 10 units.
constexpr std::string_view kDecorations =
    "ID\tName_ENG\tDecoType\tPositionType\tBowlInnerImageType\n"
    "9\tSprinkles\tTopping\tCenter\tNone\n";

// Fills each table before loading the manager that depends on it. The decoration manager gets its
// containers from the rows present at that moment, so id 9 has one and id 8 does not.
struct RewardFixture : VipFixture {
    RewardFixture() {
        Vips("2\t1\t1\tFFFFFF\tvip_2\t0\t0.1\t0\t0\t0\t0\t0\t1\t0\n");
        manager().LoadDatas();
        Pools(kPools);
        Load<DecorationTable>("", kDecorations);
        decorations().LoadDatas();
    }
    static MaterialManager& materials() { return *MaterialManager::Instance(); }
    static DecorationManager& decorations() { return *DecorationManager::Instance(); }
};

}  // namespace

TEST(QBUtilReward, NormalPoolPaysTheFloorOfTheRateScaledValue) {
    struct Case {
        float rate;
        int64_t gold;
    };
    // The float 0.99f lies slightly above 0.99, so the floor of its product with 100 is 99 and not
    // 98. A rate of 0 still reports one result, with value 0, instead of an empty list.
    for (const Case& c : std::vector<Case>{{1.0f, 100}, {1.5f, 150}, {0.99f, 99}, {0.0f, 0}}) {
        SCOPED_TRACE(c.rate);
        // A fresh fixture for each case starts the wallet at zero, so the balance equals the
        // single payout.
        RewardFixture f;
        const QBUtil::RewardList results = QBUtil::OnRewardPool(1, c.rate);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0]->Value(), c.gold);
        EXPECT_EQ(f.wallet().Gold(), c.gold);
    }
}

TEST(QBUtilReward, RandomPoolSpreadsTheDrawOverTheRangeAndScalesOnlyTheMinimum) {
    // Minimum 10, maximum 20 at rate 2: 20 plus the draw's share of the 10 between them.
    struct Case {
        float draw;
        int32_t amount;
    };
    // A draw of 0.55 gives 20 + 5.5, cut to 25. If the maximum were scaled too, a draw of 1 would
    // pay 40 and not 30.
    for (const Case& c : std::vector<Case>{{0.0f, 20}, {0.55f, 25}, {1.0f, 30}}) {
        SCOPED_TRACE(c.draw);
        RewardFixture f;
        f.random().Push(c.draw);
        const QBUtil::RewardList results = QBUtil::OnRewardPool(2, 2.0f);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0]->Value(), c.amount);
        EXPECT_EQ(f.wallet().Gold(), c.amount);
    }
}

TEST(QBUtilReward, NonePoolAndMissingPoolGrantNothing) {
    RewardFixture f;
    // Row 3 does list 100 gold, so it is the pool's own kind that stops the payout. An unknown id
    // and a null row are treated the same way.
    EXPECT_TRUE(QBUtil::OnRewardPool(3, 1.0f).empty());
    EXPECT_TRUE(QBUtil::OnRewardPool(77, 1.0f).empty());
    EXPECT_TRUE(QBUtil::OnRewardPool(nullptr, 1.0f).empty());
    EXPECT_EQ(f.wallet().Gold(), 0);
}

TEST(QBUtilReward, EachEntryGoesWhereItsKindBelongsInEntryOrder) {
    RewardFixture f;
    std::vector<std::string> calls;
    // The handles are kept for removal at the end: the fixture is declared before the vector and
    // outlives it, so these handlers must not stay subscribed.
    auto gold = f.wallet().ChangeGold.Add([&] { calls.push_back("gold"); });
    auto gem = f.wallet().ChangeStarGem.Add([&] { calls.push_back("gem"); });
    auto dia = f.wallet().ChangeDiamond.Add([&] { calls.push_back("diamond"); });
    auto material = f.materials().OnChangeMaterial.Add([&](int32_t id, int32_t count) {
        calls.push_back(platform::Formatter::Format("material {0} now {1}", id, count));
    });
    const std::shared_ptr<Decoration> sprinkles = f.decorations().Get(9);
    ASSERT_NE(sprinkles, nullptr);
    // The grant adds to this starting stock, hence 10 + 2 = 12 in the checks below.
    ASSERT_EQ(sprinkles->Value(), 10);
    sprinkles->OnChangeValue = [&](int32_t value) {
        calls.push_back(platform::Formatter::Format("decoration 9 now {0}", value));
    };

    const QBUtil::RewardList results = QBUtil::OnRewardPool(4, 1.0f);
    std::vector<std::string> granted;
    for (const auto& r : results)
        granted.push_back(
            platform::Formatter::Format("{0} {1} {2}", EnumName(r->RewardType()), r->ID(), r->Value()));
    // The None entry grants nothing but is still reported.
    EXPECT_EQ(granted, (std::vector<std::string>{"Gold 0 100", "Gem 0 5", "Diamond 0 7", "Vip 2 3",
                                                 "Decoration 9 2", "Material 4 6", "None 5 1"}));
    // Seven entries give five calls: None changes nothing, and the VIP grant has no handler here,
    // so it is checked on the manager's own record below.
    EXPECT_EQ(calls, (std::vector<std::string>{"gold", "gem", "diamond", "decoration 9 now 12",
                                               "material 4 now 6"}));
    EXPECT_EQ(f.wallet().Gold(), 100);
    EXPECT_EQ(f.wallet().StarGem(), 5);
    EXPECT_EQ(f.wallet().Diamond(), 7);
    // Three copies of VIP 2: owned, new, three points of experience.
    const auto vip = f.manager().Get(2);
    EXPECT_TRUE(vip->isPurchase());
    EXPECT_TRUE(vip->isNew());
    EXPECT_EQ(vip->Exp(), 3);
    f.wallet().ChangeGold.Remove(gold);
    f.wallet().ChangeStarGem.Remove(gem);
    f.wallet().ChangeDiamond.Remove(dia);
    f.materials().OnChangeMaterial.Remove(material);
    // Both stocks are held and written.
    EXPECT_EQ(f.materials().GetValue(4), 6);
    EXPECT_EQ(sprinkles->Value(), 12);
    EXPECT_EQ(f.Entry(Config::SAVE_MATERIAL_MANAGER_KEY), R"([{"ID":4,"Value":6}])");
    EXPECT_EQ(f.Entry(Config::SAVE_DECORATION_MANAGER_KEY), R"([{"DecorationID":9,"Value":12,"Enchant":0}])");
}

TEST(QBUtilReward, ADecorationWithoutAContainerIsReportedButNotGranted) {
    RewardFixture f;
    const std::string before = f.Entry(Config::SAVE_DECORATION_MANAGER_KEY);
    // This overload takes a kind, id and amount directly, without a pool row. The returned result
    // describes what was asked for and does not prove that anything was granted, so the stock and
    // the stored entry are checked separately.
    const std::shared_ptr<RewardResult> result = QBUtil::OnRewardPool(RewardType::Decoration, 8, 2);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->RewardType(), RewardType::Decoration);
    EXPECT_EQ(result->ID(), 8);
    EXPECT_EQ(result->Value(), 2);
    EXPECT_EQ(f.decorations().Get(8), nullptr);
    EXPECT_EQ(f.decorations().Get(9)->Value(), 10);
    EXPECT_EQ(f.Entry(Config::SAVE_DECORATION_MANAGER_KEY), before);
}

TEST(QBUtilReward, PoolWithAListShorterThanItsKindsIsATableError) {
    VipFixture f;
    // Each row names two kinds but gives one list a single item. The lists are matched by
    // position, so the second kind would have no partner; the error must name row 5 and the short
    // column.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"5\tNormal\tGold/Gem\t0\t0\t100\n", "RewardIDs"},
        {"5\tNormal\tGold/Gem\t0/0\t0\t100\n", "RewardValues"},
        {"5\tRandom\tGold/Gem\t0/0\t1\t100/5\n", "MinRewardValues"}};
    for (const auto& [row, column] : cases) {
        SCOPED_TRACE(column);
        ExpectCellError([&] { f.Pools(row); }, "RewardPools", 5, column);
    }
    // A Normal pool needs no minimums.
    f.Pools("5\tNormal\tGold/Gem\t0/0\t0\t100/5\n");
    // The same single minimum is accepted here because a Normal pool pays its value without a
    // range.
    EXPECT_EQ(RewardPoolTable::GetData(5)->RewardTypes().size(), 2u);
}

TEST(QBUtil, SatisfactionIndexSplitsAtThreeTenthsAndZero) {
    struct Case {
        float rate;
        GuestSatisfaction index;
    };
    // Both limits belong to the lower side: exactly 0.3 is Angry and exactly 0 is Leave. The
    // comparison has to stay in float, because 0.3f is slightly above the double 0.3 and would
    // otherwise count as Tranquility.
    const std::vector<Case> cases = {{0.31f, GuestSatisfaction::Tranquility},
                                     {0.3f, GuestSatisfaction::Angry},
                                     {0.0001f, GuestSatisfaction::Angry},
                                     {0.0f, GuestSatisfaction::Leave},
                                     {-1.0f, GuestSatisfaction::Leave}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(QBUtil::GetSatisfactionTipIndexWithRate(c.rate), c.index);
    }
}

TEST(QBUtil, RewardIconsNameTheCurrencyOrTheRowsPicture) {
    RewardFixture f;
    EXPECT_EQ(QBUtil::GetWealthIcon(WealthType::StarGem), "icon_star_gem");
    EXPECT_EQ(QBUtil::GetMessageRewardIcon(RewardType::Gem), "icon_star_gem");
    EXPECT_EQ(QBUtil::GetMessageRewardIcon(RewardType::Vip), "");
    // The icon for a granted reward is looked up apart from the message icon: a VIP has no message
    // icon but does have its row's picture here. VIP 3 has no row and gives an empty name.
    EXPECT_EQ(QBUtil::GetRewardIcon(RewardType::Diamond, 0), "attendance_dia");
    EXPECT_EQ(QBUtil::GetRewardIcon(RewardType::Vip, 2), "vip_2");
    EXPECT_EQ(QBUtil::GetRewardIcon(RewardType::Vip, 3), "");
    EXPECT_EQ(QBUtil::GetRewardIcon(RewardType::Material, 4), "");
}

TEST(QBUtil, RareGachaTakesTheFirstOfSeveralPullsFromRowThree) {
    VipFixture f;
    // Row 2's rates sum to 0.9, so a draw of exactly 1 misses.
    f.Gacha("1\t1\t1\n2\t2/3\t0.5/0.4\n3\t8\t1\n");
    // The first draw goes to row 3, which gives 8. The rest go to row 2, whose running sums are
    // 0.5 and 0.9: 0.1 gives 2, 0.6 gives 3, and 1.0 and 0.95 lie past the end. A miss keeps its
    // place in the list as -1.
    for (float draw : {0.5f, 0.1f, 0.6f, 1.0f, 0.95f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f}) f.random().Push(draw);
    EXPECT_EQ(QBUtil::RandomRareVipGacha(10), (std::vector<int>{8, 2, 3, -1, -1, 2, 2, 2, 2, 2}));

    // A single pull gets no special first draw: 0.7 falls between 0.5 and 0.9 in row 2 and gives
    // 3, where row 3 would have given 8.
    f.random().Push(0.7f);
    EXPECT_EQ(QBUtil::RandomRareVipGacha(1), (std::vector<int>{3}));
    // Row 1's only rate is 1, yet a draw of exactly 1 misses, so the upper bound of a share is
    // exclusive.
    f.random().Push(1.0f);
    EXPECT_EQ(QBUtil::RandomNormalVipGacha(1), (std::vector<int>{-1}));
}

TEST(QBUtil, GachaWithoutItsRowsDrawsNothing) {
    VipFixture f;
    f.Gacha("2\t2\t1\n");
    // A missing row gives an empty list, not five misses marked -1.
    EXPECT_TRUE(QBUtil::RandomNormalVipGacha(5).empty());
    // Without row 3 the first pull is skipped; the other two come from row 2.
    f.random().Push(0.1f);
    f.random().Push(0.1f);
    // Three pulls return two results, so callers cannot take the list's length to be the number of
    // pulls.
    EXPECT_EQ(QBUtil::RandomRareVipGacha(3), (std::vector<int>{2, 2}));
}
