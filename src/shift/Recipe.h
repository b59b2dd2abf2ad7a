#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Nullable.h"
#include "progression/tables/CupData.h"
#include "progression/tables/DecoType.h"
#include "progression/tables/DecorationData.h"
#include "progression/tables/DrinkData.h"
#include "progression/tables/FoodType.h"
#include "progression/tables/RecipeData.h"
#include "progression/tables/SideDishData.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook {

class SideDishUI;

// One ordered item: a drink (a cup, its layers in pouring order and decorations) or a side dish with
// its decorations. Prices, patience and the comparison with what the player serves all start here.
// Rows are the tables' own; an item never outlives the loaded tables.
class Recipe : public Nullable {
public:
    // A generated item drawn from a "Recipes" row. `level` is not used. Fixed drinks take the row's
    // drinks in list order as the layers, whatever the cup holds.
    Recipe(Tollbrook::FoodType foodType, int level, const Tollbrook::RecipeData* recipeData, bool isFixed);
    // The item of a side dish a machine finished: no drinks, no decorations, open.
    explicit Recipe(const Tollbrook::SideDishData* sideDishData);
    // An open item of that kind and cup holding exactly `drinks`.
    Recipe(Tollbrook::FoodType foodType, const Tollbrook::CupData* cupData,
           std::vector<const Tollbrook::DrinkData*> drinks);
    ~Recipe() override = default;

    // None while being built (such an item is never open), Play while ordered, Complete once served.
    CommonStatus Status = CommonStatus::None;
    std::vector<const Tollbrook::DrinkData*> Drinks;
    // At most one per decoration group of the row, in group order.
    std::vector<const Tollbrook::DecorationData*> Decorations;
    const Tollbrook::SideDishData* SideDishData = nullptr;

    Tollbrook::FoodType FoodType() const { return m_foodType; }
    const Tollbrook::CupData* CupData() const { return m_cupData; }
    const Tollbrook::RecipeData* RecipeData() const { return m_recipeData; }

    // The item for the development log, ending in a line break.
    std::string ToListString() const;
    // Same count and the same drink ids position by position.
    [[nodiscard]] bool EqualsDrinks(const std::vector<const Tollbrook::DrinkData*>& drinks) const;
    // The cup's order-sheet scale for a drink, the side dish's for any other kind; 1 without either.
    float GetOrderScale() const;
    [[nodiscard]] bool EqualsSideDish(const Tollbrook::SideDishData* data) const;
    // False for no list or another count; otherwise every ordered id found somewhere in the list
    // (a repeated ordered id may match the same served one).
    [[nodiscard]] bool EqualsDecos(const std::vector<const Tollbrook::DecorationData*>* decos) const;
    bool isDecoration(DecoType type) const;
    // The served dish is this item's side dish with equal decorations.
    [[nodiscard]] bool isAnswerSideDish(const SideDishUI* sideDish) const;
    // Sale price from the upgrade levels; one below the sum of its parts.
    int32_t GetPrice() const;
    // Difficulty points of the drinks or the side dish plus the decorations.
    int32_t GetLevel() const;
    // Patience seconds the item brings to its order.
    float GetOrderTimeSec() const;
    // Marks the item served and books the shift's statistics (nothing reaches the saved state yet).
    void Complete();

private:
    void BuildSideDish();
    // False when the layer draw gave up.
    [[nodiscard]] bool BuildDrink(bool isFixed);
    void AddDecorations(const std::optional<std::vector<std::vector<int>>>& ids,
                        const std::optional<std::vector<std::vector<float>>>& rates);

    // Working values of the layer draw: the last layer accepted and the current draw.
    const Tollbrook::DrinkData* m_preDrinkData = nullptr;
    const Tollbrook::DrinkData* m_drinkData = nullptr;
    Tollbrook::FoodType m_foodType = Tollbrook::FoodType::None;
    const Tollbrook::CupData* m_cupData = nullptr;
    const Tollbrook::RecipeData* m_recipeData = nullptr;
};

}  // namespace Tollbrook
