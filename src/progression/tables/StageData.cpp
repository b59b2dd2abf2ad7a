/*
 * Copies the columns of a stage row and finds its recipes on demand. Only the recipe ids are
 * stored, so reading a stage needs nothing from the "Recipes" table, which matters only once a
 * recipe is asked for.
 */
#include "progression/tables/StageData.h"

#include "progression/tables/RecipeTable.h"

namespace Tollbrook {

void StageData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void StageData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void StageData::setDatas(const JSONObject& data) {
    m_NormalGuestRecipeID = data.GetInt("NormalGuestRecipeID");
    m_BossRecipeID = data.GetInt("BossRecipeID");
    m_QuestGuestCount = data.GetInt("QuestGuestCount");
    m_TutorialID = data.GetInt("TutorialID");
    m_BossID = data.GetInt("BossID");
    m_GuestDelaySec = data.GetInt("GuestDelaySec");
    m_BaseWaitOrderSec = data.GetFloat("BaseWaitOrderSec");
    m_StageGameTimeRate = data.GetFloat("StageGameTimeRate");
}

const RecipeData* StageData::NormalGuestRecipeData() const {
    return RecipeTable::GetData(m_NormalGuestRecipeID);
}

// Not the test for a boss stage: with BossRecipeID 7 and no "Recipes" row 7, the stage still
// counts as one.
const RecipeData* StageData::BossRecipeData() const {
    return RecipeTable::GetData(m_BossRecipeID);
}

}  // namespace Tollbrook
