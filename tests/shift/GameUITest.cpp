#include "shift/GameUI.h"

#include <gtest/gtest.h>

#include "ShiftTestScene.h"
#include "foundation/Config.h"
#include "platform/ui/UILabel.h"
#include "progression/SkillType.h"
#include "progression/TownBuff.h"
#include "progression/TownManager.h"

using namespace Tollbrook;
using Tollbrook::testing::ShiftScene;
using Tollbrook::testing::ShiftTestScene;

namespace {

using platform::SceneObject;

// The shift of town 1 (garland 0.1), stage 1, with the HUD's development line; the rest of the HUD is
// tested on the shipped scene.
class GameUITest : public ::testing::Test {
protected:
    GameUITest() {
        ShiftTestScene::Enter(1, 1);
        s = scene.Build();
        SceneObject* line =
            SceneObject::Create("Debug", s.ui->sceneObject()->transform(), SceneObject::kUILayer);
        s.ui->m_timeDebugLabel = line->AddComponent<platform::UILabel>();
    }
    // Starts the shift and waits out the day's quest popup.
    void Start() { scene.RunFor(2.0f); }

    ShiftTestScene scene;
    ShiftScene s;
};

TEST_F(GameUITest, TimerLineNamesTheShiftLengthAndItsBonuses) {
    TownManager::Instance()->Get(1)->GetTownBuff(SkillType::BusinessIncrease)->Day(1);
    Start();
    s.ui->PlayTimer(60, nullptr);
    EXPECT_EQ(s.ui->m_timeDebugLabel->text(), "60 Sec\nChair: 0%\nGarland: 10%\nTownBuff: 50%");
    // Development lines only show in development builds.
    EXPECT_EQ(s.ui->m_timeDebugLabel->sceneObject()->activeSelf(), Config::DEVELOPMENT);
}

}  // namespace
