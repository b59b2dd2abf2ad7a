/*
 * Applies one depth or one play call to each particle system in the list, passing over empty
 * references when playing.
 */
#include "services/ParticleSystems.h"

#include "foundation/Util.h"

namespace Tollbrook {

void ParticleSystems::SetDepth(int depth) {
    for (const auto& particle : m_particles) Util::SetParticleDepth(particle, depth);
}

void ParticleSystems::Play() {
    for (const auto& particle : m_particles)
        if (particle) particle->Play();
}

}  // namespace Tollbrook
