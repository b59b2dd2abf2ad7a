/*
 * Runs the shop popup with its five tabs and their cells. ShopScene registers a hand-built popup
 * template whose layers follow the tab order. A test opens a tab, finds a cell by row id, calls
 * its click handler and then lets time pass for the video or store to answer. Results are read
 * from wealth, purchase counters, labels and open popups, which cover three ways of paying:
 * watching a video, spending diamonds and asking the store. Since those balances and counters are
 * shared state, loops over cases build a new scene for each one.
 */
#include "shop/ShopPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ShopTestScene.h"
#include "foundation/Config.h"
#include "platform/base/TimeSpan.h"
#include "platform/core/World.h"
#include "platform/net/LocalRewardedVideoService.h"
#include "platform/net/PurchaseService.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollView.h"
#include "progression/TownManager.h"
#include "services/AlertManager.h"
#include "services/LangPack.h"
#include "shop/ShopDiaCell.h"
#include "shop/ShopGoldCell.h"
#include "shop/ShopLayer.h"
#include "shop/ShopOtherCell.h"
#include "shop/ShopPackageCell.h"
#include "shop/ShopPopupData.h"
#include "shop/ShopStarGemCell.h"

namespace Tollbrook {
namespace {

using testing::ShopTestScene;

// Parents the object and puts it on the UI layer in one call, so template code cannot forget
// either step.
platform::SceneObject* MakeChild(platform::SceneObject& parent, std::string_view name) {
    return platform::SceneObject::Create(name, parent.transform(), platform::SceneObject::kUILayer);
}
platform::UILabel* MakeLabel(platform::SceneObject& parent, std::string_view name) {
    return MakeChild(parent, name)->AddComponent<platform::UILabel>();
}

// Builds a button complete with icon sprite and value label, because the tests read both after a
// cell has set them. Tab buttons and cell buttons share it.
vyUIButton* Looks(platform::SceneObject& parent, std::string_view name) {
    platform::SceneObject* obj = MakeChild(parent, name);
    auto* button = obj->AddComponent<vyUIButton>();
    button->m_iconSprite = MakeChild(*obj, "Icon")->AddComponent<platform::UISprite>();
    button->m_valueLabel = MakeLabel(*obj, "Value");
    return button;
}

// The lambda runs when the template is instantiated, not here, so each cell gets its own child
// objects. It wires the fields common to the cell kinds first and then the ones that a single kind
// has.
template <class Cell>
ObjectTemplate CellTemplate() {
    return ObjectTemplate("Cell", [](platform::SceneObject& root) {
        auto* cell = root.AddComponent<Cell>();
        cell->m_iconSprite = MakeChild(root, "Icon")->AddComponent<platform::UISprite>();
        cell->m_nameLabel = MakeLabel(root, "Name");
        cell->m_button = Looks(root, "Button");
        cell->m_bonusObject = MakeChild(root, "Bonus");
        cell->m_bonusValueLabel = MakeLabel(*cell->m_bonusObject, "Value");
        // A compile-time branch is needed because these members belong to particular cell types. A
        // plain if would have to compile for all of them.
        if constexpr (std::is_same_v<Cell, ShopOtherCell>) {
            cell->m_limitObject = MakeChild(root, "Limit");
            cell->m_lockLabel = MakeLabel(*cell->m_limitObject, "Text");
        }
        if constexpr (std::is_same_v<Cell, ShopPackageCell>) {
            cell->m_bgSprite = MakeChild(root, "Bg")->AddComponent<platform::UISprite>();
            // Here the limit text hangs directly under the cell, while ShopOtherCell keeps it
            // inside an object that can be hidden as a whole.
            cell->m_lockLabel = MakeLabel(root, "Limit");
        }
    });
}

// Panel, grid holder and scroll view sit on the layer's own object, and the grid is a child. The
// cells therefore end up as children of the grid, which is where Cells looks for them.
template <class Layer>
ShopLayer* MakeLayer(platform::SceneObject& box, ObjectTemplate cell) {
    platform::SceneObject* obj = MakeChild(box, "Layer");
    auto* layer = obj->AddComponent<Layer>();
    layer->m_panel = obj->AddComponent<platform::UIPanel>();
    auto* holder = obj->AddComponent<ScrollViewGrid>();
    holder->scrollView = obj->AddComponent<platform::UIScrollView>();
    holder->m_grid = MakeChild(*obj, "Grid")->AddComponent<platform::UIGrid>();
    holder->scrollViewItem = std::move(cell);
    layer->m_gird = holder;
    // Starts the layer hidden, so a layer that is visible in a test was switched on by the popup
    // and not left on by this setup.
    obj->SetActive(false);
    return layer;
}

// The shop scene with a shop laid out like the game's: five layers in tab order with their cell kinds and
// a tab bar of five buttons; a toast that keeps its text.
class ShopScene : public ShopTestScene {
public:
    ShopScene() {
        t.app().world().RegisterTemplate("QB/Popup/ShopPopup", [](platform::SceneObject& root) {
            root.layer(platform::SceneObject::kUILayer);
            auto* popup = root.AddComponent<ShopPopup>();
            platform::SceneObject* box = MakeChild(root, "Box");
            popup->boxArea = box->transform();
            // The order of these five calls is a contract: a ShopMenuType value is used as an
            // index into m_layers, as in Cells and Visible. Other is 0 and Gold is 4, and swapping
            // two lines would show the wrong tab.
            popup->m_layers.emplace_back(MakeLayer<ShopOtherLayer>(*box, CellTemplate<ShopOtherCell>()));
            popup->m_layers.emplace_back(MakeLayer<ShopPackageLayer>(*box, CellTemplate<ShopPackageCell>()));
            popup->m_layers.emplace_back(MakeLayer<ShopStarGemLayer>(*box, CellTemplate<ShopStarGemCell>()));
            popup->m_layers.emplace_back(MakeLayer<ShopDiaLayer>(*box, CellTemplate<ShopDiaCell>()));
            popup->m_layers.emplace_back(MakeLayer<ShopGoldLayer>(*box, CellTemplate<ShopGoldCell>()));
            auto* menu = MakeChild(*box, "Tabs")->AddComponent<vyToggleButtonsB>();
            for (int i = 0; i < 5; ++i) menu->m_buttons.emplace_back(Looks(*menu->sceneObject(), "Tab"));
            popup->m_menu = menu;
        });
        // Gives refusals somewhere to appear. The limit tests compare this label with the
        // localised refusal text.
        platform::SceneObject* toast = platform::SceneObject::Create("Alert");
        alert = toast->AddComponent<AlertManager>();
        alert->m_label = MakeLabel(*toast, "Text");
        // Starts from no diamonds, so tests that pay set their exact balance themselves, and a
        // positive balance after a diamond pack can only be its grant.
        Wealth::Instance()->Diamond(0);
    }

    // Steps one frame after the request so the popup has opened and filled its tab before a test
    // reads it.
    ShopPopup* OpenShop(ShopMenuType tab) {
        QBUser::ShowShopPopup(tab);
        t.Step();
        return TopAs<ShopPopup>();
    }
    // The cells a layer made, in order.
    template <class Cell>
    static std::vector<Cell*> Cells(const ShopPopup& shop, ShopMenuType tab) {
        std::vector<Cell*> cells;
        // The tab is used as an index without a check, so it has to name one of the five layers,
        // not None.
        const ShopLayer* layer = shop.m_layers[static_cast<size_t>(tab)].get();
        for (platform::Transform* child : layer->m_gird->m_grid->transform()->children())
            if (auto* cell = child->sceneObject()->GetComponent<Cell>()) cells.push_back(cell);
        return cells;
    }
    // Matches on the row id and skips cells that have no row yet. It returns null when nothing
    // matches, so callers assert before using the cell.
    template <class Cell>
    static Cell* CellOf(const ShopPopup& shop, ShopMenuType tab, int id) {
        for (Cell* cell : Cells<Cell>(shop, tab))
            if (cell->ShopData() && cell->ShopData()->id() == id) return cell;
        return nullptr;
    }
    // Looks at the layer object's own active flag, which is what the popup switches when the tab
    // changes.
    static bool Visible(const ShopPopup& shop, int i) {
        return shop.m_layers[static_cast<size_t>(i)]->sceneObject()->activeSelf();
    }
    // As with the storage lookup it wraps, a row without a counter counts as 0.
    static int Count(int id) {
        const auto counter = ShopStorageManager::Instance()->Get(Row(id));
        return counter ? counter->count() : 0;
    }
    // Past the video's play and its answer 0.1 s of game time later.
    void Watch() { t.RunFor(platform::LocalVideoOptions{}.videoSeconds + 1.0); }

    // Set by the constructor, so it is ready for use in any test that builds this scene.
    AlertManager* alert = nullptr;
};

// Stands for the lobby's starter-pack button, which listens for the package cells' broadcast.
class StarterPackListener : public platform::Behaviour {
public:
    // Registers the handler under its name, because the package cell's broadcast finds its
    // receivers by that string. A different spelling would leave heard at 0.
    StarterPackListener() { Method("refreshStarterPack", &StarterPackListener::refreshStarterPack); }
    void refreshStarterPack() { ++heard; }
    // Counts calls instead of holding a flag, so a broadcast sent twice shows up as 2.
    int heard = 0;
};

// A cell without a row becomes -1, so it shows as a mismatch in the compared list instead of a
// null dereference.
std::vector<int> Ids(const std::vector<ShopCell*>& cells) {
    std::vector<int> ids;
    for (const ShopCell* cell : cells) ids.push_back(cell->ShopData() ? cell->ShopData()->id() : -1);
    return ids;
}

TEST(ShopPopup, OpensAtItsTabWithOnlyThatLayerShownAndItsCellsInIndexOrder) {
    struct Case {
        ShopMenuType tab;
        std::vector<int> ids;
    };
    // Each list holds the ids in the order their cells should stand in the grid, so a wrong order
    // fails as well as a missing or extra row.
    for (const Case& c :
         {Case{ShopMenuType::Other, {13, 14, 15, 16, 17}}, Case{ShopMenuType::Package, {1, 2, 3}},
          Case{ShopMenuType::StarGem, {18, 19, 20, 21}}, Case{ShopMenuType::Diamond, {4, 5, 6, 7, 8}},
          Case{ShopMenuType::Gold, {9, 10, 11, 12}}}) {
        ShopScene s;
        ShopPopup* shop = s.OpenShop(c.tab);
        ASSERT_NE(shop, nullptr);
        const int tab = static_cast<int>(c.tab);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(ShopScene::Visible(*shop, i), i == tab) << EnumName(c.tab);
        EXPECT_EQ(Ids(ShopScene::Cells<ShopCell>(*shop, c.tab)), c.ids) << EnumName(c.tab);
        // Layers never shown made nothing.
        for (int i = 0; i < 5; ++i)
            if (i != tab) {
                // Cells are made when a tab is first shown. Filling all layers on opening would
                // pass the visibility check above but fail here.
                EXPECT_FALSE(shop->m_layers[static_cast<size_t>(i)]->filled());
            }
        // The depth is relative to the popup's own LowDepth, so the layer keeps its place above
        // the popup wherever that popup stands in the stack.
        EXPECT_EQ(shop->m_layers[0]->depth(), shop->LowDepth + ShopPopup::kLayerDepth);
    }
}

TEST(ShopPopup, TabNoneShowsNoLayerButTheShopStillOpens) {
    ShopScene s;
    // None has no layer behind it. The popup must not use it as an index, and it should open with
    // all five layers hidden.
    ShopPopup* shop = s.OpenShop(ShopMenuType::None);
    ASSERT_NE(shop, nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(ShopScene::Visible(*shop, i));
}

TEST(ShopPopup, ASecondOpenSwitchesTheOpenShopAndFillsTheNewTabOnce) {
    ShopScene s;
    ShopPopup* shop = s.OpenShop(ShopMenuType::Other);
    ASSERT_NE(shop, nullptr);
    // Asks for the shop again while it is open. The count of 1 below shows that the existing popup
    // is reused, which also keeps the shop pointer valid.
    QBUser::ShowShopPopup(ShopMenuType::Gold);
    s.t.Step();
    EXPECT_EQ(ShopScene::Open(PopupType::ShopPopup), 1);
    EXPECT_EQ(shop->tabMenu(), ShopMenuType::Gold);
    EXPECT_FALSE(ShopScene::Visible(*shop, 0));
    EXPECT_TRUE(ShopScene::Visible(*shop, 4));
    EXPECT_EQ(Ids(ShopScene::Cells<ShopCell>(*shop, ShopMenuType::Gold)), (std::vector<int>{9, 10, 11, 12}));
    // The tab bar's own change goes back to Other; its cells are not made twice.
    shop->m_menu->onClick(shop->m_menu->m_buttons[0].get());
    s.t.Step();
    EXPECT_TRUE(ShopScene::Visible(*shop, 0));
    // The tab has five rows, 13 to 17. Filling it again on the second visit would leave ten cells.
    EXPECT_EQ(ShopScene::Cells<ShopCell>(*shop, ShopMenuType::Other).size(), 5u);
}

TEST(ShopOtherCell, CompletedVideosGrantTheFreeAmountsThenCountThem) {
    struct Case {
        int id;
        // A function and not a number, because the balance is read once before the click and again
        // after the reward.
        std::function<int64_t()> balance;
        std::string unit;
    };
    for (const Case& c :
         {Case{Config::AD_SHOP_GOLD_ID, [] { return Wealth::Instance()->Gold(); }, "GOLD"},
          Case{Config::AD_SHOP_GEM_ID, [] { return Wealth::Instance()->StarGem(); }, "GEM"}}) {
        ShopScene s;
        ShopPopup* shop = s.OpenShop(ShopMenuType::Other);
        ShopOtherCell* cell = ShopScene::CellOf<ShopOtherCell>(*shop, ShopMenuType::Other, c.id);
        ASSERT_NE(cell, nullptr);
        // Worked out before the click, since the counted video can raise the next free gem amount.
        // Computing it afterwards could compare the grant with the wrong figure.
        const int amount = c.id == Config::AD_SHOP_GOLD_ID
                               ? QBUser::Instance()->GetShopFreeGold(cell->ShopData())
                               : QBUser::Instance()->GetShopFreeGem(cell->ShopData());
        ASSERT_GT(amount, 0);
        const int64_t before = c.balance();
        cell->onClick();
        // While the video plays the cell is marked as watching and its button is disabled, so the
        // player cannot start a second one for the same row.
        EXPECT_TRUE(cell->isWatching());
        EXPECT_FALSE(cell->m_button->Enabled());
        s.Watch();
        EXPECT_EQ(c.balance(), before + amount) << c.unit;
        EXPECT_EQ(ShopScene::Count(c.id), 1);
        auto* reward = ShopTestScene::TopAs<RewardPopup>();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->m_descLabel->text(), "You received " + std::to_string(amount) + " " + c.unit + "!");
        EXPECT_TRUE(cell->m_button->Enabled());
        // The count is plain text while videos remain. It gets its colour tag when the limit is
        // reached, as the daily-limit test shows.
        EXPECT_EQ(cell->m_lockLabel->text(), "Today (1/3)");
    }
}

TEST(ShopOtherCell, TheStarGemRowGrowsWithEachVideoAfterTheRewardThatUsedTheOldCount) {
    ShopScene s;
    ShopPopup* shop = s.OpenShop(ShopMenuType::Other);
    ShopOtherCell* cell =
        ShopScene::CellOf<ShopOtherCell>(*shop, ShopMenuType::Other, Config::AD_SHOP_GEM_ID);
    ASSERT_NE(cell, nullptr);
    const ShopData* row = cell->ShopData();
    // With no purchases counted the growth term is zero, so the label shows the bare price.
    EXPECT_EQ(cell->m_nameLabel->text(), std::to_string(row->Price()) + " GEM");
    const int64_t before = Wealth::Instance()->StarGem();
    cell->onClick();
    s.Watch();
    // The reward uses the count from before this video. Counting first and paying second would
    // hand out the grown amount one video too early.
    EXPECT_EQ(Wealth::Instance()->StarGem(), before + row->Price());
    // Repeats the payout formula for a count of one: price plus one times the rate, truncated to a
    // whole number.
    const int grown = static_cast<int>(static_cast<float>(row->Price()) + row->PriceIncreaseRate() * 1.0f);
    EXPECT_EQ(cell->m_nameLabel->text(), std::to_string(grown) + " GEM");
}

TEST(ShopOtherCell, AFailedOrOfflineVideoGrantsAndCountsNothing) {
    for (platform::VideoOutcome outcome : {platform::VideoOutcome::ClosedWithoutReward,
                                           platform::VideoOutcome::Offline, platform::VideoOutcome::NoFill}) {
        ShopScene s;
        ShopPopup* shop = s.OpenShop(ShopMenuType::Other);
        ShopOtherCell* cell =
            ShopScene::CellOf<ShopOtherCell>(*shop, ShopMenuType::Other, Config::AD_SHOP_GOLD_ID);
        ASSERT_NE(cell, nullptr);
        const int64_t gold = Wealth::Instance()->Gold();
        // The outcome has to be scripted before the click that asks for the video.
        s.t.video().Script(outcome);
        cell->onClick();
        // Waits as long as for a successful video, so a reward that arrived late would still be
        // caught by the checks below.
        s.Watch();
        EXPECT_EQ(Wealth::Instance()->Gold(), gold);
        EXPECT_EQ(ShopScene::Count(Config::AD_SHOP_GOLD_ID), 0);
        EXPECT_EQ(ShopScene::Open(PopupType::RewardPopup), 0);
        // A failure must also end the watching state. If it stayed set, the button would remain
        // disabled although the row has views left.
        EXPECT_FALSE(cell->isWatching());
        EXPECT_TRUE(cell->m_button->Enabled());
    }
}

TEST(ShopOtherCell, ARowAtItsDailyLimitIsRefusedOnScreenUntilTheNextDay) {
    ShopScene s;
    ShopPopup* shop = s.OpenShop(ShopMenuType::Other);
    ShopOtherCell* cell =
        ShopScene::CellOf<ShopOtherCell>(*shop, ShopMenuType::Other, Config::AD_SHOP_GOLD_ID);
    ASSERT_NE(cell, nullptr);
    const int limit = cell->ShopData()->PurchaseLimitValue();
    // Lets each video finish before the next click, because the button is disabled during play and
    // the count is checked against the limit once they are all done.
    for (int i = 0; i < limit; ++i) {
        cell->onClick();
        s.Watch();
    }
    EXPECT_FALSE(cell->m_button->Enabled());
    EXPECT_EQ(cell->m_button->m_iconSprite->spriteName(), "icon_ad_off");
    // At the limit the used count is wrapped in a colour tag that closes before the slash, so 3 of
    // 3 reads "[e25b40]3[-]/3".
    EXPECT_EQ(cell->m_lockLabel->text(), "Today ([e25b40]3[-]/3)");

    // Reached anyway: no video, nothing granted, and the player is told why.
    const int64_t gold = Wealth::Instance()->Gold();
    cell->onClick();
    s.Watch();
    EXPECT_FALSE(cell->isWatching());
    EXPECT_EQ(Wealth::Instance()->Gold(), gold);
    EXPECT_EQ(ShopScene::Count(Config::AD_SHOP_GOLD_ID), limit);
    EXPECT_EQ(s.alert->m_label->text(), LangPack::Get(ShopOtherCell::kLimitReachedKey));

    // Moves the clock a whole day, which lands on the next date whatever the starting time.
    // Refresh then reads the Day counter as 0 and enables the row again.
    s.t.clock().Advance(platform::TimeSpan::FromHours(24));
    cell->Refresh();
    EXPECT_TRUE(cell->m_button->Enabled());
    EXPECT_EQ(cell->m_button->m_iconSprite->spriteName(), "icon_ad");
    EXPECT_EQ(cell->m_lockLabel->text(), "Today (0/3)");
}

TEST(ShopOtherCell, AVideoEarnedAfterTheLimitWasUsedUpMeanwhileSaysWhyItGrantsNothing) {
    ShopScene s;
    ShopPopup* shop = s.OpenShop(ShopMenuType::Other);
    ShopOtherCell* cell =
        ShopScene::CellOf<ShopOtherCell>(*shop, ShopMenuType::Other, Config::AD_SHOP_GEM_ID);
    ASSERT_NE(cell, nullptr);
    const ShopData* row = cell->ShopData();
    const int64_t gems = Wealth::Instance()->StarGem();
    cell->onClick();
    // Another way to the same row (a second device's sync, a prompt) uses the day's limit while it plays.
    for (int i = 0; i < row->PurchaseLimitValue(); ++i) ShopStorageManager::Instance()->Purchase(row);
    s.Watch();
    EXPECT_EQ(Wealth::Instance()->StarGem(), gems);
    // The count stays exactly at the limit. One more would mean that the earned video was counted
    // although it paid nothing.
    EXPECT_EQ(ShopScene::Count(Config::AD_SHOP_GEM_ID), row->PurchaseLimitValue());
    EXPECT_EQ(ShopScene::Open(PopupType::RewardPopup), 0);
    EXPECT_EQ(s.alert->m_label->text(), LangPack::Get(ShopOtherCell::kLimitReachedKey));
    EXPECT_FALSE(cell->m_button->Enabled());
}

TEST(ShopOtherCell, AnEarnedVideoGrantsEvenWhenTheShopClosedMeanwhile) {
    ShopScene s;
    ShopPopup* shop = s.OpenShop(ShopMenuType::Other);
    ShopOtherCell* cell =
        ShopScene::CellOf<ShopOtherCell>(*shop, ShopMenuType::Other, Config::AD_SHOP_GOLD_ID);
    ASSERT_NE(cell, nullptr);
    // The amount is read while the cell is still there. After HideAllPopup the test leaves the
    // cell alone and checks just the balance and the counter.
    const int amount = QBUser::Instance()->GetShopFreeGold(cell->ShopData());
    const int64_t gold = Wealth::Instance()->Gold();
    cell->onClick();
    PopupUI::HideAllPopup();
    s.Watch();
    EXPECT_EQ(Wealth::Instance()->Gold(), gold + amount);
    EXPECT_EQ(ShopScene::Count(Config::AD_SHOP_GOLD_ID), 1);
}

TEST(ShopOtherCell, ADiamondRowPaysCountsAndGrantsInOneCommitAndHoldsItsLimit) {
    ShopScene s;
    ShopPopup* shop = s.OpenShop(ShopMenuType::Other);
    ShopOtherCell* cell = ShopScene::CellOf<ShopOtherCell>(*shop, ShopMenuType::Other, 16);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_button->m_iconSprite->spriteName(), "icon_dia");
    EXPECT_EQ(cell->m_button->m_valueLabel->text(), "50");
    EXPECT_TRUE(cell->m_limitObject->activeSelf());
    // The row costs 50, so 120 leaves 70 after one purchase. The rest would cover a second one, so
    // the later refusal comes from the limit and not from a lack of diamonds.
    Wealth::Instance()->Diamond(120);
    const int64_t gems = Wealth::Instance()->StarGem();
    // Steps once so that the balance set up above is handled before commits are made to fail.
    s.t.Step();

    // Makes the first commit after the purchase fail. The changed keys must stay pending, and the
    // next step then has to write them again.
    s.t.settings().failCommits(true);
    cell->onClick();
    s.t.Step();
    EXPECT_TRUE(s.t.app().lastCommitFailed());
    s.t.settings().failCommits(false);
    s.t.Step();
    const std::vector<std::string>& keys = s.t.settings().lastCommitKeys();
    // Payment, counter and grant must all be in that one commit. Splitting them could save the
    // spent diamonds without the gems, or the gems without the count.
    for (std::string_view key :
         {Config::SAVE_CASH_KEY, Config::SAVE_SHOP_STORAGE_KEY, Config::SAVE_STARGEM_KEY})
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    EXPECT_EQ(Wealth::Instance()->Diamond(), 70);
    EXPECT_GT(Wealth::Instance()->StarGem(), gems);
    EXPECT_EQ(ShopScene::Count(16), 1);

    // Its daily limit of one is used: refused on screen, nothing paid or granted.
    EXPECT_FALSE(cell->m_button->Enabled());
    const int64_t gemsAfter = Wealth::Instance()->StarGem();
    // The balance of 70 could pay again, so an unchanged balance, gem total and count show that
    // the daily limit alone stops the click.
    cell->onClick();
    EXPECT_EQ(Wealth::Instance()->Diamond(), 70);
    EXPECT_EQ(Wealth::Instance()->StarGem(), gemsAfter);
    EXPECT_EQ(ShopScene::Count(16), 1);
}

TEST(ShopCell, AShortDiamondPaymentOpensThePromptAndGrantsNothingOnEveryDiamondTab) {
    struct Case {
        ShopMenuType tab;
        int id;
    };
    for (const Case& c :
         {Case{ShopMenuType::Other, 17}, Case{ShopMenuType::Gold, 9}, Case{ShopMenuType::StarGem, 18}}) {
        ShopScene s;
        ShopPopup* shop = s.OpenShop(c.tab);
        ShopCell* cell = ShopScene::CellOf<ShopCell>(*shop, c.tab, c.id);
        ASSERT_NE(cell, nullptr);
        // The prompt's own package offer is used up, so the lacking-currency popup shows.
        ShopStorageManager::Instance()->Purchase(ShopTable::GetData(Config::SHOP_INDUCE_JEWEL_PACK_SHOP_ID));
        // One diamond short is the closest failing balance, so a comparison that is off by one
        // would let this purchase through.
        Wealth::Instance()->Diamond(cell->ShopData()->Price() - 1);
        const int64_t gold = Wealth::Instance()->Gold();
        const int64_t gems = Wealth::Instance()->StarGem();
        cell->onClick();
        // A refused payment takes nothing at all. The balance is neither partly spent nor driven
        // below zero.
        EXPECT_EQ(Wealth::Instance()->Diamond(), cell->ShopData()->Price() - 1) << c.id;
        EXPECT_EQ(Wealth::Instance()->Gold(), gold);
        EXPECT_EQ(Wealth::Instance()->StarGem(), gems);
        EXPECT_EQ(ShopScene::Count(c.id), 0);
        EXPECT_EQ(ShopScene::Open(PopupType::RewardPopup), 0);
        ASSERT_NE(ShopTestScene::TopAs<ShopInducePopup>(), nullptr) << c.id;
        // The prompt has to name diamonds, the currency that was missing, and not the gold or star
        // gems the row would have granted.
        EXPECT_EQ(ShopTestScene::TopAs<ShopInducePopup>()->WealthType, WealthType::Diamond);
    }
}

TEST(ShopCell, GoldAndStarGemRowsArePaidInDiamondsAndShowTheirPrice) {
    struct Case {
        ShopMenuType tab;
        int id;
        std::function<int64_t()> balance;
    };
    for (const Case& c : {Case{ShopMenuType::Gold, 9, [] { return Wealth::Instance()->Gold(); }},
                          Case{ShopMenuType::StarGem, 18, [] { return Wealth::Instance()->StarGem(); }}}) {
        ShopScene s;
        ShopPopup* shop = s.OpenShop(c.tab);
        ShopCell* cell = ShopScene::CellOf<ShopCell>(*shop, c.tab, c.id);
        ASSERT_NE(cell, nullptr);
        const int price = cell->ShopData()->Price();
        EXPECT_EQ(cell->m_button->m_valueLabel->text(), std::to_string(price));
        // Sets exactly the price, the smallest balance that must succeed. Together with the
        // one-short case this pins both sides of the limit.
        Wealth::Instance()->Diamond(price);
        const int64_t before = c.balance();
        cell->onClick();
        EXPECT_EQ(Wealth::Instance()->Diamond(), 0);
        EXPECT_GT(c.balance(), before);
        auto* reward = ShopTestScene::TopAs<RewardPopup>();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->m_descLabel->text(), "Thank you! " + cell->ShopData()->name() + " is yours.");
    }
}

TEST(ShopDiaCell, ADiamondPackGrantsAndCountsOnlyOnceTheStoreApproves) {
    for (platform::PurchaseResult result :
         {platform::PurchaseResult::Approved, platform::PurchaseResult::Refused,
          platform::PurchaseResult::Cancelled}) {
        ShopScene s;
        ShopPopup* shop = s.OpenShop(ShopMenuType::Diamond);
        ShopDiaCell* cell = ShopScene::CellOf<ShopDiaCell>(*shop, ShopMenuType::Diamond, 4);
        ASSERT_NE(cell, nullptr);
        s.store().Script(result);
        cell->onClick();
        // The second click arrives while the first request is still open. It must be ignored, or
        // the player could be charged twice.
        cell->onClick();
        EXPECT_EQ(s.store().requestCount(), 1);
        // The store has not answered yet, so nothing may be granted even when approval has been
        // scripted.
        EXPECT_EQ(Wealth::Instance()->Diamond(), 0);
        s.Settle();
        const bool approved = result == platform::PurchaseResult::Approved;
        EXPECT_EQ(Wealth::Instance()->Diamond() > 0, approved) << platform::PurchaseResultName(result);
        EXPECT_EQ(ShopScene::Count(4), approved ? 1 : 0);
        EXPECT_EQ(ShopScene::Open(PopupType::RewardPopup), approved ? 1 : 0);
        // The cell is released after each of the three outcomes. The button comes back even after
        // approval, as one purchase does not use up this row.
        EXPECT_FALSE(cell->isPurchasing());
        EXPECT_TRUE(cell->m_button->Enabled());
    }
}

TEST(ShopPackageCell, ShowsItsLimitAndOnceItsDetailClosesRefreshesAndTellsTheLobby) {
    ShopScene s;
    ShopPopup* shop = s.OpenShop(ShopMenuType::Package);
    ShopPackageCell* cell = ShopScene::CellOf<ShopPackageCell>(*shop, ShopMenuType::Package, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_bgSprite->spriteName(), ShopTestScene::Row(1)->BgFileName());
    EXPECT_TRUE(cell->m_bonusObject->activeSelf());
    EXPECT_EQ(cell->m_bonusValueLabel->text(), "300%");
    EXPECT_EQ(cell->m_lockLabel->text(), LangPack::Get("PurchaseLimit_Account") + "(0/1)");
    EXPECT_TRUE(cell->m_button->Enabled());

    // The listener is placed under the UI root so that the cell's broadcast can reach it, as it
    // would reach a lobby button outside the shop.
    platform::UIRoot* uiRoot = platform::World::current().FindFirstActive<platform::UIRoot>();
    ASSERT_NE(uiRoot, nullptr);
    auto* listener = MakeChild(*uiRoot->sceneObject(), "StarterPack")->AddComponent<StarterPackListener>();

    cell->onClick();
    ASSERT_NE(ShopTestScene::TopAs<ShopDetailPopup>(), nullptr);
    EXPECT_TRUE(ShopTestScene::TopAs<ShopDetailPopup>()->m_button->sceneObject()->activeSelf());
    // Records the purchase behind the open detail popup without using its buy button. The cell can
    // then show the new count only by reading the storage again when the popup closes.
    ShopStorageManager::Instance()->Purchase(ShopTestScene::Row(1));
    // Closing the detail popup refreshes the cell.
    PopupUI::HidePopup();
    s.Settle();
    // Closing the detail takes away just the top popup. The shop must still be open beneath it,
    // which also keeps the cell pointer usable.
    ASSERT_NE(ShopTestScene::TopAs<ShopPopup>(), nullptr);
    EXPECT_FALSE(cell->m_button->Enabled());
    // One of one is at the limit, so the count is now coloured, unlike the plain "(0/1)" checked
    // at the start.
    EXPECT_EQ(cell->m_lockLabel->text(), LangPack::Get("PurchaseLimit_Account") + "([e25b40]1[-]/1)");
    EXPECT_EQ(listener->heard, 1);

    // The information button opens the detail without its buy button and broadcasts nothing.
    cell->onClickInfo();
    ASSERT_NE(ShopTestScene::TopAs<ShopDetailPopup>(), nullptr);
    EXPECT_FALSE(ShopTestScene::TopAs<ShopDetailPopup>()->m_button->sceneObject()->activeSelf());
    PopupUI::HidePopup();
    s.Settle();
    // Still the single broadcast from the buying visit. Closing the information view must not send
    // another.
    EXPECT_EQ(listener->heard, 1);
}

}  // namespace
}  // namespace Tollbrook
