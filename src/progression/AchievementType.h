/*
 * Gives each counted event a fixed number and pairs it with its text in the EnumNames
 * specialization. The enumerators and the pairs have to be kept in step: a new event needs an
 * entry in both, and a renamed one changes the text that table cells and saves are matched
 * against.
 */
#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// The counted events shared by achievements, town quests and town records; table cells and saves name
// them by member name.
enum class AchievementType {
    // The numbers run from 0 to 25 without a gap.
    OpenTown = 0,
    TownBusinessDays = 1,
    UseMaterial = 2,
    UseTrash = 3,
    GainTip = 4,
    UseGold = 5,
    SellStraw = 6,
    SellJelly = 7,
    UseDecoration = 8,
    GainStarGem = 9,
    CompleteFarm = 10,
    SellIcecream = 11,
    SellTanghuru = 12,
    SellCookie = 13,
    CelebrityInvitation = 14,
    UseDiamond = 15,
    NormalGuestOrderSuccess = 16,
    CelebrityOrderSuccess = 17,
    GainGold = 18,
    TownUpgrade = 19,
    HighScore = 20,
    // Bookings compare the type exactly, so a NormalGuestOrderSuccess or CelebrityOrderSuccess
    // booking does not advance OrderSuccess records; those need a booking of their own.
    OrderSuccess = 21,
    StageQuestSuccess = 22,
    SellDrink = 23,
    SellSideDish = 24,
    Guest = 25
};

// A specialization has to be declared before the first use that would instantiate the template for
// this type, which is why it sits beside the enum.
template <>
struct EnumNames<AchievementType> {
    // A static constexpr member is implicitly inline, so this header can be included in many
    // sources without a separate definition.
    static constexpr std::pair<AchievementType, std::string_view> members[] = {
        {AchievementType::OpenTown, "OpenTown"},
        {AchievementType::TownBusinessDays, "TownBusinessDays"},
        {AchievementType::UseMaterial, "UseMaterial"},
        {AchievementType::UseTrash, "UseTrash"},
        {AchievementType::GainTip, "GainTip"},
        {AchievementType::UseGold, "UseGold"},
        {AchievementType::SellStraw, "SellStraw"},
        {AchievementType::SellJelly, "SellJelly"},
        {AchievementType::UseDecoration, "UseDecoration"},
        {AchievementType::GainStarGem, "GainStarGem"},
        {AchievementType::CompleteFarm, "CompleteFarm"},
        {AchievementType::SellIcecream, "SellIcecream"},
        {AchievementType::SellTanghuru, "SellTanghuru"},
        {AchievementType::SellCookie, "SellCookie"},
        {AchievementType::CelebrityInvitation, "CelebrityInvitation"},
        {AchievementType::UseDiamond, "UseDiamond"},
        {AchievementType::NormalGuestOrderSuccess, "NormalGuestOrderSuccess"},
        {AchievementType::CelebrityOrderSuccess, "CelebrityOrderSuccess"},
        {AchievementType::GainGold, "GainGold"},
        {AchievementType::TownUpgrade, "TownUpgrade"},
        {AchievementType::HighScore, "HighScore"},
        {AchievementType::OrderSuccess, "OrderSuccess"},
        {AchievementType::StageQuestSuccess, "StageQuestSuccess"},
        {AchievementType::SellDrink, "SellDrink"},
        {AchievementType::SellSideDish, "SellSideDish"},
        {AchievementType::Guest, "Guest"}};
};

}  // namespace Tollbrook
