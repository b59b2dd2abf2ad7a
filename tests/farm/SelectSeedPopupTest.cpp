/*
 * Tests buying a seed from the list popup and its detail popup, with the payment, the planting and
 * the closing of both popups. The parameterised cases run twice, with sliding popups and without.
 * The path goes from a tap on the empty field to the list, then from a list entry to the detail,
 * whose purchase handler pays and plants. Tests that need the detail ready for taps call Settle
 * first, because SetUp returns as soon as it has been requested.
 */
#include "farm/SelectSeedPopup.h"

#include <algorithm>
#include <string_view>

#include <gtest/gtest.h>

#include "FarmTestScene.h"
#include "farm/SelectSeedDetailPopup.h"
#include "farm/SelectSeedDetailPopupData.h"
#include "foundation/Config.h"
#include "foundation/Util.h"
#include "platform/storage/MemorySettingsStore.h"
#include "progression/TownManager.h"
#include "progression/Wealth.h"
#include "progression/tables/CropTable.h"
#include "progression/tables/RewardPoolTable.h"
#include "services/LangPack.h"

namespace Tollbrook {
namespace {

using testing::FarmTestScene;

bool Committed(FarmTestScene& s, std::string_view key) {
    const auto& keys = s.t.settings().lastCommitKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// An empty owned field with its seed list open and the first seed's detail popup settled on top.
class SeedPurchase : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        view = s.View(0);
        ASSERT_EQ(view->field()->FieldStatus(), FieldStatus::EmptyField);
        view->onClickSeed();
        s.Settle();
        list = FarmTestScene::TopAs<SelectSeedPopup>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the bodies can use list
        // without a check.
        ASSERT_NE(list, nullptr);
        list->m_objects[0]->onClickPurchase();
    }
    // Looked up afresh at each call and useful only while the detail is the top popup, so call it
    // before another popup opens over it.
    SelectSeedDetailPopup* Detail() { return FarmTestScene::TopAs<SelectSeedDetailPopup>(); }

    FarmTestScene s{GetParam()};
    FieldObject* view = nullptr;
    SelectSeedPopup* list = nullptr;
};

TEST_P(SeedPurchase, OnlyTheFirstCropsInTableOrderAreOffered) {
    // There must be more crops than entries. That shows the list stops early and keeps the index
    // into Datas() in range below.
    ASSERT_GT(CropTable::Datas().size(), list->m_objects.size());
    for (size_t i = 0; i < list->m_objects.size(); ++i) {
        EXPECT_EQ(list->m_objects[i]->data(), CropTable::Datas()[i]);
        EXPECT_EQ(list->m_objects[i]->m_textLabel->text(), LangPack::Get(CropTable::Datas()[i]->SeedName()));
        EXPECT_FALSE(list->m_objects[i]->m_lockObject->activeSelf());
    }
}

TEST_P(SeedPurchase, PayingPlantsTheSeedInTheSameHandlerAndClosesBothPopups) {
    s.Settle();
    const std::shared_ptr<const CropData>& crop = CropTable::Datas()[0];
    ASSERT_EQ(crop->SeedPriceType(), WealthType::Gold);
    Wealth::Instance()->AddGold(crop->SeedPrice());
    const int64_t gold = Wealth::Instance()->Gold();

    Detail()->onClickPurchase();
    EXPECT_EQ(Wealth::Instance()->Gold(), gold - crop->SeedPrice());
    EXPECT_EQ(view->field()->FieldStatus(), FieldStatus::Production) << "planted before the slide-out ends";
    EXPECT_EQ(view->field()->CropData(), crop.get());
    // The payment and the planting must share one commit, since the lookups see the latest one
    // alone.
    s.t.Step();
    EXPECT_TRUE(Committed(s, Config::SAVE_GOLD_KEY));
    EXPECT_TRUE(Committed(s, Config::SAVE_FARM_MANAGER_KEY));
    s.Settle();
    EXPECT_EQ(FarmTestScene::Open(PopupType::SelectSeedDetailPopup), 0);
    EXPECT_EQ(FarmTestScene::Open(PopupType::SelectSeedPopup), 0);
}

TEST_P(SeedPurchase, TooLittleCurrencyOpensTheShopPromptAndKeepsTheDetailOpen) {
    FarmTestScene::UseUpJewelOffer();
    s.Settle();
    const int64_t gold = Wealth::Instance()->Gold();
    // Spending the whole balance leaves 0, so any positive price is out of reach.
    ASSERT_TRUE(Wealth::Instance()->UseGold(gold));
    Detail()->onClickPurchase();
    EXPECT_EQ(FarmTestScene::Open(PopupType::ShopInducePopup), 1);
    EXPECT_EQ(FarmTestScene::Open(PopupType::SelectSeedDetailPopup), 1);
    EXPECT_EQ(view->field()->FieldStatus(), FieldStatus::EmptyField);
}

TEST_P(SeedPurchase, ABuyTapDuringTheOpeningAnimationCostsNothing) {
    if (GetParam()) GTEST_SKIP() << "a sliding popup has no opening gate";
    Wealth::Instance()->AddGold(CropTable::Datas()[0]->SeedPrice());
    const int64_t gold = Wealth::Instance()->Gold();
    // No Settle here, so the popup is still opening. The gold covers the price, which leaves the
    // opening gate as the reason for the refusal.
    ASSERT_NE(Detail(), nullptr);
    Detail()->onClickPurchase();
    EXPECT_EQ(Wealth::Instance()->Gold(), gold);
    EXPECT_EQ(view->field()->FieldStatus(), FieldStatus::EmptyField);
}

TEST_P(SeedPurchase, ACancelledDetailLeavesTheSeedListOpen) {
    s.Settle();
    Detail()->OnClickCancel();
    s.Settle();
    EXPECT_EQ(FarmTestScene::Open(PopupType::SelectSeedPopup), 1);
    EXPECT_EQ(view->field()->FieldStatus(), FieldStatus::EmptyField);
}

// Bool() yields false and true; the skip above shows that true stands for the sliding popups.
INSTANTIATE_TEST_SUITE_P(ClosingAtOnceOrSliding, SeedPurchase, ::testing::Bool());

TEST(SelectSeedDetailPopup, AFixedPoolShowsItsFirstValueForTheDaysPlayedPlusOne) {
    FarmTestScene s;
    const auto& crop = CropTable::Datas()[0];
    const RewardPoolData* pool = RewardPoolTable::GetData(crop->RewardPoolID());
    ASSERT_NE(pool, nullptr);
    ASSERT_NE(pool->RewardProvideType(), RewardProvideType::Random);
    PopupUI::ShowPopup(PopupType::SelectSeedDetailPopup, std::make_shared<SelectSeedDetailPopupData>(crop));
    const int64_t days = TownManager::Instance()->GetTotalBusinessDays();
    // The labels are read with no Settle or Step, so ShowPopup has to fill them. With a first
    // value of 50 and 4 days played the text is 50 * (4 + 1) = 250.
    EXPECT_EQ(FarmTestScene::TopAs<SelectSeedDetailPopup>()->m_rewardValueLabel->text(),
              std::to_string(pool->RewardValues().front() * (days + 1)));
    EXPECT_EQ(FarmTestScene::TopAs<SelectSeedDetailPopup>()->m_timeValueLabel->text(),
              Util::GetTimeText(TextType::HHMMSS, static_cast<float>(crop->GrowTimeSec())));
}

}  // namespace
}  // namespace Tollbrook
