/*
 * Checks that clips take their lengths from the metadata, that both path separators reach the same
 * shared clip, and that unusable names give null.
 */
#include <gtest/gtest.h>

#include "AudioTestFixture.h"

using namespace platform;

TEST_F(AudioTest, ClipsLoadWithTheirLengthsAndAreShared) {
    auto clip = AudioClip::Load("bgm/bgm_main");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "bgm/bgm_main");
    EXPECT_FLOAT_EQ(clip->length(), 92.5f);
    EXPECT_EQ(AudioClip::Load("bgm\\bgm_main"), clip);
    EXPECT_FLOAT_EQ(AudioClip::Load("effect/btn_main")->length(), 0.3f);
}

TEST_F(AudioTest, AMissingClipIsNullNeverAnError) {
    // "bgm_main" lacks its folder, and the length of "effect/backwards" is negative. Only bad
    // metadata logs an error.
    for (const char* path : {"effect/nothing", "bgm_main", "", "effect/broken", "effect/backwards"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(AudioClip::Load(path), nullptr);
    }
    EXPECT_TRUE(Log::Contains("'effect/broken' needs a length", LogLevel::Error)) << "bad metadata is named";
    EXPECT_FALSE(Log::Contains("effect/nothing", LogLevel::Info));
}
