/*
 * Tests the guest collection, its cards and the level-up popup that opens from a card, from
 * drawing through payment to saving. Tests that need a guest at a given level write a saved state
 * first and open the collection afterwards, so the cards are drawn from it. Handlers are called
 * directly, even on disabled buttons, to show that the rule is kept by the handler and not just by
 * the button. A level-up has to reach the guest, the wallet, both views and the saved data, and
 * the tests check each of these.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "VipTestScene.h"
#include "foundation/Config.h"
#include "meta/MainWealthUIManager.h"
#include "meta/VipUpgradePopupData.h"
#include "platform/ui/UIPanel.h"
#include "progression/tables/EnchantStandardTable.h"

using namespace Tollbrook;
using Tollbrook::testing::VipTestScene;

namespace {

// The collection, open and past its first frame (its cards are made at Start).
VipPopup* OpenCollection(VipTestScene& s) {
    auto* popup = VipTestScene::OpenAs<VipPopup>(PopupType::VipPopup);
    s.Step();
    return popup;
}

// Finds the card by guest id and not by position, so tests do not depend on the table order. Gives
// nullptr when no card has that guest.
VipCell* CardOf(VipPopup& popup, int id) {
    for (const auto& cell : popup.m_cells)
        if (cell && cell->m_vip && cell->m_vip->ID() == id) return cell.get();
    return nullptr;
}

// Returns the index of the one object shown, -1 if none is, and -2 if there are several, so a test
// expecting cover 1 also fails when cover 0 was left on beside it.
int ShownIndex(const std::vector<platform::Ref<platform::SceneObject>>& objects) {
    int shown = -1;
    for (size_t i = 0; i < objects.size(); ++i)
        if (VipTestScene::Shows(objects[i].get())) {
            if (shown >= 0) return -2;
            shown = static_cast<int>(i);
        }
    return shown;
}

int ShownCount(const std::vector<platform::Ref<platform::SceneObject>>& objects) {
    return static_cast<int>(std::count_if(objects.begin(), objects.end(),
                                          [](const auto& o) { return VipTestScene::Shows(o.get()); }));
}

int ShownStars(const StarListUI& stars) {
    int n = 0;
    for (const auto& s : stars.m_sprites)
        if (s && s->sceneObject()->activeSelf()) ++n;
    return n;
}

// Guest 2 (grade 2, experience rate 1.25) won at level 1: its next level needs trunc(4 x 1.25) = 5.
constexpr int kGuest = 2;
// Builds a saved list with one guest, which sets level and experience directly instead of winning
// the guest repeatedly. Won(2, 1, 7) gives [{"isPurchase":1,"ID":2,"Enchant":1,"Exp":7}].
std::string Won(int id, int enchant, int exp) {
    return "[{\"isPurchase\":1,\"ID\":" + std::to_string(id) + ",\"Enchant\":" + std::to_string(enchant) +
           ",\"Exp\":" + std::to_string(exp) + "}]";
}

// Goes through the card's own button, so the popup is tied to that card and can have it redrawn
// after a level-up.
VipUpgradePopup* OpenLevelUp(VipCell& card) {
    card.onClickUpgrade();
    return VipTestScene::TopAs<VipUpgradePopup>();
}

}  // namespace

TEST(VipPopup, MakesOneCardPerGuestInTableOrderAndLiftsTheWalletBarWhileOpen) {
    VipTestScene s;
    // The wallet bar is made before the collection opens, because opening is what raises its
    // panel.
    platform::SceneObject* bar = platform::SceneObject::Create("WealthBar");
    platform::UIPanel* panel = bar->AddComponent<platform::UIPanel>();
    bar->AddComponent<MainWealthUIManager>()->m_panel = panel;
    VipPopup* popup = OpenCollection(s);
    ASSERT_NE(popup, nullptr);
    const auto& dict = VipTestScene::vips().Dict();
    ASSERT_EQ(popup->m_cells.size(), dict.size());
    // Comparing position by position checks the order as well as the set of guests.
    for (size_t i = 0; i < dict.size(); ++i) EXPECT_EQ(popup->m_cells[i]->m_vip, dict[i].second);
    EXPECT_EQ(s.Plays(VipPopup::kEffect), 1);
    EXPECT_EQ(panel->depth(), popup->LowDepth + VipPopup::kWealthDepthOffset);

    popup->HideUI();
    // Closing takes time, so the depth is compared with its default after a second has passed.
    s.RunFor(1.0);
    EXPECT_EQ(VipTestScene::Open(PopupType::VipPopup), 0);
    EXPECT_EQ(panel->depth(), MainWealthUIManager::DEFAULT_DEPTH);
}

TEST(VipPopup, CardsCoverGuestsNotWonByGradeAndShowGradeStarsAndMarks) {
    struct Case {
        int id, grade, cover, marks;
    };
    // The columns are id, grade, index of the cover and number of grade marks. Grades 1 and 2
    // share cover 0 and have no marks, grades 3 and 4 share cover 1 with one mark, and grade 5 has
    // cover 2 with two marks.
    for (const Case& c :
         {Case{1, 1, 0, 0}, Case{2, 2, 0, 0}, Case{4, 3, 1, 1}, Case{8, 4, 1, 1}, Case{12, 5, 2, 2}}) {
        SCOPED_TRACE(c.id);
        VipTestScene s;
        VipPopup* popup = OpenCollection(s);
        VipCell* card = CardOf(*popup, c.id);
        ASSERT_NE(card, nullptr);
        ASSERT_EQ(card->m_vip->VipData()->Grade(), c.grade);
        EXPECT_EQ(ShownIndex(card->m_covers), c.cover);
        EXPECT_TRUE(VipTestScene::Shows(card->m_emptyObject.get()));
        EXPECT_FALSE(card->m_upgradeButton->Enabled());
        const VipInfoUI& info = *card->m_vipInfoUI;
        // The level is hidden for a guest not yet won, while the grade's stars, the name and the
        // picture below are drawn regardless.
        EXPECT_FALSE(VipTestScene::Shows(info.m_vipLevelUI->sceneObject()));
        EXPECT_EQ(ShownStars(*info.m_starListUI), c.grade);
        EXPECT_EQ(ShownCount(info.m_gradeObjects), c.marks);
        EXPECT_EQ(VipTestScene::Text(info.m_nameLabel), card->m_vip->GuestData()->name());
        EXPECT_EQ(info.m_characterSprite->spriteName(), card->m_vip->VipData()->IconFileName());
    }
}

TEST(VipPopup, AGuestWonThroughTheInvitationLosesItsCoverAndShowsLevelZero) {
    VipTestScene s;
    VipPopup* popup = OpenCollection(s);
    VipCell* card = CardOf(*popup, 4);
    ASSERT_NE(card, nullptr);
    popup->onClickRandomInvite();
    auto* invite = VipTestScene::TopAs<VipRandomInvitePopup>();
    ASSERT_NE(invite, nullptr);
    ASSERT_TRUE(invite->OnRefreshCallback);

    // Changes the guest behind the popup's back, so the card still shows its cover until the
    // invitation reports.
    VipTestScene::Guest(4)->AddExp(1);
    EXPECT_EQ(ShownIndex(card->m_covers), 1) << "drawn only on the invitation's report";
    invite->OnRefreshCallback();
    EXPECT_EQ(ShownIndex(card->m_covers), -1);
    EXPECT_FALSE(VipTestScene::Shows(card->m_emptyObject.get()));
    EXPECT_TRUE(card->m_upgradeButton->Enabled());
    const VipLevelUI& level = *card->m_vipInfoUI->m_vipLevelUI;
    EXPECT_TRUE(VipTestScene::Shows(level.sceneObject()));
    // The first point of experience makes the guest owned but does not raise its level.
    EXPECT_EQ(VipTestScene::Text(level.m_levelLabel), "LV. 0");
}

TEST(VipPopup, RatesShowAsPercentagesNowAndAtTheNextLevel) {
    VipTestScene s;
    VipPopup* popup = OpenCollection(s);
    // Guest 4: tip 0.15 + 0.05 x T, appear 0.02 + 0.01 x T, drop 0.11 + 0.05 x T; level 1 has T = 0.15.
    const VipInfoUI& info = *CardOf(*popup, 4)->m_vipInfoUI;
    // The guest is not won and stands at level 0, where T is 0, so each rate is just its base:
    // 0.15 shows as 15%.
    EXPECT_EQ(VipTestScene::Text(info.m_currentTipLabel), "15%");
    // One level up, 0.15 + 0.05 x 0.15 = 0.1575, which also shows that decimals are kept when
    // needed and dropped when not.
    EXPECT_EQ(VipTestScene::Text(info.m_nextTipLabel), "15.75%");
    EXPECT_EQ(VipTestScene::Text(info.m_currentAppearLabel), "2%");
    EXPECT_EQ(VipTestScene::Text(info.m_currentDropGemLabel), "11%");
}

TEST(VipPopup, TheInfoButtonOpensTheHelp) {
    VipTestScene s;
    VipPopup* popup = OpenCollection(s);
    popup->onClickInfo();
    EXPECT_EQ(VipTestScene::Open(PopupType::VipHelpPopup), 1);
    EXPECT_EQ(s.Plays("btn_main"), 1);
}

TEST(VipLevelUI, ShowsTheExperienceTowardsTheNextLevelAndTheButtonFollowsIt) {
    struct Case {
        int exp;
        float fill;
        const char* label;
        bool ready;
        const char* icon;
    };
    // The need is 5, so 3 fills the bar to 3 / 5 = 0.6. With 9 the bar stops at 1.0 while the
    // label still gives the full 9/5.
    for (const Case& c : {Case{3, 0.6f, "3/5", false, "icon_gold_off"},
                          Case{5, 1.0f, "5/5", true, "icon_gold"}, Case{9, 1.0f, "9/5", true, "icon_gold"}}) {
        SCOPED_TRACE(c.exp);
        VipTestScene s;
        s.SaveVips(Won(kGuest, 1, c.exp));
        // Guards the sample data: if the need changed, the expected fills and labels above would
        // no longer apply.
        ASSERT_EQ(VipTestScene::Guest(kGuest)->NextExp(), 5);
        VipPopup* popup = OpenCollection(s);
        VipCell* card = CardOf(*popup, kGuest);
        const VipLevelUI& level = *card->m_vipInfoUI->m_vipLevelUI;
        EXPECT_FLOAT_EQ(level.m_progressBar->value(), c.fill);
        EXPECT_EQ(VipTestScene::Text(level.m_expLabel), c.label);
        EXPECT_EQ(VipTestScene::Shows(level.m_effectObject.get()), c.ready);

        VipUpgradePopup* upgrade = OpenLevelUp(*card);
        ASSERT_NE(upgrade, nullptr);
        EXPECT_EQ(upgrade->m_upgradeButton->Enabled(), c.ready);
        EXPECT_EQ(upgrade->m_upgradeButton->m_iconSprite->spriteName(), c.icon);
        EXPECT_EQ(VipTestScene::Text(upgrade->m_upgradeButton->m_valueLabel), "3000");
    }
}

TEST(VipLevelUI, AtTheLastLevelTheBarIsFullAndTheLevelUpButtonStaysDisabled) {
    // The need is 0 at the last level, so a plain division would give 0 / 0, which is not a
    // number, or 4 / 0, which is infinite. Both cases have to end up as a full bar.
    for (int exp : {0, 4}) {
        SCOPED_TRACE(exp);
        VipTestScene s;
        // The sample's last level row is 5.
        ASSERT_NE(EnchantStandardTable::GetData(5), nullptr);
        // No row 6 means that 5 really is the last level; adding one to the sample would undo what
        // this test relies on.
        ASSERT_EQ(EnchantStandardTable::GetData(6), nullptr);
        s.SaveVips(Won(kGuest, 5, exp));
        const std::shared_ptr<Vip> guest = VipTestScene::Guest(kGuest);
        ASSERT_EQ(guest->NextExp(), 0);
        VipPopup* popup = OpenCollection(s);
        VipCell* card = CardOf(*popup, kGuest);
        const VipLevelUI& level = *card->m_vipInfoUI->m_vipLevelUI;
        EXPECT_FALSE(std::isnan(level.m_progressBar->value()));
        EXPECT_FLOAT_EQ(level.m_progressBar->value(), 1.0f);
        EXPECT_FALSE(VipTestScene::Shows(level.m_effectObject.get()));

        // Plenty of gold, so a refusal cannot come from a short payment.
        VipTestScene::wallet().AddGold(1000000);
        const int64_t gold = VipTestScene::wallet().Gold();
        VipUpgradePopup* upgrade = OpenLevelUp(*card);
        ASSERT_NE(upgrade, nullptr);
        EXPECT_FALSE(upgrade->m_upgradeButton->Enabled());
        // The button is disabled, but the handler must also refuse by itself: level, experience
        // and gold stay put, with no prompt and no sound.
        upgrade->onClickUpgrade();
        EXPECT_EQ(guest->Enchant(), 5);
        EXPECT_EQ(guest->Exp(), exp);
        EXPECT_EQ(VipTestScene::wallet().Gold(), gold);
        EXPECT_TRUE(s.prompts.empty());
        EXPECT_EQ(s.Plays(VipUpgradePopup::kSound), 0);
    }
}

TEST(VipUpgradePopup, ALevelUpSpendsTheNeedAndPriceInOneCommitAndRedrawsTheCard) {
    VipTestScene s;
    s.SaveVips(Won(kGuest, 1, 7));
    VipTestScene::wallet().AddGold(5000);
    // Lets a frame pass so that the gold added above is not what the commit check at the end
    // finds.
    s.Step();
    VipPopup* popup = OpenCollection(s);
    VipCell* card = CardOf(*popup, kGuest);
    VipUpgradePopup* upgrade = OpenLevelUp(*card);
    ASSERT_NE(upgrade, nullptr);
    // Read before the click, because this "next" text must become the "current" one on both the
    // popup and the card.
    const std::string nextTip = VipTestScene::Text(upgrade->m_vipInfoUI->m_nextTipLabel);
    const std::shared_ptr<Vip> guest = VipTestScene::Guest(kGuest);

    upgrade->onClickUpgrade();
    // Experience beyond the need is kept: 7 - 5 = 2. The price works the same way, 5000 - 3000 =
    // 2000 gold.
    EXPECT_EQ(guest->Exp(), 2);
    EXPECT_EQ(guest->Enchant(), 2);
    EXPECT_EQ(VipTestScene::wallet().Gold(), 2000);
    EXPECT_EQ(s.Plays(VipUpgradePopup::kSound), 1);
    EXPECT_TRUE(VipTestScene::Shows(upgrade->m_effectSkeleton->sceneObject()));
    EXPECT_EQ(VipTestScene::Text(upgrade->m_vipInfoUI->m_vipLevelUI->m_levelLabel), "LV. 2");
    EXPECT_EQ(VipTestScene::Text(upgrade->m_vipInfoUI->m_currentTipLabel), nextTip);
    // The card that opened it redraws too.
    EXPECT_EQ(VipTestScene::Text(card->m_vipInfoUI->m_vipLevelUI->m_levelLabel), "LV. 2");
    EXPECT_EQ(VipTestScene::Text(card->m_vipInfoUI->m_currentTipLabel), nextTip);

    s.Step();
    // Both keys must be in the same commit. Were they saved separately, a stop in between could
    // keep the payment and lose the level, or the other way round.
    const auto& keys = s.app().settings().lastCommitKeys();
    for (std::string_view key : {Config::SAVE_GOLD_KEY, Config::SAVE_VIP_MANAGER_KEY})
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
}

TEST(VipUpgradePopup, AShortPaymentOpensTheShopPromptAndChangesNothing) {
    VipTestScene s;
    s.SaveVips(Won(kGuest, 1, 7));
    const int64_t gold = VipTestScene::wallet().Gold();
    // Makes sure the wallet really is short of the price of 3000, since the test does not set the
    // gold itself.
    ASSERT_LT(gold, 3000);
    VipPopup* popup = OpenCollection(s);
    VipUpgradePopup* upgrade = OpenLevelUp(*CardOf(*popup, kGuest));
    ASSERT_NE(upgrade, nullptr);
    // The button follows experience and not gold: 7 points cover the need of 5, so it can be
    // pressed and the shortage shows up on the click.
    EXPECT_TRUE(upgrade->m_upgradeButton->Enabled());
    upgrade->onClickUpgrade();
    EXPECT_EQ(s.prompts, (std::vector<WealthType>{WealthType::Gold}));
    const std::shared_ptr<Vip> guest = VipTestScene::Guest(kGuest);
    EXPECT_EQ(guest->Exp(), 7);
    EXPECT_EQ(guest->Enchant(), 1);
    EXPECT_EQ(VipTestScene::wallet().Gold(), gold);
    EXPECT_EQ(s.Plays(VipUpgradePopup::kSound), 0);
    EXPECT_FALSE(VipTestScene::Shows(upgrade->m_effectSkeleton->sceneObject()));
}

TEST(VipUpgradePopup, ACardThatIsGoneIsNotCalledBack) {
    VipTestScene s;
    s.SaveVips(Won(kGuest, 1, 7));
    VipTestScene::wallet().AddGold(5000);
    int calls = 0;
    platform::SceneObject* owner = platform::SceneObject::Create("Owner");
    // Builds the popup data by hand so that the callback belongs to an object the test can
    // destroy, where the other tests use a card.
    auto data = std::make_shared<VipUpgradePopupData>(VipTestScene::Guest(kGuest),
                                                      PopupAction(owner, [&calls] { ++calls; }));
    auto* upgrade = VipTestScene::OpenAs<VipUpgradePopup>(PopupType::VipUpgradePopup, data);
    ASSERT_NE(upgrade, nullptr);
    // Destroyed at once, with no frame in between, so the owner is already gone when the level-up
    // wants to report.
    platform::DestroyImmediate(owner);
    upgrade->onClickUpgrade();
    EXPECT_EQ(calls, 0);
    // The missing owner stops the callback and not the level-up itself, which still takes the
    // guest from 1 to 2.
    EXPECT_EQ(VipTestScene::Guest(kGuest)->Enchant(), 2);
}
