/*
 * Checks buying a town, choosing the stage of the day, counting business days and using up
 * boosters. Most tests take a town from TownManager, change it and then reload the manager to see
 * whether the change was stored. Purchases draw on the shared wallet, and a refused one reports a
 * currency through a QBUser hook that the test class records. Entering a town also updates its
 * record and its quests, so those managers have to be loaded too.
 */
#include "progression/Town.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TownFixture.h"
#include "progression/QBUser.h"
#include "progression/Wealth.h"

using namespace Tollbrook;

namespace {

struct TownTest : ::testing::Test {
    // The hook captures this test object, so it may be called only while the test is alive.
    TownTest() {
        TownFixture::LoadAll();
        QBUser::hooks().showShopInducePopup = [this](WealthType type) { prompts.push_back(type); };
    }

    // Looks the town up on each call, so a check made after LoadDatas sees the loaded town and not
    // a pointer taken before it.
    static std::shared_ptr<Town> TownOf(int id) { return TownManager::Instance()->Get(id); }
    // Returns -1 when there is no stage, so a missing one fails the comparison instead of being
    // dereferenced.
    static int StageIdOf(const Town& town) {
        const StageData* stage = town.GetStageData();
        return stage ? stage->id() : -1;
    }

    TownFixture f;
    std::vector<WealthType> prompts;
};

}  // namespace

// A refusal prompts for the currency of the first price line, not for the one that is short: with
// 799 gold and 100 diamonds town 3 lacks 1 gold, yet the prompt is Diamond. Price lines of one
// currency are added up before the test, so 34 diamonds cover 30 and 5 singly but not their sum of
// 35.
TEST_F(TownTest, PurchaseTestsTheWholePriceBeforePayingAnything) {
    struct Case {
        const char* name;
        int town;
        int64_t gold;
        int64_t diamond;
        bool bought;
        // Has a value for the refused cases, the only ones that dereference it below.
        std::optional<WealthType> prompt;
    };
    // Town 2 costs 500 gold then 20 diamonds; town 3 30 diamonds, 800 gold and 5 more diamonds.
    const std::vector<Case> cases = {
        {"gold first falls short", 2, 499, 100, false, WealthType::Gold},
        {"diamond first, gold falls short", 3, 799, 100, false, WealthType::Diamond},
        {"each diamond line covered but not their sum", 3, 1000, 34, false, WealthType::Diamond},
        {"diamond sum exactly covered", 3, 800, 35, true, std::nullopt},
        {"both currencies covered", 2, 500, 20, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloading for each case keeps a town bought by an earlier case from counting as owned
        // here.
        TownFixture::SetEntry(Config::SAVE_TOWN_MANAGER_KEY, "");
        TownManager::Instance()->LoadDatas();
        prompts.clear();
        Wealth::Instance()->Gold(c.gold);
        Wealth::Instance()->Diamond(c.diamond);
        const std::shared_ptr<Town> town = TownOf(c.town);
        // Taken after the reload, because the load may itself write the entry.
        const std::string before = TownFixture::Entry(Config::SAVE_TOWN_MANAGER_KEY);

        EXPECT_EQ(town->Purchase(), c.bought);
        EXPECT_EQ(town->isPurchase(), c.bought);
        // The successful cases hold exactly the price, so both balances must end at 0. The reload
        // then shows that Purchase stored the ownership without a separate save.
        if (c.bought) {
            EXPECT_EQ(Wealth::Instance()->Gold(), 0);
            EXPECT_EQ(Wealth::Instance()->Diamond(), 0);
            EXPECT_TRUE(prompts.empty());
            TownManager::Instance()->LoadDatas();
            EXPECT_TRUE(TownOf(c.town)->isPurchase());
        } else {
            EXPECT_EQ(Wealth::Instance()->Gold(), c.gold);
            EXPECT_EQ(Wealth::Instance()->Diamond(), c.diamond);
            EXPECT_EQ(prompts, std::vector<WealthType>{*c.prompt});
            EXPECT_EQ(TownFixture::Entry(Config::SAVE_TOWN_MANAGER_KEY), before);
        }
    }
}

TEST_F(TownTest, AnOwnedTownIsNotBoughtAgain) {
    Wealth::Instance()->Gold(1000);
    // Town 1 is owned from the start. The refusal comes before any payment and, unlike a lack of
    // money, raises no prompt.
    EXPECT_FALSE(TownOf(1)->Purchase());
    EXPECT_EQ(Wealth::Instance()->Gold(), 1000);
    EXPECT_TRUE(prompts.empty());
}

TEST_F(TownTest, ThePurchaseOpensOnceTheLockTownHasItsBusinessDays) {
    const std::shared_ptr<Town> sandy = TownOf(2);
    // Town 2 is locked behind three business days in town 1: 2 is too few and 3 is enough.
    TownOf(1)->BusinessDays(2);
    EXPECT_FALSE(sandy->ValidPurchase());
    TownOf(1)->BusinessDays(3);
    EXPECT_TRUE(sandy->ValidPurchase());
    EXPECT_FALSE(TownOf(1)->ValidPurchase());  // owned from the start
}

TEST_F(TownTest, StageOfTheDayPlaysTheScriptedStagesThenRepeatsTheLastWithBossDays) {
    const std::shared_ptr<Town> maple = TownOf(1);  // stages 1 to 10, boss 99 every 5th day
    const std::shared_ptr<Town> sandy = TownOf(2);  // the same without boss days
    struct Case {
        int businessDays;
        int maple;
        int sandy;
    };
    // The day being played is the number of finished days plus one. After 4 days it is day 5, but
    // the scripted stage 5 wins over the boss. After 10 the script has run out and stage 10
    // repeats. After 14 it is day 15, a multiple of 5, so maple gets boss 99 while sandy stays on
    // stage 10.
    const std::vector<Case> cases = {{0, 1, 1},    {4, 5, 5},    {9, 10, 10},  {10, 10, 10},
                                     {14, 99, 10}, {15, 10, 10}, {19, 99, 10}, {24, 99, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.businessDays);
        maple->BusinessDays(c.businessDays);
        sandy->BusinessDays(c.businessDays);
        EXPECT_EQ(StageIdOf(*maple), c.maple);
        EXPECT_EQ(StageIdOf(*sandy), c.sandy);
    }
}

TEST_F(TownTest, EnterCountsTheDayOnTheTownItsRecordAndItsQuests) {
    const std::shared_ptr<Town> maple = TownOf(1);
    // Each entry adds one day in three places: the town, its TownBusinessDays counter and the
    // quest that follows that counter. The reload further down shows that Enter saves the town
    // itself.
    maple->Enter();
    maple->Enter();
    EXPECT_EQ(maple->BusinessDays(), 2);
    EXPECT_EQ(TownRecordManager::Instance()->Get(1)->Get(AchievementType::TownBusinessDays), 2);
    EXPECT_EQ(TownQuestManager::Instance()->Get(1, 0)->Value(), 2);
    EXPECT_EQ(TownManager::Instance()->GetTotalBusinessDays(), 2);

    TownManager::Instance()->LoadDatas();
    EXPECT_EQ(TownOf(1)->BusinessDays(), 2);
}

TEST_F(TownTest, BoostersCountDownOnePerShiftAndStopAtZero) {
    const std::shared_ptr<Town> maple = TownOf(1);
    EXPECT_FALSE(maple->IsBooster());
    const std::shared_ptr<TownBuff> tips = maple->GetTownBuff(SkillType::TipIncrease);
    const std::shared_ptr<TownBuff> hours = maple->GetTownBuff(SkillType::BusinessIncrease);
    // The purchase count gives three days here, as the first shift leaves 2.
    tips->AddDay(Config::BOOSTER_PURCHASE_COUNT);
    hours->AddDay(1);
    EXPECT_TRUE(maple->IsBooster());

    std::vector<std::pair<int, int>> days;
    for (int shift = 0; shift < 4; ++shift) {
        // One call takes a day from both boosters. The one with a single day reaches 0 after the
        // first shift and stays there instead of going negative.
        maple->UseTownBuff();
        days.emplace_back(tips->Day(), hours->Day());
    }
    EXPECT_EQ(days, (std::vector<std::pair<int, int>>{{2, 0}, {1, 0}, {0, 0}, {0, 0}}));
    EXPECT_FALSE(maple->IsBooster());
    EXPECT_FALSE(tips->Use(true));

    tips->AddDay(2);
    // The two added days survive the reload, so AddDay stores them without a separate save.
    TownManager::Instance()->LoadDatas();
    EXPECT_EQ(TownOf(1)->GetTownBuff(SkillType::TipIncrease)->Day(), 2);
    EXPECT_TRUE(TownOf(1)->IsBooster());
}

TEST_F(TownTest, ANewTownHasOneBoosterPerKindTheFirstRowOfAKindWinning) {
    std::vector<int> ids;
    for (const auto& [type, buff] : TownOf(3)->Buffs()) ids.push_back(buff->ID());
    // A row whose kind an earlier row already supplied adds no booster, hence the jump from 12 to
    // 14.
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 14, 15}));
}

TEST_F(TownTest, ASavedBoosterListIsTakenAsItStands) {
    JSONMap saved;
    saved.Set("isPurchase", JSONValue(int64_t{1}));
    saved.Set("ID", JSONValue(int64_t{2}));
    // The list is JSON text inside a string field. Booster 77 has no row and is dropped, and the
    // second 12 does not replace the first, so 4 days remain.
    saved.Set("TownBuff", JSONValue("[{\"ID\":12,\"Day\":4},{\"ID\":77,\"Day\":9},{\"ID\":12,\"Day\":1}]"));
    const Town town(JSONObject(std::make_shared<JSONMap>(saved)));
    ASSERT_EQ(town.Buffs().size(), 1u);
    EXPECT_EQ(town.GetTownBuff(SkillType::GuestArrivalDecrease)->Day(), 4);
    // Kinds absent from a saved list are not filled in, so a caller has to expect null from
    // GetTownBuff.
    EXPECT_EQ(town.GetTownBuff(SkillType::BusinessIncrease), nullptr);
    EXPECT_EQ(town.GetTownBuff(SkillType::None), nullptr);
}
