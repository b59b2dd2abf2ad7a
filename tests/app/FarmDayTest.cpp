/*
 * Takes one farm field through its whole cycle by tapping what a player would tap: buy, plant,
 * shorten the growth, harvest, then return to the lobby. Each stage starts from the field status
 * the one before it left, so the order of the steps is fixed and a failed stage ends the test.
 * Currency is granted directly just before each purchase, while the field's status, the material
 * stock and the labels show the outcome.
 */
#include <gtest/gtest.h>

#include "LobbyGame.h"

#include <memory>
#include <string>

#include "farm/FarmGameLayer.h"
#include "farm/FarmGameUI.h"
#include "farm/FieldObject.h"
#include "platform/core/World.h"
#include "progression/Field.h"
#include "progression/MaterialManager.h"
#include "progression/Wealth.h"
#include "progression/tables/CropTable.h"
#include "progression/tables/FieldTable.h"
#include "services/PopupUI.h"

namespace Tollbrook::Player {
namespace {

// Index into the farm layer's list of field views, counted from 0; the field table's id is one
// higher, so view 2 goes with row 3.
constexpr int kForSale = 2;

// Brings the game to a quiet lobby and offers taps inside a field view or the top popup, each
// followed by a pause so that the next step meets a settled screen.
struct FarmDay : ::testing::Test, LobbyGame {
    FarmDay() : LobbyGame(5) {}
    void SetUp() override {
        Start();
        ASSERT_TRUE(RunToQuietLobby());
    }
    // Null while no farm layer is active, which lets a test poll it for the scene's arrival; View
    // needs it non-null.
    static FarmGameLayer* Farm() { return platform::World::current().FindFirstActive<FarmGameLayer>(); }
    static FieldObject* View(int i) { return Farm()->m_fieldObjcets.at(static_cast<size_t>(i)).get(); }
    static platform::Transform& Root(const FieldObject* view) { return *view->sceneObject()->transform(); }
    // Needs an open popup, since back() on an empty stack is undefined.
    static platform::Transform& TopRoot() {
        return *PopupUI::popupStack().back()->sceneObject()->transform();
    }
    // Runs the game for a while, past any popup animation.
    void Settle(double seconds = 1.0) {
        (void)host->RunUntil([] { return false; }, seconds);
    }
    void TapInView(int i, std::string_view name) {
        t.TapNamed(Root(View(i)), name);
        Settle();
    }
    void TapInTopPopup(std::string_view name) {
        // The top popup is looked up again on each call, so consecutive taps follow the stack as
        // popups open and close.
        t.TapNamed(TopRoot(), name);
        Settle();
    }
};

TEST_F(FarmDay, AFieldBoughtPlantedShortenedAndHarvestedByVideoOnScreen) {
    t.TapNamed(LobbyRoot(), "FarmButton");
    ASSERT_TRUE(host->RunUntil([] { return Farm() != nullptr; }, 30));
    Settle();
    // The first visit opens the collection book; the back key closes it.
    ASSERT_FALSE(PopupUI::popupStack().empty());
    t.PressBack();
    Settle();
    ASSERT_TRUE(PopupUI::popupStack().empty());

    std::shared_ptr<Field> field = View(kForSale)->field();
    ASSERT_EQ(field->FieldStatus(), FieldStatus::Available);
    // Grants the full price, so the purchase does not depend on what the player starts with.
    Wealth::Instance()->AddDiamond(FieldTable::GetData(kForSale + 1)->Price());
    TapInView(kForSale, "BuyButton");
    ASSERT_EQ(field->FieldStatus(), FieldStatus::EmptyField);
    // Lets the field's touch timeout pass before the same view is tapped again.
    Settle(FieldObject::kTouchTimeout);

    const std::shared_ptr<const CropData>& crop = CropTable::Datas().front();
    Wealth::Instance()->AddGold(crop->SeedPrice());
    TapInView(kForSale, "SeedButton");
    TapInTopPopup("PriceButton");
    TapInTopPopup("BuyButton");
    ASSERT_EQ(field->FieldStatus(), FieldStatus::Production);
    ASSERT_EQ(field->CropData(), crop.get());
    // The scenario depends on this: a crop that grows longer than one shortening would not ripen
    // at once.
    ASSERT_LT(crop->GrowTimeSec(), FieldObject::kShortenSec);

    TapInView(kForSale, "AdButton");
    TapInTopPopup("OkButton");
    ASSERT_TRUE(host->RunUntil([&] { return field->FieldStatus() == FieldStatus::FinishedProduction; }, 30))
        << "a crop with less than ten minutes left ripens once shortened";
    ASSERT_TRUE(View(kForSale)->m_statusCompleteObject->activeInHierarchy());

    MaterialManager* stock = MaterialManager::Instance();
    // Read just before the harvest, so the difference is what this harvest alone added.
    const int before = stock->GetValue(crop->MaterialID());
    TapInView(kForSale, "HarvestAdButton");
    ASSERT_TRUE(host->RunUntil([&] { return field->FieldStatus() == FieldStatus::EmptyField; }, 30));
    const int gained = stock->GetValue(crop->MaterialID()) - before;
    EXPECT_GT(gained, 0);
    // The label must agree with the stock: a gain of 4 reads "+4".
    EXPECT_EQ(View(kForSale)->m_rewardValueLabel->text(), "+" + std::to_string(gained));

    // Back in the lobby the back key asks to quit, as it does on any lobby visit.
    FarmGameUI* ui = platform::World::current().FindFirstActive<FarmGameUI>();
    ASSERT_NE(ui, nullptr);
    t.TapNamed(*ui->sceneObject()->transform(), "BackButton");
    ASSERT_TRUE(RunToQuietLobby());
    // Checked in the frame of the key: the lobby player closes the lobby's popups afterwards.
    t.PressBack();
    ASSERT_FALSE(PopupUI::popupStack().empty());
    EXPECT_EQ(PopupUI::popupStack().back()->popupType(), PopupType::QuitPopup);
}

}  // namespace
}  // namespace Tollbrook::Player
