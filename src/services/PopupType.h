/*
 * Numbers the popup kinds from 0 to 40 without gaps and pairs each with its name as text.
 * PopupUI::CreateUI appends that text to "QB/Popup/" to find the template, so ShopPopup loads
 * "QB/Popup/ShopPopup". The spelling in the table therefore decides what is loaded, while the
 * number plays no part in the path. A new kind needs an enumerator, a table row and a template,
 * all with the same name.
 */
#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// The popup kinds; each member's name is also its template's name under "QB/Popup/".
enum class PopupType {
    QuitPopup = 0,
    CheatPopup = 1,
    SelectSeedPopup = 2,
    SelectSeedDetailPopup = 3,
    FieldRemovePopup = 4,
    TownQuestPopup = 5,
    TownUpgradePopup = 6,
    AchievementPopup = 7,
    VipPopup = 8,
    VipGainPopup = 9,
    VipUpgradePopup = 10,
    VipRandomInvitePopup = 11,
    VipLackInviteTicketPopup = 12,
    VipHelpPopup = 13,
    StageQuestStartPopup = 14,
    StageResultPopup = 15,
    BoosterPurchasePopup = 16,
    MenuPopup = 17,
    UpgradePopup = 18,
    PausePopup = 19,
    MessagePopup = 20,
    CollectPopup = 21,
    GuestProfilePopup = 22,
    SettingPopup = 23,
    CouponPopup = 24,
    UploadPopup = 25,
    DownloadPopup = 26,
    UserInfoPopup = 27,
    ShopInducePopup = 28,
    FarmAdPopup = 29,
    CreditPopup = 30,
    ShopPopup = 31,
    RewardPopup = 32,
    AttendancePopup = 33,
    TutorialPopup = 34,
    WorldMapPopup = 35,
    OutroPopup = 36,
    TutorialLobbyPopup = 37,
    ShopDetailPopup = 38,
    VipGachaRatePopup = 39,
    // The one real kind whose name does not end in "Popup", so code must take the name from the
    // table rather than build it from a stem and that suffix.
    ShopDetailPopupJewel = 40,
    // A popup that has no kind yet; never opened.
    OutOfIndex = 41,
};

// Renaming a kind means changing its enumerator, its row here and its template together; if the
// text and the template name drift apart, CreateUI finds no asset and returns nullptr.
template <>
struct EnumNames<PopupType> {
    // One row per enumerator, 42 with OutOfIndex, in numeric order. The compiler does not report a
    // missing row. The views point at string literals, so they stay valid for the whole run.
    static constexpr std::pair<PopupType, std::string_view> members[] = {
        {PopupType::QuitPopup, "QuitPopup"},
        {PopupType::CheatPopup, "CheatPopup"},
        {PopupType::SelectSeedPopup, "SelectSeedPopup"},
        {PopupType::SelectSeedDetailPopup, "SelectSeedDetailPopup"},
        {PopupType::FieldRemovePopup, "FieldRemovePopup"},
        {PopupType::TownQuestPopup, "TownQuestPopup"},
        {PopupType::TownUpgradePopup, "TownUpgradePopup"},
        {PopupType::AchievementPopup, "AchievementPopup"},
        {PopupType::VipPopup, "VipPopup"},
        {PopupType::VipGainPopup, "VipGainPopup"},
        {PopupType::VipUpgradePopup, "VipUpgradePopup"},
        {PopupType::VipRandomInvitePopup, "VipRandomInvitePopup"},
        {PopupType::VipLackInviteTicketPopup, "VipLackInviteTicketPopup"},
        {PopupType::VipHelpPopup, "VipHelpPopup"},
        {PopupType::StageQuestStartPopup, "StageQuestStartPopup"},
        {PopupType::StageResultPopup, "StageResultPopup"},
        {PopupType::BoosterPurchasePopup, "BoosterPurchasePopup"},
        {PopupType::MenuPopup, "MenuPopup"},
        {PopupType::UpgradePopup, "UpgradePopup"},
        {PopupType::PausePopup, "PausePopup"},
        {PopupType::MessagePopup, "MessagePopup"},
        {PopupType::CollectPopup, "CollectPopup"},
        {PopupType::GuestProfilePopup, "GuestProfilePopup"},
        {PopupType::SettingPopup, "SettingPopup"},
        {PopupType::CouponPopup, "CouponPopup"},
        {PopupType::UploadPopup, "UploadPopup"},
        {PopupType::DownloadPopup, "DownloadPopup"},
        {PopupType::UserInfoPopup, "UserInfoPopup"},
        {PopupType::ShopInducePopup, "ShopInducePopup"},
        {PopupType::FarmAdPopup, "FarmAdPopup"},
        {PopupType::CreditPopup, "CreditPopup"},
        {PopupType::ShopPopup, "ShopPopup"},
        {PopupType::RewardPopup, "RewardPopup"},
        {PopupType::AttendancePopup, "AttendancePopup"},
        {PopupType::TutorialPopup, "TutorialPopup"},
        {PopupType::WorldMapPopup, "WorldMapPopup"},
        {PopupType::OutroPopup, "OutroPopup"},
        {PopupType::TutorialLobbyPopup, "TutorialLobbyPopup"},
        {PopupType::ShopDetailPopup, "ShopDetailPopup"},
        {PopupType::VipGachaRatePopup, "VipGachaRatePopup"},
        {PopupType::ShopDetailPopupJewel, "ShopDetailPopupJewel"},
        {PopupType::OutOfIndex, "OutOfIndex"},
    };
};

}  // namespace Tollbrook
