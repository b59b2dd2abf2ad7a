/*
 * Gives each coin and its landing callback to a free cell, or settles the callback on the spot
 * when there is none.
 */
#include "shift/CoinEffectManager.h"

#include <utility>

namespace Tollbrook {

void CoinEffectManager::Play(platform::Vector3 worldPt, std::function<void()> finishedCallback) {
    for (const platform::Ref<IngameCoinEffect>& cell : m_effectCells) {
        if (cell && cell->Status == CommonStatus::Cache) {
            // The callback is moved into the cell, so the search has to end here.
            cell->Play(worldPt, std::move(finishedCallback));
            return;
        }
    }
    if (finishedCallback) finishedCallback();
}

void CoinEffectManager::CompleteAll() {
    for (const platform::Ref<IngameCoinEffect>& cell : m_effectCells)
        if (cell) cell->Land();
}

}  // namespace Tollbrook
