/*
 * Replays a drawn order against the stage's station row and the town's machine and returns the
 * first obstacle found as text, or an empty text when there is none. UnservableReason picks the
 * station row, checks the row itself, then sends each item to the drink or the side-dish check,
 * and both of those finish in the shared decoration check. Drinks, and the cookies made from them,
 * are proved by repeating the blend one fruit at a time against the drink table. The helpers keep
 * no state, and their order matters: an early test often guards a pointer or count that a later
 * one uses.
 */
#include "shift/OrderServability.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Formatter.h"
#include "progression/tables/CupData.h"
#include "progression/tables/DecoType.h"
#include "progression/tables/DecorationData.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/DrinkData.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/Elemental.h"
#include "progression/tables/FoodType.h"
#include "progression/tables/MaterialData.h"
#include "progression/tables/MaterialTable.h"
#include "progression/tables/RecipeData.h"
#include "progression/tables/SideDishData.h"
#include "progression/tables/SideDishMachineData.h"
#include "progression/tables/SideDishMachineTable.h"
#include "progression/tables/SideDishType.h"
#include "progression/tables/StageData.h"
#include "progression/tables/TownData.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook {

namespace {

using platform::Formatter;

// The scene's pools: order-sheet slots, cup layers, baskets, straw and topping bowls.
constexpr size_t kMaxItems = 5;
constexpr int kMaxLayers = 3;
constexpr size_t kBaskets = 4;
constexpr int kStrawBowls = 2;
constexpr int kToppingBowls = 2;

// An absent list holds nothing, so a station row without the column fails the lookup instead of
// being dereferenced.
bool Lists(const std::optional<std::vector<int>>& ids, int id) {
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

// What the blender holds after the fruits went in one by one in ascending order, as the player adds them;
// nullptr when a fruit has no basket on the stage or a step has no "Drinks" row (the blender refuses it).
const DrinkData* Blend(std::vector<int> fruits, const RecipeData& stations) {
    // The list came in by value, so sorting it here leaves the drink's own table row untouched.
    std::sort(fruits.begin(), fruits.end());
    std::vector<int> added;
    const DrinkData* made = nullptr;
    for (const int fruit : fruits) {
        if (!Lists(stations.MaterialIDs(), fruit)) return nullptr;
        // The lookup takes the fruits already in plus the new one, so the new fruit joins the list
        // only afterwards. Materials 3, 1, 2 are asked as nothing with 1, then 1 with 2, then 1
        // and 2 with 3, and the row of the last step is the result.
        made = DrinkTable::GetData(&added, fruit);
        if (!made) return nullptr;
        added.push_back(fruit);
    }
    // Still null when the list was empty, as no step ran.
    return made;
}

// A drink counts as makeable only if the last blending step ends on that same drink id; passing
// through it on the way to another drink is not enough.
bool Makes(const DrinkData& drink, const RecipeData& stations) {
    if (!drink.Materials() || drink.Materials()->empty()) return false;
    const DrinkData* made = Blend(*drink.Materials(), stations);
    return made && made->id() == drink.id();
}

std::string StationFault(const RecipeData& stations) {
    // An absent fruit list passes here; a drink that needs fruit then fails in Blend.
    if (stations.MaterialIDs() && stations.MaterialIDs()->size() > kBaskets)
        return Formatter::Format("recipe row {0} sets out {1} fruits, more than the {2} baskets",
                                 stations.id(), stations.MaterialIDs()->size(), kBaskets);
    // Bowls are counted by decoration kind. Ids without a row are left out, and kinds other than
    // straw and topping have no limit here.
    int straws = 0, toppings = 0;
    if (stations.DecorationIDs())
        for (const int id : *stations.DecorationIDs())
            if (const DecorationData* deco = DecorationTable::GetData(id)) {
                straws += deco->DecoType() == DecoType::Straw ? 1 : 0;
                toppings += deco->DecoType() == DecoType::Topping ? 1 : 0;
            }
    if (straws > kStrawBowls || toppings > kToppingBowls)
        return Formatter::Format("recipe row {0} sets out {1} straws and {2} toppings, more than the bowls",
                                 stations.id(), straws, toppings);
    return {};
}

// Every decoration listed once and set out on the stage; for a side dish also one it allows.
std::string DecorationFault(const Recipe& item, const RecipeData& stations) {
    const std::vector<const DecorationData*>& decos = item.Decorations;
    for (size_t i = 0; i < decos.size(); ++i) {
        const DecorationData* deco = decos[i];
        if (!deco) return "a decoration without its row";
        // Compares row pointers. The entry always finds itself once, so a count of 2 or more means
        // a repeat. The null test above must stay first, because the messages from here on read
        // the row's id.
        if (std::count(decos.begin(), decos.end(), deco) > 1)
            return Formatter::Format("decoration {0} ordered twice", deco->id());
        // Tested before the station list, so a candy is refused even when the stage sets it out.
        if (deco->DecoType() == DecoType::Candy)
            return Formatter::Format("decoration {0} is the candy, which is never ordered", deco->id());
        if (!Lists(stations.DecorationIDs(), deco->id()))
            return Formatter::Format("decoration {0} has no station on the stage (recipe row {1})",
                                     deco->id(), stations.id());
        // Skipped for an item without side-dish data, which is how drinks pass through this shared
        // check.
        if (item.SideDishData && !item.SideDishData->ValidDeco(deco->id()))
            return Formatter::Format("decoration {0} is not allowed on side dish {1}", deco->id(),
                                     item.SideDishData->id());
    }
    return {};
}

std::string DrinkFault(const Recipe& item, const RecipeData& stations) {
    const CupData* cup = item.CupData();
    if (!cup) return "a drink without a cup";
    // The range test comes before the cast below, so a negative layer count is reported here and
    // never turned into a huge unsigned number.
    if (cup->Layer() < 1 || cup->Layer() > kMaxLayers)
        return Formatter::Format("cup {0} has {1} layers, outside 1 to {2}", cup->id(), cup->Layer(),
                                 kMaxLayers);
    // A cup of 3 layers with 2 drinks stops here. This also catches a fixed order whose drink list
    // does not match the cup that was drawn.
    if (item.Drinks.size() != static_cast<size_t>(cup->Layer()))
        return Formatter::Format("cup {0} holds {1} layers but {2} drinks are ordered", cup->id(),
                                 cup->Layer(), item.Drinks.size());
    for (size_t k = 0; k < item.Drinks.size(); ++k) {
        const DrinkData* drink = item.Drinks[k];
        if (!drink) return Formatter::Format("layer {0} without its \"Drinks\" row", k + 1);
        if (!Makes(*drink, stations))
            return Formatter::Format(
                "drink {0} cannot be blended from the stage's baskets fruit by fruit (recipe row {1})",
                drink->id(), stations.id());
    }
    return DecorationFault(item, stations);
}

// Expects the dish to be of the machine's kind already, since the switch looks at the machine
// alone; SideDishFault tests that first.
bool MachineMakes(const SideDishMachineData& machine, const SideDishData& dish, const RecipeData& stations) {
    switch (machine.SideDishType()) {
        case SideDishType::Cookie:
            // Works backwards from the cookie: looks for a drink that this machine turns into the
            // dish and that the stage can blend. Several drinks may give the same cookie, so a
            // match that cannot be blended does not end the search. The id is compared first to
            // spare the blend for other drinks.
            for (const auto& drink : DrinkTable::Datas()) {
                const int32_t cookie =
                    machine.Elemental() == Elemental::Hot ? drink->CookieHotID() : drink->CookieIceID();
                if (cookie == dish.id() && Makes(*drink, stations)) return true;
            }
            return false;
        case SideDishType::Tanghuru:
            // One fitting fruit among the baskets is enough, and fruits without a row are passed
            // over.
            if (stations.MaterialIDs())
                for (const int id : *stations.MaterialIDs())
                    if (const MaterialData* fruit = MaterialTable::GetData(id);
                        fruit && fruit->TanghuruID() == dish.id())
                        return true;
            return false;
        // The remaining kinds are accepted without looking at the baskets.
        default:
            return true;
    }
}

std::string SideDishFault(const Recipe& item, const RecipeData& stations, const TownData& town) {
    const SideDishData* dish = item.SideDishData;
    if (!dish) return "a side dish without its row";
    const SideDishMachineData* machine = SideDishMachineTable::GetData(town.MachineID());
    if (!machine)
        return Formatter::Format("side dish {0} in town {1}, whose machine {2} has no row", dish->id(),
                                 town.id(), town.MachineID());
    // Must come before MachineMakes, which would otherwise judge the dish by the rules of another
    // kind.
    if (dish->SideDishType() != machine->SideDishType())
        return Formatter::Format("side dish {0} is not made by town {1}'s machine {2}", dish->id(), town.id(),
                                 machine->id());
    if (!MachineMakes(*machine, *dish, stations))
        return Formatter::Format("side dish {0} cannot be made from the stage's baskets (recipe row {1})",
                                 dish->id(), stations.id());
    return DecorationFault(item, stations);
}

}  // namespace

std::string UnservableReason(const Recipes& order, const StageData& stage, const TownData& town) {
    auto fault = [&](std::string_view why) { return Formatter::Format("stage {0}: {1}", stage.id(), why); };
    // A boss recipe id above 0 commits to the boss row. If that row is missing the order is
    // refused; the normal guests' row is not tried instead.
    const RecipeData* stations =
        stage.BossRecipeID() > 0 ? stage.BossRecipeData() : stage.NormalGuestRecipeData();
    if (!stations) return fault("no recipe row sets out the stations");
    if (std::string why = StationFault(*stations); !why.empty()) return fault(why);

    const auto& items = order.recipes();
    if (items.empty()) return fault("an empty order");
    if (items.size() > kMaxItems)
        return fault(Formatter::Format("{0} items, more than the sheet's {1}", items.size(), kMaxItems));
    // Stops at the first faulty item and numbers it from 1. Status is tested before the kind,
    // because a drink whose layer draw gave up keeps the layers it had and would otherwise be
    // reported as a mismatch with its cup.
    for (size_t i = 0; i < items.size(); ++i) {
        const Recipe* item = items[i].get();
        std::string why;
        if (!item)
            why = "missing";
        else if (item->Status != CommonStatus::Play)
            why = "never built (not open)";
        else if (item->FoodType() == FoodType::Drink)
            why = DrinkFault(*item, *stations);
        else if (item->FoodType() == FoodType::SideDish)
            why = SideDishFault(*item, *stations, town);
        else
            why = "neither a drink nor a side dish";
        if (!why.empty()) return fault(Formatter::Format("item {0}: {1}", i + 1, why));
    }
    return {};
}

}  // namespace Tollbrook
