/*
 * Runs a Spin component for a counted number of frames and reads the z angle it leaves on its
 * object, with game time running, stopped and ignored.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/Spin.h"

using namespace platform;

TEST(Spin, TurnsAboutZByDegreesPerSecondOnGameTime) {
    TestApplication t;
    SceneObject* blade = SceneObject::Create("blade");
    auto* spin = blade->AddComponent<Spin>();
    spin->degreesPerSecond(90);
    // Sixty frames are one second of game time.
    t.Step(60);
    EXPECT_NEAR(blade->transform()->localEulerAngles().z, 90, 1e-2f);
    // Scale 0 stops game time, so these frames add nothing. With ignoreTimeScale on, the next 30
    // add 45 and give 135.
    Time::timeScale(0);
    t.Step(30);
    EXPECT_NEAR(blade->transform()->localEulerAngles().z, 90, 1e-2f);
    spin->ignoreTimeScale(true);
    t.Step(30);
    EXPECT_NEAR(blade->transform()->localEulerAngles().z, 135, 1e-2f);
    // The time scale is set on Time itself, not on this application object, so it is put back.
    Time::timeScale(1);
}

TEST(Spin, StaysWithinOneTurn) {
    TestApplication t;
    SceneObject* blade = SceneObject::Create("blade");
    blade->AddComponent<Spin>()->degreesPerSecond(-720);
    // 100 frames at -720 a second make -1200, and dropping three whole turns leaves -120 with its
    // sign kept.
    t.Step(100);
    const float z = blade->transform()->localEulerAngles().z;
    EXPECT_GT(z, -360);
    EXPECT_LT(z, 360);
    EXPECT_NEAR(z, -120, 1e-1f) << "1200 degrees back is 120 back";
}
