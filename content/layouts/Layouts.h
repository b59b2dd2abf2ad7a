#pragma once

#include <string_view>

namespace platform {
class World;
}

namespace Tollbrook::Layouts {

// The name of the scene the game starts in.
inline constexpr std::string_view kFirstScene = "Splash";

// The start-up scenes after the first one: the story intro and the title.
inline constexpr std::string_view kIntroScene = "Intro";
inline constexpr std::string_view kTitleScene = "Title";

// Registers every scene and template builder of the game.
void RegisterAll(platform::World& world);

// The first scene (the logo), the intro and the title.
void RegisterStartupLayouts(platform::World& world);

// The sound service and its voice ("Sound/SoundManager", "Sound/SoundObject").
void RegisterSoundLayouts(platform::World& world);

// The toast a scene places under its UI root's popup parent.
inline constexpr std::string_view kAlertTemplatePath = "QB/AlertManager";

// The popups without a class of their own ("QB/Popup/{kind}"), the busy overlay
// ("QB/Popup/CommonIndicatorPopup") and the toast.
void RegisterPopupLayouts(platform::World& world);

// The shift's pause popup ("QB/Popup/PausePopup").
void RegisterPausePopupLayout(platform::World& world);

// The shift's stage start and result popups ("QB/Popup/StageQuestStartPopup", "QB/Popup/StageResultPopup").
void RegisterShiftPopupLayouts(platform::World& world);

// The shift scene "Game": the stage, its guests, stations and machines, the HUD and its overlays; also the
// least collection-book and tutorial-help popups while they have no layouts of their own.
inline constexpr std::string_view kGameScene = "Game";
void RegisterGameScene(platform::World& world);

// The development scenes, loaded by no game scene: order generation ("Test") and the guests' animations.
inline constexpr std::string_view kTestScene = "Test";
inline constexpr std::string_view kSkeletonTestScene = "SkeletonTest";
void RegisterTestScenes(platform::World& world);

// The development log sender ("KW/KWWWW").
void RegisterLogSenderLayout(platform::World& world);

// The loading overlay of the heavy scene changes ("QB/SceneTransitionManager") and the unused
// background camera ("UI/BackGroundCamera").
void RegisterTransitionLayouts(platform::World& world);

// The wallet's shared pieces: the reward cell ("QB/Cell/RewardCell"), the reward popup
// ("QB/Popup/RewardPopup"), the wallet bar and the price list that screens place.
inline constexpr std::string_view kRewardCellTemplate = "QB/Cell/RewardCell";
// The price list (WealthListUI) screens copy under their price tags.
inline constexpr std::string_view kWealthListTemplate = "QB/WealthListUI";
// The wallet bar (WealthUI on the panel MainWealthUIManager holds) screens place at their top; its plus
// buttons are "GoldPlus", "DiaPlus" and "VipPlus".
inline constexpr std::string_view kWealthBarTemplate = "QB/WealthUI";
void RegisterWalletLayouts(platform::World& world);

// The lobby "Main" with its town ring and panel; also the least farm scene and the least popups of the
// lobby's later screens while they have no layouts of their own.
inline constexpr std::string_view kLobbyScene = "Main";
inline constexpr std::string_view kFarmScene = "Farm";
void RegisterLobbyScene(platform::World& world);

// The shop's popups: the shop ("QB/Popup/ShopPopup") with its five tabs, the lacking-currency
// popup and the package detail popups of both kinds.
void RegisterShopLayouts(platform::World& world);

// The equipment upgrade popup ("QB/Popup/UpgradePopup") and its cells.
void RegisterUpgradeLayouts(platform::World& world);

// The VIP screens: the collection, the level-up, the invitation and its result popups.
void RegisterVipLayouts(platform::World& world);

// The town panel's town upgrade and town quest popups.
void RegisterTownPopupLayouts(platform::World& world);

// The town panel's booster popup.
void RegisterBoosterLayouts(platform::World& world);

// The farm scene "Farm" with its fields, seed and field popups and stock counters.
void RegisterFarmLayouts(platform::World& world);

// The lobby's attendance and achievement popups.
void RegisterAttendanceLayouts(platform::World& world);

// The collection book and its guest profile.
void RegisterCollectionLayouts(platform::World& world);

// The menu, the world map, the new-town story, the lobby tutorial pages and the recipe help.
void RegisterMenuLayouts(platform::World& world);

}  // namespace Tollbrook::Layouts
