/*
 * Drives audio sources by stepping the test application and reads back position, playing state and
 * the system's record of plays. A step is a sixtieth of a second, so 60 steps move a source at
 * normal pitch by one second. Position comes from stepping, while the record is filled at the
 * moment Play is called. The record and its counts per clip live in the AudioSystem, shared by the
 * sources of a test.
 */
#include <gtest/gtest.h>

#include "AudioTestFixture.h"

using namespace platform;

TEST_F(AudioTest, PositionAdvancesWithRealTimeWhateverTheTimeScale) {
    for (float scale : {1.0f, 0.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        // The scale is global state. The fixture's destructor puts it back to 1, since the last
        // round leaves it at 2.
        Time::timeScale(scale);
        AudioSource* s = Source("bgm/bgm_main");
        s->Play();
        t.Step(60);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_NEAR(s->time(), 1.0f, 1e-3);
        Destroy(s->sceneObject());
    }
}

TEST_F(AudioTest, PitchScalesThePlaySpeed) {
    AudioSource* s = Source("bgm/bgm_main");
    s->pitch(1.5f);
    s->Play();
    t.Step(60);
    EXPECT_NEAR(s->time(), 1.5f, 1e-3);
    s->pitch(-1);
    t.Step(60);
    EXPECT_NEAR(s->time(), 1.5f, 1e-3) << "a negative pitch holds the position";
}

TEST_F(AudioTest, PlayingEndsAtTheClipLengthUnlessLooping) {
    AudioSource* once = Source("effect/walk");
    AudioSource* looping = Source("effect/walk", true);
    once->Play();
    looping->Play();
    // 29 steps are 0.483 s, and two more make 0.517 s, just past the clip's 0.5 s. The source that
    // does not loop has then stopped and rewound to 0.
    t.Step(29);
    EXPECT_TRUE(once->isPlaying()) << "0.48 s of a 0.5 s clip";
    t.Step(2);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_FLOAT_EQ(once->time(), 0);
    // 72 steps in all are 1.2 s. Two full rounds of 0.5 s are taken off, which leaves the looping
    // source at 0.2 s.
    t.Step(41);  // 1.2 s in all
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_NEAR(looping->time(), 0.2f, 1e-3);
}

TEST_F(AudioTest, PauseKeepsThePositionAndStopRewinds) {
    AudioSource* s = Source("bgm/bgm_main");
    s->Play();
    t.Step(30);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // These 30 steps pass while paused and must not count: the position stays at 0.5 s and reaches
    // 1.0 s only after 30 further steps.
    t.Step(30);
    EXPECT_NEAR(s->time(), 0.5f, 1e-3);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    t.Step(30);
    EXPECT_NEAR(s->time(), 1.0f, 1e-3);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0);
    s->UnPause();
    EXPECT_FALSE(s->isPlaying()) << "only a paused source resumes";
}

TEST_F(AudioTest, EveryPlayIsRecordedWithClipLoopVolumeAndFrame) {
    AudioSource* music = Source("bgm/bgm_main", true);
    AudioSource* click = Source("effect/btn_main");
    music->volume(0.4f);
    // A muted source is still recorded, with its mute flag set, so silence does not hide a play.
    click->mute(true);
    t.Step(3);
    music->Play();
    t.Step(2);
    click->Play();
    click->Play();
    const std::vector<AudioPlay>& plays = audio().plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clip, "bgm/bgm_main");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
    EXPECT_EQ(plays[0].frame, 3);
    EXPECT_EQ(plays[1].clip, "effect/btn_main");
    EXPECT_FALSE(plays[1].loop);
    EXPECT_TRUE(plays[1].mute);
    EXPECT_EQ(plays[1].frame, 5);
    EXPECT_EQ(plays[2].frame, 5) << "a restart is a play too";
}

TEST_F(AudioTest, TheRecordKeepsTheLatestPlaysInOrderAndCountsEveryPlayByClip) {
    AudioSource* click = Source("effect/btn_main");
    AudioSource* walk = Source("effect/walk");
    // Enough plays to overflow the record, which holds between kKeptPlays and twice that number
    // once it has filled up.
    constexpr int kPlays = 3 * static_cast<int>(AudioSystem::kKeptPlays) + 7;
    int walks = 0;
    for (int i = 0; i < kPlays; ++i) {
        AudioSource* s = i % 3 == 0 ? walk : click;
        walks += s == walk;
        // The volume tells the plays apart.
        s->volume(static_cast<float>(i) / kPlays);
        s->Play();
    }
    const std::vector<AudioPlay>& plays = audio().plays();
    ASSERT_GE(plays.size(), AudioSystem::kKeptPlays);
    EXPECT_LE(plays.size(), 2 * AudioSystem::kKeptPlays);
    // Number of the oldest play still held. The record must be an unbroken run ending at the
    // newest play, so entry k is play first + k, and its volume and clip can be worked out again
    // from that number.
    const int first = kPlays - static_cast<int>(plays.size());
    for (std::size_t k = 0; k < plays.size(); ++k) {
        const int i = first + static_cast<int>(k);
        ASSERT_FLOAT_EQ(plays[k].volume, static_cast<float>(i) / kPlays) << k;
        ASSERT_EQ(plays[k].clip, i % 3 == 0 ? "effect/walk" : "effect/btn_main") << k;
    }
    // The counts include plays that the record has already dropped, so they are compared with
    // totals kept by the loop.
    EXPECT_EQ(audio().playCount("effect/walk"), walks);
    EXPECT_EQ(audio().playCount("effect/btn_main"), kPlays - walks);
    EXPECT_EQ(audio().playCount("bgm/bgm_main"), 0);

    // Clears the counts as well as the record, so the next play counts as the first.
    audio().ClearPlays();
    EXPECT_TRUE(audio().plays().empty());
    EXPECT_EQ(audio().playCount("effect/walk"), 0);
    click->Play();
    ASSERT_EQ(audio().plays().size(), 1u);
    EXPECT_EQ(audio().playCount("effect/btn_main"), 1);
}

TEST_F(AudioTest, PlayWithoutAClipDoesNothing) {
    auto* s = SceneObject::Create("voice")->AddComponent<AudioSource>();
    // The load gives null, so the source holds no clip. Play then logs a warning and records
    // nothing.
    s->clip(AudioClip::Load("effect/nothing"));
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(audio().plays().empty());
    EXPECT_TRUE(Log::Contains("without a clip", LogLevel::Warning));
}

TEST_F(AudioTest, VolumeStaysWithinZeroAndOne) {
    AudioSource* s = Source("effect/btn_main");
    struct Case {
        float set, read;
    };
    // Values outside the range are clamped to the nearer end, 2 to 1 and -1 to 0, and NaN reads as
    // 0.
    for (const Case c : {Case{0.5f, 0.5f}, Case{2, 1}, Case{-1, 0}, Case{std::nanf(""), 0}}) {
        SCOPED_TRACE(c.set);
        s->volume(c.set);
        EXPECT_FLOAT_EQ(s->volume(), c.read);
    }
}

TEST_F(AudioTest, SwitchingTheObjectOffStopsItsSources) {
    AudioSource* s = Source("bgm/bgm_main", true);
    s->Play();
    t.Step(10);
    s->sceneObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    // Switching the object back on does not resume a stopped source, unless playOnAwake is set as
    // below.
    s->sceneObject()->SetActive(true);
    EXPECT_FALSE(s->isPlaying());

    s->playOnAwake(true);
    s->sceneObject()->SetActive(false);
    s->sceneObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying()) << "play on awake plays at activation";
}

TEST_F(AudioTest, DestroyedSourcesLeaveTheSystem) {
    AudioSource* a = Source("bgm/bgm_main");
    AudioSource* b = Source("bgm/bgm_main");
    a->Play();
    b->Play();
    DestroyImmediate(a->sceneObject());
    // Stepping after the destruction shows that the system no longer touches a and still advances
    // b, by 30 steps or 0.5 s.
    t.Step(30);
    EXPECT_NEAR(b->time(), 0.5f, 1e-3);
}
