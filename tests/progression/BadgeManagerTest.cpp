/*
 * Checks that the lobby's five notification badges are lit exactly when something waits for the
 * player. The fixture builds a controller with plain objects as badges, and its helpers put the
 * other managers into the state that lights one of them. A test then triggers a refresh directly,
 * through the wallet, by a UI broadcast or by claiming an achievement, and reads which badges are
 * active. Since the state sits in static tables and singletons, the fixture clears it before and
 * after use.
 */
#include "progression/BadgeManager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "VipFixture.h"
#include "foundation/Config.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/UIRoot.h"
#include "progression/AchievementManager.h"
#include "progression/EnchantManager.h"
#include "progression/FarmManager.h"
#include "progression/TownManager.h"
#include "progression/tables/AchievementTable.h"
#include "progression/tables/EnchantEntityTable.h"
#include "progression/tables/TownTable.h"
#include "progression/tables/UpgradeTable.h"

using namespace Tollbrook;

namespace {

// The values index both kBadgeNames and the fixture's badges, so the names must be in this order
// and a new badge goes before kBadgeCount.
enum Badge { Menu, VipLevel, Farm, Upgrade, VipGacha, kBadgeCount };
constexpr std::array<std::string_view, kBadgeCount> kBadgeNames = {"menu", "vip", "farm", "upgrade",
                                                                   "vip gacha"};

// One achievement with goal 5, which WaitingAchievement reaches exactly.
constexpr std::string_view kAchievements =
    "ID\tAchievementType\tRepeatType\tTargetID\tGoal\tGoalIncrease\tRewardPoolID\n"
    "1\tUseMaterial\tOnce\t0\t5\t0\t901\n";
// VIP 1 needs 10 experience for level 1.
constexpr std::string_view kVips = "1\t0\t1\tFF8800\tvip_1\t0\t0.05\t0.1\t0.1\t0.5\t0.2\t0\t1.5\t3\n";
constexpr std::string_view kLevels = "0\t0\t0\t0\tGold\t0\n1\t0\t0.1\t7\tGold\t500\n";
// 1101's next level costs 100 gold, 1102's 1000 gold.
constexpr std::string_view kEnchantEntitys =
    "ID\tValues\tEnchantWealthTypes\tEnchantPrices\n"
    "1101\t1/2\tGold\t100\n"
    "1102\t1/2\tGold\t1000\n";
// Kept apart from the rows so that a test case needs to spell out only its own upgrades.
constexpr std::string_view kUpgradeHeader =
    "ID\tUpgradeViewType\tEnchantEntitys\tObjectType\tBowlInnerImageType\tLockTownID\tLockTownBusinessDays\n";
// Town 1 comes with the game; town 2 is for sale and not bought.
constexpr std::string_view kTowns =
    "ID\tName_ENG\tLockType\tLockTownID\tLockTownProgressDay\tPriceTypes\tPrices\n"
    "1\tMaple Green\tDefault\t0\t0\tGold\t0\n"
    "2\tSandy Cove\tPurchase\t1\t3\tGold\t500\n";

// The lobby's controller with its five badge objects, over the VIP fixture's application and tables.
class BadgeFixture : public VipFixture {
public:
    // The base class is set up before this reset and torn down after the one in the destructor, so
    // both run while its application exists. Tests create a fixture for each case in a loop, and
    // without the resets one case's upgrades or fields would light badges in the next.
    BadgeFixture() { ResetBadgeState(); }
    ~BadgeFixture() { ResetBadgeState(); }

    // A controller object under `parent` carrying the five badges as its children.
    BadgeManager& MakeLobby(platform::Transform* parent = nullptr) {
        // With a null parent the controller is a root object. The badge fields are filled only
        // after AddComponent, so nothing that runs during that call can rely on them.
        platform::SceneObject* obj = platform::SceneObject::Create("BadgeManager", parent);
        BadgeManager* manager = obj->AddComponent<BadgeManager>();
        for (int i = 0; i < kBadgeCount; ++i)
            badges[i] = platform::SceneObject::Create(kBadgeNames[i], obj->transform());
        manager->m_menuObject = badges[Menu];
        manager->m_vipObject = badges[VipLevel];
        manager->m_farmObject = badges[Farm];
        manager->m_upgradeObject = badges[Upgrade];
        manager->m_vipGachaObject = badges[VipGacha];
        return *manager;
    }

    // The rows must be loaded before the manager builds its achievements from them. Adding 5
    // reaches the goal but claims nothing, which is the state the menu badge reports.
    void WaitingAchievement() const {
        Load<AchievementTable>("", kAchievements);
        AchievementManager::Instance()->loadAchievements();
        AchievementManager::Instance()->AddAchievementValue(1, 5);
    }
    // The guest is bought, at level 0 and with exactly the 10 experience that level 1 asks for.
    // The tables come first, then the entry, and LoadDatas last so that it finds both.
    void ReadyVip() {
        Vips(kVips);
        Levels(kLevels);
        SetEntry(Config::SAVE_VIP_MANAGER_KEY, R"([{"isPurchase":1,"ID":1,"Enchant":0,"Exp":10}])");
        manager().LoadDatas();
    }
    void FinishedField() {
        SetEntry(Config::SAVE_FARM_MANAGER_KEY,
                 R"([{"FieldStatus":"FinishedProduction","Index":3,"MaterialID":4,)"
                 R"("CropPlantingTime":"01/01/0001 00:00:00"}])");
        FarmManager::Instance()->LoadDatas();
    }
    // Each table is loaded before the manager that uses it. Call this before changing a town,
    // because TownManager loads its state anew here.
    void Upgrades(std::string_view rows) const {
        Load<TownTable>("", kTowns);
        TownManager::Instance()->LoadDatas();
        Load<EnchantEntityTable>("", kEnchantEntitys);
        EnchantManager::Instance()->LoadDatas();
        Load<UpgradeTable>(kUpgradeHeader, rows);
    }
    // Takes today's free invitations: all normal ones and/or the rare one.
    void UseFreeInvitations(bool normal, bool rare) {
        while (normal && manager().UseFreeNormalGacha()) {
        }
        if (rare) {
            ASSERT_TRUE(manager().UseFreeRareGacha());
        }
    }

    bool Shown(Badge badge) const { return badges[badge]->activeSelf(); }
    void SetAll(bool shown) const {
        for (platform::SceneObject* badge : badges) badge->SetActive(shown);
    }

    std::array<platform::SceneObject*, kBadgeCount> badges{};

private:
    static void ResetBadgeState() {
        AchievementTable::Clear();
        EnchantEntityTable::Clear();
        UpgradeTable::Clear();
        TownTable::Clear();
        EnchantManager::ResetForTest();
        FarmManager::ResetForTest();
        TownManager::ResetForTest();
        BadgeManager::ResetForTest();
    }
};

}  // namespace

TEST(BadgeManager, RefreshShowsEachBadgeExactlyWhileItsConditionHolds) {
    struct Case {
        const char* name;
        std::function<void(BadgeFixture&)> setup;
        int shown;  // the one badge lit, or -1
    };
    // A new fixture still has free invitations, which light the VIP gacha badge. Each set-up
    // therefore uses up both kinds, except the last two, which leave one kind over to test that
    // badge.
    const std::vector<Case> cases = {
        {"nothing waits", [](BadgeFixture& f) { f.UseFreeInvitations(true, true); }, -1},
        {"an achievement waits to be claimed",
         [](BadgeFixture& f) {
             f.WaitingAchievement();
             f.UseFreeInvitations(true, true);
         },
         Menu},
        {"a VIP guest can level up",
         [](BadgeFixture& f) {
             f.ReadyVip();
             f.UseFreeInvitations(true, true);
         },
         VipLevel},
        {"a field has finished growing",
         [](BadgeFixture& f) {
             f.FinishedField();
             f.UseFreeInvitations(true, true);
         },
         Farm},
        {"an upgrade is affordable",
         [](BadgeFixture& f) {
             f.Upgrades("1\tDirect\t1101\tMaterial\tNone\t0\t0\n");
             f.wallet().Gold(100);
             f.UseFreeInvitations(true, true);
         },
         Upgrade},
        {"a free normal invitation is left", [](BadgeFixture& f) { f.UseFreeInvitations(false, true); },
         VipGacha},
        {"the free rare invitation is left", [](BadgeFixture& f) { f.UseFreeInvitations(true, false); },
         VipGacha},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BadgeFixture f;
        // The controller exists before the set-up runs, so a change made there may already refresh
        // a badge. That is why the starting states below are set after it.
        BadgeManager& lobby = f.MakeLobby();
        c.setup(f);
        // Each badge starts the other way round, so every one must be set by the refresh.
        for (int i = 0; i < kBadgeCount; ++i) f.badges[i]->SetActive(i != c.shown);
        lobby.Refresh();
        for (int i = 0; i < kBadgeCount; ++i) EXPECT_EQ(f.Shown(Badge(i)), i == c.shown) << kBadgeNames[i];
    }
}

TEST(BadgeManager, UpgradeBadgeLooksThroughLinksAndSkipsUpgradesNotOffered) {
    struct Case {
        const char* name;
        std::string rows;
        int32_t townDays;  // business days of town 1
        bool shown;
    };
    // With 100 gold, 1101 is affordable and 1102 at 1000 is not. The link 3/2 names an upgrade 3
    // that has no row, so the search must pass over it and go on to 2. The lock needs both an
    // owned town and enough days: town 1 passes with 3 of 3 and fails with 2, and town 2 fails
    // even with 5 because it is not bought.
    const std::vector<Case> cases = {
        {"the second id is affordable", "1\tDirect\t1102/1101\tMaterial\tNone\t0\t0\n", 0, true},
        {"no id is affordable",
         "1\tDirect\t1102\tMaterial\tNone\t0\t0\n2\tDirect\t1102\tTopping\tNone\t0\t0\n", 0, false},
        {"an id without a record", "1\tDirect\t1999\tMaterial\tNone\t0\t0\n", 0, false},
        {"an affordable upgrade not shown", "1\tNone\t1101\tMaterial\tNone\t0\t0\n", 0, false},
        // Row 2 is not shown by itself: only the link reaches it.
        {"a link to an affordable upgrade",
         "1\tLink\t3/2\tNone\tNone\t0\t0\n2\tNone\t1101\tMaterial\tNone\t0\t0\n", 0, true},
        {"locked to an owned town with enough days", "1\tDirect\t1101\tMaterial\tNone\t1\t3\n", 3, true},
        {"locked to an owned town with too few days", "1\tDirect\t1101\tMaterial\tNone\t1\t3\n", 2, false},
        {"locked to a town not bought", "1\tDirect\t1101\tMaterial\tNone\t2\t0\n", 5, false},
        {"locked to a town without a row", "1\tDirect\t1101\tMaterial\tNone\t7\t0\n", 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BadgeFixture f;
        BadgeManager& lobby = f.MakeLobby();
        f.Upgrades(c.rows);
        f.wallet().Gold(100);
        // Both towns get the same days, so only ownership separates them. Town 2 has an object
        // here although it is not bought.
        TownManager::Instance()->Get(1)->BusinessDays(c.townDays);
        TownManager::Instance()->Get(2)->BusinessDays(c.townDays);
        // Starts from the opposite state, after the wallet and the towns have changed, so only
        // RefreshUpgrade can bring about the expected one.
        f.badges[Upgrade]->SetActive(!c.shown);
        lobby.RefreshUpgrade();
        EXPECT_EQ(f.Shown(Upgrade), c.shown);
        // The static check must agree with the badge, as it answers without a controller.
        EXPECT_EQ(BadgeManager::IsUpgradeAffordable(), c.shown);
    }
}

TEST(BadgeManager, WalletChangesRefreshTheUpgradeBadgeOnlyWhenAControllerIsInTheScene) {
    BadgeFixture f;
    f.Upgrades("1\tDirect\t1101\tMaterial\tNone\t0\t0\n");

    // No controller: a wallet change makes none.
    f.wallet().AddGold(100);
    EXPECT_FALSE(BadgeManager::HasInstance());
    EXPECT_EQ(platform::World::current().FindFirstActive<BadgeManager>(), nullptr);

    f.MakeLobby();
    f.SetAll(false);
    // The price is 100, so the badge follows the limit exactly: 99 gold is too little, 100 is
    // enough, and spending it all turns the badge off again.
    ASSERT_TRUE(f.wallet().UseGold(1));
    EXPECT_FALSE(f.Shown(Upgrade));
    f.wallet().AddGold(1);
    EXPECT_TRUE(f.Shown(Upgrade));
    ASSERT_TRUE(f.wallet().UseGold(100));
    EXPECT_FALSE(f.Shown(Upgrade));
    // Only the upgrade badge follows the wallet.
    f.WaitingAchievement();
    f.wallet().AddGold(100);
    EXPECT_TRUE(f.Shown(Upgrade));
    EXPECT_FALSE(f.Shown(Menu));
}

TEST(BadgeManager, TheVipBadgeAnswersTheBroadcastByName) {
    BadgeFixture f;
    platform::SceneObject* root =
        platform::SceneObject::Create("UI Root", nullptr, platform::SceneObject::kUILayer);
    root->AddComponent<platform::UIRoot>();
    // The controller sits below the UI root so that the broadcast can reach it.
    f.MakeLobby(root->transform());
    f.SetAll(false);
    f.ReadyVip();
    f.WaitingAchievement();

    // The receiver is found by this text, so the compiler will not notice if the method is renamed
    // and the text is not.
    platform::UIRoot::Broadcast("RefreshVipBadge");
    EXPECT_TRUE(f.Shown(VipLevel));
    // Nothing but the VIP badge is refreshed.
    EXPECT_FALSE(f.Shown(Menu));
}

TEST(BadgeManager, ClaimingAnAchievementRefreshesEveryBadge) {
    BadgeFixture f;
    f.MakeLobby();
    // The achievement and the field both wait, but every badge except the menu starts dark. The
    // farm badge can light up only if the claim refreshes more than the menu.
    f.WaitingAchievement();
    f.FinishedField();
    f.UseFreeInvitations(true, true);
    f.SetAll(false);
    f.badges[Menu]->SetActive(true);

    ASSERT_TRUE(AchievementManager::Instance()->GetAchievement(1)->onReward());
    // Nothing waits any more, and the farm badge was refreshed on the way.
    EXPECT_FALSE(f.Shown(Menu));
    EXPECT_TRUE(f.Shown(Farm));
    EXPECT_FALSE(f.Shown(VipGacha));
}
