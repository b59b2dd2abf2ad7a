#pragma once

#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Ref.h"

namespace Tollbrook {

// A group of particle effects a popup places at one draw order (its LowDepth plus 1 or 5) and plays
// together.
class ParticleSystems : public TBBehaviour {
public:
    ParticleSystems() = default;

    // Set by the template.
    std::vector<platform::Ref<platform::ParticleSystem>> m_particles;

    void SetDepth(int depth);
    void Play();
};

}  // namespace Tollbrook
