#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// The category an asset is requested and cached under, and the name of the bundle that would hold it.
// AssetManager also knows it as AssetManager::AssetBundleType.
enum class AssetBundleType {
    None = 0,
    Sound = 1,
    Particle = 2,
    Template = 3,
    Template_Unit = 4,
    Texture = 5,
    Texture_Thumbnail = 6,
    Texture_Skill = 7,
    Texture_Stage = 8,
    OutOfIndex = 9,  // count marker
};

template <>
struct EnumNames<AssetBundleType> {
    static constexpr std::pair<AssetBundleType, std::string_view> members[] = {
        {AssetBundleType::None, "None"},
        {AssetBundleType::Sound, "Sound"},
        {AssetBundleType::Particle, "Particle"},
        {AssetBundleType::Template, "Template"},
        {AssetBundleType::Template_Unit, "Template_Unit"},
        {AssetBundleType::Texture, "Texture"},
        {AssetBundleType::Texture_Thumbnail, "Texture_Thumbnail"},
        {AssetBundleType::Texture_Skill, "Texture_Skill"},
        {AssetBundleType::Texture_Stage, "Texture_Stage"},
        {AssetBundleType::OutOfIndex, "OutOfIndex"},
    };
};

}  // namespace Tollbrook
