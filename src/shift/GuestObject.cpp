#include "shift/GuestObject.h"

#include <utility>

#include "progression/StageRecordManager.h"
#include "progression/tables/RecipeData.h"
#include "shift/OrderPick.h"

namespace Tollbrook {

void GuestObject::SetRecipes(std::shared_ptr<Recipes> order, bool isBoss,
                             std::function<void()> onShowOrderSheet) {
    (void)isBoss;
    m_recipes = std::move(order);
    Status = CommonStatus::Play;
    this->onShowOrderSheet = std::move(onShowOrderSheet);
    cacheSceneObject()->SetActive(true);
}

void GuestObject::ReceiveReward(bool forced) {
    if (Status != CommonStatus::ValidReward) return;
    if (forced) {
        Status = CommonStatus::Cache;
        StageRecordManager::Instance()->AddStageGold(m_totalCompletePrice);
    }
}

int GuestObject::GetRandomGuestID(const RecipeData* recipeData) {
    if (!recipeData) return -1;
    return OrderPick::ID(OrderPick::Of(recipeData->GuestIDs()), OrderPick::Of(recipeData->GuestRates()));
}

}  // namespace Tollbrook
