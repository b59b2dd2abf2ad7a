#pragma once

#include <string>
#include <string_view>

#include "OrderTestContent.h"
#include "progression/tables/TutorialTable.h"
#include "shift/TutorialManager.h"

// A three-step tutorial: 1 (Blender, DragStart) -> 2 (GuestCup, DragEnd) -> 3 (GuestCoin, Touch), the last
// pointing at a step that does not exist. Step 1 has no analytics text, step 3 a one-letter one.
inline void LoadTutorialSteps(const OrderTestContent& content) {
    content.Load<Tollbrook::TutorialTable>(
        "ID\tTutorialType\tFoodType\tTutorialEvent\tRecipeID\tNextTutorialID\tObjectType\tObjectIndex\t"
        "DescPositionType\tAnalyticsText\tFillDrink\tValidTouch\n"
        "1\tDragStart\tDrink\tNone\t0\t2\tBlender\t0\tCenter\t\t0\t0\n"
        "2\tDragEnd\tDrink\tNone\t0\t3\tGuestCup\t0\tTop\ttutorial_cup\t0\t0\n"
        "3\tTouch\tNone\tTouch\t0\t99\tGuestCoin\t0\tBottom\tx\t0\t0\n");
    Tollbrook::TutorialManager::ResetForTest();
}
