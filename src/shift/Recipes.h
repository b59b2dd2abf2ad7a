#pragma once

#include <memory>
#include <vector>

#include "foundation/Nullable.h"
#include "shift/Recipe.h"

namespace Tollbrook {

// One guest's whole order: its items in order-sheet order, the guest's patience and the weight of the
// order in the length of the shift.
class Recipes : public Nullable {
public:
    // An order for the entered stage: a normal guest's (one to three items, three always holding a drink
    // and a side dish) for bossID 0 or less, else the boss's two drinks and three side dishes from the
    // stage's boss row. No entered stage, or no row, gives an empty order with both times 0.
    explicit Recipes(int bossID);
    // Takes over the given items and times them (the tutorial's fixed order).
    explicit Recipes(std::vector<std::shared_ptr<Recipe>> recipes);
    ~Recipes() override = default;

    const std::vector<std::shared_ptr<Recipe>>& recipes() const { return m_recipes; }
    // Seconds of patience: the length of the order sheet's gauge.
    float PureOrderTime() const { return m_PureOrderTime; }
    void PureOrderTime(float value) { m_PureOrderTime = value; }
    // Seconds this order adds to the shift.
    float InpureOrderTime() const { return m_InpureOrderTime; }
    void InpureOrderTime(float value) { m_InpureOrderTime = value; }

    // The item at index, or nullptr outside the list.
    [[nodiscard]] std::shared_ptr<Recipe> Get(int index) const;
    // Adds the items' patience and the stage's waiting time (less the town's late-days decrement, more the
    // chair upgrade) to PureOrderTime, then weighs the order by its item count.
    void CalculationOrderTime();
    void Clear() { m_recipes.clear(); }

private:
    std::vector<std::shared_ptr<Recipe>> m_recipes;
    float m_PureOrderTime = 0;
    float m_InpureOrderTime = 0;
};

}  // namespace Tollbrook
