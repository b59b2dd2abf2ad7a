/*
 * Runs one animation step over two lists, each guarded by its own walking count. A component that
 * leaves from a callback only empties its slot, and Compact sweeps the empty slots out once that
 * count is back at 0.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Time.h"

namespace platform {

void AnimationSystem::Animate() {
    const float dt = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Those added during the walk start next frame.
    ++m_skeletons.walking;
    // The size is taken once and items are reached by index, because an Add from a callback may
    // reallocate the vector and would invalidate iterators.
    for (size_t i = 0, n = m_skeletons.items.size(); i < n; ++i) {
        SkeletonAnimation* s = m_skeletons.items[i];
        if (s && s->alive() && s->isActiveAndEnabled()) s->Advance(dt);
    }
    --m_skeletons.walking;
    m_skeletons.Compact();

    ++m_particles.walking;
    for (size_t i = 0, n = m_particles.items.size(); i < n; ++i) {
        ParticleSystem* p = m_particles.items[i];
        if (p && p->alive() && p->isActiveAndEnabled()) p->Advance(p->useUnscaledTime() ? unscaled : dt);
    }
    --m_particles.walking;
    m_particles.Compact();
}

}  // namespace platform
