#pragma once

#include <string>

namespace Tollbrook {

class Recipes;
class StageData;
class TownData;

// Why an order drawn for `stage` of `town` could not be served in the shift, or an empty text when every
// item can be made with what the stage sets out (the baskets and bowls of its station row: the boss row on
// a boss stage, else the normal one) and the town's machine, and fits the scene's pools: one to five items
// in Play; a drink's cup of one to three layers holding that many drinks, each blended fruit by fruit in
// ascending order with a "Drinks" row at every step; a side dish of the town's machine that its fruits or
// drinks can make, decorated within its allowed decorations. The text names the stage, the item and the
// fault. The station row itself must fit the stations: at most four fruits, two straws, two toppings.
std::string UnservableReason(const Recipes& order, const StageData& stage, const TownData& town);

}  // namespace Tollbrook
