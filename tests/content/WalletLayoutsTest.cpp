/*
 * Opens reward popups, the price list and the wallet bar from their layouts and checks what a
 * player would see: sizes, texts, spacing, sounds and button results. Each test builds its own
 * WalletScene, opens one piece, lets frames run through s.t and then reads the piece's widgets.
 * Popups go through PopupUI::ShowPopup, while the list and the bar are instantiated from templates
 * in the world. Wealth, QBUser::hooks and the popup stack are reached through static calls, so the
 * scene object has to exist before a test touches them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MetaTestScene.h"
#include "layouts/GameStart.h"
#include "layouts/Layouts.h"
#include "meta/MainWealthUIManager.h"
#include "meta/RewardCell.h"
#include "meta/RewardPopup.h"
#include "meta/RewardPopupData.h"
#include "meta/WealthListUI.h"
#include "meta/WealthUI.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "progression/QBUser.h"
#include "progression/RewardResult.h"
#include "progression/Wealth.h"
#include "progression/WealthType.h"
#include "progression/tables/ShopData.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"

namespace Tollbrook {
namespace {

// The shipped layouts and content, with a scene "Meta" under the UI root to open the wallet's pieces over.
struct WalletScene : MetaTestScene {
    // Adds one gold result of amount 10 per requested cell, so the cell count follows `golds`. The
    // cast gives null when the popup that opened is of another type, so callers assert on the
    // pointer before using it.
    static RewardPopup* OpenReward(int golds) {
        std::vector<std::shared_ptr<RewardResult>> rewards;
        for (int i = 0; i < golds; ++i)
            rewards.push_back(std::make_shared<RewardResult>(RewardType::Gold, 0, 10));
        return dynamic_cast<RewardPopup*>(
            PopupUI::ShowPopup(PopupType::RewardPopup, std::make_shared<RewardPopupData>(rewards, "Done")));
    }
    // Looks at the grid's direct children only and skips those without a RewardCell. The result
    // keeps child order, which lets the caller take the front and back entries as the ends of the
    // row.
    static std::vector<RewardCell*> Cells(const RewardPopup& popup) {
        std::vector<RewardCell*> cells;
        for (platform::Transform* child : popup.m_gird->m_grid->transform()->children())
            if (auto* cell = child->sceneObject()->GetComponent<RewardCell>()) cells.push_back(cell);
        return cells;
    }
};

TEST(WalletLayouts, TheRewardPopupFitsFourCellsOnItsBackgroundAndWidensForFive) {
    struct Case {
        int rewards;
        int width;
    };
    // Four rewards keep the default width. Five give 5 * 150 = 750 plus the margin, so the pair
    // sits on both sides of the point where the background starts to grow.
    for (const Case c : {Case{4, RewardPopup::DEFAULT_BG_WIDTH}, Case{5, 5 * 150 + RewardPopup::MARGIN}}) {
        SCOPED_TRACE(c.rewards);
        // A new scene for each case, so the popup from the four-cell case is not on the stack when
        // the five-cell case opens its own.
        WalletScene s;
        RewardPopup* popup = WalletScene::OpenReward(c.rewards);
        ASSERT_NE(popup, nullptr);
        s.t.Step();
        EXPECT_EQ(popup->m_bgSprtie->width(), c.width);
        EXPECT_EQ(popup->m_descLabel->text(), "Done");
        const std::vector<RewardCell*> cells = WalletScene::Cells(*popup);
        // Stops here on a mismatch, because the checks below index the first cell and the last
        // one.
        ASSERT_EQ(cells.size(), static_cast<size_t>(c.rewards));
        // The icon takes its atlas size.
        EXPECT_EQ(cells[0]->m_centerIconSprite->spriteName(), "attendance_gold");
        EXPECT_EQ(cells[0]->m_centerIconSprite->width(), 120);
        EXPECT_FALSE(cells[0]->m_bottomIconSprite->sceneObject()->activeSelf());
        EXPECT_EQ(cells[0]->m_valueLabel->text(), "10");
        // One cell width apart in a row.
        const float x0 = cells[0]->transform()->localPosition().x;
        // First to last spans one gap fewer than there are cells: 450 for four, 600 for five.
        EXPECT_FLOAT_EQ(cells.back()->transform()->localPosition().x - x0, 150.0f * (c.rewards - 1));
    }
}

TEST(WalletLayouts, TheRewardPopupPlaysItsEffectAndClosesOnOk) {
    WalletScene s;
    RewardPopup* popup = WalletScene::OpenReward(1);
    ASSERT_NE(popup, nullptr);
    // No frame is stepped between opening and this check, so the sound has to start as part of
    // showing the popup.
    EXPECT_EQ(s.t.app().System<platform::AudioSystem>().playCount("effect/reward_effect"), 1);
    s.t.RunFor(0.5);
    s.t.TapNamed(*popup->sceneObject()->transform(), "OK");
    s.t.RunFor(1.0);
    EXPECT_TRUE(PopupUI::popupStack().empty());
}

TEST(WalletLayouts, ThePriceListShowsItsCurrenciesSideBySide) {
    WalletScene s;
    platform::SceneObject* obj = s.t.app().world().Instantiate(Layouts::kWealthListTemplate);
    ASSERT_NE(obj, nullptr);
    auto* list = obj->GetComponent<WealthListUI>();
    ASSERT_NE(list, nullptr);
    // Types and values pair up by position: gold gets 1200 and diamond gets 5. The gem is not
    // listed, so its group must be inactive below.
    list->Show(std::vector{WealthType::Gold, WealthType::Diamond}, std::vector{1200, 5});
    s.t.Step(2);
    // Prices are written without a thousands separator, unlike the wallet bar, which shows
    // "12,345".
    EXPECT_EQ(list->m_goldValueLabel->text(), "1200");
    EXPECT_EQ(list->m_diaValueLabel->text(), "5");
    EXPECT_FALSE(list->m_gemAlignTools->sceneObject()->activeSelf());
    // The grid places the two shown groups in a row.
    const float goldX = list->m_goldAlignTools->transform()->localPosition().x;
    const float diaX = list->m_diaAlignTools->transform()->localPosition().x;
    // Checks only the order, diamond to the right of gold, and leaves the exact spacing free.
    EXPECT_GT(diaX, goldX);
}

TEST(WalletLayouts, TheWalletBarFollowsTheWalletAndItsPlusButtonsOpenTheShopTabs) {
    WalletScene s;
    std::vector<ShopMenuType> opened;
    // Stands in for the shop: it notes the requested tab and returns null instead of opening a
    // popup, so the bar can be tapped three times in a row.
    QBUser::hooks().showShopPopup = [&](ShopMenuType tab) -> PopupUI* {
        opened.push_back(tab);
        return nullptr;
    };
    // Gold is set before the bar exists, to check the value it starts with. Diamonds are added
    // after it is up, to check that it follows a change.
    Wealth::Instance()->Gold(12345);
    platform::SceneObject* bar = s.t.app().world().Instantiate(Layouts::kWealthBarTemplate);
    ASSERT_NE(bar, nullptr);
    s.t.Step();
    auto* ui = bar->GetComponent<WealthUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->m_goldRollingLabel->m_valueLabel->text(), "12,345");
    Wealth::Instance()->AddDiamond(40);
    // The diamond label rolls towards its new value, so the text is read after two seconds rather
    // than on the next frame.
    s.t.RunFor(2.0);
    EXPECT_EQ(ui->m_diaRollingLabel->m_valueLabel->text(), "40");

    for (const char* button : {"GoldPlus", "DiaPlus", "VipPlus"}) s.t.TapNamed(*bar->transform(), button);
    // The order matters as well as the contents. The VIP button leads to the StarGem tab.
    EXPECT_EQ(opened, (std::vector{ShopMenuType::Gold, ShopMenuType::Diamond, ShopMenuType::StarGem}));

    MainWealthUIManager* manager = MainWealthUIManager::Instance();
    ASSERT_EQ(manager, bar->GetComponent<MainWealthUIManager>());
    manager->SetDepth(219);
    // The explicit depth is read back as the panel's sorting order, the default one below as its
    // depth.
    EXPECT_EQ(bar->GetComponent<platform::UIPanel>()->sortingOrder(), 219);
    manager->SetDefaultDepth();
    EXPECT_EQ(bar->GetComponent<platform::UIPanel>()->depth(), MainWealthUIManager::DEFAULT_DEPTH);
}

}  // namespace
}  // namespace Tollbrook
