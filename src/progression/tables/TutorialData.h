#pragma once

#include <cstdint>
#include <string>

#include "foundation/JSONObject.h"
#include "progression/tables/FoodType.h"
#include "progression/tables/ObjectType.h"
#include "progression/tables/PositionType.h"
#include "progression/tables/TutorialEvent.h"
#include "progression/tables/TutorialType.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One step of "Tutorials", chained to the next by NextTutorialID; its descript is the guide's speech
// bubble. Every enumeration cell must name a member.
class TutorialData final : public TBEntity {
public:
    TutorialData() = default;
    explicit TutorialData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    Tollbrook::TutorialType TutorialType() const { return m_TutorialType; }
    Tollbrook::FoodType FoodType() const { return m_FoodType; }
    Tollbrook::TutorialEvent TutorialEvent() const { return m_TutorialEvent; }
    // Order step: the "Recipes" row of the fixed order; TutorialPopup step: the popup's page.
    int32_t RecipeID() const { return m_RecipeID; }
    int32_t NextTutorialID() const { return m_NextTutorialID; }
    Tollbrook::ObjectType ObjectType() const { return m_ObjectType; }
    int32_t ObjectIndex() const { return m_ObjectIndex; }
    Tollbrook::PositionType DescPositionType() const { return m_DescPositionType; }
    const std::string& AnalyticsText() const { return m_AnalyticsText; }
    bool FillDrink() const { return m_FillDrink; }
    bool ValidTouch() const { return m_ValidTouch; }

private:
    void setDatas(const JSONObject& data);

    Tollbrook::TutorialType m_TutorialType = Tollbrook::TutorialType::None;
    Tollbrook::FoodType m_FoodType = Tollbrook::FoodType::None;
    Tollbrook::TutorialEvent m_TutorialEvent = Tollbrook::TutorialEvent::None;
    int32_t m_RecipeID = 0;
    int32_t m_NextTutorialID = 0;
    Tollbrook::ObjectType m_ObjectType = Tollbrook::ObjectType::None;
    int32_t m_ObjectIndex = 0;
    Tollbrook::PositionType m_DescPositionType = Tollbrook::PositionType::Center;
    std::string m_AnalyticsText;
    bool m_FillDrink = false;
    bool m_ValidTouch = false;
};

}  // namespace Tollbrook
