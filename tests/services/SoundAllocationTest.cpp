/*
 * Checks two costs of playing sounds: that repeated plays reuse voices and clip entries without
 * allocating, and that clips are loaded when the service starts and not at their first play. The
 * first test reads a global allocation counter around each round of plays; the second removes
 * every other source of clips before playing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SoundTestScene.h"
#include "platform/allocations/AllocationCounter.h"
#include "services/SoundManager.h"

using namespace Tollbrook;
using Type = SoundManager::SoundType;

TEST(SoundPlay, ARepeatedPlayAllocatesNothing) {
    struct Case {
        const char* name;
        bool ui;
        bool isLoop;
    };
    for (const Case& c :
         std::vector<Case>{{"effect", false, false}, {"ui", true, false}, {"loop", false, true}}) {
        SCOPED_TRACE(c.name);
        SoundTestScene s;
        SoundManager& sound = s.Sound();
        auto play = [&](std::string_view name) {
            if (c.ui) {
                sound.PlayUISound(Type::effect, name, c.isLoop);
            } else {
                sound.PlaySound(Type::effect, name, c.isLoop);
            }
        };
        // The first round makes the voices and the clips' entries; later rounds only reuse them.
        for (int round = 0; round < 3; ++round) {
            // Only the play calls lie between the two readings, so allocations made by stopping or
            // by running frames are not counted.
            const size_t before = platform::AllocationCount();
            for (std::string_view name : {"short", "walk", "boom"}) play(name);
            const size_t made = platform::AllocationCount() - before;
            if (round > 0) {
                EXPECT_EQ(made, 0u) << "round " << round;
            }
            // A loop never runs out, so it has to be stopped by hand before the next round can
            // reuse its voice.
            if (c.isLoop) {
                for (std::string_view name : {"short", "walk", "boom"}) sound.StopSound(Type::effect, name);
            }
            // Gives the one-shot clips time to end and takes the next round past the re-trigger
            // guard.
            s.app->RunFor(1);
        }
        // One play per round. Without this check, plays that were refused would also pass as free
        // of allocations.
        EXPECT_EQ(s.Plays("effect/walk"), 3);
    }
}

TEST(SoundPlay, EveryListedClipIsLoadedWithTheService) {
    SoundTestScene s;
    SoundManager& sound = s.Sound();
    // With the clip list gone and every cache emptied, only what the service loaded at start can play.
    std::filesystem::remove(s.content.path() / "Sound/clips.json");
    s.app->app().System<platform::AudioSystem>().ReleaseClips();
    ResourcesManager::CleanCached(AssetBundleType::None);
    ResourcesManager::CleanCached(AssetBundleType::Sound);
    for (const char* name : {"walk", "boom", "last_5sec", "btn_main"}) {
        SCOPED_TRACE(name);
        sound.PlayUISound(Type::effect, name, false);
        EXPECT_EQ(s.Plays(std::string("effect/") + name), 1);
    }
    // Music clips are loaded at start as well, not only effects.
    EXPECT_NE(sound.GetAudioClip(Type::bgm, "title"), nullptr);
}
