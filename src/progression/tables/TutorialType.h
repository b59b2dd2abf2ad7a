/*
 * Defines the kinds of tutorial step and the table that ties each kind to its text name, which has
 * to be extended together with the enumeration.
 */
#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// What one tutorial step does.
enum class TutorialType {
    // The values are written out, so moving a line changes no number.
    Order = 0,
    DragStart = 1,
    DragEnd = 2,
    Touch = 3,
    RecipePopup = 4,
    TutorialPopup = 5,
    None = 6
};

template <>
struct EnumNames<TutorialType> {
    static constexpr std::pair<TutorialType, std::string_view> members[] = {
        {TutorialType::Order, "Order"},
        {TutorialType::DragStart, "DragStart"},
        {TutorialType::DragEnd, "DragEnd"},
        {TutorialType::Touch, "Touch"},
        {TutorialType::RecipePopup, "RecipePopup"},
        {TutorialType::TutorialPopup, "TutorialPopup"},
        {TutorialType::None, "None"}};
};

}  // namespace Tollbrook
