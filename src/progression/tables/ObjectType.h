#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// The kinds of scene object of a shift that a tutorial step points at and an upgrade icon is laid out for.
enum class ObjectType {
    Material = 0,
    Straw = 1,
    Topping = 2,
    Blender = 3,
    Interior = 4,
    Elemental = 5,
    SideDish = 6,
    GuestCup = 7,
    GuestCoin = 8,
    TrashCan = 9,
    Tanghuru = 10,
    Cookie = 11,
    Guest = 12,
    Candy = 13,
    None = 14
};

template <>
struct EnumNames<ObjectType> {
    static constexpr std::pair<ObjectType, std::string_view> members[] = {
        {ObjectType::Material, "Material"},
        {ObjectType::Straw, "Straw"},
        {ObjectType::Topping, "Topping"},
        {ObjectType::Blender, "Blender"},
        {ObjectType::Interior, "Interior"},
        {ObjectType::Elemental, "Elemental"},
        {ObjectType::SideDish, "SideDish"},
        {ObjectType::GuestCup, "GuestCup"},
        {ObjectType::GuestCoin, "GuestCoin"},
        {ObjectType::TrashCan, "TrashCan"},
        {ObjectType::Tanghuru, "Tanghuru"},
        {ObjectType::Cookie, "Cookie"},
        {ObjectType::Guest, "Guest"},
        {ObjectType::Candy, "Candy"},
        {ObjectType::None, "None"}};
};

}  // namespace Tollbrook
