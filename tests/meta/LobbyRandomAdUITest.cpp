/*
 * Checks the lobby bubble that offers a reward for watching a video, drawn from shop rows 13, 14
 * and 15. BubbleScene loads the tables and the player, builds the UI the bubble needs, and has
 * helpers to tap, let the video play and read counts and popups. Picking an offer tries the ids in
 * m_shopIds from the front, takes the first allowed row and then moves the front id to the back.
 * An earned video grants the amount, counts a purchase, opens a reward popup and picks again.
 * Tables, wealth and shop counts are reached statically, so each scene resets that state.
 */
#include "meta/LobbyRandomAdUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "SampleTableText.h"
#include "foundation/Config.h"
#include "meta/RewardPopup.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Formatter.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/net/LocalRewardedVideoService.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "progression/QBUser.h"
#include "progression/ShopStorageManager.h"
#include "progression/TownManager.h"
#include "progression/Wealth.h"
#include "progression/tables/RewardPoolTable.h"
#include "progression/tables/ShopTable.h"
#include "services/AlertManager.h"
#include "services/LangPack.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"

namespace Tollbrook {
namespace {

using platform::SceneObject;

SceneObject* MakeChild(SceneObject& parent, std::string_view name) {
    return SceneObject::Create(name, parent.transform(), SceneObject::kUILayer);
}
// The placeholder text differs from what the tests expect, so a label the tested code never wrote
// would fail the comparison.
platform::UILabel* MakeLabel(SceneObject& parent, std::string_view name) {
    platform::UILabel* label = MakeChild(parent, name)->AddComponent<platform::UILabel>();
    label->text("laid out");
    return label;
}

// The sample "Shops" text with some cells of the video rows changed.
std::string ShopsWith(const std::map<std::pair<int, std::string>, std::string>& cells) {
    // Each key is a row id and a column name, so {{15, "Price"}, "30"} sets the price of row 15;
    // cells not listed keep their sample text.
    return testing::SampleTableText("Shops", cells);
}

// The sample content and a new player, a UI root, a reward popup template that keeps its description,
// a toast, and the bubble laid out with its animation, label and content.
class BubbleScene {
public:
    explicit BubbleScene(const std::string& shops = {}) : t(Options()) {
        QBUser::LoadStaticDatas();
        if (!shops.empty()) {
            // Clearing first keeps sample rows from mixing with the changed ones. This sits
            // between the static load and the player's load, so the player's data is read with the
            // changed table in place.
            ShopTable::Clear();
            ShopTable().LoadText(shops);
        }
        QBUser::LoadDatas();
        SceneObject* root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        root->AddComponent<platform::UIRoot>();
        SceneObject* cam = SceneObject::Create("Camera", root->transform(), SceneObject::kUILayer);
        platform::Camera* camera = cam->AddComponent<platform::Camera>();
        camera->isUICamera(true);
        root->AddComponent<UIManager>()->uiCamera = camera;
        SceneObject* toast = SceneObject::Create("Alert");
        alert = toast->AddComponent<AlertManager>();
        alert->m_label = MakeLabel(*toast, "Text");
        t.app().world().RegisterTemplate("QB/Popup/RewardPopup", [](SceneObject& popupRoot) {
            popupRoot.layer(SceneObject::kUILayer);
            auto* popup = popupRoot.AddComponent<RewardPopup>();
            SceneObject* box = MakeChild(popupRoot, "Box");
            popup->boxArea = box->transform();
            popup->m_descLabel = MakeLabel(*box, "Desc");
        });
        t.Step();
    }
    ~BubbleScene() { platform::ProcessState::ResetAll(); }
    BubbleScene(const BubbleScene&) = delete;
    BubbleScene& operator=(const BubbleScene&) = delete;

    // Called from the initializer of the application member, so the reset happens before the
    // application is built; in the constructor body it would come after.
    static platform::TestOptions Options() {
        platform::ProcessState::ResetAll();
        return {};
    }

    // The bubble starts with its next frame, as with the lobby scene.
    LobbyRandomAdUI* Bubble() {
        SceneObject* obj = SceneObject::Create("RandomAd", nullptr, SceneObject::kUILayer);
        auto* bubble = obj->AddComponent<LobbyRandomAdUI>();
        SceneObject* content = MakeChild(*obj, "Content");
        bubble->m_contentObject = content;
        bubble->m_skeleton = MakeChild(*content, "Bubble")->AddComponent<platform::SkeletonAnimation>();
        bubble->m_rewardLabel = MakeLabel(*content, "Reward");
        t.Step();
        return bubble;
    }
    // Past the video's play and its answer 0.1 s of game time later.
    void Watch() { t.RunFor(platform::LocalVideoOptions{}.videoSeconds + 1.0); }
    // Taps the bubble, watches the video and closes the reward popup.
    void Take(LobbyRandomAdUI& bubble) {
        bubble.onClick();
        Watch();
        PopupUI::HideAllPopup();
        t.Step();
    }
    // Purchase counts towards the row's limit without paying the reward, which is why a test can
    // use up row 13 and still expect unchanged gold. The loop ends when Valid refuses the row, so
    // the row needs a finite limit.
    static void UseUp(int id) {
        const ShopData* row = ShopTable::GetData(id);
        while (ShopStorageManager::Instance()->Valid(row)) ShopStorageManager::Instance()->Purchase(row);
    }
    static int Count(int id) {
        const auto counter = ShopStorageManager::Instance()->Get(ShopTable::GetData(id));
        return counter ? counter->count() : 0;
    }
    // Null both for an empty stack and for a top popup of another type. The pointer is borrowed
    // from the stack, so it must not be kept past the popup's closing.
    static const RewardPopup* TopReward() {
        const auto& stack = PopupUI::popupStack();
        return stack.empty() ? nullptr : dynamic_cast<const RewardPopup*>(stack.back().get());
    }

    platform::TestApplication t;
    AlertManager* alert = nullptr;
};

int OfferedId(const LobbyRandomAdUI& bubble) {
    return bubble.m_selectShopData ? bubble.m_selectShopData->id() : 0;
}

TEST(LobbyRandomAdUI, EarnedVideosWalkTheThreeRowsInTurnWithTheirSkins) {
    BubbleScene s;
    LobbyRandomAdUI* bubble = s.Bubble();
    struct Step {
        int id;
        std::string_view skin;
    };
    // The fourth step returns to 13, which shows that the order wraps round after three earned
    // videos.
    for (const Step step : {Step{13, "gold"}, Step{14, "dia"}, Step{15, "starjem"}, Step{13, "gold"}}) {
        SCOPED_TRACE(step.id);
        ASSERT_EQ(OfferedId(*bubble), step.id);
        EXPECT_TRUE(bubble->m_contentObject->activeSelf());
        EXPECT_EQ(bubble->m_skeleton->initialSkinName(), step.skin);
        EXPECT_EQ(bubble->m_rewardLabel->text(),
                  "+" + std::to_string(LobbyRandomAdUI::Amount(*ShopTable::GetData(step.id))));
        const int before = BubbleScene::Count(step.id);
        s.Take(*bubble);
        EXPECT_EQ(BubbleScene::Count(step.id), before + 1);
    }
}

// One pick moves just one id, however many it skips. With {13, 14, 15} and 13 used up, 14 is
// offered and 13 goes to the back; the next pick starts at 14 and offers it a second time.
TEST(LobbyRandomAdUI, ARowAtItsLimitIsSkippedAndTheNextOneOfferedAgainWhileItsLimitAllows) {
    BubbleScene s;
    BubbleScene::UseUp(13);
    LobbyRandomAdUI* bubble = s.Bubble();
    EXPECT_EQ(OfferedId(*bubble), 14);
    EXPECT_EQ(bubble->m_shopIds, (std::array<int32_t, 3>{14, 15, 13}));
    // After an earned reward 14 is tried first again and, still allowed, offered again; the order has
    // moved on, so the next reward brings 15.
    s.Take(*bubble);
    EXPECT_EQ(OfferedId(*bubble), 14);
    EXPECT_EQ(bubble->m_shopIds, (std::array<int32_t, 3>{15, 13, 14}));
    s.Take(*bubble);
    EXPECT_EQ(OfferedId(*bubble), 15);
    EXPECT_EQ(BubbleScene::Count(14), 2);
    // 13 stays skipped: 15, then 14 again.
    s.Take(*bubble);
    // Offering 15 had brought the order back to {13, 14, 15}, so this pick skips 13 and lands on
    // 14.
    EXPECT_EQ(OfferedId(*bubble), 14);
}

TEST(LobbyRandomAdUI, WithEveryLimitUsedUpTheBubbleHidesAndATapDoesNothing) {
    BubbleScene s;
    for (int id : {13, 14, 15}) BubbleScene::UseUp(id);
    const int64_t gold = Wealth::Instance()->Gold();
    LobbyRandomAdUI* bubble = s.Bubble();
    EXPECT_FALSE(bubble->m_contentObject->activeSelf());
    EXPECT_EQ(bubble->m_selectShopData, nullptr);
    // A pick that finds no row leaves the order as it was, here the starting one.
    EXPECT_EQ(bubble->m_shopIds, (std::array<int32_t, 3>{13, 14, 15}));
    bubble->onClick();
    EXPECT_FALSE(bubble->isWatching());
    s.Watch();
    EXPECT_EQ(Wealth::Instance()->Gold(), gold);
    EXPECT_EQ(BubbleScene::TopReward(), nullptr);
}

TEST(LobbyRandomAdUI, TheLastAllowedRowTakenHidesTheBubble) {
    BubbleScene s;
    BubbleScene::UseUp(13);
    BubbleScene::UseUp(14);
    const ShopData* gems = ShopTable::GetData(15);
    // Stops one short of the limit: with a limit of 3 it purchases until the count is 2, leaving
    // one video to earn.
    while (BubbleScene::Count(15) + 1 < gems->PurchaseLimitValue())
        ShopStorageManager::Instance()->Purchase(gems);
    LobbyRandomAdUI* bubble = s.Bubble();
    ASSERT_EQ(OfferedId(*bubble), 15);
    s.Take(*bubble);
    EXPECT_FALSE(bubble->m_contentObject->activeSelf());
    EXPECT_EQ(bubble->m_selectShopData, nullptr);
}

TEST(LobbyRandomAdUI, StarGemsGrowWithTheRowsPurchasesAndTheGrantUsesTheCountBeforeIt) {
    // The amount is Price plus PriceIncreaseRate times the purchases so far: 30 + 5 * 2 = 40 after
    // the two purchases below. The limit of 10 leaves room for the third, after which the next
    // offer of 15 shows 30 + 5 * 3 = 45.
    BubbleScene s(ShopsWith(
        {{{15, "Price"}, "30"}, {{15, "PriceIncreaseRate"}, "5"}, {{15, "PurchaseLimitValue"}, "10"}}));
    BubbleScene::UseUp(13);
    BubbleScene::UseUp(14);
    const ShopData* gems = ShopTable::GetData(15);
    ShopStorageManager::Instance()->Purchase(gems);
    ShopStorageManager::Instance()->Purchase(gems);
    LobbyRandomAdUI* bubble = s.Bubble();
    ASSERT_EQ(OfferedId(*bubble), 15);
    EXPECT_EQ(bubble->m_rewardLabel->text(), "+40");
    const int64_t before = Wealth::Instance()->StarGem();
    bubble->onClick();
    s.Watch();
    EXPECT_EQ(Wealth::Instance()->StarGem(), before + 40);
    // Take is not used in this test, because it would close the popup that is read here.
    const RewardPopup* popup = BubbleScene::TopReward();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_descLabel->text(),
              platform::Formatter::Format(LangPack::Get("RewardCompletedDesc"), "40 GEM"));
    EXPECT_EQ(bubble->m_rewardLabel->text(), "+45");
}

TEST(LobbyRandomAdUI, FreeGoldGrowsWithTheBusinessDaysTruncated) {
    // Three business days give 100 + 10.5 * 3 = 131.5, and the fraction is dropped, so 131 is
    // shown and granted.
    BubbleScene s(ShopsWith({{{13, "Price"}, "100"}, {{13, "PriceIncreaseRate"}, "10.5"}}));
    TownManager::Instance()->Get(1)->BusinessDays(3);
    LobbyRandomAdUI* bubble = s.Bubble();
    ASSERT_EQ(OfferedId(*bubble), 13);
    EXPECT_EQ(bubble->m_rewardLabel->text(), "+131");
    const int64_t before = Wealth::Instance()->Gold();
    bubble->onClick();
    s.Watch();
    EXPECT_EQ(Wealth::Instance()->Gold(), before + 131);
}

TEST(LobbyRandomAdUI, TheGrantAndItsCountLandInTheSameCommit) {
    BubbleScene s;
    LobbyRandomAdUI* bubble = s.Bubble();
    ASSERT_EQ(OfferedId(*bubble), 13);
    const int64_t gold = Wealth::Instance()->Gold();
    const int32_t amount = LobbyRandomAdUI::Amount(*ShopTable::GetData(13));
    // While commits fail, the grant stays in memory unsaved. The step after they work again writes
    // it, and that one commit must hold both gold and shop storage: saved apart, a stop between
    // the two could leave gold paid without its purchase counted.
    s.t.settings().failCommits(true);
    bubble->onClick();
    s.Watch();
    EXPECT_TRUE(s.t.app().lastCommitFailed());
    s.t.settings().failCommits(false);
    s.t.Step();
    const std::vector<std::string>& keys = s.t.settings().lastCommitKeys();
    for (std::string_view key : {Config::SAVE_GOLD_KEY, Config::SAVE_SHOP_STORAGE_KEY}) {
        SCOPED_TRACE(key);
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end());
    }
    // The later commit saves the grant without repeating it: one amount and one count.
    EXPECT_EQ(Wealth::Instance()->Gold(), gold + amount);
    EXPECT_EQ(BubbleScene::Count(13), 1);
    EXPECT_NE(BubbleScene::TopReward(), nullptr);
}

TEST(LobbyRandomAdUI, AVideoNotEarnedKeepsTheOfferAndGrantsNothing) {
    BubbleScene s;
    LobbyRandomAdUI* bubble = s.Bubble();
    const int64_t gold = Wealth::Instance()->Gold();
    s.t.video().Script(platform::VideoOutcome::ClosedWithoutReward);
    bubble->onClick();
    s.Watch();
    EXPECT_FALSE(bubble->isWatching());
    EXPECT_EQ(OfferedId(*bubble), 13);
    // The order moved once when 13 was offered; an unearned video makes no new pick, so it does
    // not move again.
    EXPECT_EQ(bubble->m_shopIds, (std::array<int32_t, 3>{14, 15, 13}));
    EXPECT_EQ(Wealth::Instance()->Gold(), gold);
    EXPECT_EQ(BubbleScene::Count(13), 0);
    EXPECT_EQ(BubbleScene::TopReward(), nullptr);
}

TEST(LobbyRandomAdUI, ALimitUsedUpWhileTheVideoPlayedGrantsNothingAndSaysSo) {
    BubbleScene s;
    LobbyRandomAdUI* bubble = s.Bubble();
    const int64_t gold = Wealth::Instance()->Gold();
    bubble->onClick();
    // The limit is reached between the tap and the video's answer, so the grant has to check it
    // again rather than rely on the offer made earlier.
    BubbleScene::UseUp(13);
    s.Watch();
    EXPECT_EQ(Wealth::Instance()->Gold(), gold);
    EXPECT_EQ(s.alert->m_label->text(), LangPack::Get(LobbyRandomAdUI::kLimitReachedKey));
    EXPECT_EQ(BubbleScene::TopReward(), nullptr);
    EXPECT_FALSE(bubble->isWatching());
}

TEST(LobbyRandomAdUI, AMissingRowOrRewardPoolIsNeverOffered) {
    struct Case {
        std::string_view what;
        std::string shops;
        // Ids expected in turn, each one taken before the next is read; empty means the bubble is
        // hidden and a tap starts no video.
        std::vector<int> offered;
    };
    // Row 14's pool id pointed at no pool; rows taken out by an id no lookup asks for.
    const std::vector<Case> cases = {
        {"pool missing", ShopsWith({{{14, "RewardPoolID"}, "9999"}}), {13, 15, 15, 13}},
        {"rows missing", ShopsWith({{{13, "ID"}, "9013"}, {{15, "ID"}, "9015"}}), {14, 14, 14}},
        {"all missing", ShopsWith({{{13, "ID"}, "9013"}, {{14, "ID"}, "9014"}, {{15, "ID"}, "9015"}}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One scene per case: its destructor resets the shared state at the end of the iteration,
        // before the next case loads its own table.
        BubbleScene s(c.shops);
        LobbyRandomAdUI* bubble = s.Bubble();
        if (c.offered.empty()) {
            EXPECT_FALSE(bubble->m_contentObject->activeSelf());
            bubble->onClick();
            EXPECT_FALSE(bubble->isWatching());
            continue;
        }
        // In the first case, offering 13 leaves {14, 15, 13}, and 15 is offered past the refused
        // 14; the order is then {15, 13, 14}, so 15 comes again before 13.
        for (int id : c.offered) {
            ASSERT_EQ(OfferedId(*bubble), id);
            s.Take(*bubble);
        }
    }
}

}  // namespace
}  // namespace Tollbrook
