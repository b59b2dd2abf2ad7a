#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// The kind of screen now showing; the back key reads it to decide what it does. Not the engine's scene.
enum class Scene { Title = 0, Lobby = 1, Game = 2, Farm = 3, None = 4 };

template <>
struct EnumNames<Scene> {
    static constexpr std::pair<Scene, std::string_view> members[] = {{Scene::Title, "Title"},
                                                                     {Scene::Lobby, "Lobby"},
                                                                     {Scene::Game, "Game"},
                                                                     {Scene::Farm, "Farm"},
                                                                     {Scene::None, "None"}};
};

}  // namespace Tollbrook
