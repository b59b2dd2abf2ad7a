/*
 * Builds the VIP popups: the card collection, the upgrade view, the invitation with its two
 * chests, the result display, and two simple notices. A shared block with portrait, stars, level
 * bar and rates is used in cards, in the upgrade view and in results; a table of positions passed
 * to it decides whether it comes out large or small. The builders store the parts in the fields of
 * cells and popups and hide what should not be seen at first. Registration then ties each popup
 * builder to a path made from its popup type.
 */
#include <string>
#include <string_view>

#include "foundation/ObjectTemplate.h"
#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "meta/VipCell.h"
#include "meta/VipGainCell.h"
#include "meta/VipGainPopup.h"
#include "meta/VipInfoUI.h"
#include "meta/VipLackInviteTicketPopup.h"
#include "meta/VipLevelUI.h"
#include "meta/VipPopup.h"
#include "meta/VipRandomInvitePopup.h"
#include "meta/VipUpgradePopup.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Vector.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"
#include "services/LangPackUI.h"
#include "services/ParticleSystems.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "widgets/ScrollViewGrid.h"
#include "widgets/StarListUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;
using platform::UILabel;
using platform::Vector3;

constexpr std::string_view kNormalChestSkeleton = "Lobby/VipGacha/Normal/skeleton_SkeletonData";
constexpr std::string_view kRareChestSkeleton = "Lobby/VipGacha/Rare/skeleton_SkeletonData";
constexpr std::string_view kUpgradeEffectSkeleton = "Lobby/VipUpgrade/skeleton_SkeletonData";
// Number of stars made for every info block, large or small.
constexpr int kGrades = 5;
constexpr int kGradeMarks = 2;
// Number of cover pictures per card; the sprite names count from 1 to this value, so a higher
// number needs more sprites.
constexpr int kCovers = 3;
// The collection: every card on one screen, two rows of seven.
constexpr int kCardsPerLine = 7;
// Grid step of the collection. The cards are 128 by 230, so 7 units stay free between columns and
// 15 between rows.
constexpr float kCardWidth = 135;
constexpr float kCardHeight = 245;
// The result grid: two rows of five.
constexpr int kGainCellsPerLine = 5;
// Wider than the collection's step: the same 128-wide block leaves 52 units between columns here.
constexpr float kGainCellWidth = 180;
constexpr float kGainCellHeight = 230;

// Single place where a popup's path is formed, so the registrations below can't differ in their
// prefix.
std::string PopupPath(PopupType kind) {
    return "QB/Popup/" + std::string(EnumName(kind));
}

// Where the parts of an info block sit and how large they are; a card's block is a small copy of the
// popups' one.
struct InfoPlace {
    // The two constants below fill this struct by position, not by name. Adding, removing or
    // moving a field means changing both of them in the same way, or numbers will silently land in
    // the wrong fields.
    int width, height;
    Vector3 character;
    int characterSize;
    Vector3 name;
    int nameSize;
    Vector3 desc;
    int descSize;
    Vector3 stars;
    int starSize;
    // One distance serves both grade marks, which stand at -markX and +markX at the same height.
    float markX, markY;
    Vector3 level;
    int levelSize, barWidth;
    // The rate lines start at rateTop and go down by rateStep; the current and next values stand
    // rateX to the left and right of the middle.
    float rateTop, rateStep, rateX;
    int rateSize;
};

// The large block. Its rate lines fall at -85, -110 and -135, inside the lower edge at -165.
constexpr InfoPlace kBigInfo{380, 330,           {0, 100, 0}, 160, {0, 200, 0}, 26,          {0, 5, 0},
                             16,  {-60, -20, 0}, 24,          160, 190,         {0, -50, 0}, 18,
                             160, -85,           25,          80,  18};
// The small block. Its last rate line is at -82, and with labels of size 10 it ends just above the
// card's upgrade button, whose upper edge is at -88.
constexpr InfoPlace kCardInfo{128, 230,           {0, 45, 0}, 90, {0, 105, 0}, 14,          {0, -5, 0},
                              10,  {-40, -20, 0}, 14,         50, 100,         {0, -42, 0}, 11,
                              60,  -60,           11,         30, 10};

// A row of stars without background slots, so one grid on the list's own object is enough and the
// background fields are not filled here.
StarListUI* Stars(SceneObject& parent, Vector3 at, int size) {
    SceneObject* obj = Child(parent, "Stars", at);
    auto* stars = obj->AddComponent<StarListUI>();
    platform::UIGrid* grid = obj->AddComponent<platform::UIGrid>();
    grid->cellWidth(static_cast<float>(size + 2));
    grid->cellHeight(static_cast<float>(size));
    for (int i = 0; i < kGrades; ++i)
        stars->m_sprites.emplace_back(
            Sprite(*Child(*obj, "Star" + std::to_string(i)), "icon_star_on", size, size, 5));
    stars->m_grid = grid;
    return stars;
}

// Builds the level line: a label, an experience bar and a mark for readiness. Positions follow
// from the bar's width, so the one routine fits both block sizes.
VipLevelUI* Level(SceneObject& parent, const InfoPlace& at) {
    SceneObject* obj = Child(parent, "Level", at.level);
    auto* level = obj->AddComponent<VipLevelUI>();
    // Everything is placed from the middle of the bar. With a width of 160 the bar runs from -80
    // to 80, and the mark stands just beyond it at 90.
    const float half = static_cast<float>(at.barWidth) / 2;
    level->m_levelLabel = Label(*obj, "LevelLabel", {-half, 14, 0}, at.levelSize, 5);
    SceneObject* barObj = Child(*obj, "ExpBar", {-half, 0, 0});
    Sprite(*barObj, "frame_result_icon_off", at.barWidth, at.levelSize, 3)->pivot(platform::UIPivot::Left);
    platform::UISprite* fill =
        Sprite(*Child(*barObj, "Fill"), "frame_result_icon_on", at.barWidth, at.levelSize, 4);
    // The left pivot makes the fill grow from the bar's left end. The background has the same
    // pivot, so an empty and a full bar start at the same point.
    fill->pivot(platform::UIPivot::Left);
    auto* bar = barObj->AddComponent<platform::UIProgressBar>();
    // The progress bar drives this sprite's size, so the full width given at creation stands for a
    // complete bar.
    bar->foregroundWidget(fill);
    level->m_progressBar = bar;
    level->m_expLabel = Label(*obj, "ExpLabel", {half / 2, 14, 0}, at.levelSize, 5);
    SceneObject* ready = Child(*obj, "Ready", {half + 10, 0, 0});
    Sprite(*ready, "enchant_count_icon", at.levelSize * 2, at.levelSize * 2, 6);
    // Hidden until the stored object is activated, so a fresh block doesn't claim that an upgrade
    // is ready.
    ready->SetActive(false);
    level->m_effectObject = ready;
    return level;
}

// Builds the shared block under the given parent. The background is at depth 2, the portrait at 3
// and the texts at 5, which leaves higher depths to callers that lay something over the block.
VipInfoUI* Info(SceneObject& parent, const InfoPlace& at) {
    SceneObject* obj = Child(parent, "Info");
    auto* info = obj->AddComponent<VipInfoUI>();
    info->m_bgSprite = Sprite(*Child(*obj, "Bg"), "popup_bg", at.width, at.height, 2);
    // The portrait starts with a fixed sprite; the stored pointer lets the component replace it
    // with the right guest.
    info->m_characterSprite =
        Sprite(*Child(*obj, "Character", at.character), "vip_1", at.characterSize, at.characterSize, 3);
    info->m_nameLabel = Label(*obj, "Name", at.name, at.nameSize, 5);
    info->m_descLabel = Label(*obj, "Desc", at.desc, at.descSize, 5);
    info->m_starListUI = Stars(*obj, at.stars, at.starSize);
    for (int i = 0; i < kGradeMarks; ++i) {
        // The first mark goes to the left and the second to the right. More than two marks would
        // overlap, since every later index gets the right-hand place.
        const float x = i == 0 ? -at.markX : at.markX;
        SceneObject* mark = Child(*obj, "GradeMark" + std::to_string(i), {x, at.markY, 0});
        Sprite(*mark, "icon_star_gem", at.starSize, at.starSize, 5);
        info->m_gradeObjects.emplace_back(mark);
    }
    info->m_vipLevelUI = Level(*obj, at);
    // The table holds addresses of the component's fields, so the loop below can assign six labels
    // in two statements. Its rows must stay in the same order as the names that follow, or a label
    // would be created under one name and stored as another.
    platform::Ref<UILabel>* rates[3][2] = {{&info->m_currentTipLabel, &info->m_nextTipLabel},
                                           {&info->m_currentAppearLabel, &info->m_nextAppearLabel},
                                           {&info->m_currentDropGemLabel, &info->m_nextDropGemLabel}};
    static constexpr std::string_view kRateNames[3] = {"Tip", "Appear", "DropGem"};
    for (int row = 0; row < 3; ++row) {
        // Rows go downward, so the step is subtracted: the large block gives -85 for row 0 and
        // -135 for row 2.
        const float y = at.rateTop - at.rateStep * static_cast<float>(row);
        const std::string name(kRateNames[row]);
        *rates[row][0] = Label(*obj, "Current" + name, {-at.rateX, y, 0}, at.rateSize, 5);
        *rates[row][1] = Label(*obj, "Next" + name, {at.rateX, y, 0}, at.rateSize, 5);
    }
    return info;
}

// A button whose two looks vyUIButton switches; its icon, when it has one, is the popup's to set.
vyUIButton* LookButton(SceneObject& parent, std::string_view name, Vector3 at, int width, int height,
                       platform::Behaviour* target, std::string_view method, bool withPrice) {
    // Wraps a layout button so that its background, and the collider that takes presses, can be
    // switched together. Both parts are taken from the button, not created again.
    SceneObject* b = Button(parent, name, "btn_ok", at, width, height, target, method);
    auto* button = b->AddComponent<vyUIButton>();
    button->m_bgSprite = b->GetComponent<platform::UISprite>();
    button->m_collider = b->GetComponent<platform::BoxCollider2D>();
    button->m_normalSpriteName = "btn_ok";
    button->m_lockSpriteName = "btn_cancel";
    button->EnabledIconSprite = false;
    // Without a price, the icon and value fields are not assigned here. Code that uses them, as
    // the invitation popup does with the icon, may do so only for buttons made with a price.
    if (withPrice) {
        // Icon and value scale with the button. For 220 by 64 the icon is 32 wide at x = -55, and
        // the value stands at 27.5 with font size 21.
        button->m_iconSprite = Sprite(*Child(*b, "Icon", {-static_cast<float>(width) / 4, 0, 0}), "icon_gold",
                                      height / 2, height / 2, 5);
        button->m_valueLabel = Label(*b, "Value", {static_cast<float>(width) / 8, 0, 0}, height / 3, 6);
    }
    return button;
}

// Builds one card of the collection. The card is the template's root and the target of its own
// upgrade button, so a press already tells which card was meant.
void BuildVipCard(SceneObject& root) {
    root.layer(SceneObject::kUILayer);
    auto* cell = root.AddComponent<VipCell>();
    cell->m_vipInfoUI = Info(root, kCardInfo);
    cell->m_upgradeButton =
        LookButton(root, "UpgradeButton", {0, -102, 0}, 110, 28, cell, "onClickUpgrade", false);
    // Covers lie at depth 8, above the info block, and have its exact size, so a shown cover
    // conceals the whole block. The loop counts from 0 but the sprite names from 1, hence the
    // added 1.
    for (int i = 0; i < kCovers; ++i) {
        SceneObject* cover = Child(root, "Cover" + std::to_string(i));
        Sprite(*cover, "shop_package_bg_" + std::to_string(i + 1), kCardInfo.width, kCardInfo.height, 8);
        cover->SetActive(false);
        cell->m_covers.emplace_back(cover);
    }
    SceneObject* empty = Child(root, "Empty", {0, 20, 0});
    // One depth above the covers, so the lock stays visible on a covered card.
    Sprite(*empty, "icon_lock", 60, 72, 9);
    empty->SetActive(false);
    cell->m_emptyObject = empty;
}

// Builds the collection. The holder gets the card builder as a template and makes the cards
// itself, so no card exists in the layout yet.
void BuildVipPopup(SceneObject& root) {
    auto* popup = root.AddComponent<VipPopup>();
    SceneObject* box = PopupFrame(root, *popup, 1040, 600);
    // The origin is three columns left of the middle, at -405, which puts the fourth of seven
    // columns at 0. The second row lies 245 lower, at -115.
    SceneObject* gridObj = Child(*box, "Cards", {-kCardWidth * 3, 130, 0});
    auto* holder = gridObj->AddComponent<ScrollViewGrid>();
    platform::UIGrid* grid = gridObj->AddComponent<platform::UIGrid>();
    grid->cellWidth(kCardWidth);
    grid->cellHeight(kCardHeight);
    grid->maxPerLine(kCardsPerLine);
    holder->m_grid = grid;
    holder->scrollViewItem = ObjectTemplate("VipCell", BuildVipCard);
    popup->m_grid = holder;
    Button(*box, "InviteButton", "btn_ok", {380, -268, 0}, 200, 50, popup, "onClickRandomInvite");
    Button(*box, "InfoButton", "btn_ok", {-470, 275, 0}, 56, 50, popup, "onClickInfo");
    Button(*box, "Close", "btn_close", {490, 270, 0}, 64, 60, popup, "PlaySoundHideUI");
}

void BuildVipUpgradePopup(SceneObject& root) {
    auto* popup = root.AddComponent<VipUpgradePopup>();
    SceneObject* box = PopupFrame(root, *popup, 600, 520);
    // The info block always places itself at its parent's origin, so an extra object carries the
    // offset of 20.
    SceneObject* infoAt = Child(*box, "Guest", {0, 20, 0});
    popup->m_vipInfoUI = Info(*infoAt, kBigInfo);
    // This button shows a price, unlike the one on a card, so the popup can set its icon and
    // value.
    popup->m_upgradeButton =
        LookButton(*box, "UpgradeButton", {0, -205, 0}, 220, 64, popup, "onClickUpgrade", true);
    SceneObject* effect = Child(*box, "Effect", {0, 60, 0});
    auto* skeleton = effect->AddComponent<platform::SkeletonAnimation>();
    skeleton->skeletonDataAsset(kUpgradeEffectSkeleton);
    // The effect has its data but stays hidden, so it doesn't show when the popup opens.
    effect->SetActive(false);
    popup->m_effectSkeleton = skeleton;
    Button(*box, "Close", "btn_close", {270, 230, 0}, 64, 60, popup, "PlaySoundHideUI");
}

// Both chests start in the idle animation and repeat it. The name is the popup's own constant, so
// the layout and the popup refer to the same animation.
platform::SkeletonAnimation* Chest(SceneObject& parent, std::string_view name, std::string_view data,
                                   Vector3 at) {
    SceneObject* obj = Child(parent, name, at);
    auto* skeleton = obj->AddComponent<platform::SkeletonAnimation>();
    skeleton->skeletonDataAsset(data);
    skeleton->AnimationName(VipRandomInvitePopup::kIdleAnimation);
    skeleton->loop(true);
    return skeleton;
}

// Builds the invitation: two chests, and beneath each a button for one guest and a button for
// several.
void BuildVipRandomInvitePopup(SceneObject& root) {
    auto* popup = root.AddComponent<VipRandomInvitePopup>();
    SceneObject* box = PopupFrame(root, *popup, 900, 560);
    popup->m_normalSkeleton = Chest(*box, "NormalChest", kNormalChestSkeleton, {-220, 60, 0});
    popup->m_rareSkeleton = Chest(*box, "RareChest", kRareChestSkeleton, {220, 60, 0});

    // The single normal invitation has an ad icon in place of a price, so the price parts are left
    // out and the icon is added as a plain child.
    popup->m_normalButton_1 =
        LookButton(*box, "NormalSingle", {-320, -150, 0}, 180, 70, popup, "onClickNormalSingle", false);
    Sprite(*Child(*popup->m_normalButton_1->sceneObject(), "Ad"), "icon_ad", 36, 36, 5);
    popup->m_normalButton_10 =
        LookButton(*box, "NormalMulti", {-120, -150, 0}, 180, 70, popup, "onClickNormalMulti", true);
    popup->m_normalButton_10->m_iconSprite->spriteName("icon_gold");

    popup->m_rareButton_1 =
        LookButton(*box, "RareSingle", {120, -150, 0}, 180, 70, popup, "onClickRareSingle", true);
    // The helper gives priced buttons the gold icon; the rare side replaces it because it is paid
    // in the other currency.
    popup->m_rareButton_1->m_iconSprite->spriteName("icon_dia");
    SceneObject* ad = Child(*popup->m_rareButton_1->sceneObject(), "AdMark", {0, 45, 0});
    Sprite(*ad, "icon_ad", 36, 36, 6);
    popup->m_rareSingleButtonAdObject = ad;
    // The ad and diamond marks share one place and are stored as separate objects, so the popup
    // can show whichever applies.
    SceneObject* dia = Child(*popup->m_rareButton_1->sceneObject(), "DiaMark", {0, 45, 0});
    Sprite(*dia, "icon_dia", 36, 36, 6);
    popup->m_rareSingleButtonDiaObject = dia;
    popup->m_rareButton_10 =
        LookButton(*box, "RareMulti", {320, -150, 0}, 180, 70, popup, "onClickRareMulti", true);
    popup->m_rareButton_10->m_iconSprite->spriteName("icon_dia");

    // Each count stands midway between its two buttons: -220 lies between -320 and -120, and 220
    // between 120 and 320.
    popup->m_normalSingleCountLabel = Label(*box, "NormalCount", {-220, -215, 0}, 20, 4);
    popup->m_rareSingleCountLabel = Label(*box, "RareCount", {220, -215, 0}, 20, 4);
    Button(*box, "InfoButton", "btn_ok", {-400, 235, 0}, 56, 50, popup, "onClickInfo");
    Button(*box, "Close", "btn_close", {410, 235, 0}, 64, 60, popup, "PlaySoundHideUI");
}

// Builds one result cell, for a single result or as part of a group; the place table sets its
// size. The skeleton gets no data here, because which guest it shows is known only once there is a
// result.
VipGainCell* GainCell(SceneObject& parent, std::string_view name, const InfoPlace& place, Vector3 character) {
    SceneObject* obj = Child(parent, name);
    auto* cell = obj->AddComponent<VipGainCell>();
    cell->m_vipInfoUI = Info(*obj, place);
    SceneObject* guest = Child(*obj, "Guest", character);
    cell->m_skeleton = guest->AddComponent<platform::SkeletonAnimation>();
    // The mark for a new guest is placed from the block's upper right corner: 20 in and 15 down.
    // That gives 170 and 150 for the large block, 44 and 100 for the small one.
    SceneObject* mark =
        Child(*obj, "New",
              {static_cast<float>(place.width) / 2 - 20, static_cast<float>(place.height) / 2 - 15, 0});
    Sprite(*mark, "icon_badge", 40, 24, 9);
    mark->SetActive(false);
    cell->m_newObject = mark;
    return cell;
}

void BuildVipGainPopup(SceneObject& root) {
    auto* popup = root.AddComponent<VipGainPopup>();
    SceneObject* box = PopupFrame(root, *popup, 1000, 600);

    SceneObject* glow = Child(*box, "Glow", {0, 40, 0});
    // Depth 1 keeps the glow behind the info block's background at 2, so only the part beyond the
    // block's edges shows.
    popup->m_effectSprite = Sprite(*glow, "popup_bg", 440, 440, 1);
    glow->SetActive(false);
    SceneObject* sparkle = Child(*box, "Particles", {0, 40, 0});
    auto* group = sparkle->AddComponent<ParticleSystems>();
    // The burst is made of 20 particles that live for one second. The group component holds the
    // system in a list, so the popup handles the group and not the single system.
    auto* particles = Child(*sparkle, "Sparkle")->AddComponent<platform::ParticleSystem>();
    particles->duration(1.0f);
    particles->burstCount(20);
    particles->startLifetime(1.0f);
    group->m_particles.emplace_back(particles);
    sparkle->SetActive(false);
    popup->m_singleParticles = group;

    SceneObject* single = Child(*box, "Single", {0, 40, 0});
    popup->m_singleCell = GainCell(*single, "SingleCell", kBigInfo, kBigInfo.character);

    // Two columns left of the middle, at -360, so the third of five columns stands at 0. A second
    // row falls at -90.
    SceneObject* multi = Child(*box, "Multi", {-kGainCellWidth * 2, 140, 0});
    platform::UIGrid* grid = multi->AddComponent<platform::UIGrid>();
    grid->cellWidth(kGainCellWidth);
    grid->cellHeight(kGainCellHeight);
    grid->maxPerLine(kGainCellsPerLine);
    // The number of cells is the popup's own constant, so its list has exactly as many entries as
    // a multiple invitation expects.
    for (int i = 0; i < VipGainPopup::kMultiCount; ++i)
        popup->m_multiCells.emplace_back(
            GainCell(*multi, "Cell" + std::to_string(i), kCardInfo, kCardInfo.character));
    // Lays the cells out at once. It has to follow the loop, since later cells would not be
    // placed, and it comes before the object is hidden, so the cells are already in position when
    // it is shown.
    grid->Reposition();
    multi->SetActive(false);
    popup->m_multiObject = multi;

    // Four buttons share this row, and the grid is kept in the popup so they can be laid out again
    // after some are hidden. The offset of -110 is half a step: two visible buttons stand at -110
    // and 110, centred in the box.
    SceneObject* buttons = Child(*box, "Buttons", {-110, -255, 0});
    platform::UIGrid* buttonGrid = buttons->AddComponent<platform::UIGrid>();
    buttonGrid->cellWidth(220);
    buttonGrid->cellHeight(70);
    popup->m_buttonGrid = buttonGrid;
    popup->m_okButtonObject = Button(*buttons, "OK", "btn_ok", {}, 200, 60, popup, "OnClickOK");
    // Kept as a component and not as a plain object like its neighbours, because its price and
    // locked look can change.
    popup->m_regachaButton = LookButton(*buttons, "Regacha", {}, 200, 60, popup, "onClickRegacha", true);
    popup->m_nextButtonObject = Button(*buttons, "Next", "btn_ok", {}, 200, 60, popup, "onClickNext");
    popup->m_skipButton = Button(*buttons, "Skip", "btn_cancel", {}, 200, 60, popup, "onClickSkip");
}

// The help notice has no data of its own, so the general popup component is enough; its text comes
// from a language key.
void BuildVipHelpPopup(SceneObject& root) {
    auto* popup = root.AddComponent<PopupUI>();
    SceneObject* box = PopupFrame(root, *popup, 720, 440);
    UILabel* desc = Label(*box, "Desc", {0, 20, 0}, 22, 4);
    desc->sceneObject()->AddComponent<LangPackUI>()->key = "VipHelpPopup_Desc";
    Button(*box, "Close", "btn_close", {320, 180, 0}, 64, 60, popup, "PlaySoundHideUI");
}

// Holds only the frame and a close button here.
void BuildVipLackInviteTicketPopup(SceneObject& root) {
    auto* popup = root.AddComponent<VipLackInviteTicketPopup>();
    SceneObject* box = PopupFrame(root, *popup, 620, 380);
    Button(*box, "Close", "btn_close", {280, 160, 0}, 64, 60, popup, "PlaySoundHideUI");
}

}  // namespace

// Only popups are registered. The card isn't, since the collection popup passes its builder along
// directly.
void RegisterVipLayouts(platform::World& world) {
    world.RegisterTemplate(PopupPath(PopupType::VipPopup), BuildVipPopup);
    world.RegisterTemplate(PopupPath(PopupType::VipUpgradePopup), BuildVipUpgradePopup);
    world.RegisterTemplate(PopupPath(PopupType::VipRandomInvitePopup), BuildVipRandomInvitePopup);
    world.RegisterTemplate(PopupPath(PopupType::VipGainPopup), BuildVipGainPopup);
    world.RegisterTemplate(PopupPath(PopupType::VipHelpPopup), BuildVipHelpPopup);
    world.RegisterTemplate(PopupPath(PopupType::VipLackInviteTicketPopup), BuildVipLackInviteTicketPopup);
}

}  // namespace Tollbrook::Layouts
