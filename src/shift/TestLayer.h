#pragma once

#include <memory>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "shift/OrderSheetObject.h"
#include "shift/Recipes.h"

namespace Tollbrook {

// A development scene's controller: draws the boss order of a fixed stage again and again, logs each one
// and shows it on an order sheet, so order generation can be watched on its own. Writes no player state.
class TestLayer : public TBBehaviour {
public:
    static constexpr int kTownID = 3;
    static constexpr int kStageID = 3010;
    static constexpr int kBossRecipeID = 3032;
    // Game seconds before the first order and between two orders.
    static constexpr float kOrderIntervalSec = 0.05f;

    TestLayer();

    // Set in the scene.
    platform::Ref<OrderSheetObject> m_orderSheetObject;
    // The last order drawn.
    std::shared_ptr<Tollbrook::Recipes> m_recipes;

protected:
    void Start() override;

private:
    platform::Routine BuildOrders();
};

}  // namespace Tollbrook
