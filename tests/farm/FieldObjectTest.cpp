/*
 * Drives a field's view through its click handlers and checks the field's status, the player's
 * currency or stock, and the popups that open. The handlers are called directly, so a refused tap
 * shows as unchanged state rather than an error. Wealth and MaterialManager are singletons, which
 * is why the tests compare with an amount read beforehand. Saved keys are looked up after a Step,
 * and a closed touch guard needs RunFor past its time-out before the next tap counts.
 */
#include "farm/FieldObject.h"

#include <algorithm>
#include <string_view>

#include <gtest/gtest.h>

#include "FarmTestScene.h"
#include "foundation/Config.h"
#include "platform/base/FixedClock.h"
#include "platform/storage/MemorySettingsStore.h"
#include "progression/MaterialManager.h"
#include "progression/Wealth.h"
#include "progression/tables/CropTable.h"
#include "progression/tables/FieldTable.h"

namespace Tollbrook {
namespace {

using testing::FarmTestScene;

// Sees the keys of the latest commit alone, so two keys found by successive calls without a Step
// between them were stored together.
bool Committed(FarmTestScene& s, std::string_view key) {
    const auto& keys = s.t.settings().lastCommitKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Field index 2 is the first one for sale.
constexpr int kForSale = 2;

TEST(FieldObject, BuyingPaysDiamondsOwnsTheFieldAndClosesTheGuard) {
    FarmTestScene s;
    // Table rows are numbered one above the field index, so index 2 is priced by row 3.
    const int price = FieldTable::GetData(kForSale + 1)->Price();
    Wealth::Instance()->AddDiamond(price);
    FieldObject* view = s.View(kForSale);
    ASSERT_EQ(view->field()->FieldStatus(), FieldStatus::Available);
    const int64_t before = Wealth::Instance()->Diamond();

    view->onClickPurchase();
    EXPECT_EQ(view->field()->FieldStatus(), FieldStatus::EmptyField);
    EXPECT_EQ(Wealth::Instance()->Diamond(), before - price);
    EXPECT_FALSE(view->validTouch());
    EXPECT_FALSE(view->m_buyButtonObject->activeSelf());
    s.t.Step();
    EXPECT_TRUE(Committed(s, Config::SAVE_FARM_MANAGER_KEY));
}

TEST(FieldObject, AShortPaymentOpensTheShopPromptAndChangesNothing) {
    FarmTestScene s;
    FarmTestScene::UseUpJewelOffer();
    FieldObject* view = s.View(kForSale);
    const int64_t before = Wealth::Instance()->Diamond();
    ASSERT_LT(before, FieldTable::GetData(kForSale + 1)->Price());

    view->onClickPurchase();
    EXPECT_EQ(view->field()->FieldStatus(), FieldStatus::Available);
    EXPECT_EQ(Wealth::Instance()->Diamond(), before);
    // A refused purchase must not close the guard, or the next tap would be ignored until the
    // time-out.
    EXPECT_TRUE(view->validTouch());
    EXPECT_EQ(FarmTestScene::Open(PopupType::ShopInducePopup), 1);
}

// The view has no effect animations, so no event ever opens the guard: only the time-out does.
TEST(FieldObject, AGuardWithoutAnEffectEventOpensAfterTheTimeOut) {
    FarmTestScene s;
    Wealth::Instance()->AddDiamond(FieldTable::GetData(kForSale + 1)->Price());
    FieldObject* view = s.View(kForSale);
    view->onClickPurchase();
    ASSERT_FALSE(view->validTouch());

    view->onClickSeed();
    EXPECT_EQ(FarmTestScene::Open(PopupType::SelectSeedPopup), 0) << "a closed guard ignores taps";

    s.t.RunFor(FieldObject::kTouchTimeout + 0.5);
    EXPECT_TRUE(view->validTouch());
    EXPECT_TRUE(view->m_statusSeedObject->activeSelf()) << "redrawn as an empty field";
    view->onClickSeed();
    EXPECT_EQ(FarmTestScene::Open(PopupType::SelectSeedPopup), 1);
}

class Harvest : public ::testing::Test {
protected:
    void SetUp() override {
        view = s.View(0);
        crop = CropTable::GetShared(1);
        view->field()->CropPlanting(crop);
        // Two seconds more than the growing time: a crop of 60 seconds is completed at 62, past
        // the moment of ripening.
        s.t.clock().AdvanceSeconds(crop->GrowTimeSec() + 2);
        view->field()->CompleteCropPlant();
        // The field was changed directly and not through a handler, so the view has to be redrawn
        // by hand.
        view->Refresh();
        s.t.Step();
    }

    FarmTestScene s;
    FieldObject* view = nullptr;
    std::shared_ptr<const CropData> crop;
};

TEST_F(Harvest, HarvestsIntoTheStockOnceAndStoresFieldAndStockTogether) {
    ASSERT_EQ(view->field()->FieldStatus(), FieldStatus::FinishedProduction);
    MaterialManager* stock = MaterialManager::Instance();
    const int before = stock->GetValue(crop->MaterialID());

    view->onClickComplete();
    // The second tap must add nothing. If one harvest pays 3, a double payment would raise the
    // stock by 6 while the label reads +3.
    view->onClickComplete();
    const int gained = stock->GetValue(crop->MaterialID()) - before;
    EXPECT_GT(gained, 0);
    EXPECT_EQ(view->m_rewardValueLabel->text(), "+" + std::to_string(gained));
    EXPECT_EQ(view->field()->FieldStatus(), FieldStatus::EmptyField);

    s.t.Step();
    EXPECT_TRUE(Committed(s, Config::SAVE_FARM_MANAGER_KEY));
    EXPECT_TRUE(Committed(s, Config::SAVE_MATERIAL_MANAGER_KEY));

    // Once the guard is open again, the field's empty status has to stop the tap.
    s.t.RunFor(FieldObject::kTouchTimeout + 0.5);
    view->onClickComplete();
    EXPECT_EQ(stock->GetValue(crop->MaterialID()) - before, gained) << "an empty field pays nothing";
}

TEST_F(Harvest, AFailedCommitKeepsFieldAndStockPendingTogether) {
    s.t.settings().failCommits(true);
    view->onClickComplete();
    s.t.Step();
    // The first Step ran with failing commits. Both keys must turn up in the next one, which shows
    // that neither change was dropped or stored by itself.
    s.t.settings().failCommits(false);
    s.t.Step();
    EXPECT_TRUE(Committed(s, Config::SAVE_FARM_MANAGER_KEY));
    EXPECT_TRUE(Committed(s, Config::SAVE_MATERIAL_MANAGER_KEY));
}

TEST_F(Harvest, ARemovalConfirmedAfterRipeningDoesNothing) {
    view->onClickRemove();
    s.Settle();
    PopupUI* confirm = FarmTestScene::TopAs<PopupUI>();
    ASSERT_NE(confirm, nullptr);
    confirm->OnClickOK();
    s.Settle();
    EXPECT_EQ(view->field()->FieldStatus(), FieldStatus::FinishedProduction);
    EXPECT_TRUE(view->validTouch());
}

TEST(FieldObject, ARemovalEmptiesAGrowingFieldWithoutRefund) {
    FarmTestScene s;
    FieldObject* view = s.View(0);
    // Planted straight on the field, with no seed bought, and the gold is read afterwards, so an
    // equal balance at the end means that nothing was paid back.
    view->field()->CropPlanting(CropTable::GetShared(1));
    view->Refresh();
    const int64_t gold = Wealth::Instance()->Gold();
    view->onClickRemove();
    s.Settle();
    FarmTestScene::Top()->OnClickOK();
    s.Settle();
    EXPECT_EQ(view->field()->FieldStatus(), FieldStatus::EmptyField);
    EXPECT_EQ(Wealth::Instance()->Gold(), gold);
}

TEST(FieldObject, AViewWithoutAFieldStaysHidden) {
    FarmTestScene s;
    // Three past the number of fields: with 6 fields this asks for view 9, which has no field
    // behind it.
    FieldObject* view = s.View(FarmManager::Instance()->Dict().size() + 3);
    EXPECT_FALSE(view->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace Tollbrook
