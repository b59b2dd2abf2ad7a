#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/TBBehaviour.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook {

class RecipeData;
class Recipes;

// One guest slot at the counter. The arrival scheduler seats an order here and listens to the slot's
// two events; the slot raises OnEndOrder when the order is settled and OnFinishOrder once it is free
// again.
class GuestObject : public TBBehaviour {
public:
    using SlotCallback = std::function<void(GuestObject*)>;

    // Raised when the slot becomes free again (set by the scheduler).
    SlotCallback OnFinishOrder;
    // Raised when the order is settled (set by the scheduler).
    SlotCallback OnEndOrder;
    // Cache free, Play seated and ordering, ValidReward settled with a pile, EndOrder settled without
    // payment, Complete paid and waiting for the guest to be gone.
    CommonStatus Status = CommonStatus::Cache;

    // Seats a guest with `order`; `onShowOrderSheet` runs once its order sheet shows.
    void SetRecipes(std::shared_ptr<Recipes> order, bool isBoss, std::function<void()> onShowOrderSheet);
    // Collects the coin pile; forced (end of the day) puts the payment into the shift gold at once.
    void ReceiveReward(bool forced);

    const std::shared_ptr<Recipes>& recipes() const { return m_recipes; }

    // The "Guests" id a recipe row seats: one draw over its GuestRates. A draw that finds no entry (a
    // draw of exactly 1, rates summing under 1) takes the last guest with a rate above 0, so a seated
    // order always has a guest; -1 only when the row lists no guest with a rate.
    [[nodiscard]] static int GetRandomGuestID(const RecipeData* recipeData);

private:
    std::shared_ptr<Recipes> m_recipes;
    std::function<void()> onShowOrderSheet;
    // The payment: price of the served items plus the tip.
    int64_t m_totalCompletePrice = 0;
};

}  // namespace Tollbrook
