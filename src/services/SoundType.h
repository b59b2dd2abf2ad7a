/*
 * Three sound enums, each paired with a compile-time table of its members and their texts through
 * a specialization of EnumNames. Nothing here ties an enum to its table, so a member added,
 * renamed or removed in one must be changed in the other by hand.
 */
#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// The member name is the clip folder: "effect/btn_main".
enum class SoundType { bgm = 0, character = 1, effect = 2, enemy = 3, ingame = 4, outofindex = 5 };

// Music clips loaded at start-up, bgm_main to bgm_timeattack.
enum class bgmSoundName {
    // Lies below the clip numbers, which start at 0, so it can't be mistaken for a clip.
    none = -1,
    bgm_main = 0,
    bgm_ingame = 1,
    bgm_speed = 2,
    bgm_title = 3,
    bgm_vs = 4,
    intro = 5,
    bgm_timeattack = 6,
    // One past the last clip: 7 for the clips 0 to 6. A clip added at the end takes this number
    // and moves it up by one.
    outofindex = 7
};

// Effect clips loaded at start-up, btn_main to swim_basic; btn_main is the button click.
enum class effectSoundName { none = -1, btn_main = 0, bgm_title = 1, swim_basic = 2, outofindex = 3 };

template <>
struct EnumNames<SoundType> {
    static constexpr std::pair<SoundType, std::string_view> members[] = {
        {SoundType::bgm, "bgm"},       {SoundType::character, "character"},
        {SoundType::effect, "effect"}, {SoundType::enemy, "enemy"},
        {SoundType::ingame, "ingame"}, {SoundType::outofindex, "outofindex"}};
};

template <>
struct EnumNames<bgmSoundName> {
    static constexpr std::pair<bgmSoundName, std::string_view> members[] = {
        {bgmSoundName::none, "none"},
        {bgmSoundName::bgm_main, "bgm_main"},
        {bgmSoundName::bgm_ingame, "bgm_ingame"},
        {bgmSoundName::bgm_speed, "bgm_speed"},
        {bgmSoundName::bgm_title, "bgm_title"},
        {bgmSoundName::bgm_vs, "bgm_vs"},
        {bgmSoundName::intro, "intro"},
        {bgmSoundName::bgm_timeattack, "bgm_timeattack"},
        {bgmSoundName::outofindex, "outofindex"}};
};

template <>
struct EnumNames<effectSoundName> {
    // The text bgm_title is also in the music table, where it stands for 3 and not 1, so a text or
    // number means something only together with its enum.
    static constexpr std::pair<effectSoundName, std::string_view> members[] = {
        {effectSoundName::none, "none"},
        {effectSoundName::btn_main, "btn_main"},
        {effectSoundName::bgm_title, "bgm_title"},
        {effectSoundName::swim_basic, "swim_basic"},
        {effectSoundName::outofindex, "outofindex"}};
};

}  // namespace Tollbrook
