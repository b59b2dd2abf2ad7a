#pragma once

#include <cstdint>

#include "foundation/JSONObject.h"
#include "services/TBEntity.h"

namespace Tollbrook {

class RecipeData;

// One row of "Stages": what one business day of a town plays.
class StageData final : public TBEntity {
public:
    StageData() = default;
    explicit StageData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    // The "Recipes" row of the normal guests' orders; it sets out the stations when there is no boss.
    int32_t NormalGuestRecipeID() const { return m_NormalGuestRecipeID; }
    // Above 0 the stage is a boss stage, whether or not that "Recipes" row exists.
    int32_t BossRecipeID() const { return m_BossRecipeID; }
    int32_t QuestGuestCount() const { return m_QuestGuestCount; }
    int32_t TutorialID() const { return m_TutorialID; }
    int32_t BossID() const { return m_BossID; }
    int32_t GuestDelaySec() const { return m_GuestDelaySec; }
    float BaseWaitOrderSec() const { return m_BaseWaitOrderSec; }
    float StageGameTimeRate() const { return m_StageGameTimeRate; }

    // Looked up afresh on every call, so a reloaded "Recipes" table is always the one read.
    [[nodiscard]] const RecipeData* NormalGuestRecipeData() const;
    [[nodiscard]] const RecipeData* BossRecipeData() const;

private:
    void setDatas(const JSONObject& data);

    int32_t m_NormalGuestRecipeID = 0;
    int32_t m_BossRecipeID = 0;
    int32_t m_QuestGuestCount = 0;
    int32_t m_TutorialID = 0;
    int32_t m_BossID = 0;
    int32_t m_GuestDelaySec = 0;
    float m_BaseWaitOrderSec = 0;
    float m_StageGameTimeRate = 0;
};

}  // namespace Tollbrook
