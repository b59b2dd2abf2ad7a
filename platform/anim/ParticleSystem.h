#pragma once

#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

// A particle effect reduced to what the game reads: whether it plays and how many particles live.
//
// Playing emits `burstCount` particles at the start of each cycle and `emissionRate` per second for
// `duration` seconds (for ever, cycle after cycle, when looping); each particle lives `startLifetime`
// seconds. So the live count rises, then falls to 0 once duration + lifetime have passed. Everything
// is deterministic and simulated in the animation stage on game time (or real time with
// `useUnscaledTime`), only while the object is active and the component enabled.
class ParticleSystem : public Renderer {
public:
    static constexpr int kDefaultMaxParticles = 1000;

    ParticleSystem();

    // Starts emitting from the beginning of a cycle; particles still alive stay. Nothing when already
    // emitting.
    void Play();
    // Stops emitting; live particles run out their lifetime.
    void Stop();
    // Removes every live particle at once; emission goes on if playing.
    void Clear();
    // From Play until Stop, or (not looping) until the duration is over and the last particle died.
    bool isPlaying() const { return m_playing; }
    bool isEmitting() const { return m_emitting; }
    int particleCount() const { return m_count; }
    // Seconds since Play within the current cycle.
    float time() const;

    float duration() const { return m_duration; }
    void duration(float seconds) { m_duration = seconds > 0 ? seconds : 0; }
    bool loop() const { return m_loop; }
    void loop(bool l) { m_loop = l; }
    // Plays whenever the component becomes active and enabled (the object switched on).
    bool playOnAwake() const { return m_playOnAwake; }
    void playOnAwake(bool p) { m_playOnAwake = p; }
    float startLifetime() const { return m_lifetime; }
    void startLifetime(float seconds) { m_lifetime = seconds > 0 ? seconds : 0; }
    // Particles per second while emitting.
    float emissionRate() const { return m_rate; }
    void emissionRate(float perSecond) { m_rate = perSecond > 0 ? perSecond : 0; }
    int burstCount() const { return m_burst; }
    void burstCount(int count) { m_burst = count > 0 ? count : 0; }
    // More particles than this are not emitted. Changing it clears the live ones.
    int maxParticles() const { return static_cast<int>(m_births.size()); }
    void maxParticles(int count);
    bool useUnscaledTime() const { return m_unscaled; }
    void useUnscaledTime(bool u) { m_unscaled = u; }

    // Called by the animation system once per frame.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnComponentDestroyed() override;

private:
    void Emit(double birth);
    void EmitDue();

    float m_duration = 1;
    float m_lifetime = 1;
    float m_rate = 10;
    int m_burst = 0;
    bool m_loop = false;
    bool m_playOnAwake = true;
    bool m_unscaled = false;

    bool m_playing = false;
    bool m_emitting = false;
    double m_clock = 0;  // seconds simulated since the component was made
    double m_playStart = 0;
    double m_nextBirth = 0;  // index of the next rate-driven birth since Play
    double m_nextBurst = 0;
    // Birth times of the live particles, oldest first, in a ring: every particle lives equally long.
    std::vector<double> m_births;
    int m_head = 0;
    int m_count = 0;
};

}  // namespace platform
