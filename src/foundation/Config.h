/*
 * Gathers settings entry names, shop and leaderboard ids, depths, counts and rates as class
 * constants. Being static constexpr, they need no object and are fixed when the code that uses
 * them is compiled, so a changed value takes effect after a rebuild. DEFAULT_PASSWORD() is the
 * exception: it reads a string setting at run time, so its result can differ between deployments.
 * The settings entry names are part of the stored data, because a changed value looks under a
 * different name from the one already written.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"

namespace Tollbrook {

// Build constants. Only statics; it is never placed in a scene.
class Config : public platform::Behaviour {
public:
    // Player-state settings entries; each value is its own name.
    static constexpr std::string_view SAVE_GOLD_KEY = "SAVE_GOLD_KEY";
    static constexpr std::string_view SAVE_CASH_KEY = "SAVE_CASH_KEY";
    static constexpr std::string_view SAVE_STARGEM_KEY = "SAVE_STARGEM_KEY";
    static constexpr std::string_view SAVE_MATERIAL_MANAGER_KEY = "SAVE_MATERIAL_MANAGER_KEY";
    static constexpr std::string_view SAVE_BASKET_MANAGER_KEY = "SAVE_BASKET_MANAGER_KEY";
    static constexpr std::string_view SAVE_DECORATION_MANAGER_KEY = "SAVE_DECORATION_MANAGER_KEY";
    static constexpr std::string_view SAVE_FARM_MANAGER_KEY = "SAVE_FARM_MANAGER_KEY";
    static constexpr std::string_view SAVE_ENCHANT_MANAGER_KEY = "SAVE_ENCHANT_MANAGER_KEY";
    static constexpr std::string_view SAVE_TOWN_MANAGER_KEY = "SAVE_TOWN_MANAGER_KEY";
    static constexpr std::string_view SAVE_VIP_MANAGER_KEY = "SAVE_VIP_MANAGER_KEY";
    // A separate entry from SAVE_VIP_MANAGER_KEY; the two values must stay different or one write
    // would replace the other.
    static constexpr std::string_view SAVE_VIP_MANAGER_SECOND_KEY = "SAVE_VIP_MANAGER_SECOND_KEY";
    static constexpr std::string_view SAVE_QUEST_MANAGER_KEY = "SAVE_QUEST_MANAGER_KEY";
    static constexpr std::string_view SAVE_TOWN_RECORD_MANAGER_KEY = "SAVE_TOWN_RECORD_MANAGER_KEY";
    static constexpr std::string_view SAVE_ATTENDANCE_MANAGER_KEY = "SAVE_ATTENDANCE_MANAGER_KEY";
    static constexpr std::string_view SAVE_ACHIEVEMENTS_KEY = "SAVE_ACHIEVEMENTS_KEY";
    static constexpr std::string_view SAVE_RECORD_KEY = "SAVE_RECORD_KEY";
    static constexpr std::string_view SAVE_GLOBAL_RECORD_KEY = "SAVE_GLOBAL_RECORD_KEY";
    static constexpr std::string_view SAVE_SHOP_STORAGE_KEY = "SAVE_SHOP_STORAGE_KEY";
    // The spelling is part of the stored entry's name, so the value has to stay as it is for
    // existing data to be found.
    static constexpr std::string_view SAVE_DESTORY_TIME_STORAGE_KEY = "SAVE_DESTORY_TIME_STORAGE_KEY";
    static constexpr std::string_view SAVE_TUTORIAL_MANAGER_KEY = "SAVE_TUTORIAL_MANAGER_KEY";
    static constexpr std::string_view SAVE_INTRO_VIEW_KEY = "SAVE_INTRO_VIEW_KEY";
    static constexpr std::string_view SAVE_TUTORIAL_LOBBY_MANAGER_KEY = "SAVE_TUTORIAL_LOBBY_MANAGER_KEY";
    static constexpr std::string_view SAVE_ANALYTICS_TITLE = "SAVE_ANALYTICS_TITLE";
    static constexpr std::string_view SAVE_SNS_REWARD_KEY = "SAVE_SNS_REWARD_KEY";
    static constexpr std::string_view SAVE_TUTORIAL_FARM_KEY = "SAVE_TUTORIAL_FARM_KEY";

    // Held as text, so an ordinary less-than comparison goes character by character, not number by
    // number.
    static constexpr std::string_view CURRENT_GAME_VERSION = "1.0.3";
    // A compile-time constant: a branch that tests it is settled when the code is built, not by a
    // setting.
    static constexpr bool DEVELOPMENT = false;

    static constexpr int STARTER_PACK_SHOP_ID = 1;
    static constexpr int SUPER_CELEB_PACK_SHOP_ID = 2;
    static constexpr int JEWEL_PACK_SHOP_ID = 3;
    // Lies far outside the run 1 to 3 of the pack ids above, so shop ids cannot be treated as a
    // dense range or used as array positions.
    static constexpr int SHOP_INDUCE_JEWEL_PACK_SHOP_ID = 20000;

    static constexpr std::string_view LEADERBOARD_DAY_ID = "leaderboard_day";
    static constexpr std::string_view LEADERBOARD_GOLD_ID = "leaderboard_gold";
    static constexpr std::string_view LEADERBOARD_FARM_ID = "leaderboard_farm";

    static constexpr int AD_SHOP_GOLD_ID = 13;
    static constexpr int AD_SHOP_GEM_ID = 15;

    // The backend password is deployment data, not code: it is the string setting named here, and the
    // built-in value below only stands in until a deployment writes its own.
    static constexpr std::string_view DEFAULT_PASSWORD_SETTING = "BACKEND_DEFAULT_PASSWORD";
    static constexpr std::string_view DEFAULT_PASSWORD_BUILT_IN = "kw7r2m9x4q1t8z";
    // Password sent with the device id by the backend's custom sign-up and login.
    static std::string DEFAULT_PASSWORD();

    // Text, not a number, so it has to be compared with a code in string form.
    static constexpr std::string_view BACKEND_DUPLICATED_ID = "409";
    static constexpr std::string_view BACKEND_SAVE_USERINFO_KEY = "UserInfo";
    static constexpr int DESTORY_STORAGE_DATA_LOAD_ID = 900000;
    // 3600 seconds is one hour.
    static constexpr int CONST_DATA_LOAD_INTERVAL_SEC = 3600;

    // In ascending order the five depths are 49, 50, 215, 500 and 1000; moving one past a
    // neighbour changes their relative order.
    static constexpr int DEPTH_ICECREAM_PRODUCE = 215;
    static constexpr int DEPTH_ORDER_SHEET = 500;
    static constexpr int DEPTH_DRAG = 1000;
    // One below the default depth of 50, so the two guest states never share a depth.
    static constexpr int DEPTH_INGAME_GUEST_SKELETON_APPEAR = 49;
    static constexpr int DEPTH_INGAME_GUEST_SKELETON_DEFAULT = 50;

    static constexpr int FARM_TOTAL_FIELD = 8;
    static constexpr int FARM_TOTAL_CROP_IMAGE = 3;
    // The minimum must not exceed MAX_NORMAL_GUEST_ORDER, or the two would describe an empty
    // range.
    static constexpr int MIN_NORMAL_GUEST_ORDER = 1;
    static constexpr int MAX_NORMAL_GUEST_ORDER = 3;
    static constexpr int GUEST_COUNT = 3;
    static constexpr int DECORATION_ELEMENTAL_ICE_ID = 1;
    static constexpr int DECORATION_ELEMENTAL_HOT_ID = 2;
    static constexpr int ENCHANT_ID_BLENDER_QUANTITY = 6001;
    static constexpr int ENCHANT_ID_INTERIOR_COUNTER = 7001;
    static constexpr int ENCHANT_ID_INTERIOR_TABLE = 7002;
    static constexpr int TANGHURU_MACHINE_ID = 4;
    static constexpr int BOOSTER_PURCHASE_COUNT = 3;
    static constexpr int TOWN_QUEST_MIN_INDEX = 10000;

    static constexpr float CLEAN_TIME_SEC = 1.0f;
    static constexpr float ORDER_COMPLETE_TIME_RATE = 0.2f;
    static constexpr float GUEST_MIN_ANNOY_RATE = 0.4f;
    static constexpr float INGAME_CANDY_INCREMENT_RATE = 2.0f;

    // The base class would allow an object, but the deleted constructor makes any attempt to
    // create one fail to compile.
    Config() = delete;
};

}  // namespace Tollbrook
