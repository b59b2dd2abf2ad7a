/*
 * Builds the menu, world map, outro, lobby tutorial and help popups and registers each under its
 * popup path. Each builder adds the popup component to the root, lets PopupFrame make the dimming
 * and the box, then fills the box. Parts the component works with are stored in its fields, and
 * lists keep the order in which the loops append them. Where a tap anywhere should count, an
 * invisible tap area takes the place of a drawn button.
 */
#include <string>
#include <string_view>

#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "meta/MapCell.h"
#include "meta/MenuPopup.h"
#include "meta/OutroPopup.h"
#include "meta/TutorialLobbyPopup.h"
#include "meta/TutorialPopup.h"
#include "meta/WorldMapPopup.h"
#include "platform/base/Vector.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "services/PopupType.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;
using platform::Vector3;

// One cell per town of the sample content, in two rows.
constexpr int kMapCells = 7;
constexpr int kMapColumns = 4;
constexpr float kMapCellWidth = 220;
constexpr float kMapCellHeight = 220;
// The lobby tutorial's pages and the help pages the shift's tutorial steps name.
constexpr int kLobbyTutorialPages = 3;
constexpr int kHelpPages = 6;
// The help page names four side dishes.
constexpr int kHelpNames = 4;

// Registration and the lookup in RegisterMenuLayouts both use this, so they agree on the path of a
// kind.
std::string PathOf(PopupType kind) {
    return "QB/Popup/" + std::string(EnumName(kind));
}

// A marker, shown or hidden by its cell.
SceneObject* Mark(SceneObject& parent, std::string_view name, std::string_view sprite, Vector3 at, int size,
                  int depth) {
    SceneObject* obj = Child(parent, name, at);
    Sprite(*obj, sprite, size, size, depth);
    return obj;
}

// A full-screen tap area over everything of the popup's box.
void TapArea(SceneObject& box, std::string_view name, platform::Behaviour* target, std::string_view method) {
    // Has a collider but no sprite, so it catches taps without drawing anything. It is larger than
    // the popup's frame, so taps beside the picture count too.
    SceneObject* area = Child(box, name);
    area->AddComponent<platform::BoxCollider2D>()->size({kCoverWidth, kCoverHeight});
    area->AddComponent<platform::UIButton>()->onClick.emplace_back(target, method);
}

void BuildMenuPopup(SceneObject& root) {
    auto* popup = root.AddComponent<MenuPopup>();
    SceneObject* box = PopupFrame(root, *popup, 640, 440);
    struct Entry {
        std::string_view name;
        std::string_view sprite;
        std::string_view method;
    };
    // The order here is the order on screen, three to a row, and the first entry gets the badge,
    // so the achievement entry has to stay first. The method texts go to the popup as they stand,
    // so renaming a handler means changing it here too.
    static constexpr Entry kEntries[] = {
        {"AchievementButton", "btn_achievement", "onClickAchievement"},
        {"AttendanceButton", "btn_attendance", "onClickAttendace"},
        {"SynopsisButton", "btn_synopsis", "onClickSynopsis"},
        {"MessageButton", "btn_message", "onClickMessage"},
        {"SettingButton", "btn_setting", "onClickSetting"},
        {"CheatButton", "btn_cheat", "onCilckCheat"},
    };
    int i = 0;
    for (const Entry& e : kEntries) {
        // Columns fall at -180, 0 and 180, rows at 80 and -60: i = 4 gives 4 % 3 - 1 = 0, so {0,
        // -60}. There are only two rows; a seventh entry would land on the fourth.
        const Vector3 at{static_cast<float>(i % 3 - 1) * 180, i < 3 ? 80.0f : -60.0f, 0};
        SceneObject* b = Button(*box, e.name, e.sprite, at, 140, 110, popup, e.method);
        if (i == 0) {
            SceneObject* dot = Mark(*b, "Badge", "icon_badge", {55, 40, 0}, 28, 6);
            dot->SetActive(false);
            popup->m_badgeAchievementObject = dot;
        }
        // Picked by its method text, not its position, so this entry may move within the table. It
        // starts hidden, and the popup keeps the pointer to it.
        if (e.method == "onCilckCheat") {
            b->SetActive(false);
            popup->m_cheatObject = b;
        }
        ++i;
    }
    Button(*box, "Close", "btn_close", {290, 190, 0}, 64, 64, popup, "PlaySoundHideUI");
}

MapCell* MapCellAt(SceneObject& parent, int index) {
    // Centres the four columns on 0: index 0 gives (0 - 1.5) * 220 = -330 and index 3 gives 330.
    // Dividing by 2.0f keeps the half; whole-number division would shift the grid by 110.
    const float x = (static_cast<float>(index % kMapColumns) - (kMapColumns - 1) / 2.0f) * kMapCellWidth;
    // Indices 0 to 3 form the upper row and the others the lower one, at y 90 and -130 once 20 is
    // taken off below. A ninth cell, index 8, would cover index 4.
    const float y = index < kMapColumns ? kMapCellHeight / 2 : -kMapCellHeight / 2;
    SceneObject* obj = Child(parent, "Town" + std::to_string(index + 1), {x, y - 20, 0});
    auto* cell = obj->AddComponent<MapCell>();
    const std::string town = "town_" + std::to_string(index + 1);
    cell->m_openTownObject = Mark(*obj, "Open", town, {0, 10, 0}, 160, 2);
    // The open and closed pictures share place, size and depth, and so do the coin and the lock.
    // All are left active here, so the cell has to choose between them.
    cell->m_closeTownObject = Mark(*obj, "Closed", town + "_lock", {0, 10, 0}, 160, 2);
    cell->m_coinObject = Mark(*obj, "Coin", "icon_gold", {50, -40, 0}, 40, 4);
    cell->m_lockObject = Mark(*obj, "Lock", "icon_lock", {50, -40, 0}, 40, 4);
    cell->m_selectObject = Mark(*obj, "Select", "icon_select", {-60, 60, 0}, 44, 4);
    cell->m_letterObject = Button(*obj, "Letter", "icon_letter", {60, 60, 0}, 48, 48, cell, "onClickLetter");
    cell->m_nameLabel = Label(*obj, "Name", {0, -85, 0}, 22, 5);
    return cell;
}

void BuildWorldMapPopup(SceneObject& root) {
    auto* popup = root.AddComponent<WorldMapPopup>();
    SceneObject* box = PopupFrame(root, *popup, 980, 560);
    for (int i = 0; i < kMapCells; ++i) popup->m_cells.emplace_back(MapCellAt(*box, i));
    Button(*box, "Close", "btn_close", {450, 240, 0}, 64, 64, popup, "PlaySoundHideUI");
}

void BuildOutroPopup(SceneObject& root) {
    auto* popup = root.AddComponent<OutroPopup>();
    SceneObject* box = PopupFrame(root, *popup, 1136, 640);
    // Covers the frame, which has the same size but depth 1, while the title at depth 4 stays
    // above. Only the size is set here, not the image.
    platform::UITexture* picture = Child(*box, "Picture")->AddComponent<platform::UITexture>();
    picture->SetDimensions(1136, 640);
    picture->depth(2);
    popup->m_texture = picture;
    popup->m_label = Label(*box, "Title", {0, 220, 0}, 40, 4);
    // The whole page closes it; the player taps it like any close button.
    TapArea(*box, "CloseButton", popup, "onClick");
}

void BuildTutorialLobbyPopup(SceneObject& root) {
    auto* popup = root.AddComponent<TutorialLobbyPopup>();
    SceneObject* box = PopupFrame(root, *popup, 1000, 580);
    // The pages lie on one spot at one depth, and m_layers holds them in page order; showing one
    // at a time is up to the popup.
    for (int i = 0; i < kLobbyTutorialPages; ++i) {
        SceneObject* page = Child(*box, "Page" + std::to_string(i + 1));
        Sprite(*page, "tutorial_lobby_" + std::to_string(i + 1), 960, 540, 2);
        popup->m_layers.emplace_back(page);
    }
    // Each tap turns a page; the last one closes the popup.
    TapArea(*box, "CloseButton", popup, "onClick");
}

void BuildTutorialPopup(SceneObject& root) {
    auto* popup = root.AddComponent<TutorialPopup>();
    SceneObject* box = PopupFrame(root, *popup, 800, 520);
    for (int i = 0; i < kHelpPages; ++i) {
        SceneObject* picture = Child(*box, "Picture" + std::to_string(i + 1), {0, 60, 0});
        Sprite(*picture, "tutorial_help_" + std::to_string(i + 1), 560, 260, 2);
        // Unlike the lobby tutorial's pages, the help pictures start hidden, so none shows until
        // the popup switches one on. Sprite numbers start at 1, so tutorial_help_1 is m_images[0].
        picture->SetActive(false);
        popup->m_images.emplace_back(picture);
    }
    popup->m_descLabel = Label(*box, "Desc", {0, -110, 0}, 24, 4);
    // Names stand 140 apart at x -210, -70, 70 and 210, centred on 0. The offset of 210 suits four
    // names only and has to change with kHelpNames.
    for (int j = 0; j < kHelpNames; ++j)
        popup->m_nameLabels.emplace_back(
            Label(*box, "Name" + std::to_string(j + 1), {static_cast<float>(j) * 140 - 210, -150, 0}, 18, 4));
    Button(*box, "CloseButton", "btn_ok", {0, -210, 0}, 200, 70, popup, "PlaySoundHideUI");
}

// Screens a later step builds: the dimming and one close button, so the menu's buttons lead somewhere.
void BuildClosingPopup(SceneObject& root) {
    // The lobby layouts have a builder of the same name; each is private to its own source file,
    // so a change here does not reach the other.
    auto* popup = root.AddComponent<PopupUI>();
    SceneObject* box = PopupFrame(root, *popup, 720, 440);
    Button(*box, "CloseButton", "btn_close", {0, -160, 0}, 200, 80, popup, "PlaySoundHideUI");
}

}  // namespace

void RegisterMenuLayouts(platform::World& world) {
    // These five register without looking at what is there; only the four kinds in the loop below
    // give way to an earlier layout.
    world.RegisterTemplate(PathOf(PopupType::MenuPopup), BuildMenuPopup);
    world.RegisterTemplate(PathOf(PopupType::WorldMapPopup), BuildWorldMapPopup);
    world.RegisterTemplate(PathOf(PopupType::OutroPopup), BuildOutroPopup);
    world.RegisterTemplate(PathOf(PopupType::TutorialLobbyPopup), BuildTutorialLobbyPopup);
    world.RegisterTemplate(PathOf(PopupType::TutorialPopup), BuildTutorialPopup);
    // The achievements have their own layout registered before this; the stand-in only covers its absence.
    for (const PopupType kind : {PopupType::AchievementPopup, PopupType::MessagePopup,
                                 PopupType::SettingPopup, PopupType::CheatPopup})
        if (!world.HasTemplate(PathOf(kind))) world.RegisterTemplate(PathOf(kind), BuildClosingPopup);
}

}  // namespace Tollbrook::Layouts
