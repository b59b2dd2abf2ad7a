/*
 * Builds the object trees for two popups: one listing a stage's quests and boosters before the
 * day, one showing the day's results. Each build function adds the popup component to the root
 * first, gets a framed box from PopupFrame, then hangs sprites, labels and buttons under it and
 * stores pointers to them in the popup's fields. No texts or figures are filled in here; the popup
 * code works through those stored pointers. List fields are filled in display order, so a position
 * in a list stands for a row, booster or counter. Parts that depend on the outcome are built
 * inactive.
 */
#include <string>
#include <string_view>

#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Vector.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "progression/StageRecordType.h"
#include "services/ParticleSystems.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "shift/BoosterThumbnailUI.h"
#include "shift/StageQuestStartCell.h"
#include "shift/StageQuestStartPopup.h"
#include "shift/StageResultPopup.h"
#include "shift/StageResultQuestCell.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;
using platform::UILabel;
using platform::UIPivot;
using platform::Vector3;

// One skeleton asset serves both stamps of a result row.
constexpr std::string_view kQuestSkeleton = "Ingame/StageResult/skeleton_SkeletonData";
// Both popups build this many quest rows, so their cell lists have equal length.
constexpr int kQuestCount = 3;
constexpr int kBoosterKinds = 4;

// Makes a child object with an empty label on it and returns the label for the caller to store.
// Depth 4 puts the text above the row frames (2) and icons (3), while the booster badges at 5 draw
// above the text.
UILabel* Label(SceneObject& parent, std::string_view name, Vector3 at, int fontSize,
               UIPivot pivot = UIPivot::Center) {
    SceneObject* obj = Child(parent, name, at);
    UILabel* label = obj->AddComponent<UILabel>();
    // The label's size follows its text, so the pivot decides which edge stays put: Left keeps the
    // start of a line fixed, Right keeps the last digits of a column aligned.
    label->pivot(pivot);
    label->fontSize(fontSize);
    // Sized by its text, so a badge beside it sits just after the digits.
    label->overflowMethod(platform::UILabelOverflow::ResizeFreely);
    label->depth(4);
    return label;
}

void BuildStageQuestStartPopup(SceneObject& root) {
    StageQuestStartPopup* popup = root.AddComponent<StageQuestStartPopup>();
    SceneObject* box = PopupFrame(root, *popup, 640, 420);
    popup->m_townNameLabel = Label(*box, "TownName", {0, 160, 0}, 26);
    popup->m_titleLabel = Label(*box, "Title", {0, 115, 0}, 36);
    for (int i = 0; i < kQuestCount; ++i) {
        // Rows go down in steps of 60 from y 50: 50, -10, -70. The frames are 52 high, which
        // leaves a gap of 8.
        SceneObject* cell = Child(*box, "Quest" + std::to_string(i), {0, 50.0f - 60.0f * i, 0});
        Sprite(*cell, "frame_result_icon_off", 480, 52, 2);
        StageQuestStartCell* quest = cell->AddComponent<StageQuestStartCell>();
        quest->m_textLabel = Label(*cell, "Text", {}, 24);
        popup->m_cells.emplace_back(quest);
    }
    SceneObject* boosters = Child(*box, "Boosters", {0, -150, 0});
    BoosterThumbnailUI* thumbnail = boosters->AddComponent<BoosterThumbnailUI>();
    for (int i = 0; i < kBoosterKinds; ++i) {
        // Four frames in steps of 70 are centred on the box: x is -105, -35, 35, 105. At 60 wide
        // they stand 10 apart.
        SceneObject* frame = Child(*boosters, "Booster" + std::to_string(i), {-105.0f + 70.0f * i, 0, 0});
        // The frame sprite and the day label of a booster are added in the same pass, so one index
        // reaches both. Keep the two lists equally long and in the same order.
        thumbnail->m_bgSprites.emplace_back(Sprite(*frame, BoosterThumbnailUI::kFrameOffSprite, 60, 60, 2));
        thumbnail->m_dayLabels.emplace_back(Label(*frame, "Days", {18, -18, 0}, 18));
    }
    popup->m_boosterThumbnailUI = thumbnail;
}

// Builds one quest row of the result popup and returns its cell, which the caller appends in index
// order. Rows sit at y 150, 88 and 26; with frames 54 high, that leaves 8 between them.
StageResultQuestCell* ResultQuestCell(SceneObject& box, int index) {
    SceneObject* cell = Child(box, "Quest" + std::to_string(index), {-200, 150.0f - 62.0f * index, 0});
    StageResultQuestCell* quest = cell->AddComponent<StageResultQuestCell>();
    // Both names must be set before the icon is made below, because the icon's first sprite is
    // read from ICON_OFF_NAME. A row therefore starts with the off look.
    quest->ICON_ON_NAME = "icon_star_on";
    quest->ICON_OFF_NAME = "icon_star_off";
    quest->m_bgSprite = Sprite(*cell, StageResultQuestCell::kFrameOffSprite, 400, 54, 2);
    SceneObject* icon = Child(*cell, "Icon", {-170, 0, 0});
    quest->m_iconSprite = Sprite(*icon, quest->ICON_OFF_NAME, 40, 40, 3);
    // The icon is 40 wide around x -170 and ends at -150; the text starts 10 further right and
    // grows away from it.
    quest->m_textLabel = Label(*cell, "Text", {-140, 0, 0}, 22, UIPivot::Left);
    // The stamp of the outcome; the cell shows one of the two and plays it from its start.
    for (const bool success : {false, true}) {
        // Both stamps take the same spot at the right end of the row, so showing the two together
        // would draw one over the other.
        SceneObject* stamp = Child(*cell, success ? "Success" : "Fail", {170, 0, 0});
        auto* skeleton = stamp->AddComponent<platform::SkeletonAnimation>(kQuestSkeleton);
        skeleton->initialSkinName("default");
        // Switched off for both outcomes, so a row shows no verdict until its cell chooses one.
        stamp->SetActive(false);
        (success ? quest->m_successSkeleton : quest->m_failSkeleton) = skeleton;
    }
    return quest;
}

void BuildStageResultPopup(SceneObject& root) {
    StageResultPopup* popup = root.AddComponent<StageResultPopup>();
    // The day is over: only the two ways on close it.
    popup->isAndroidBackButtonClose = false;
    // FinishedOpen is hooked to the end of the opening animation. The lambda holds a plain
    // pointer, which is valid only while the popup component lives.
    popup->EndShowAnimate = PopupAction(popup, [popup] { popup->FinishedOpen(); });
    SceneObject* box = PopupFrame(root, *popup, 960, 580);

    popup->m_townNameLabel = Label(*box, "TownName", {-200, 250, 0}, 26);
    popup->m_dayLabel = Label(*box, "Day", {-200, 215, 0}, 30);
    for (int i = 0; i < kQuestCount; ++i) popup->m_questCells.emplace_back(ResultQuestCell(*box, i));

    // The day's counters in StageRecordType order, two columns of four, each named after its counter; the
    // captions belong to the frame art.
    SceneObject* counts = Child(*box, "Counts", {-230, -50, 0});
    // The list index equals the counter's enum value. Index 5, for example, goes to the second
    // column (x 190) and second row (5 % 4 = 1, y -30). The grid has eight places: an index of 8
    // would give x 190, y 0 and land on index 4.
    for (int i = 0; i < static_cast<int>(EnumCount<StageRecordType>()); ++i) {
        const float x = i < 4 ? 0.0f : 190.0f;
        const float y = -30.0f * static_cast<float>(i % 4);
        popup->m_infoLabels.emplace_back(
            Label(*counts, EnumToString(static_cast<StageRecordType>(i)), {x, y, 0}, 18, UIPivot::Right));
    }

    // Parent of the money and gem lines, so the y values below are relative to this point and the
    // whole block moves by changing it alone.
    SceneObject* takings = Child(*box, "Takings", {120, 150, 0});
    // Adds one line, an icon with a figure to its right, and returns the figure's label. The icon
    // is 36 wide around x -30 and ends at -12, leaving 12 before the text at 0.
    auto line = [&](std::string_view name, float y, std::string_view icon) {
        Sprite(*Child(*takings, std::string(name) + "Icon", {-30, y, 0}), icon, 36, 36, 3);
        return Label(*takings, name, {0, y, 0}, 24, UIPivot::Left);
    };
    popup->m_salesLabel = line("Sales", 0, "icon_gold");
    // The badge starts at the left end of the sales figure, not beside it. The popup gets its
    // transform, through which it can be placed once the width of the digits is known.
    SceneObject* priceBadge = Child(*takings, "SalesBooster", {0, 0, 0});
    Sprite(*priceBadge, "enchant_price_icon", 32, 32, 5);
    priceBadge->SetActive(false);
    popup->m_salesBoosterTrans = priceBadge->transform();
    popup->m_tipLabel = line("Tip", -40, "icon_gold");
    // Its y has to match the Tip line above; moving one without the other puts the badge on the
    // wrong row.
    SceneObject* tipBadge = Child(*takings, "TipBooster", {0, -40, 0});
    Sprite(*tipBadge, "enchant_price_icon", 32, 32, 5);
    tipBadge->SetActive(false);
    popup->m_tipBoosterTrans = tipBadge->transform();
    popup->m_refillMaterialLabel = line("RefillMaterial", -80, "icon_gold_off");
    popup->m_questRewardLabel = line("QuestReward", -120, "icon_star_on");
    popup->m_starGemLabel = line("StarGem", -160, "icon_star_gem");
    // The five detail lines are 40 apart; the step of 70 here sets the two totals apart from them.
    popup->m_totalSalesLabel = line("TotalSales", -230, "icon_gold");
    popup->m_totalStarGemLabel = line("TotalStarGem", -270, "icon_star_gem");

    // Buttons name their handler as a string, so renaming a popup method means changing the string
    // here as well.
    SceneObject* ad = Button(*box, "StarGemAD", "icon_ad", {300, -60, 0}, 90, 90, popup, "onClickStarGemAD");
    ad->SetActive(false);
    popup->m_starGemAdObject = ad;
    Button(*box, "MainButton", "btn_cancel", {-190, -215, 0}, 240, 80, popup, "onClickMain");
    Button(*box, "NextButton", "btn_ok", {190, -215, 0}, 240, 80, popup, "onClickNext");

    // The group object holds both particle systems and is the one switch for the effect: it stays
    // inactive from the build on, so nothing bursts when the popup merely opens.
    SceneObject* clear = Child(*box, "AllClear");
    ParticleSystems* group = clear->AddComponent<ParticleSystems>();
    for (const std::string_view name : {"Confetti", "Sparkle"}) {
        auto* particles = Child(*clear, name)->AddComponent<platform::ParticleSystem>();
        particles->duration(2.0f);
        particles->burstCount(40);
        particles->startLifetime(1.5f);
        // Popups run on real time, also over a shift standing still.
        particles->useUnscaledTime(true);
        group->m_particles.emplace_back(particles);
    }
    clear->SetActive(false);
    popup->m_allClearQuestParticle = group;
}

}  // namespace

// Registers the build functions without running them. The path is made from the enumerator's name,
// so renaming a PopupType value also changes the path under which its popup is found.
void RegisterShiftPopupLayouts(platform::World& world) {
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::StageQuestStartPopup)),
                           BuildStageQuestStartPopup);
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::StageResultPopup)),
                           BuildStageResultPopup);
}

}  // namespace Tollbrook::Layouts
