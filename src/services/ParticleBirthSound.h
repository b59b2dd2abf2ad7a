#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/TBBehaviour.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Ref.h"

namespace Tollbrook {

// Plays "boom" when the live particles of the particle system beside it drop after having risen, so a
// firework sounds at its burst.
class ParticleBirthSound : public TBBehaviour {
public:
    enum class Status { Wait = 0, Show = 1 };

    static constexpr std::string_view kBoomSound = "boom";

    Status status() const { return m_status; }
    // Kept for the layouts; playback always plays kBoomSound.
    const std::string& SoundName() const { return m_soundName; }
    void SoundName(std::string_view name) { m_soundName.assign(name); }

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Ref<platform::ParticleSystem> m_particle;
    int _numberOfParticles = 0;
    Status m_status = Status::Wait;
    std::string m_soundName;
};

template <>
struct EnumNames<ParticleBirthSound::Status> {
    static constexpr std::pair<ParticleBirthSound::Status, std::string_view> members[] = {
        {ParticleBirthSound::Status::Wait, "Wait"}, {ParticleBirthSound::Status::Show, "Show"}};
};

}  // namespace Tollbrook
