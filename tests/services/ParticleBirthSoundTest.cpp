/*
 * Checks that ParticleBirthSound plays its boom once when a burst dies out, and stays silent when
 * no particle is born.
 */
#include "services/ParticleBirthSound.h"

#include <gtest/gtest.h>

#include "SoundTestScene.h"
#include "platform/anim/ParticleSystem.h"

using namespace Tollbrook;

TEST(ParticleBirthSound, BoomsWhenTheLiveParticlesFallAfterRising) {
    struct Case {
        const char* name;
        int burst;
        int booms;
    };
    for (const Case& c : std::vector<Case>{{"a burst", 10, 1}, {"no particles", 0, 0}}) {
        SCOPED_TRACE(c.name);
        SoundTestScene s;
        auto* obj = platform::SceneObject::Create("Firework");
        auto* particles = obj->AddComponent<platform::ParticleSystem>();
        particles->Stop();  // it started on being added, with the default emission
        particles->Clear();
        particles->burstCount(c.burst);
        // With no steady emission the burst is the only source, so the live count rises once and
        // falls once.
        particles->emissionRate(0);
        particles->duration(0.1f);
        particles->startLifetime(0.5f);
        auto* birth = obj->AddComponent<ParticleBirthSound>();
        particles->Play();
        // Five frames are well inside the 0.5 s lifetime, so the burst is still alive; the
        // one-second run below outlasts it.
        s.app->Step(5);
        EXPECT_EQ(birth->status(),
                  c.burst > 0 ? ParticleBirthSound::Status::Show : ParticleBirthSound::Status::Wait);
        s.app->RunFor(1);
        EXPECT_EQ(s.Plays("effect/boom"), c.booms);
        EXPECT_EQ(birth->status(), ParticleBirthSound::Status::Wait);
    }
}
