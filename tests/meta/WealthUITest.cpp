/*
 * Checks the currency bar against the wallet singleton, and at the end the manager that sets a
 * panel's depth. BarScene fills the wallet, builds the bar in the scene builder and finds it once
 * the scene runs. The tests then change the wallet, step frames, and read the labels, the roll
 * flags and the number of wallet listeners, which shows whether the bar is following.
 */
#include "meta/WealthUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WealthRewardTestScene.h"
#include "meta/MainWealthUIManager.h"
#include "platform/allocations/AllocationCounter.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "progression/QBUser.h"
#include "progression/Wealth.h"
#include "progression/tables/ShopData.h"
#include "services/PopupUI.h"
#include "widgets/vyColorRollingLabel.h"

using namespace Tollbrook;
using Tollbrook::testing::WealthRewardTestScene;

namespace {

using TestScene = WealthRewardTestScene;

// Differs from white, the resting colour, so a test can tell a tinted label from an untinted one.
const platform::Color kRising{1, 0.8f, 0, 1};

vyColorRollingLabel* Counter(platform::SceneObject& parent, const char* name) {
    platform::SceneObject* obj = TestScene::Child(parent, name);
    auto* counter = obj->AddComponent<vyColorRollingLabel>();
    counter->m_valueLabel = TestScene::Label(*obj, "Value");
    counter->isColorAnimation = true;
    counter->m_animationColor = kRising;
    return counter;
}

// The bar as a lobby places it, over a wallet holding the given balances when it starts.
struct BarScene : TestScene {
    // The builder runs inside the base constructor, before BarScene's own members exist, so it
    // captures the three balances by value and not `this`.
    explicit BarScene(int64_t gold = 1500, int64_t diamond = 20, int64_t starGem = 3)
        : TestScene([gold, diamond, starGem](platform::SceneObject& root) {
              // The wallet is filled before the bar is created, so the bar finds these balances
              // when it starts and no change event is needed.
              Wealth* wealth = Wealth::Instance();
              wealth->Gold(gold);
              wealth->Diamond(diamond);
              wealth->StarGem(starGem);
              platform::SceneObject* obj = Child(root, "WealthUI");
              auto* ui = obj->AddComponent<WealthUI>();
              ui->m_goldRollingLabel = Counter(*obj, "Gold");
              ui->m_diaRollingLabel = Counter(*obj, "Diamond");
              ui->m_vipRollingLabel = Counter(*obj, "StarGem");
              // The buttons are 100 wide and centred at -200, 0 and 200, so their colliders do not
              // overlap and a tap reaches one of them.
              Button(*obj, "GoldPlus", ui, "onClickGoldPlus", {-200, 0, 0});
              Button(*obj, "DiaPlus", ui, "onClickDiaPlus");
              Button(*obj, "VipPlus", ui, "onClickVipPlus", {200, 0, 0});
          }) {
        // Looked up here because the builder could not store it: the initialiser `bar = nullptr`
        // runs after the base constructor and would wipe the pointer.
        bar = platform::World::current().FindFirstActive<WealthUI>();
    }
    std::vector<std::string> Texts() const {
        return {bar->m_goldRollingLabel->m_valueLabel->text(), bar->m_diaRollingLabel->m_valueLabel->text(),
                bar->m_vipRollingLabel->m_valueLabel->text()};
    }
    // Summed over the three wallet events: a visible bar gives 3, a hidden or destroyed one 0.
    static size_t Listeners() {
        Wealth* w = Wealth::Instance();
        return w->ChangeGold.listenerCount() + w->ChangeDiamond.listenerCount() +
               w->ChangeStarGem.listenerCount();
    }

    WealthUI* bar = nullptr;
};

using Texts = std::vector<std::string>;

}  // namespace

TEST(WealthUI, ShowsTheBalancesAtOnceWhenItStarts) {
    BarScene s(1234567, 20, 3);
    ASSERT_NE(s.bar, nullptr);
    EXPECT_EQ(s.Texts(), (Texts{"1,234,567", "20", "3"}));
    // The starting balances are written directly; a roll up from zero would set this flag.
    EXPECT_FALSE(s.bar->m_goldRollingLabel->isPlayEffect);
    EXPECT_EQ(s.bar->m_preGold, 1234567);
    EXPECT_EQ(BarScene::Listeners(), 3u);
}

TEST(WealthUI, EachCurrencyRollsToItsNewBalanceTintedWhileItRises) {
    BarScene s;
    // From the default balances: 1500 + 500 = 2000, 20 - 5 = 15 and 3 + 7 = 10.
    Wealth::Instance()->AddGold(500);
    Wealth::Instance()->AddDiamond(-5);
    Wealth::Instance()->AddStarGem(7);
    EXPECT_TRUE(s.bar->m_goldRollingLabel->isPlayEffect);
    EXPECT_EQ(s.bar->m_goldRollingLabel->m_valueLabel->color(), kRising);
    // A fall keeps the resting colour.
    EXPECT_EQ(s.bar->m_diaRollingLabel->m_valueLabel->color(), platform::Color::white());
    // Already the new balance although the label is still rolling, so it is the roll's target and
    // not the number on screen.
    EXPECT_EQ(s.bar->m_preGold, 2000);
    s.app().RunFor(2.0);
    EXPECT_EQ(s.Texts(), (Texts{"2,000", "15", "10"}));
}

TEST(WealthUI, AChangeToTheShownBalanceStartsNoRoll) {
    BarScene s;
    Wealth::Instance()->AddGold(0);
    Wealth::Instance()->AddStarGem(0);
    EXPECT_FALSE(s.bar->m_goldRollingLabel->isPlayEffect);
    EXPECT_FALSE(s.bar->m_vipRollingLabel->isPlayEffect);
}

TEST(WealthUI, HiddenItStopsFollowingAndShownAgainItShowsTheBalancesOfNow) {
    BarScene s;
    Wealth::Instance()->AddGold(100);  // a roll under way as the bar hides
    s.bar->sceneObject()->SetActive(false);
    EXPECT_EQ(BarScene::Listeners(), 0u);
    // Gold goes 1500 + 100 = 1600 while the bar is visible and 2000 while it is hidden. The bar
    // hears nothing of the second change and has to read the wallet when it is shown.
    Wealth::Instance()->AddGold(400);
    Wealth::Instance()->AddDiamond(5);
    s.Step();
    s.bar->sceneObject()->SetActive(true);
    EXPECT_EQ(BarScene::Listeners(), 3u);
    // Read without a frame in between, so the texts must be set during activation itself.
    EXPECT_EQ(s.Texts(), (Texts{"2,000", "25", "3"}));
    EXPECT_FALSE(s.bar->m_goldRollingLabel->isPlayEffect);
    // Time for the interrupted roll to 1,600 to show itself: if it resumed, it would overwrite the
    // balance that was just written.
    s.app().RunFor(2.0);
    EXPECT_EQ(s.Texts(), (Texts{"2,000", "25", "3"}));
    // And it follows the wallet again.
    Wealth::Instance()->AddStarGem(4);
    s.app().RunFor(2.0);
    EXPECT_EQ(s.Texts(), (Texts{"2,000", "25", "7"}));
}

TEST(WealthUI, ADestroyedBarLeavesNoListener) {
    BarScene s;
    platform::Destroy(s.bar->sceneObject());
    // Destroy takes effect at the end of the frame, so the listeners are counted after a step.
    s.Step();
    EXPECT_EQ(BarScene::Listeners(), 0u);
    // Raises the event once more after the bar is gone; 1500 + 10 shows that the wallet works
    // without it.
    Wealth::Instance()->AddGold(10);
    EXPECT_EQ(Wealth::Instance()->Gold(), 1510);
}

TEST(WealthUI, EachPlusButtonOpensTheShopAtItsTabWithTheButtonSound) {
    struct Case {
        const char* button;
        ShopMenuType tab;
    };
    for (const Case c : {Case{"GoldPlus", ShopMenuType::Gold}, Case{"DiaPlus", ShopMenuType::Diamond},
                         Case{"VipPlus", ShopMenuType::StarGem}}) {
        SCOPED_TRACE(c.button);
        BarScene s;
        std::vector<ShopMenuType> opened;
        // The hook refers to this pass's `opened`, so each pass installs its own. It returns null,
        // which the button's handler has to accept as "no popup".
        QBUser::hooks().showShopPopup = [&](ShopMenuType tab) -> PopupUI* {
            opened.push_back(tab);
            return nullptr;
        };
        s.app().TapNamed(*s.bar->transform(), c.button);
        EXPECT_EQ(opened, std::vector<ShopMenuType>{c.tab});
        EXPECT_EQ(s.Plays("effect/btn_main"), 1);
    }
}

TEST(WealthUI, IdleFramesAndARollAllocateNothingOnceWarm) {
    BarScene s;
    // A few frames let buffers reach their size before counting starts. The roll below gets the
    // same warm-up, so what its first frames allocate is not counted.
    s.Step(3);
    size_t before = platform::AllocationCount();
    s.Step(30);
    EXPECT_EQ(platform::AllocationCount() - before, 0u);
    // A roll's frames write the counter into a kept buffer.
    Wealth::Instance()->AddGold(123456);
    s.Step(3);
    before = platform::AllocationCount();
    s.Step(30);
    EXPECT_EQ(platform::AllocationCount() - before, 0u);
}

TEST(MainWealthUIManager, SetsThePanelsOrderAndDepthAndPutsThemBack) {
    TestScene s;
    auto* manager = MainWealthUIManager::Instance();
    ASSERT_NE(manager, nullptr);
    // m_panel is still unset here.
    manager->SetDepth(30);  // without a panel nothing happens
    auto* panel = TestScene::Child(s.root(), "Bar")->AddComponent<platform::UIPanel>();
    manager->m_panel = panel;
    manager->SetDepth(209);
    EXPECT_EQ(panel->depth(), 209);
    EXPECT_EQ(panel->sortingOrder(), 209);
    manager->SetDefaultDepth();
    // SetDepth gives depth and sorting order the same number, but the defaults differ: the depth
    // returns to DEFAULT_DEPTH and the sorting order to 1.
    EXPECT_EQ(panel->depth(), MainWealthUIManager::DEFAULT_DEPTH);
    EXPECT_EQ(panel->sortingOrder(), 1);
}
