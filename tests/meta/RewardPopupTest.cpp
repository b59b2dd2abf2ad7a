/*
 * Checks how a reward is drawn in a cell and how the popup lays out a list of rewards. The cell
 * tests make a single RewardCell and call Show or SetValue on it. The popup tests register a
 * template built by hand, show it with a RewardPopupData and read the cells back from the grid.
 * Icons and labels start out as "laid out", so a test that finds this value again knows that the
 * code did not write to that widget.
 */
#include "meta/RewardPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WealthRewardTestScene.h"
#include "meta/RewardCell.h"
#include "meta/RewardPopupData.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIGrid.h"
#include "progression/RewardResult.h"
#include "progression/tables/VipTable.h"
#include "services/ParticleSystems.h"
#include "services/PopupUI.h"

using namespace Tollbrook;
using Tollbrook::testing::WealthRewardTestScene;

namespace {

using Scene = WealthRewardTestScene;

// A cell with both icons and an amount, as the layout makes it.
void BuildCell(platform::SceneObject& root) {
    root.layer(platform::SceneObject::kUILayer);
    auto* cell = root.AddComponent<RewardCell>();
    cell->m_centerIconSprite = Scene::Sprite(root, "Center");
    cell->m_bottomIconSprite = Scene::Sprite(root, "Bottom");
    cell->m_valueLabel = Scene::Label(root, "Value");
}

// The cell has no parent and belongs to the object created here, so a Scene must exist before the
// call and outlive the use of the pointer.
RewardCell* MakeCell() {
    platform::SceneObject* obj =
        platform::SceneObject::Create("Cell", nullptr, platform::SceneObject::kUILayer);
    BuildCell(*obj);
    return obj->GetComponent<RewardCell>();
}

// The popup with a grid of 150-wide cells on a 674-wide background.
void BuildPopup(platform::SceneObject& root) {
    auto* popup = root.AddComponent<RewardPopup>();
    platform::SceneObject* box = Scene::Frame(root, *popup);
    popup->m_bgSprtie = Scene::Sprite(*box, "Bg");
    // Starts at the default width, so a test can tell a widened background from one left alone.
    popup->m_bgSprtie->width(RewardPopup::DEFAULT_BG_WIDTH);
    popup->m_descLabel = Scene::Label(*box, "Desc");
    platform::SceneObject* gridObj = Scene::Child(*box, "Grid");
    auto* holder = gridObj->AddComponent<ScrollViewGrid>();
    holder->m_grid = gridObj->AddComponent<platform::UIGrid>();
    holder->m_grid->cellWidth(150);
    // The popup's cells come from the same builder as the single ones, so both groups of tests
    // check the same layout.
    holder->scrollViewItem = ObjectTemplate("RewardCell", BuildCell);
    popup->m_gird = holder;
    platform::SceneObject* effect = Scene::Child(*box, "Particles");
    auto* group = effect->AddComponent<ParticleSystems>();
    group->m_particles.emplace_back(
        Scene::Child(*effect, "Sparkle")->AddComponent<platform::ParticleSystem>());
    popup->m_particles = group;
    Scene::Button(*box, "OK", popup, "OnClickOK");
}

struct PopupScene : Scene {
    // The base scene is complete by now, so its world can take the template; this has to happen
    // before Open shows the popup.
    PopupScene() { world().RegisterTemplate("QB/Popup/RewardPopup", BuildPopup); }

    // Runs no frame of its own, so a test that needs one steps the scene itself. The result is
    // null if the popup is of another class.
    RewardPopup* Open(std::vector<std::shared_ptr<RewardResult>> rewards, std::string desc = "") {
        auto data = std::make_shared<RewardPopupData>(std::move(rewards), std::move(desc));
        return dynamic_cast<RewardPopup*>(PopupUI::ShowPopup(PopupType::RewardPopup, data));
    }
    // Follows the order of the grid's children and skips those without a RewardCell, so cells can
    // be compared with the rewards by index.
    static std::vector<RewardCell*> Cells(const RewardPopup* popup) {
        std::vector<RewardCell*> cells;
        for (platform::Transform* child : popup->m_gird->m_grid->transform()->children())
            if (auto* cell = child->sceneObject()->GetComponent<RewardCell>()) cells.push_back(cell);
        return cells;
    }
};

// The amounts differ from cell to cell: Golds(3) gives 100, 200 and 300.
std::vector<std::shared_ptr<RewardResult>> Golds(int count) {
    std::vector<std::shared_ptr<RewardResult>> list;
    for (int i = 0; i < count; ++i)
        list.push_back(std::make_shared<RewardResult>(RewardType::Gold, 0, 100 * (i + 1)));
    return list;
}

}  // namespace

TEST(RewardCell, ShowsEachKindOnItsIconWithTheAmountGrouped) {
    Scene s;
    // Emptied so that the VIP case below finds no row for guest 9.
    VipTable::Clear();
    struct Case {
        RewardType type;
        int id;
        int value;
        bool bottom;
        std::string sprite;
        std::string amount;
    };
    const Case cases[] = {
        {RewardType::Gold, 0, 1234567, false, "attendance_gold", "1,234,567"},
        {RewardType::Diamond, 0, 10, false, "attendance_dia", "10"},
        {RewardType::Gem, 0, 1000, false, "attendance_stargem", "1,000"},
        // A material has no picture of its own; its amount still shows.
        {RewardType::Material, 3, 5, false, "", "5"},
        // A VIP guest without its row shows no picture, still on the bottom icon.
        {RewardType::Vip, 9, 1, true, "", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        // Each case needs a new cell, since a picture left by an earlier kind would break the
        // check for "laid out" on the other icon.
        RewardCell* cell = MakeCell();
        const RewardResult result(c.type, c.id, c.value);
        cell->Show(&result);
        EXPECT_EQ(cell->m_centerIconSprite->sceneObject()->activeSelf(), !c.bottom);
        EXPECT_EQ(cell->m_bottomIconSprite->sceneObject()->activeSelf(), c.bottom);
        // The kind decides which icon is used. The other one is switched off but keeps its
        // picture, so Show must not write to both.
        const auto& shown = c.bottom ? cell->m_bottomIconSprite : cell->m_centerIconSprite;
        const auto& other = c.bottom ? cell->m_centerIconSprite : cell->m_bottomIconSprite;
        EXPECT_EQ(shown->spriteName(), c.sprite);
        EXPECT_EQ(other->spriteName(), "laid out");
        EXPECT_EQ(cell->m_valueLabel->text(), c.amount);
    }
}

TEST(RewardCell, AVipGuestStandsOnTheBottomIconWithItsOwnPicture) {
    Scene s;
    // Show is given the row's ID, 4, and not its GuestID, 101; the picture's name comes from the
    // last column.
    s.LoadTable<VipTable>("ID\tGuestID\tGrade\tBgColor\tIconFileName\n4\t101\t1\t#A7D8F0\tvip_4\n");
    RewardCell* cell = MakeCell();
    cell->Show(RewardType::Vip, 4, 1);
    EXPECT_FALSE(cell->m_centerIconSprite->sceneObject()->activeSelf());
    EXPECT_TRUE(cell->m_bottomIconSprite->sceneObject()->activeSelf());
    EXPECT_EQ(cell->m_bottomIconSprite->spriteName(), "vip_4");
    // Another kind on the same cell brings the centred icon back.
    cell->Show(RewardType::Gem, 0, 2);
    EXPECT_TRUE(cell->m_centerIconSprite->sceneObject()->activeSelf());
    EXPECT_FALSE(cell->m_bottomIconSprite->sceneObject()->activeSelf());
    EXPECT_EQ(cell->m_centerIconSprite->spriteName(), "attendance_stargem");
}

TEST(RewardCell, AMissingResultLeavesTheCellAndSetValueWritesTheTextAsGiven) {
    Scene s;
    RewardCell* cell = MakeCell();
    cell->Show(nullptr);
    EXPECT_EQ(cell->m_centerIconSprite->spriteName(), "laid out");
    EXPECT_EQ(cell->m_valueLabel->text(), "laid out");
    // The braces would be replaced if SetValue formatted its text, but they come out unchanged.
    cell->SetValue("X{0}");
    EXPECT_EQ(cell->m_valueLabel->text(), "X{0}");
    // Without an amount the picture changes and the label is left.
    cell->Show(RewardType::Diamond, 0);
    EXPECT_EQ(cell->m_centerIconSprite->spriteName(), "attendance_dia");
    EXPECT_EQ(cell->m_valueLabel->text(), "X{0}");
}

TEST(RewardCell, WithoutItsWidgetsShowingDoesNothing) {
    Scene s;
    platform::SceneObject* obj = platform::SceneObject::Create("Bare");
    auto* cell = obj->AddComponent<RewardCell>();
    // None of the widget references is set on this cell, so both calls have to check them before
    // use.
    cell->Show(RewardType::Vip, 1, 3);
    cell->SetValue("3");
    EXPECT_TRUE(obj->activeSelf());
}

TEST(RewardPopup, ShowsOneCellPerRewardInOrderWithTheDescriptionAndTheEffect) {
    PopupScene s;
    std::vector<std::shared_ptr<RewardResult>> rewards{
        std::make_shared<RewardResult>(RewardType::Diamond, 0, 10),
        std::make_shared<RewardResult>(RewardType::Gold, 0, 2500),
    };
    RewardPopup* popup = s.Open(rewards, "Purchase complete");
    ASSERT_NE(popup, nullptr);
    s.Step();

    EXPECT_EQ(s.Plays("effect/reward_effect"), 1);
    EXPECT_EQ(popup->m_descLabel->text(), "Purchase complete");
    const std::vector<RewardCell*> cells = PopupScene::Cells(popup);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->m_centerIconSprite->spriteName(), "attendance_dia");
    EXPECT_EQ(cells[0]->m_valueLabel->text(), "10");
    EXPECT_EQ(cells[1]->m_centerIconSprite->spriteName(), "attendance_gold");
    EXPECT_EQ(cells[1]->m_valueLabel->text(), "2,500");
    // Compared with the popup's own LowDepth and not with a fixed number, so the check holds at
    // whatever depth the popup opens.
    EXPECT_EQ(popup->m_particles->m_particles[0]->sortingOrder(), popup->LowDepth + 1);
    EXPECT_EQ(popup->popupType(), PopupType::RewardPopup);
}

TEST(RewardPopup, WidensTheBackgroundOnlyForARowWiderThanItsContent) {
    struct Case {
        int rewards;
        int width;
    };
    // 150-wide cells: four fill 600 and fit; five make 750, plus the margin.
    for (const Case c : {Case{0, 674}, Case{1, 674}, Case{4, 674}, Case{5, 824}, Case{7, 1124}}) {
        SCOPED_TRACE(c.rewards);
        // A new scene for each count, so neither cells nor a widened background carry over from
        // the case before.
        PopupScene s;
        RewardPopup* popup = s.Open(Golds(c.rewards), "desc");
        ASSERT_NE(popup, nullptr);
        // The margin is 74, as 674 leaves 600 for cells. Five cells need 5 * 150 + 74 = 824 and
        // seven need 1050 + 74 = 1124. Four give exactly 674, so the width stays, and fewer cells
        // do not shrink it.
        EXPECT_EQ(popup->m_bgSprtie->width(), c.width);
        EXPECT_EQ(PopupScene::Cells(popup).size(), static_cast<size_t>(c.rewards));
        EXPECT_EQ(popup->m_descLabel->text(), "desc");
    }
}

TEST(RewardPopup, OtherDataStillPlaysTheEffectAndOpensEmpty) {
    PopupScene s;
    auto* popup = dynamic_cast<RewardPopup*>(PopupUI::ShowPopup(PopupType::RewardPopup, nullptr));
    ASSERT_NE(popup, nullptr);
    // No frame has run since ShowPopup, so the effect already starts while the popup is being
    // shown.
    EXPECT_EQ(s.Plays("effect/reward_effect"), 1);
    // Without a RewardPopupData there is no description to write, and the label keeps its layout
    // text.
    EXPECT_EQ(popup->m_descLabel->text(), "laid out");
    EXPECT_TRUE(PopupScene::Cells(popup).empty());
    EXPECT_EQ(PopupUI::popupStack().size(), 1u);
}

TEST(RewardPopup, ClosesThroughTheBaseOkButton) {
    PopupScene s;
    RewardPopup* popup = s.Open(Golds(1));
    ASSERT_NE(popup, nullptr);
    // Time passes before and after the tap, so neither opening nor closing has to be instant.
    s.app().RunFor(0.5);
    // The button is found by name below the popup and was bound to OnClickOK by the template, so
    // this runs the whole way from tap to close.
    s.app().TapNamed(*popup->sceneObject()->transform(), "OK");
    s.app().RunFor(1.0);
    EXPECT_TRUE(PopupUI::popupStack().empty());
}
