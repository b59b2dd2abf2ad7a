#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "AudioTestFixture.h"

// Counts this program's heap allocations, so a test can tell that recording plays makes none.
namespace {
std::atomic<std::size_t> g_allocations{0};
}  // namespace

// Every plain form is replaced, so that whatever one form allocates another form can free.
namespace {
void* Counted(std::size_t size) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace platform {

TEST_F(AudioTest, RecordingPlaysAllocatesNothingAfterAClipsFirstPlay) {
    // Names too long for a string's inline buffer, as many of the game's paths are.
    AudioSource* a = SceneObject::Create("a")->AddComponent<AudioSource>();
    a->clip(AudioClip::Create("effect/a_clip_name_past_the_inline_buffer", 1));
    AudioSource* b = SceneObject::Create("b")->AddComponent<AudioSource>();
    b->clip(AudioClip::Create("effect/another_clip_with_a_long_name", 1));
    a->Play();
    b->Play();
    const std::size_t before = g_allocations.load();
    // Past the point where the record drops its older half, twice.
    for (std::size_t i = 0; i < 3 * AudioSystem::kKeptPlays; ++i) (i % 2 ? a : b)->Play();
    EXPECT_EQ(g_allocations.load() - before, 0u);
    EXPECT_EQ(audio().plays().back().clip, "effect/a_clip_name_past_the_inline_buffer");
    EXPECT_EQ(audio().playCount("effect/another_clip_with_a_long_name"),
              1 + static_cast<int>(3 * AudioSystem::kKeptPlays / 2));

    // Cleared names are kept for the next plays too.
    audio().ClearPlays();
    a->Play();  // its count starts again
    const std::size_t afterClear = g_allocations.load();
    for (std::size_t i = 0; i < 2 * AudioSystem::kKeptPlays; ++i) a->Play();
    EXPECT_EQ(g_allocations.load() - afterClear, 0u);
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
