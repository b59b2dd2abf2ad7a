/*
 * Builds the object trees of the attendance and achievement popups and registers their builders by
 * path. A popup builder is handed a root object, adds the popup component to it, puts a frame
 * inside and stores the parts it creates in the component's fields, so layout and logic meet in
 * those pointers. Taps are bound by name: a button is given a target component and a string such
 * as "onClickDailyAD". The achievement row has no path here; its builder goes to the popup's
 * scroll grid as the item to copy.
 */
#include <string>
#include <string_view>

#include "foundation/ObjectTemplate.h"
#include "foundation/Util.h"
#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "meta/AchievementCell.h"
#include "meta/AchievementPopup.h"
#include "meta/AttendancePopup.h"
#include "meta/DailyAttendanceCell.h"
#include "meta/RewardCell.h"
#include "meta/WealthListUI.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Vector.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "services/PopupType.h"
#include "widgets/ScrollViewGrid.h"
#include "widgets/vyUIButton.h"
#include "widgets/vyUILabelProgressBar.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;
using platform::Vector3;

// The offsets used with these counts centre the rows: 3 is the middle of 0 to 6 for the daily row,
// 1 the middle of 0 to 2 for the sequence row. A new count needs a new offset, or the row sits off
// centre.
constexpr int kDailyCells = 7;
constexpr int kSequenceCells = 3;
constexpr float kDailySpacing = 120;
constexpr float kSequenceSpacing = 160;
// Pitch of the rows in the grid. The row's background and cover are 6 units shorter, 104 against
// 110, which leaves a gap between neighbours.
constexpr float kAchievementCellHeight = 110;
constexpr std::string_view kEffectSkeleton = "Lobby/TownEffect/skeleton_SkeletonData";

// A button whose look vyUIButton switches between normal and locked.
vyUIButton* LookButton(SceneObject& parent, std::string_view name, Vector3 at, int width, int height,
                       platform::Behaviour* target, std::string_view method) {
    // This has to come first: the sprite and collider given to vyUIButton below are looked up on
    // the object it returns.
    SceneObject* b = Button(parent, name, "btn_ok", at, width, height, target, method);
    auto* button = b->AddComponent<vyUIButton>();
    button->m_bgSprite = b->GetComponent<platform::UISprite>();
    button->m_collider = b->GetComponent<platform::BoxCollider2D>();
    button->m_normalSpriteName = "btn_ok";
    button->m_lockSpriteName = "btn_cancel";
    button->m_valueLabel = Label(*b, "Value", {0, 0, 0}, 22, 6);
    return button;
}

// A reward of a track: the tap target, the reward's picture and the claimable and claimed marks.
DailyAttendanceCell* AttendanceCell(SceneObject& parent, std::string_view name, Vector3 at) {
    SceneObject* obj = Child(parent, name, at);
    auto* cell = obj->AddComponent<DailyAttendanceCell>();
    Sprite(*obj, "toast_bg", 110, 150, 2);
    // The tap area matches the background's 110 by 150, so the two sizes have to change together.
    obj->AddComponent<platform::BoxCollider2D>()->size({110, 150});
    obj->AddComponent<platform::UIButton>()->onClick.emplace_back(cell, "onClick");
    cell->m_rewardCell =
        Util::CreateObject<RewardCell>(obj->transform(), ObjectTemplate::FromPath(kRewardCellTemplate));
    SceneObject* select = Child(*obj, "Select");
    Sprite(*select, "btn_ok", 110, 150, 3);
    // Both marks start hidden. The cell is given their objects rather than their sprites, so a
    // mark is switched as a whole.
    select->SetActive(false);
    cell->m_selectObject = select;
    SceneObject* complete = Child(*obj, "Complete");
    Sprite(*complete, "btn_cancel", 110, 150, 8);
    complete->SetActive(false);
    cell->m_completeObject = complete;
    return cell;
}

void BuildAttendancePopup(SceneObject& root) {
    auto* popup = root.AddComponent<AttendancePopup>();
    SceneObject* box = PopupFrame(root, *popup, 960, 560);
    SceneObject* daily = Child(*box, "Daily", {0, 120, 0});
    // Cells are appended from left to right, so the index in m_dailyCells is the day number less
    // one: i = 0 gives "Day1" at x = -360 and i = 6 gives "Day7" at x = 360. Cells 110 wide at a
    // step of 120 stay 10 units apart.
    for (int i = 0; i < kDailyCells; ++i)
        popup->m_dailyCells.emplace_back(AttendanceCell(
            *daily, "Day" + std::to_string(i + 1), {(static_cast<float>(i) - 3.0f) * kDailySpacing, 0, 0}));
    popup->m_dailyAdButton = LookButton(*box, "DailyAdButton", {0, 10, 0}, 200, 56, popup, "onClickDailyAD");

    SceneObject* streak = Child(*box, "Sequence", {0, -120, 0});
    // The same kind of cell at x = -160, 0 and 160, appended in that order; the day label takes
    // the free space to their left.
    for (int i = 0; i < kSequenceCells; ++i)
        popup->m_sequenceCells.emplace_back(
            AttendanceCell(*streak, "Streak" + std::to_string(i + 1),
                           {(static_cast<float>(i) - 1.0f) * kSequenceSpacing, 0, 0}));
    popup->m_sequenceDayLabel = Label(*box, "SequenceDay", {-360, -120, 0}, 28, 4);
    popup->m_sequenceAdButton =
        LookButton(*box, "SequenceAdButton", {0, -230, 0}, 200, 56, popup, "onClickSequenceAD");
    Button(*box, "Close", "btn_close", {450, 250, 0}, 64, 64, popup, "PlaySoundHideUI");
}

void BuildAchievementCell(SceneObject& root) {
    root.layer(SceneObject::kUILayer);
    auto* cell = root.AddComponent<AchievementCell>();
    Sprite(root, "toast_bg", 720, static_cast<int>(kAchievementCellHeight) - 6, 2);
    cell->m_nameLabel = Label(root, "Name", {-200, 28, 0}, 24, 4);
    cell->m_descLabel = Label(root, "Desc", {-200, -4, 0}, 18, 4);
    auto* bar = Child(root, "Progress", {-200, -34, 0})->AddComponent<vyUILabelProgressBar>();
    bar->m_valueLabel = Label(*bar->sceneObject(), "Value", {}, 16, 5);
    cell->m_progressBar = bar;
    platform::World& world = platform::World::current();
    // Without this template the row is still built, but has no reward list and m_rewardUI is not
    // assigned here.
    if (world.HasTemplate(kWealthListTemplate)) {
        SceneObject* reward = world.Instantiate(kWealthListTemplate, root.transform());
        reward->name("Reward");
        reward->transform()->localPosition({130, 0, 0});
        cell->m_rewardUI = reward->GetComponent<WealthListUI>();
    }
    cell->m_button = LookButton(root, "RewardButton", {280, 0, 0}, 140, 56, cell, "onClick");
    SceneObject* effect = Child(root, "Effect", {280, 0, 0});
    cell->m_effectSkeleton = effect->AddComponent<platform::SkeletonAnimation>();
    cell->m_effectSkeleton->skeletonDataAsset(kEffectSkeleton);
    // The effect shares the reward button's position and stays hidden until its object is
    // activated.
    effect->SetActive(false);
    SceneObject* cover = Child(root, "Cover");
    // Same size as the row's background, so once active it spans the whole row.
    Sprite(*cover, "toast_bg", 720, static_cast<int>(kAchievementCellHeight) - 6, 7);
    cover->SetActive(false);
    cell->m_coverObject = cover;
}

void BuildAchievementPopup(SceneObject& root) {
    auto* popup = root.AddComponent<AchievementPopup>();
    SceneObject* box = PopupFrame(root, *popup, 800, 600);
    SceneObject* list = Child(*box, "Achievements", {0, -20, 0});
    popup->popupPanel.emplace_back(list->AddComponent<platform::UIPanel>());
    auto* holder = list->AddComponent<ScrollViewGrid>();
    holder->scrollView = list->AddComponent<platform::UIScrollView>();
    SceneObject* gridObj = Child(*list, "Grid", {0, 220, 0});
    platform::UIGrid* grid = gridObj->AddComponent<platform::UIGrid>();
    grid->arrangement(platform::UIGrid::Arrangement::Vertical);
    grid->cellWidth(740);
    grid->cellHeight(kAchievementCellHeight);
    // The cells are copied while the popup sets up; lay them out before its first frame is drawn.
    grid->repositionNow(true);
    holder->m_grid = grid;
    holder->scrollViewItem = ObjectTemplate("AchievementCell", BuildAchievementCell);
    popup->m_grid = holder;
    Button(*box, "Close", "btn_close", {370, 270, 0}, 64, 64, popup, "PlaySoundHideUI");
}

}  // namespace

// The paths are made from the enumerators' names, so renaming a PopupType value also changes the
// path its popup is registered under.
void RegisterAttendanceLayouts(platform::World& world) {
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::AttendancePopup)),
                           BuildAttendancePopup);
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::AchievementPopup)),
                           BuildAchievementPopup);
}

}  // namespace Tollbrook::Layouts
