/*
 * Checks the sound service from creation to music: its stored switches, the guard against quick
 * repeats, the pool of voices, stopping by clip name and background music. SoundTestScene supplies
 * the application, the stored settings and the counts of starts and sounding voices. The service
 * is created on the first call to Sound() or instance() and reads its switches then, so tests
 * store settings before that call or follow them with RefreshStatus. Tests that change the static
 * time scale put it back to 1.
 */
#include "services/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundTestScene.h"
#include "foundation/PrefsManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

using namespace Tollbrook;
using Type = SoundManager::SoundType;

namespace {

// Frames of 1/60 s: 3 is 0.05 s, 7 is 0.117 s, 9 is 0.15 s.
constexpr int kWithinGuard = 3;
// The guard of 0.1 s lies between these two: a repeat after 3 frames is refused, one after 7 is
// accepted.
constexpr int kPastGuard = 7;

}  // namespace

TEST(SoundManager, InstanceIsOnePersistentServiceFromItsTemplate) {
    struct Case {
        bool listenerInScene;
        int expectedListeners;
    };
    // One listener is expected either way: the service brings its own only when the scene has
    // none.
    for (const Case& c : std::vector<Case>{{false, 1}, {true, 1}}) {
        SCOPED_TRACE(c.listenerInScene ? "scene has a listener" : "no listener yet");
        SoundTestScene s;
        if (c.listenerInScene)
            platform::SceneObject::Create("Camera")->AddComponent<platform::AudioListener>();
        SoundManager* first = SoundManager::instance();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(SoundManager::instance(), first);
        // Living in the persistent scene is what lets the service outlast scene changes.
        EXPECT_EQ(first->sceneObject()->scene(), s.app->app().world().persistentScene());
        std::vector<platform::AudioListener*> listeners;
        s.app->app().world().FindAllActive(listeners);
        EXPECT_EQ(static_cast<int>(listeners.size()), c.expectedListeners);
        EXPECT_EQ(first->GetComponent<platform::AudioListener>() != nullptr, !c.listenerInScene);
    }
}

TEST(SoundManager, InstanceIsNothingWithoutItsTemplate) {
    SoundTestScene s(kSoundClips, false);
    EXPECT_EQ(SoundManager::instance(), nullptr);
    // The failed lookup must not be remembered: once the template exists, the next call creates
    // the service.
    SoundTestScene::RegisterTemplates(s.app->app().world());
    EXPECT_NE(SoundManager::instance(), nullptr);
}

TEST(SoundManager, StartsWithTheStoredSwitches) {
    struct Case {
        const char* name;
        int music;  // -1: not stored
        int sfx;
        bool bgmOn;
        bool effectOn;
    };
    const std::vector<Case> cases = {
        {"nothing stored", -1, -1, true, true}, {"both on", 1, 1, true, true},
        {"music off", 0, 1, false, true},       {"effects off", 1, 0, true, false},
        {"only 1 is on", 2, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundTestScene s;
        // Has to come before the first Sound() call, which creates the service and reads the
        // store. A value of -1 leaves the key out, and a missing key counts as on.
        if (c.music >= 0) s.Set("MusicOn", c.music);
        if (c.sfx >= 0) s.Set("SFXOn", c.sfx);
        // The stored value is compared with 1, so 2 means off and not merely "not zero".
        EXPECT_EQ(s.Sound().bgmOn(), c.bgmOn);
        EXPECT_EQ(s.Sound().effectOn(), c.effectOn);
        EXPECT_EQ(s.Sound().bgmVolume(), 1.0f);
        EXPECT_EQ(s.Sound().effectVolume(), 1.0f);
    }
}

TEST(SoundManager, RefreshStatusRereadsBothSwitches) {
    SoundTestScene s;
    ASSERT_TRUE(s.Sound().effectOn());
    s.Set("SFXOn", 0);
    s.Set("MusicOn", 0);
    // The service keeps its own copy of the switches, so a change in the store has no effect until
    // RefreshStatus.
    EXPECT_TRUE(s.Sound().effectOn());
    s.Sound().RefreshStatus();
    EXPECT_FALSE(s.Sound().effectOn());
    EXPECT_FALSE(s.Sound().bgmOn());
}

TEST(SoundManager, RetriggerGuardRunsOnRealTime) {
    struct Case {
        const char* name;
        int framesApart;
        float timeScale;
        int plays;
    };
    // In the last case no game time passes, yet 0.15 s of real time does, so the second play is
    // accepted.
    const std::vector<Case> cases = {
        {"0.05 s apart", kWithinGuard, 1, 1},
        {"0.15 s apart", 9, 1, 2},
        {"0.15 s apart with the game paused", 9, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundTestScene s;
        platform::Time::timeScale(c.timeScale);
        s.Sound().PlaySound(Type::effect, "long", false);
        s.app->Step(c.framesApart);
        s.Sound().PlaySound(Type::effect, "long", false);
        EXPECT_EQ(s.Plays("effect/long"), c.plays);
        // The clip is still running after 0.15 s, so an accepted repeat sounds beside the first on
        // a voice of its own.
        EXPECT_EQ(s.Sounding("effect/long"), c.plays);
        // The scale is static and would otherwise slow or freeze the next case.
        platform::Time::timeScale(1);
    }
}

TEST(SoundManager, PlayUISoundSkipsTheGuardButDelaysAFollowingPlaySound) {
    struct Case {
        const char* name;
        bool firstUI;
        bool secondUI;
        int plays;
    };
    // PlayUISound does not ask the guard but does record its start. A PlaySound 0.05 s later is
    // therefore refused, which leaves 1 play, while a PlayUISound after either kind gives 2.
    const std::vector<Case> cases = {
        {"PlaySound then PlayUISound", false, true, 2},
        {"PlayUISound then PlaySound", true, false, 1},
        {"PlayUISound twice", true, true, 2},
        {"PlaySound twice", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundTestScene s;
        auto play = [&](bool ui) {
            if (ui)
                s.Sound().PlayUISound(Type::effect, "long", false);
            else
                s.Sound().PlaySound(Type::effect, "long", false);
        };
        play(c.firstUI);
        s.app->Step(kWithinGuard);
        play(c.secondUI);
        EXPECT_EQ(s.Plays("effect/long"), c.plays);
    }
}

TEST(SoundManager, FiveVoicesPerClipTakeTurnsOldestFirst) {
    SoundTestScene s;
    for (int i = 0; i < SoundManager::kMaxVoicesPerClip; ++i) {
        s.Sound().PlaySound(Type::effect, "long", false);
        // Without this pause the guard would refuse the next start, and fewer than five voices
        // would be made.
        s.app->Step(kPastGuard);
    }
    // Kept as the reference order, so that a restarted voice can be told by its index.
    const std::vector<SoundObject*> five = s.Voices();
    ASSERT_EQ(five.size(), 5u);
    // Each further start restarts the voice after the one started last: 0 after 4, then 1.
    for (size_t expected : {0u, 1u, 2u}) {
        SCOPED_TRACE(expected);
        s.Sound().PlaySound(Type::effect, "long", false);
        ASSERT_EQ(s.Voices().size(), 5u);
        for (size_t v = 0; v < five.size(); ++v) {
            EXPECT_TRUE(five[v]->audioSource->isPlaying());
            // Checked before any frame runs: only the voice just restarted stands at exactly 0,
            // while the others have already moved on.
            EXPECT_EQ(five[v]->audioSource->time() == 0.0f, v == expected) << "voice " << v;
        }
        s.app->Step(kPastGuard);
    }
    // Five first starts and three restarts; reusing a voice still counts as a play.
    EXPECT_EQ(s.Plays("effect/long"), 8);
}

TEST(SoundManager, FinishedVoicesGoBackToThePoolOnGameTime) {
    struct Case {
        const char* name;
        float timeScale;
        size_t voicesAfterSecondClip;
    };
    // A finished voice is reused by the next clip; while the game is paused it waits to be returned.
    const std::vector<Case> cases = {{"running", 1, 1}, {"paused", 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundTestScene s;
        platform::Time::timeScale(c.timeScale);
        s.Sound().PlaySound(Type::effect, "short", false);
        s.app->RunFor(0.5);
        EXPECT_EQ(s.Sounding("effect/short"), 0);
        s.Sound().PlaySound(Type::effect, "long", false);
        EXPECT_EQ(s.Voices().size(), c.voicesAfterSecondClip);
        EXPECT_EQ(s.Sounding("effect/long"), 1);
        platform::Time::timeScale(1);
    }
}

TEST(SoundManager, EffectsOffSilencesPlaysButStopStillStops) {
    SoundTestScene s;
    // Looped, so that it cannot end by itself before the stop at the end of the test.
    s.Sound().PlaySound(Type::effect, "long", true);
    ASSERT_EQ(s.Sounding("effect/long"), 1);
    s.Set("SFXOn", 0);
    s.Sound().RefreshStatus();
    // Rules out the guard as the reason why the following plays stay silent.
    s.app->Step(kPastGuard);
    s.Sound().PlaySound(Type::effect, "short", false);
    s.Sound().PlayUISound(Type::effect, "short", false);
    EXPECT_EQ(s.Plays("effect/short"), 0);
    // Switching effects off does not silence a loop already running, so stopping must work
    // whatever the switch says.
    s.Sound().StopSound(Type::effect, "long");
    EXPECT_EQ(s.Sounding("effect/long"), 0);
}

TEST(SoundManager, MissingClipsPlayNothing) {
    SoundTestScene s;
    s.Sound().PlaySound(Type::effect, "no_such_clip", false);
    s.Sound().PlayUISound(Type::bgm, "long", false);  // only the effect folder has it
    // Stopping a clip that never played must pass without effect.
    s.Sound().StopSound(Type::effect, "no_such_clip");
    EXPECT_TRUE(s.app->app().System<platform::AudioSystem>().plays().empty());
    // The clip is looked up before a voice is taken, so a failed play leaves no idle voice behind.
    EXPECT_TRUE(s.Voices().empty());
    EXPECT_EQ(s.Sound().GetAudioClip(Type::effect, "no_such_clip"), nullptr);
    ASSERT_NE(s.Sound().GetAudioClip(Type::effect, "short"), nullptr);
    // The clip's name includes the folder chosen by the sound type.
    EXPECT_EQ(s.Sound().GetAudioClip(Type::effect, "short")->name(), "effect/short");
}

TEST(SoundManager, StopSoundStopsTheVoiceItStartedLastAfterTheListMoved) {
    // Two voices of "short"; the first ends, so the second moves to the first place in the clip's list.
    {
        SCOPED_TRACE("earlier voice ended");
        SoundTestScene s;
        s.Sound().PlaySound(Type::effect, "short", false);
        // Nine frames pass the guard and set the voices 0.15 s apart, so that one ends well before
        // the other.
        s.app->Step(9);
        s.Sound().PlaySound(Type::effect, "short", false);
        s.app->RunFor(0.2);  // the first has ended, the second plays on
        ASSERT_EQ(s.Sounding("effect/short"), 1);
        s.Sound().StopSound(Type::effect, "short");
        EXPECT_EQ(s.Sounding("effect/short"), 0);
    }
    // Five looping voices, then two short restarts of voices 0 and 1; voice 0 ends first and the list
    // moves up, so the place of the last start now holds voice 2.
    {
        SCOPED_TRACE("turns taken, then a voice ended");
        SoundTestScene s;
        // Looping keeps all five voices busy, so the next two starts have to take over voices 0
        // and 1.
        for (int i = 0; i < 5; ++i) {
            s.Sound().PlaySound(Type::effect, "short", true);
            s.app->Step(kPastGuard);
        }
        s.Sound().PlaySound(Type::effect, "short", false);
        s.app->Step(kPastGuard);
        s.Sound().PlaySound(Type::effect, "short", false);
        // Taken before voice 0 leaves the list, so the indexes below keep their meaning.
        const std::vector<SoundObject*> voices = s.Voices();
        // Voice 0 has now run about 0.32 s and voice 1 only 0.2 s. Once voice 0 has left, the list
        // reads 1, 2, 3, 4, and index 1, the place of the last start, points at voice 2.
        s.app->RunFor(0.2);  // voice 0 has run out
        ASSERT_FALSE(voices[0]->audioSource->isPlaying());
        ASSERT_TRUE(voices[1]->audioSource->isPlaying());
        s.Sound().StopSound(Type::effect, "short");
        EXPECT_FALSE(voices[1]->audioSource->isPlaying());
        // A stop by remembered index would have silenced voice 2; the loops 2 to 4 must all play
        // on.
        for (size_t v = 2; v < voices.size(); ++v) EXPECT_TRUE(voices[v]->audioSource->isPlaying()) << v;
    }
    // The last voice ended and now plays another clip: stopping the first clip leaves it alone.
    {
        SCOPED_TRACE("voice now plays another clip");
        SoundTestScene s;
        s.Sound().PlaySound(Type::effect, "short", false);
        // Long enough for the clip to end and its voice to return to the pool, where "long" picks
        // it up; the voice count of 1 confirms the reuse.
        s.app->RunFor(0.5);
        s.Sound().PlaySound(Type::effect, "long", false);
        ASSERT_EQ(s.Voices().size(), 1u);
        s.Sound().StopSound(Type::effect, "short");
        EXPECT_EQ(s.Sounding("effect/long"), 1);
    }
}

TEST(SoundManager, MusicClipComesWithLoopPitchAndVolume) {
    struct Case {
        const char* name;
        int musicOn;
        bool playing;
    };
    for (const Case& c : std::vector<Case>{{"music on", 1, true}, {"music off", 0, false}}) {
        SCOPED_TRACE(c.name);
        SoundTestScene s;
        s.Set("MusicOn", c.musicOn);
        platform::AudioSource& music = s.Music();
        // Loop and pitch are set to other values on purpose, so the checks below pass only if
        // PlayBgm sets them itself.
        music.loop(false);
        music.pitch(2);
        s.Sound().PlayBgm(Type::bgm, "bgm_main", 0.5f);
        // The clip and its settings are applied even with music off; only the start is left out,
        // so the music can begin later.
        ASSERT_TRUE(music.clip());
        EXPECT_EQ(music.clip()->name(), "bgm/bgm_main");
        EXPECT_TRUE(music.loop());
        EXPECT_EQ(music.pitch(), 1.0f);
        EXPECT_EQ(music.volume(), 0.5f);
        EXPECT_EQ(music.isPlaying(), c.playing);
        // The remembered name is the bare one that was passed in, without the folder.
        EXPECT_EQ(s.Sound().GetPreBgmName(), "bgm_main");
    }
}

TEST(SoundManager, MusicSwitchedOnLaterLoops) {
    SoundTestScene s;
    s.Set("MusicOn", 0);
    s.Sound().PlayBgm(Type::bgm, "title", 1);
    PrefsManager::SetMusicOn(true);
    s.Sound().RefreshStatus();
    // The call without arguments starts the clip chosen while music was off.
    s.Sound().PlayBgm();
    ASSERT_EQ(s.Plays("bgm/title"), 1);
    EXPECT_TRUE(s.app->app().System<platform::AudioSystem>().plays().back().loop);
    s.app->RunFor(31);
    EXPECT_TRUE(s.Music().isPlaying());
}

TEST(SoundManager, SameMusicNamePlaysTheSourceAgain) {
    struct Case {
        const char* name;
        int storedMusic;
        int plays;
    };
    for (const Case& c : std::vector<Case>{{"music on", 1, 2}, {"music off in the store", 0, 1}}) {
        SCOPED_TRACE(c.name);
        SoundTestScene s;
        s.Sound().PlayBgm(Type::bgm, "bgm_main", 0.5f);
        s.app->RunFor(1);
        // Written without RefreshStatus on purpose: a repeated name must look at the store itself,
        // not at the service's older copy of the switch.
        s.Set("MusicOn", c.storedMusic);
        s.Music().volume(0.25f);
        s.Sound().PlayBgm(Type::bgm, "bgm_main", 1);
        EXPECT_EQ(s.Plays("bgm/bgm_main"), c.plays);
        // A repeated name only restarts the source, so the volume of 1 passed in is ignored and
        // 0.25 stays.
        EXPECT_EQ(s.Music().volume(), 0.25f);
        // A restart puts the music back to 0; if it was refused, playback stands about a second
        // in.
        EXPECT_EQ(s.Music().time() == 0.0f, c.plays == 2);
    }
}

TEST(SoundManager, MissingMusicIsRememberedAndNotRetried) {
    SoundTestScene s;
    s.Sound().PlayBgm(Type::bgm, "bgm_main", 1);
    s.Sound().PlayBgm(Type::bgm, "bgm_farm", 1);
    // The name is remembered although no clip was found, while the source keeps its previous clip.
    EXPECT_EQ(s.Sound().GetPreBgmName(), "bgm_farm");
    EXPECT_EQ(s.Music().clip()->name(), "bgm/bgm_main");
    // The same name again only restarts the source with the clip it has.
    s.Sound().PlayBgm(Type::bgm, "bgm_farm", 1);
    // The first call starts bgm_main, the second starts nothing, and the third matches the
    // remembered name and plays the source's old clip again, which makes 2.
    EXPECT_EQ(s.Plays("bgm/bgm_main"), 2);
    EXPECT_EQ(s.Plays("bgm/bgm_farm"), 0);
}

TEST(SoundManager, ChangingANewMusicNameSwitchesTheClip) {
    SoundTestScene s;
    s.Sound().PlayBgm(Type::bgm, "bgm_main", 1);
    s.Sound().PlayBgm(Type::bgm, "bgm_ingame", 1);
    EXPECT_EQ(s.Music().clip()->name(), "bgm/bgm_ingame");
    EXPECT_TRUE(s.Music().isPlaying());
    s.Sound().StopBgm();
    EXPECT_FALSE(s.Music().isPlaying());
}

// No RefreshStatus is called here: each toggle has to reach the service by itself and both update
// its switch and stop or start the music.
TEST(SoundManager, SettingsTogglesApplyTheMusicSwitchThroughTheHook) {
    SoundTestScene s;
    s.Sound().PlayBgm(Type::bgm, "bgm_main", 1);
    ASSERT_TRUE(s.Music().isPlaying());
    PrefsManager::ToggleMusic();
    EXPECT_FALSE(s.Sound().bgmOn());
    EXPECT_FALSE(s.Music().isPlaying());
    PrefsManager::ToggleMusic();
    EXPECT_TRUE(s.Sound().bgmOn());
    EXPECT_TRUE(s.Music().isPlaying());
    PrefsManager::ToggleSound();
    EXPECT_FALSE(s.Sound().effectOn());
}

TEST(SoundManager, SetParentPutsTheServiceUnderThatObjectAtZero) {
    SoundTestScene s;
    platform::SceneObject* holder = platform::SceneObject::Create("Holder");
    holder->transform()->localPosition({3, 4, 0});
    // Moved off zero first, so that the reset of the local position can be seen.
    s.Sound().transform()->localPosition({1, 1, 0});
    s.Sound().setParent(holder->transform());
    EXPECT_EQ(s.Sound().transform()->parent(), holder->transform());
    EXPECT_EQ(s.Sound().transform()->localPosition().x, 0.0f);
    // With its local position at zero the service takes the holder's place, x = 3; had the old
    // offset been kept, this would be 4.
    EXPECT_EQ(s.Sound().transform()->position().x, 3.0f);
}
