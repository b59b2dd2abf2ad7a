/*
 * Pins down how many particles are alive after each frame, from Play through the end of emission
 * to the last death. Make returns a configured system, a test adjusts it before Play, and the
 * fixture's application steps it at 60 frames a second. Births start at time zero, so with the
 * default setup they fall at 0, 0.1 and so on up to 0.9 s, ten in all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/TestApplication.h"

using namespace platform;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // Ten a second for 1 s, each living 0.5 s; not looping, started by the test.
    ParticleSystem* Make(bool playOnAwake = false) {
        SceneObject* obj = SceneObject::Create("fx");
        // Kept inactive while it is configured, so that the activation below sees the finished
        // settings. With playOnAwake set, an active object could begin playing before its rate and
        // lifetime were in place.
        obj->SetActive(false);
        auto* p = obj->AddComponent<ParticleSystem>();
        p->playOnAwake(playOnAwake);
        p->duration(1);
        p->emissionRate(10);
        p->startLifetime(0.5f);
        obj->SetActive(true);
        return p;
    }
    // The count after each frame for `frames` frames.
    std::vector<int> Counts(ParticleSystem* p, int frames) {
        // Index i holds the count after i + 1 frames, so counts[60] is the state at 61/60 s, just
        // after emission ends.
        std::vector<int> counts;
        for (int i = 0; i < frames; ++i) {
            t.Step();
            counts.push_back(p->particleCount());
        }
        return counts;
    }
    TestApplication t;
};

}  // namespace

TEST_F(ParticleSystemTest, CountRisesThenFallsToZeroAfterDurationPlusLifetime) {
    ParticleSystem* p = Make();
    EXPECT_FALSE(p->isPlaying());
    p->Play();
    EXPECT_TRUE(p->isPlaying());
    const std::vector<int> counts = Counts(p, 100);
    const auto peak = std::max_element(counts.begin(), counts.end());
    EXPECT_EQ(*peak, 5) << "half a second of births at ten a second";
    // max_element returns the first of equal peaks, so this is the frame at which the count first
    // reaches 5.
    EXPECT_LT(peak - counts.begin(), 60) << "it rises while emitting";
    EXPECT_GT(counts[60], 0) << "particles outlive the emission";
    // After 76 frames, about 1.27 s, the particles born at 0.8 and 0.9 s are the ones left.
    EXPECT_LT(counts[75], *peak) << "and fall after it";
    // Emission ends at 1 s and the last particle (born at 0.9 s) dies at 1.4 s.
    EXPECT_EQ(counts[82], 1);  // after 83 frames
    EXPECT_EQ(counts[83], 0);  // after 84 frames, 1.4 s
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->isEmitting());
}

TEST_F(ParticleSystemTest, EveryParticleIsCountedOnce) {
    ParticleSystem* p = Make();
    p->startLifetime(5);
    p->Play();
    // 1.5 s is past the end of emission but well short of the 5 s lifetime, so the count equals
    // the births.
    t.Step(90);
    EXPECT_EQ(p->particleCount(), 10) << "ten a second for one second, none dead yet";
}

TEST_F(ParticleSystemTest, LoopingKeepsEmitting) {
    ParticleSystem* p = Make();
    p->loop(true);
    p->Play();
    const std::vector<int> counts = Counts(p, 300);
    EXPECT_TRUE(p->isPlaying());
    // The first second is skipped because the count is still climbing from one. After that five
    // are alive, or four in a frame where a death comes before the next birth.
    EXPECT_GE(*std::min_element(counts.begin() + 60, counts.end()), 4);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndTheRestRunOut) {
    ParticleSystem* p = Make();
    p->loop(true);
    p->Play();
    t.Step(30);
    const int before = p->particleCount();
    ASSERT_GT(before, 0);
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), before) << "stopping leaves the live particles";
    // Stopped at 0.5 s, the particles go on ageing. 15 frames remove some, and 35 frames, about
    // 0.58 s, outlast the lifetime of the youngest.
    t.Step(15);
    EXPECT_LT(p->particleCount(), before);
    t.Step(20);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ClearRemovesLiveParticlesAtOnce) {
    ParticleSystem* p = Make();
    p->loop(true);
    p->Play();
    t.Step(20);
    ASSERT_GT(p->particleCount(), 0);
    p->Clear();
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isPlaying()) << "a playing system goes on emitting";
    t.Step(20);
    EXPECT_GT(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayOnAwakePlaysAtEveryActivation) {
    ParticleSystem* p = Make(true);
    EXPECT_TRUE(p->isPlaying());
    t.Step(10);
    EXPECT_GT(p->particleCount(), 0);
    p->sceneObject()->SetActive(false);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 0);
    // Longer than a full run of 1.4 s, so playing again afterwards is a new start and not the rest
    // of the old run.
    t.Step(100);
    p->sceneObject()->SetActive(true);
    EXPECT_TRUE(p->isPlaying()) << "switched on again, it plays again";

    ParticleSystem* manual = Make(false);
    t.Step(5);
    EXPECT_FALSE(manual->isPlaying());
    EXPECT_EQ(manual->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ABurstComesAtTheStartOfEachCycle) {
    ParticleSystem* p = Make();
    // With no steady emission, each particle counted here comes from a burst.
    p->emissionRate(0);
    p->burstCount(20);
    p->startLifetime(0.25f);
    p->loop(true);
    p->Play();
    // Read before any frame, so the first burst happens inside Play.
    EXPECT_EQ(p->particleCount(), 20);
    const std::vector<int> counts = Counts(p, 70);
    // 21 frames are 0.35 s, past the 0.25 s lifetime. The next burst comes at 1 s, so after 63
    // frames, 1.05 s, its 20 particles are still alive.
    EXPECT_EQ(counts[20], 0);
    EXPECT_EQ(counts[62], 20) << "the second cycle's burst";
}

TEST_F(ParticleSystemTest, EmissionStopsAtMaxParticles) {
    ParticleSystem* p = Make();
    p->maxParticles(3);
    // Longer than the test, so no death frees a place under the limit of 3.
    p->startLifetime(5);
    p->Play();
    t.Step(60);
    EXPECT_EQ(p->particleCount(), 3);
}

TEST_F(ParticleSystemTest, GameTimeScaleFreezesUnlessUnscaled) {
    ParticleSystem* scaled = Make();
    ParticleSystem* unscaled = Make();
    unscaled->useUnscaledTime(true);
    scaled->Play();
    unscaled->Play();
    // A global setting, put back to 1 before the checks so that a failing one cannot leave later
    // tests frozen. The 120 frames are 2 s of unscaled time, more than the 1.4 s a full run needs.
    Time::timeScale(0);
    t.Step(120);
    Time::timeScale(1);
    EXPECT_EQ(scaled->particleCount(), 1) << "only the first birth, at Play";
    EXPECT_TRUE(scaled->isPlaying());
    EXPECT_EQ(unscaled->particleCount(), 0);
    EXPECT_FALSE(unscaled->isPlaying());
}
