/*
 * Builds one guest's order and works out its times. The generating constructor turns the entered
 * stage's boss or normal row into a list of food kinds, makes a Recipe for each and times the
 * list; the other constructor times the items it is given. Timing reads the town and stage entered
 * at that moment.
 */
#include "shift/Recipes.h"

#include <utility>

#include "platform/base/Numbers.h"
#include "progression/EnchantEntity.h"
#include "progression/QBUser.h"
#include "progression/Town.h"
#include "progression/tables/StageData.h"
#include "shift/OrderPick.h"

namespace Tollbrook {

namespace {

// A kind rate past the two food kinds orders an item nothing can serve.
FoodType KindOf(int index) {
    // Callers drop negative picks first, since one would pass this test and be cast as it is.
    return index <= static_cast<int>(FoodType::SideDish) ? static_cast<FoodType>(index) : FoodType::None;
}

// Share of the patience each item after the first adds to the order's weight in the shift.
constexpr float kExtraItemWeight = 0.2f;

}  // namespace

Recipes::Recipes(int bossID) {
    const StageData* stage = QBUser::EnterStageData;
    if (!stage) return;
    const bool isBoss = bossID > 0;
    const RecipeData* row = isBoss ? stage->BossRecipeData() : stage->NormalGuestRecipeData();
    if (!row) return;

    std::vector<FoodType> kinds;
    if (isBoss) {
        kinds = {FoodType::Drink, FoodType::Drink, FoodType::SideDish, FoodType::SideDish,
                 FoodType::SideDish};
    } else {
        const std::span<const float> kindRates = OrderPick::Of(row->GuestOrderFoodTypeRates());
        // The pick is zero-based: index 0 gives one item, index 1 two, and 2 or more the fixed
        // drink and side dish plus one drawn kind. A pick of -1 gives no items.
        const int count = OrderPick::Index(OrderPick::Of(row->GuestOrderCountRate())) + 1;
        if (count > 2) {
            kinds = {FoodType::Drink, FoodType::SideDish};
            if (const int kind = OrderPick::Index(kindRates); kind >= 0) kinds.push_back(KindOf(kind));
        } else {
            for (int i = 0; i < count; ++i)
                if (const int kind = OrderPick::Index(kindRates); kind >= 0) kinds.push_back(KindOf(kind));
        }
    }
    m_recipes.reserve(kinds.size());
    for (FoodType kind : kinds) m_recipes.push_back(std::make_shared<Recipe>(kind, 0, row, false));
    CalculationOrderTime();
}

Recipes::Recipes(std::vector<std::shared_ptr<Recipe>> recipes) : m_recipes(std::move(recipes)) {
    CalculationOrderTime();
}

std::shared_ptr<Recipe> Recipes::Get(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_recipes.size()) return nullptr;
    return m_recipes[static_cast<size_t>(index)];
}

// Adds to PureOrderTime without resetting it, so a second call would count the items again.
void Recipes::CalculationOrderTime() {
    for (const std::shared_ptr<Recipe>& recipe : m_recipes)
        if (recipe) m_PureOrderTime += recipe->GetOrderTimeSec();

    const Town* town = QBUser::EnterTown.get();
    const TownData* townData = town ? town->TownData() : nullptr;
    // Days the town has run past its last scripted stage: the stage's own id does not count.
    int32_t lateDays = 0;
    if (townData)
        lateDays = platform::Numbers::Max(
            0, platform::Numbers::WrapSubtract(town->BusinessDays(), townData->RandomStageID()));
    if (const StageData* stage = QBUser::EnterStageData) {
        // A base of 11, a decrement of 0.5 and 2 late days add 10 seconds; a decrement larger than
        // the base adds 0 and leaves the items' patience whole.
        const float decrement = townData ? townData->RandomStageGuestWaitOrderDecrementSec() : 0.0f;
        m_PureOrderTime += platform::Numbers::Max(
            0.0f, stage->BaseWaitOrderSec() - decrement * static_cast<float>(lateDays));
    }
    // Applied last, so the chair's share covers items and stage together: 30 seconds at a value of
    // 0.1 become 33.
    if (town)
        if (const std::shared_ptr<EnchantEntity> chair = town->GetEnchantChair())
            m_PureOrderTime += m_PureOrderTime * chair->Value();

    // The size becomes an int before 1 is taken off, as an unsigned 0 would wrap. For three items,
    // 33 seconds weigh 33 + 33 * 2 * 0.2 = 46.2.
    const float extraItems = static_cast<float>(static_cast<int>(m_recipes.size()) - 1);
    m_InpureOrderTime = m_PureOrderTime + m_PureOrderTime * extraItems * kExtraItemWeight;
}

}  // namespace Tollbrook
