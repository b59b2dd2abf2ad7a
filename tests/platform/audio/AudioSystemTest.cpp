#include <gtest/gtest.h>


#include "AudioTestFixture.h"
#include "platform/allocations/AllocationCounter.h"

namespace platform {

TEST_F(AudioTest, RecordingPlaysAllocatesNothingAfterAClipsFirstPlay) {
    // Names too long for a string's inline buffer, as many of the game's paths are.
    AudioSource* a = SceneObject::Create("a")->AddComponent<AudioSource>();
    a->clip(AudioClip::Create("effect/a_clip_name_past_the_inline_buffer", 1));
    AudioSource* b = SceneObject::Create("b")->AddComponent<AudioSource>();
    b->clip(AudioClip::Create("effect/another_clip_with_a_long_name", 1));
    a->Play();
    b->Play();
    const std::size_t before = platform::AllocationCount();
    // Past the point where the record drops its older half, twice.
    for (std::size_t i = 0; i < 3 * AudioSystem::kKeptPlays; ++i) (i % 2 ? a : b)->Play();
    EXPECT_EQ(platform::AllocationCount() - before, 0u);
    EXPECT_EQ(audio().plays().back().clip, "effect/a_clip_name_past_the_inline_buffer");
    EXPECT_EQ(audio().playCount("effect/another_clip_with_a_long_name"),
              1 + static_cast<int>(3 * AudioSystem::kKeptPlays / 2));

    // Cleared names are kept for the next plays too.
    audio().ClearPlays();
    a->Play();  // its count starts again
    const std::size_t afterClear = platform::AllocationCount();
    for (std::size_t i = 0; i < 2 * AudioSystem::kKeptPlays; ++i) a->Play();
    EXPECT_EQ(platform::AllocationCount() - afterClear, 0u);
    EXPECT_EQ(audio().playCount("effect/a_clip_name_past_the_inline_buffer"),
              1 + static_cast<int>(2 * AudioSystem::kKeptPlays));
}

TEST_F(AudioTest, ListedClipsAreTheMetadatasValidEntries) {
    const auto& listed = audio().listedClips();
    EXPECT_EQ(listed.size(), 3u);
    for (const char* name : {"bgm/bgm_main", "effect/btn_main", "effect/walk"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(listed.contains(name));
        EXPECT_FLOAT_EQ(listed.at(name), AudioClip::Load(name)->length());
    }
    EXPECT_FALSE(listed.contains("effect/broken"));
}

}  // namespace platform
