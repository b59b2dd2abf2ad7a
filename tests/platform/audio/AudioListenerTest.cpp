/*
 * Checks that the search for listeners skips inactive objects and includes the persistent scene.
 */
#include <gtest/gtest.h>

#include "AudioTestFixture.h"

using namespace platform;

TEST_F(AudioTest, AListenerIsFoundOnlyOnActiveObjects) {
    EXPECT_FALSE(AudioListener::AnyInLoadedScenes());
    SceneObject* camera = SceneObject::Create("camera");
    camera->AddComponent<AudioListener>();
    EXPECT_TRUE(AudioListener::AnyInLoadedScenes());
    camera->SetActive(false);
    EXPECT_FALSE(AudioListener::AnyInLoadedScenes());
    // The camera stays inactive from here on, so only this kept object can make the last check
    // true.
    SceneObject* kept = SceneObject::Create("sound");
    KeepAcrossScenes(kept);
    kept->AddComponent<AudioListener>();
    EXPECT_TRUE(AudioListener::AnyInLoadedScenes()) << "the persistent scene counts";
}
