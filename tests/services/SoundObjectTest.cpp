#include "services/SoundObject.h"

#include <gtest/gtest.h>

#include <memory>

#include "SoundTestScene.h"
#include "platform/audio/AudioClip.h"

using namespace Tollbrook;

namespace {

// A voice on its own object, as the template "Sound/SoundObject" builds it.
struct Voice {
    Voice() {
        auto* obj = platform::SceneObject::Create("Voice");
        source = obj->AddComponent<platform::AudioSource>();
        voice = obj->AddComponent<SoundObject>();
        voice->audioSource = source;
    }
    platform::AudioSource* source = nullptr;
    SoundObject* voice = nullptr;
};

}  // namespace

TEST(SoundObject, PlaysTheClipAndRunsItsEndActionOnceWhenItRunsOut) {
    struct Case {
        const char* name;
        bool isLoop;
        int endsAfterASecond;
    };
    for (const Case& c : std::vector<Case>{{"once", false, 1}, {"looping", true, 0}}) {
        SCOPED_TRACE(c.name);
        SoundTestScene s;
        Voice v;
        int ends = 0;
        ASSERT_TRUE(v.voice->PlaySound(
            platform::AudioClip::Create("effect/x", 0.3f), [&] { ++ends; }, 0.5f, c.isLoop));
        EXPECT_TRUE(v.source->isPlaying());
        EXPECT_EQ(v.source->volume(), 0.5f);
        EXPECT_EQ(v.source->loop(), c.isLoop);
        s.app->RunFor(1);
        EXPECT_EQ(ends, c.endsAfterASecond);
        EXPECT_EQ(v.source->isPlaying(), c.isLoop);
    }
}

TEST(SoundObject, StopSoundRunsTheEndActionOnce) {
    SoundTestScene s;
    Voice v;
    int ends = 0;
    ASSERT_TRUE(v.voice->PlaySound(
        platform::AudioClip::Create("effect/x", 5), [&] { ++ends; }, 1, true));
    v.voice->StopSound();
    v.voice->StopSound();
    s.app->RunFor(0.5);
    EXPECT_FALSE(v.source->isPlaying());
    EXPECT_EQ(ends, 1);
}

TEST(SoundObject, ARestartReplacesThePendingEndAction) {
    SoundTestScene s;
    Voice v;
    int first = 0;
    int second = 0;
    auto clip = platform::AudioClip::Create("effect/x", 0.3f);
    ASSERT_TRUE(v.voice->PlaySound(
        clip, [&] { ++first; }, 1, false));
    s.app->RunFor(0.2);
    ASSERT_TRUE(v.voice->PlaySound(
        clip, [&] { ++second; }, 1, false));
    s.app->RunFor(0.2);  // past the first start's end, before the second's
    EXPECT_TRUE(v.source->isPlaying());
    s.app->RunFor(0.3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(SoundObject, RefusesWithoutASourceOrAClip) {
    SoundTestScene s;
    auto* bare = platform::SceneObject::Create("Bare")->AddComponent<SoundObject>();
    int ends = 0;
    EXPECT_FALSE(bare->PlaySound(
        platform::AudioClip::Create("effect/x", 1), [&] { ++ends; }, 1, false));
    Voice v;
    EXPECT_FALSE(v.voice->PlaySound(
        "effect/not_listed", [&] { ++ends; }, 1, false));
    EXPECT_TRUE(v.voice->PlaySound(
        "effect/short", [&] { ++ends; }, 1, false));
    ASSERT_TRUE(v.source->clip());
    EXPECT_EQ(v.source->clip()->name(), "effect/short");
    EXPECT_EQ(ends, 0);
}

TEST(SoundObject, APlayWithoutItsOwnActionEndsWithTheEndHookOnce) {
    struct Case {
        const char* name;
        bool ownActionLast;  // the last start brings its own action
        int hookRuns;
        int actionRuns;
    };
    for (const Case& c : std::vector<Case>{{"hook", false, 1, 0}, {"own action", true, 0, 1}}) {
        SCOPED_TRACE(c.name);
        SoundTestScene s;
        Voice v;
        int hooks = 0;
        int actions = 0;
        v.voice->endHook([&] { ++hooks; });
        auto clip = platform::AudioClip::Create("effect/x", 0.3f);
        // The first start is replaced before it ends, whichever kind it was.
        ASSERT_TRUE(v.voice->PlaySound(clip, 1, false));
        if (c.ownActionLast) {
            ASSERT_TRUE(v.voice->PlaySound(
                clip, [&] { ++actions; }, 1, false));
        } else {
            ASSERT_TRUE(v.voice->PlaySound(
                clip, [&] { ++actions; }, 1, false));
            ASSERT_TRUE(v.voice->PlaySound(clip, 1, false));
        }
        s.app->RunFor(1);
        v.voice->StopSound();  // nothing pending any more
        EXPECT_EQ(hooks, c.hookRuns);
        EXPECT_EQ(actions, c.actionRuns);
    }
}

TEST(SoundObject, APlayWithoutAnEndHookOrASourceIsSafe) {
    SoundTestScene s;
    Voice v;
    ASSERT_TRUE(v.voice->PlaySound(platform::AudioClip::Create("effect/x", 0.3f), 1, false));
    s.app->RunFor(1);
    EXPECT_FALSE(v.source->isPlaying());
    v.voice->audioSource.reset();
    EXPECT_FALSE(v.voice->PlaySound(platform::AudioClip::Create("effect/x", 0.3f), 1, false));
}
