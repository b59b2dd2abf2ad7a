/*
 * Checks that ParticleSystems passes a draw order and a play call on to the effects in its list,
 * passing over an entry whose object is gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "services/ParticleSystems.h"

using namespace Tollbrook;

namespace {

struct Group {
    ParticleSystems* group = nullptr;
    std::vector<platform::ParticleSystem*> particles;

    Group() {
        platform::SceneObject* obj = platform::SceneObject::Create("Effects");
        group = obj->AddComponent<ParticleSystems>();
        for (int i = 0; i < 3; ++i) {
            platform::SceneObject* child = platform::SceneObject::Create("Effect", obj->transform());
            // Inactive while the component is added, so playOnAwake is off before the effect
            // wakes; otherwise it could be playing before the test calls Play.
            child->SetActive(false);
            auto* p = child->AddComponent<platform::ParticleSystem>();
            p->playOnAwake(false);
            child->SetActive(true);
            // Orders 0, 1 and 2 differ, so equal values later come from SetDepth.
            p->sortingOrder(i);
            particles.push_back(p);
            group->m_particles.emplace_back(p);
        }
        // A destroyed entry is skipped quietly.
        platform::DestroyImmediate(particles[1]->sceneObject());
    }
};

}  // namespace

TEST(ParticleSystems, SetDepthGivesEveryEffectOfTheGroupTheSameDrawOrder) {
    platform::TestApplication t;
    Group g;
    g.group->SetDepth(215);
    EXPECT_EQ(g.particles[0]->sortingOrder(), 215);
    EXPECT_EQ(g.particles[2]->sortingOrder(), 215);
}

TEST(ParticleSystems, PlayStartsEveryEffectOfTheGroup) {
    platform::TestApplication t;
    Group g;
    ASSERT_FALSE(g.particles[0]->isPlaying());
    g.group->Play();
    EXPECT_TRUE(g.particles[0]->isPlaying());
    EXPECT_TRUE(g.particles[2]->isPlaying());
}
