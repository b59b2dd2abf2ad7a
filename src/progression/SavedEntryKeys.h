#pragma once

#include <array>
#include <string_view>

#include "foundation/Config.h"

namespace Tollbrook {

// The settings entries that hold the player's progress, each written by the manager that QBUser::LoadDatas
// rebuilds from it, in that load order (the tutorial's is read through the shift's hook). The host's and
// the tests' checks of saved progress read this one list; a manager that saves a new entry adds it here.
inline constexpr std::array<std::string_view, 20> kSavedEntryKeys = {
    Config::SAVE_GOLD_KEY,
    Config::SAVE_CASH_KEY,
    Config::SAVE_STARGEM_KEY,
    Config::SAVE_ACHIEVEMENTS_KEY,
    Config::SAVE_MATERIAL_MANAGER_KEY,
    Config::SAVE_BASKET_MANAGER_KEY,
    Config::SAVE_DECORATION_MANAGER_KEY,
    Config::SAVE_ENCHANT_MANAGER_KEY,
    Config::SAVE_TOWN_MANAGER_KEY,
    Config::SAVE_VIP_MANAGER_KEY,
    Config::SAVE_VIP_MANAGER_SECOND_KEY,
    Config::SAVE_QUEST_MANAGER_KEY,
    Config::SAVE_TOWN_RECORD_MANAGER_KEY,
    Config::SAVE_RECORD_KEY,
    Config::SAVE_GLOBAL_RECORD_KEY,
    Config::SAVE_ATTENDANCE_MANAGER_KEY,
    Config::SAVE_TUTORIAL_MANAGER_KEY,
    Config::SAVE_SHOP_STORAGE_KEY,
    Config::SAVE_FARM_MANAGER_KEY,
    Config::SAVE_DESTORY_TIME_STORAGE_KEY,
};

}  // namespace Tollbrook
