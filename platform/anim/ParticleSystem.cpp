/*
 * Derives a live particle count from birth times alone, held in a fixed ring buffer. Advance moves
 * m_clock, lets EmitDue add the births that have come due, then drops expired ones at the head.
 * Play sets the start time and the counters that EmitDue works from. The component clock stands
 * still while nothing emits or lives, so all times here are relative to it and not to the game
 * clock.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Application.h"

namespace platform {

ParticleSystem::ParticleSystem() : m_births(kDefaultMaxParticles) {
    Application::current().System<AnimationSystem>().Add(this);
}

// Clears first because m_head and m_count index the old ring and could point past a smaller one. A
// count of 0 or less leaves a ring in which Emit stores nothing.
void ParticleSystem::maxParticles(int count) {
    Clear();
    m_births.assign(static_cast<size_t>(count > 0 ? count : 0), 0.0);
}

void ParticleSystem::Play() {
    if (m_emitting) return;
    m_playing = true;
    m_emitting = true;
    m_playStart = m_clock;
    m_nextBirth = 0;
    m_nextBurst = m_clock;
    // Emits at once, so the burst and the birth at time 0 already count before the next Advance.
    EmitDue();
}

void ParticleSystem::Stop() {
    m_playing = false;
    m_emitting = false;
}

void ParticleSystem::Clear() {
    m_head = 0;
    m_count = 0;
    // When emission has run out and only live particles kept the effect playing, removing them
    // ends it.
    if (!m_emitting) m_playing = false;
}

float ParticleSystem::time() const {
    if (!m_playing) return 0;
    const double elapsed = m_clock - m_playStart;
    // With a looping duration of 2, 5 seconds elapsed read as 1. Without looping the value stays
    // at the duration while the last particles die.
    if (m_loop && m_duration > 0)
        return static_cast<float>(std::fmod(elapsed, static_cast<double>(m_duration)));
    return static_cast<float>(std::min(elapsed, static_cast<double>(m_duration)));
}

void ParticleSystem::Emit(double birth) {
    const int capacity = static_cast<int>(m_births.size());
    // A birth that finds the ring full is dropped. The check also keeps a capacity of 0 away from
    // the modulo below.
    if (m_count >= capacity) return;
    // With capacity 4, head 3 and 2 alive, the new birth goes to slot (3 + 2) % 4 = 1.
    m_births[static_cast<size_t>((m_head + m_count) % capacity)] = birth;
    ++m_count;
}

void ParticleSystem::EmitDue() {
    const double end = m_loop ? std::numeric_limits<double>::infinity() : m_playStart + m_duration;
    const int capacity = static_cast<int>(m_births.size());
    // One cycle's burst at each cycle start (only the first when the duration is 0).
    while (m_nextBurst <= m_clock && (m_nextBurst < end || m_nextBurst == m_playStart)) {
        for (int i = 0; i < m_burst; ++i) Emit(m_nextBurst);
        if (m_duration <= 0) {
            // Adding a duration of 0 would never move past the clock, so infinity ends the bursts
            // until the next Play.
            m_nextBurst = std::numeric_limits<double>::infinity();
            break;
        }
        m_nextBurst += m_duration;
    }
    if (m_rate <= 0) return;
    const double rate = m_rate;
    // Births at whole multiples of the interval from the start, so a rate of 10 for 1 s gives 10.
    for (int guard = 0; guard <= capacity; ++guard) {
        // Computed from the index instead of summed step by step, so rounding errors do not build
        // up.
        const double birth = m_playStart + m_nextBirth / rate;
        if (birth > m_clock || birth >= end) return;
        Emit(birth);
        m_nextBirth += 1;
    }
    // A frame too long to emit in full skips the births it could not hold.
    m_nextBirth = std::max(m_nextBirth, std::floor((m_clock - m_playStart) * rate) + 1);
}

void ParticleSystem::Advance(float deltaTime) {
    if (!m_emitting && m_count == 0) return;
    if (deltaTime > 0) m_clock += deltaTime;
    if (m_emitting) {
        EmitDue();
        // Checked after EmitDue, so births due in the last stretch before the end still come out
        // in a long frame.
        if (!m_loop && m_clock >= m_playStart + m_duration) m_emitting = false;
    }
    const int capacity = static_cast<int>(m_births.size());
    // The lifetime is read here and not stored at birth, so changing it also affects particles
    // already alive.
    while (m_count > 0 && m_births[static_cast<size_t>(m_head)] + m_lifetime <= m_clock) {
        m_head = (m_head + 1) % capacity;
        --m_count;
    }
    if (!m_emitting && m_count == 0) m_playing = false;
}

void ParticleSystem::OnEnable() {
    if (m_playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnComponentDestroyed() {
    Application::current().System<AnimationSystem>().Remove(this);
    Renderer::OnComponentDestroyed();
}

}  // namespace platform
