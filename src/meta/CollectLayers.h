#pragma once

#include "foundation/TBBehaviour.h"
#include "meta/CollectCells.h"
#include "platform/core/Ref.h"
#include "widgets/ScrollViewGrid.h"

namespace Tollbrook {

// The book's layers build their cells when first shown (their start), once per opening; tab switches
// afterwards only show and hide them.

// The basic guests, in the order of the configured list; an id without a row yields no cell.
class CollectCustomerLeftLayer : public TBBehaviour {
public:
    platform::Ref<ScrollViewGrid> m_grid;
    // A copy of the grid's cell template under the grid, or nullptr without grid or template.
    CollectGuestCell* createCollectGuestCell();

protected:
    void Start() override;
};

// The special guests, one block per town in table order.
class CollectCustomerRightLayer : public TBBehaviour {
public:
    platform::Ref<ScrollViewGrid> m_grid;
    CollectSpecialGuestCell* createCollectSpecialGuestCell();

protected:
    void Start() override;
};

// The decorations, one block per town in table order.
class CollectRecipeLeftLayer : public TBBehaviour {
public:
    platform::Ref<ScrollViewGrid> m_grid;
    CollectTownDecoCell* createCollectTownDecoCell();

protected:
    void Start() override;
};

}  // namespace Tollbrook
