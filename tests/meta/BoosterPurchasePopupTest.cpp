/*
 * Opens the booster popup on sample content, presses its cells' video and diamond buttons, and
 * checks what the town, the wallet and the opener's thumbnail show afterwards. BoosterScene builds
 * the UI and registers a popup template; Open shows that popup for a town and hands it a callback
 * that counts refreshes and redraws the thumbnail. Time moves only when a test steps the
 * application, so a result is read after Step or Watch where it needs frames to arrive. The
 * managers are process-wide singletons, so each test makes its own scene, which resets the process
 * state before it starts and when it ends.
 */
#include "meta/BoosterPurchasePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Config.h"
#include "foundation/JSONObject.h"
#include "meta/BoosterPurchaseCell.h"
#include "meta/BoosterPurchasePopupData.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/net/LocalRewardedVideoService.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "progression/QBUser.h"
#include "progression/SkillType.h"
#include "progression/Town.h"
#include "progression/TownBuff.h"
#include "progression/TownManager.h"
#include "progression/Wealth.h"
#include "services/AlertManager.h"
#include "services/LangPack.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"
#include "shift/BoosterThumbnailUI.h"

namespace Tollbrook {
namespace {

platform::SceneObject* MakeChild(platform::SceneObject& parent, std::string_view name) {
    return platform::SceneObject::Create(name, parent.transform(), platform::SceneObject::kUILayer);
}
platform::UILabel* MakeLabel(platform::SceneObject& parent, std::string_view name) {
    return MakeChild(parent, name)->AddComponent<platform::UILabel>();
}
// The button carries its own value label because the tests read prices from m_valueLabel.
vyUIButton* MakeButton(platform::SceneObject& parent, std::string_view name) {
    platform::SceneObject* obj = MakeChild(parent, name);
    auto* button = obj->AddComponent<vyUIButton>();
    button->m_valueLabel = MakeLabel(*obj, "Value");
    return button;
}

// The sample content's tables and a new player's state, a UI root, the booster popup laid out with the
// parts its classes read (one cell per kind, then one whose kind the layout left at None), a thumbnail
// that the popup's refresh callback redraws, a toast that keeps its text, and the shop prompt recorded.
class BoosterScene {
public:
    static constexpr int kTown = 1;
    // The kinds with a booster are numbered 0 to 3, so a loop index casts straight to SkillType
    // and also indexes the thumbnail's lists.
    static constexpr int kKinds = 4;

    // Options() is evaluated before the application is constructed, so the process state is
    // already reset when t starts up.
    BoosterScene() : t(Options()) {
        QBUser::LoadStaticDatas();
        QBUser::LoadDatas();
        // The hook keeps a pointer to this scene and records prompts instead of opening a shop
        // popup. That pointer is one reason the scene must not be copied.
        QBUser::hooks().showShopInducePopup = [this](WealthType type) { prompts.push_back(type); };
        using platform::SceneObject;
        SceneObject* root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        root->AddComponent<platform::UIRoot>();
        SceneObject* cam = SceneObject::Create("Camera", root->transform(), SceneObject::kUILayer);
        platform::Camera* camera = cam->AddComponent<platform::Camera>();
        camera->isUICamera(true);
        root->AddComponent<UIManager>()->uiCamera = camera;
        SceneObject* boosters = MakeChild(*cam, "Boosters");
        thumbnail = boosters->AddComponent<BoosterThumbnailUI>();
        // One frame and one day label per kind, added in kind order: the tests look them up by the
        // SkillType's number.
        for (int i = 0; i < kKinds; ++i) {
            thumbnail->m_bgSprites.emplace_back(
                MakeChild(*boosters, "Frame")->AddComponent<platform::UISprite>());
            thumbnail->m_dayLabels.emplace_back(MakeLabel(*boosters, "Days"));
        }
        SceneObject* toast = SceneObject::Create("Alert");
        alert = toast->AddComponent<AlertManager>();
        alert->m_label = MakeLabel(*toast, "Text");
        // The template path has to match the one PopupUI asks for when BoosterPurchasePopup is
        // shown, otherwise Open has no laid-out popup to return.
        t.app().world().RegisterTemplate("QB/Popup/BoosterPurchasePopup", [](SceneObject& popupRoot) {
            popupRoot.layer(SceneObject::kUILayer);
            auto* popup = popupRoot.AddComponent<BoosterPurchasePopup>();
            SceneObject* box = MakeChild(popupRoot, "Box");
            popup->boxArea = box->transform();
            popup->m_townNameLabel = MakeLabel(*box, "Name");
            popup->m_button = MakeButton(*box, "Button");
            // Runs five times for four kinds. Passes 0 to 3 give the cell its kind; pass 4 skips
            // that line, so the last cell keeps its default of None.
            for (int kind = 0; kind <= kKinds; ++kind) {
                SceneObject* obj = MakeChild(*box, "Cell");
                auto* cell = obj->AddComponent<BoosterPurchaseCell>();
                if (kind < kKinds) cell->SkillType = static_cast<SkillType>(kind);
                cell->m_bgSprite = MakeChild(*obj, "Frame")->AddComponent<platform::UISprite>();
                cell->m_effectObject = MakeChild(*obj, "Glow");
                cell->m_adButton = MakeButton(*obj, "Ad");
                cell->m_diaButton = MakeButton(*obj, "Dia");
                cell->m_tagObject = MakeChild(*obj, "Tag");
                // The day label hangs under the tag, so switching the tag off hides the days with
                // it.
                cell->m_dayLabel = MakeLabel(*cell->m_tagObject, "Days");
                popup->m_cells.emplace_back(cell);
            }
        });
        // Clears whatever balance loading left, so each test starts from 0 and sets the amount it
        // needs.
        Wealth::Instance()->Diamond(0);
        t.Step();
    }
    // A destructor's body runs before the members are destroyed, so this reset happens while the
    // application in t still exists.
    ~BoosterScene() { platform::ProcessState::ResetAll(); }
    BoosterScene(const BoosterScene&) = delete;
    BoosterScene& operator=(const BoosterScene&) = delete;

    // Static because it runs while the scene is still being constructed. It returns default
    // options; the reset is the reason it exists.
    static platform::TestOptions Options() {
        platform::ProcessState::ResetAll();
        return {};
    }

    // Hands out the manager's own town, so a test can change a booster behind an open popup and
    // read the outcome from the same object.
    static std::shared_ptr<Town> TownOf(int id) { return TownManager::Instance()->Get(id); }
    // The thumbnail is given the same town as the popup, so the callback's Refresh shows what was
    // bought. The callback holds this scene, which must therefore outlive a pending video. The
    // result is null if no popup of the expected class was shown.
    BoosterPurchasePopup* Open(std::shared_ptr<Town> town) {
        thumbnail->SetTown(town);
        auto* popup = dynamic_cast<BoosterPurchasePopup*>(PopupUI::ShowPopup(
            PopupType::BoosterPurchasePopup, std::make_shared<BoosterPurchasePopupData>(town, [this] {
                ++refreshed;
                thumbnail->Refresh();
            })));
        t.Step();
        return popup;
    }
    // Returns the first cell of that kind, or null when the layout has none. The pointer belongs
    // to the popup and should not be used after the popup closes.
    static BoosterPurchaseCell* Cell(BoosterPurchasePopup& popup, SkillType kind) {
        for (const auto& cell : popup.m_cells)
            if (cell->SkillType == kind) return cell.get();
        return nullptr;
    }
    // Past the video's play and its answer 0.1 s of game time later.
    void Watch() { t.RunFor(platform::LocalVideoOptions{}.videoSeconds + 1.0); }
    static bool Has(const std::vector<std::string>& keys, std::string_view key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    platform::TestApplication t;
    BoosterThumbnailUI* thumbnail = nullptr;
    AlertManager* alert = nullptr;
    // The wealth types for which a shop prompt was requested, in order. An empty list means no
    // payment fell short.
    std::vector<WealthType> prompts;
    // How often the popup called its opener back; the tests expect one call per completed purchase
    // and none otherwise.
    int refreshed = 0;
};

// A town whose saved boosters hold the BusinessIncrease kind only.
std::shared_ptr<Town> TownWithOneBooster() {
    // The saved form is edited and a separate Town is built from it, so the manager's town keeps
    // its full set of boosters. The booster list is itself JSON text held in a string value, not a
    // nested array. Day 0 means the booster is owned but not running.
    JSONMapPtr saved = BoosterScene::TownOf(BoosterScene::kTown)->GetSaveData();
    saved->Set("TownBuff", JSONValue(std::string(R"([{"ID":1,"Day":0}])")));
    return std::make_shared<Town>(JSONObject(saved));
}

TEST(BoosterPurchasePopup, ShowsTheTownNameAndEachKindsPriceWhileNoneRuns) {
    BoosterScene s;
    const std::shared_ptr<Town> town = BoosterScene::TownOf(BoosterScene::kTown);
    BoosterPurchasePopup* popup = s.Open(town);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_townNameLabel->text(), town->TownData()->name_eng());
    EXPECT_EQ(popup->m_button->m_valueLabel->text(), "5");
    // Stops before the fifth cell, whose kind is None and which has no booster to ask for a price.
    for (int kind = 0; kind < BoosterScene::kKinds; ++kind) {
        BoosterPurchaseCell* cell = BoosterScene::Cell(*popup, static_cast<SkillType>(kind));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->m_bgSprite->spriteName(), BoosterPurchaseCell::kFrameOffSprite) << kind;
        EXPECT_FALSE(cell->m_effectObject->activeSelf());
        EXPECT_FALSE(cell->m_tagObject->activeSelf());
        EXPECT_TRUE(cell->m_adButton->Enabled());
        EXPECT_TRUE(cell->m_diaButton->Enabled());
        EXPECT_EQ(cell->m_diaButton->m_valueLabel->text(),
                  std::to_string(cell->townBuff()->TownBuffData()->Price()));
        EXPECT_EQ(cell->PlacementName(), BoosterPurchaseCell::AD_TEXTS[static_cast<size_t>(kind)]);
    }
}

TEST(BoosterPurchaseCell, ARunningBoosterShowsItsDaysAndCannotBeBoughtAgain) {
    BoosterScene s;
    const std::shared_ptr<Town> town = BoosterScene::TownOf(BoosterScene::kTown);
    // Set before the popup opens, so the first drawing of the cell already has to show the running
    // state.
    town->GetTownBuff(SkillType::TipIncrease)->Day(2);
    BoosterPurchasePopup* popup = s.Open(town);
    BoosterPurchaseCell* cell = BoosterScene::Cell(*popup, SkillType::TipIncrease);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_bgSprite->spriteName(), BoosterPurchaseCell::kFrameOnSprite);
    EXPECT_TRUE(cell->m_effectObject->activeSelf());
    EXPECT_TRUE(cell->m_tagObject->activeSelf());
    EXPECT_EQ(cell->m_dayLabel->text(), "2 DAYS");
    EXPECT_FALSE(cell->m_adButton->Enabled());
    EXPECT_FALSE(cell->m_diaButton->Enabled());

    // With 100 diamonds in hand, a purchase that slipped through would show as a lower balance.
    // The handlers are called directly, past the disabled buttons, so the cell itself has to
    // refuse.
    Wealth::Instance()->Diamond(100);
    cell->onClickDia();
    cell->onClickAD();
    // Waits as long as a video would take, so a reward granted late would still be caught by the
    // checks below.
    s.Watch();
    EXPECT_EQ(town->GetTownBuff(SkillType::TipIncrease)->Day(), 2);
    EXPECT_EQ(Wealth::Instance()->Diamond(), 100);
    EXPECT_EQ(s.refreshed, 0);
}

TEST(BoosterPurchaseCell, AVideoAddsThreeDaysAndTheOpenerRedrawsItsThumbnail) {
    BoosterScene s;
    const std::shared_ptr<Town> town = BoosterScene::TownOf(BoosterScene::kTown);
    BoosterPurchasePopup* popup = s.Open(town);
    BoosterPurchaseCell* cell = BoosterScene::Cell(*popup, SkillType::PriceIncrease);
    ASSERT_NE(cell, nullptr);
    // Between the click and the video's answer the cell counts as watching and both buttons are
    // off, which keeps a second purchase from starting.
    cell->onClickAD();
    EXPECT_TRUE(cell->isWatching());
    EXPECT_FALSE(cell->m_adButton->Enabled());
    EXPECT_FALSE(cell->m_diaButton->Enabled());
    s.Watch();
    // The booster goes from 0 days to the purchase count, which is 3 here: the cell writes it as
    // "3 DAYS", the thumbnail as a bare "3".
    EXPECT_EQ(town->GetTownBuff(SkillType::PriceIncrease)->Day(), Config::BOOSTER_PURCHASE_COUNT);
    EXPECT_TRUE(cell->m_tagObject->activeSelf());
    EXPECT_EQ(cell->m_dayLabel->text(), "3 DAYS");
    // The video is over, yet the button stays off, now because the booster is running.
    EXPECT_FALSE(cell->m_adButton->Enabled());
    EXPECT_EQ(s.refreshed, 1);
    EXPECT_EQ(s.thumbnail->m_dayLabels[static_cast<size_t>(SkillType::PriceIncrease)]->text(), "3");
    EXPECT_EQ(s.thumbnail->m_bgSprites[static_cast<size_t>(SkillType::PriceIncrease)]->spriteName(),
              BoosterThumbnailUI::kFrameOnSprite);
}

TEST(BoosterPurchaseCell, AVideoNotEarnedChangesNothing) {
    BoosterScene s;
    const std::shared_ptr<Town> town = BoosterScene::TownOf(BoosterScene::kTown);
    BoosterPurchasePopup* popup = s.Open(town);
    BoosterPurchaseCell* cell = BoosterScene::Cell(*popup, SkillType::BusinessIncrease);
    // The outcome is scripted before the click, so it is in place when the video starts.
    s.t.video().Script(platform::VideoOutcome::ClosedWithoutReward);
    cell->onClickAD();
    s.Watch();
    EXPECT_EQ(town->GetTownBuff(SkillType::BusinessIncrease)->Day(), 0);
    EXPECT_FALSE(cell->isWatching());
    // With no days added, the cell leaves the watching state and offers the video again.
    EXPECT_TRUE(cell->m_adButton->Enabled());
    EXPECT_EQ(s.refreshed, 0);
}

TEST(BoosterPurchaseCell, AnEarnedVideoForABoosterStartedMeanwhileSaysWhyItAddsNothing) {
    BoosterScene s;
    const std::shared_ptr<Town> town = BoosterScene::TownOf(BoosterScene::kTown);
    BoosterPurchasePopup* popup = s.Open(town);
    BoosterPurchaseCell* cell = BoosterScene::Cell(*popup, SkillType::GuestArrivalDecrease);
    cell->onClickAD();
    // Starts the booster while the video is still playing. The availability check made at the
    // click no longer holds, so it has to be made again when the reward arrives.
    town->GetTownBuff(SkillType::GuestArrivalDecrease)->Day(1);
    s.Watch();
    // Adding the reward would have given 1 + 3 = 4 days. The count stays at 1, and the toast tells
    // the player why.
    EXPECT_EQ(town->GetTownBuff(SkillType::GuestArrivalDecrease)->Day(), 1);
    EXPECT_EQ(s.alert->m_label->text(), LangPack::Get(BoosterPurchaseCell::kUnavailableKey));
    EXPECT_EQ(s.refreshed, 0);
}

TEST(BoosterPurchaseCell, AnEarnedVideoStillBuysAndRedrawsTheOpenerWhenThePopupClosedMeanwhile) {
    BoosterScene s;
    const std::shared_ptr<Town> town = BoosterScene::TownOf(BoosterScene::kTown);
    BoosterPurchasePopup* popup = s.Open(town);
    BoosterScene::Cell(*popup, SkillType::TipIncrease)->onClickAD();
    // The popup closes with the video still pending, so completing the purchase cannot depend on
    // the cell. From here on the test reads the town and the thumbnail, not the popup's parts.
    PopupUI::HideAllPopup();
    s.Watch();
    EXPECT_EQ(town->GetTownBuff(SkillType::TipIncrease)->Day(), Config::BOOSTER_PURCHASE_COUNT);
    // The opener still hears of it.
    EXPECT_EQ(s.refreshed, 1);
    EXPECT_EQ(s.thumbnail->m_dayLabels[static_cast<size_t>(SkillType::TipIncrease)]->text(), "3");
}

TEST(BoosterPurchaseCell, DiamondsArePaidAndTheDaysAddedInOneCommit) {
    BoosterScene s;
    const std::shared_ptr<Town> town = BoosterScene::TownOf(BoosterScene::kTown);
    BoosterPurchasePopup* popup = s.Open(town);
    BoosterPurchaseCell* cell = BoosterScene::Cell(*popup, SkillType::BusinessIncrease);
    const int price = cell->townBuff()->TownBuffData()->Price();
    // Four diamonds more than the price, so a correct payment leaves exactly 4 and a double charge
    // could not pass unnoticed.
    Wealth::Instance()->Diamond(price + 4);
    // Stepping first lets the starting balance be saved, so the keys seen in the later commit come
    // from the purchase.
    s.t.Step();
    // The commit after the purchase is made to fail, then allowed on the next step. The successful
    // one must carry both the diamonds and the town: if they were saved apart, an interruption
    // between them could leave a player charged without the days, or the reverse.
    s.t.settings().failCommits(true);
    cell->onClickDia();
    s.t.Step();
    EXPECT_TRUE(s.t.app().lastCommitFailed());
    s.t.settings().failCommits(false);
    s.t.Step();
    const std::vector<std::string>& keys = s.t.settings().lastCommitKeys();
    EXPECT_TRUE(BoosterScene::Has(keys, Config::SAVE_CASH_KEY));
    EXPECT_TRUE(BoosterScene::Has(keys, Config::SAVE_TOWN_MANAGER_KEY));
    // Still 4 after the retry: repeating a failed commit saves the same state again and does not
    // charge again.
    EXPECT_EQ(Wealth::Instance()->Diamond(), 4);
    EXPECT_EQ(town->GetTownBuff(SkillType::BusinessIncrease)->Day(), Config::BOOSTER_PURCHASE_COUNT);
    EXPECT_EQ(s.refreshed, 1);
    EXPECT_TRUE(s.prompts.empty());
}

TEST(BoosterPurchaseCell, AShortDiamondPaymentOpensThePromptAndChangesNothing) {
    BoosterScene s;
    const std::shared_ptr<Town> town = BoosterScene::TownOf(BoosterScene::kTown);
    BoosterPurchasePopup* popup = s.Open(town);
    BoosterPurchaseCell* cell = BoosterScene::Cell(*popup, SkillType::PriceIncrease);
    const int price = cell->townBuff()->TownBuffData()->Price();
    // One diamond short, the closest balance that must be refused.
    Wealth::Instance()->Diamond(price - 1);
    cell->onClickDia();
    // Exactly one prompt, for diamonds. The balance, the days and the button all stay as they
    // were, so the player can try again after topping up.
    EXPECT_EQ(s.prompts, (std::vector<WealthType>{WealthType::Diamond}));
    EXPECT_EQ(Wealth::Instance()->Diamond(), price - 1);
    EXPECT_EQ(town->GetTownBuff(SkillType::PriceIncrease)->Day(), 0);
    EXPECT_TRUE(cell->m_diaButton->Enabled());
    EXPECT_EQ(s.refreshed, 0);
}

TEST(BoosterPurchaseCell, AKindWithoutABoosterOrACellWithoutAKindSellsNothing) {
    BoosterScene s;
    const std::shared_ptr<Town> town = TownWithOneBooster();
    // Checks the setup itself: without these two conditions the refusals below would prove
    // nothing.
    ASSERT_NE(town->GetTownBuff(SkillType::BusinessIncrease), nullptr);
    ASSERT_EQ(town->GetTownBuff(SkillType::TipIncrease), nullptr);
    BoosterPurchasePopup* popup = s.Open(town);
    Wealth::Instance()->Diamond(100);
    // The last cell's kind was left at None: it names no placement and indexes nothing past the list.
    BoosterPurchaseCell* none = popup->m_cells.back().get();
    ASSERT_EQ(none->SkillType, SkillType::None);
    EXPECT_TRUE(none->PlacementName().empty());
    // Two different causes with one expected result: a real kind the town holds no booster for,
    // and a cell with no kind at all. Both show the off frame and a price of 0, and refuse clicks
    // made past their disabled buttons.
    for (BoosterPurchaseCell* cell : {BoosterScene::Cell(*popup, SkillType::TipIncrease), none}) {
        EXPECT_EQ(cell->m_bgSprite->spriteName(), BoosterPurchaseCell::kFrameOffSprite);
        EXPECT_EQ(cell->m_diaButton->m_valueLabel->text(), "0");
        EXPECT_FALSE(cell->m_adButton->Enabled());
        EXPECT_FALSE(cell->m_diaButton->Enabled());
        cell->onClickDia();
        cell->onClickAD();
        EXPECT_FALSE(cell->isWatching());
    }
    s.Watch();
    EXPECT_EQ(Wealth::Instance()->Diamond(), 100);
    // No prompt either: the refusal comes before payment, not from a lack of diamonds.
    EXPECT_TRUE(s.prompts.empty());
    EXPECT_EQ(s.refreshed, 0);
    // The thumbnail has to cope with the missing booster as well, and shows 0 days for it.
    EXPECT_EQ(s.thumbnail->m_dayLabels[static_cast<size_t>(SkillType::TipIncrease)]->text(), "0");
    // The kind it does hold still sells.
    EXPECT_TRUE(BoosterScene::Cell(*popup, SkillType::BusinessIncrease)->m_adButton->Enabled());
}

}  // namespace
}  // namespace Tollbrook
