/*
 * Compares the live particle count with a stored level on each update and plays one sound when it
 * falls below that level.
 */
#include "services/ParticleBirthSound.h"

#include "services/SoundManager.h"

namespace Tollbrook {

void ParticleBirthSound::Awake() {
    m_particle = GetComponent<platform::ParticleSystem>();
}

void ParticleBirthSound::Update() {
    platform::ParticleSystem* particle = m_particle.get();
    if (!particle) return;
    const int n = particle->particleCount();
    switch (m_status) {
        case Status::Wait:
            if (n > _numberOfParticles) {
                // The level is taken once per cycle: with counts 3, 5, 4, 2 it stays 3, so the
                // sound comes at 2.
                _numberOfParticles = n;
                m_status = Status::Show;
            }
            break;
        case Status::Show:
            if (n < _numberOfParticles) {
                _numberOfParticles = 0;
                m_status = Status::Wait;
                if (SoundManager* sound = SoundManager::instance())
                    sound->PlaySound(SoundManager::SoundType::effect, kBoomSound, false);
            }
            break;
    }
}

}  // namespace Tollbrook
