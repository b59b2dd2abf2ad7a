/*
 * Checks the timed refill prompt: starting a refill sets a callback to run after a delay, and the
 * refill ends by running out, by being finished early or by being replaced.
 */
#include "shift/stations/RefillObject.h"

#include <gtest/gtest.h>

#include <string>

#include "StationTestScene.h"

namespace Tollbrook {
namespace {

using testing::StationTestScene;

// Wires the two child objects by hand and starts hidden. The scene must exist first, because the
// objects are created in it.
RefillObject* AddPrompt() {
    platform::SceneObject* obj = platform::SceneObject::Create("Refill");
    auto* prompt = obj->AddComponent<RefillObject>();
    prompt->m_waitObject = platform::SceneObject::Create("Wait", obj->transform());
    prompt->m_refillingObject = platform::SceneObject::Create("Refilling", obj->transform());
    obj->SetActive(false);
    return prompt;
}

TEST(RefillObject, ANewRefillReplacesOneStillWaiting) {
    StationTestScene scene;
    RefillObject* prompt = AddPrompt();
    std::string done;
    prompt->Show("bowl_back");
    prompt->ShowReilling(2.0f, [&] { done += "first "; });
    scene.RunFor(1.0f);
    prompt->ShowReilling(2.0f, [&] { done += "second "; });

    // The first refill would have ended at 2 s; at 2.5 s nothing has run, so it was dropped and
    // the second started its own full 2 s.
    scene.RunFor(1.5f);
    EXPECT_EQ(done, "");
    EXPECT_EQ(prompt->Status, CommonStatus::Use);
    scene.RunFor(0.6f);
    EXPECT_EQ(done, "second ");
    EXPECT_EQ(prompt->Status, CommonStatus::None);
    EXPECT_FALSE(prompt->sceneObject()->activeSelf());
    // Two purchase sounds match the two starts, and one refill sound the single completion.
    EXPECT_EQ(scene.Plays("effect/item_purchase"), 2);
    EXPECT_EQ(scene.Plays("effect/refill"), 1);
}

// Finishing early runs the callback at once and reports true only while a refill is waiting.
TEST(RefillObject, FinishingEndsOnlyAWaitingRefillAndRunsItOnce) {
    StationTestScene scene;
    RefillObject* prompt = AddPrompt();
    int done = 0;
    EXPECT_FALSE(prompt->FinishReilling());
    prompt->Show("bowl_back");
    EXPECT_FALSE(prompt->FinishReilling());

    prompt->ShowReilling(2.0f, [&] { ++done; });
    EXPECT_TRUE(prompt->FinishReilling());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(prompt->Status, CommonStatus::None);
    EXPECT_FALSE(prompt->FinishReilling());
    // Runs past the original 2 s to show that the timer does not call back again.
    scene.RunFor(2.5f);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Tollbrook
