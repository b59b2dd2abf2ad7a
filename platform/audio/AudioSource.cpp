/*
 * Models playback as a position in seconds that moves with real time. Play rewinds and records the
 * start with the AudioSystem; Advance then moves m_time and wraps or stops at the clip's end.
 * Play, Stop, Pause and UnPause set m_playing and m_paused together, so one of them being true
 * means the other is false.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

AudioSource::AudioSource() {
    Application::current().System<AudioSystem>().Add(this);
}

void AudioSource::clip(std::shared_ptr<const AudioClip> c) {
    // Setting the same clip again lets it play on; a different one stops and rewinds first.
    if (c != m_clip) Stop();
    m_clip = std::move(c);
}

void AudioSource::volume(float v) {
    // std::clamp would pass NaN through, so it is caught first and becomes silence.
    m_volume = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (!m_clip) {
        Log::Warning("AudioSource on '" + (sceneObject() ? sceneObject()->name() : std::string()) +
                     "': Play without a clip");
        return;
    }
    // Calling this on a playing or paused source starts over from 0 and records another play.
    m_playing = true;
    m_paused = false;
    m_time = 0;
    Application::current().System<AudioSystem>().RecordPlay(
        m_clip->name(), {{}, m_loop, m_volume, m_mute, Time::frameCount()});
}

void AudioSource::Stop() {
    m_playing = false;
    m_paused = false;
    m_time = 0;
}

void AudioSource::Pause() {
    if (!m_playing) return;
    m_playing = false;
    m_paused = true;
}

void AudioSource::UnPause() {
    // Only a paused source resumes, at the position Pause left; a stopped one stays stopped.
    if (!m_paused) return;
    m_paused = false;
    m_playing = true;
}

void AudioSource::time(float seconds) {
    // Without a clip the range is 0 to 0, so set the clip before the time.
    const double length = m_clip ? m_clip->length() : 0.0;
    m_time = std::isnan(seconds) ? 0.0 : std::clamp(static_cast<double>(seconds), 0.0, length);
}

void AudioSource::Advance(float realSeconds) {
    if (!m_playing || !m_clip) return;
    const double step = static_cast<double>(realSeconds) * std::max(0.0f, m_pitch);
    // A negative pitch counts as 0 and holds the position. Written as a negation so that a NaN
    // step returns here too.
    if (!(step > 0)) return;
    const double length = m_clip->length();
    m_time += step;
    if (m_time < length) return;
    if (m_loop && length > 0) {
        // The remainder handles several loops in one step: with a length of 2, a position of 6.5
        // becomes 0.5.
        m_time = std::fmod(m_time, length);
    } else if (!m_loop) {
        Stop();
    } else {
        m_time = 0;  // a looping clip of no length goes on at 0
    }
}

void AudioSource::OnEnable() {
    // The clip is tested here so that enabling a source without one does not log Play's warning.
    if (m_playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnComponentDestroyed() {
    Application::current().System<AudioSystem>().Remove(this);
}

}  // namespace platform
