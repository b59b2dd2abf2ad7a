#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace platform {

// A voice playing one clip. Its play position advances with real time (audio ignores the time scale),
// at `pitch` times real speed, and playing ends at the clip's length unless it loops. Disabling the
// source or switching its object off stops it.
class AudioSource : public Behaviour {
public:
    AudioSource();

    const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }
    // A new clip stops the old one.
    void clip(std::shared_ptr<const AudioClip> c);
    float volume() const { return m_volume; }
    void volume(float v);
    bool loop() const { return m_loop; }
    void loop(bool l) { m_loop = l; }
    float pitch() const { return m_pitch; }
    // Below 0 counts as 0: the position holds.
    void pitch(float p) { m_pitch = p; }
    bool mute() const { return m_mute; }
    void mute(bool m) { m_mute = m; }
    // Plays the clip whenever the source becomes active and enabled.
    bool playOnAwake() const { return m_playOnAwake; }
    void playOnAwake(bool p) { m_playOnAwake = p; }

    // From the start; restarts a playing clip. Without a clip it logs a warning and does nothing.
    void Play();
    // Back to the start, not playing.
    void Stop();
    // Keeps the position; UnPause goes on from it.
    void Pause();
    void UnPause();
    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(m_time); }
    // Clamped to the clip.
    void time(float seconds);

    // Called by the audio system once per frame with the frame's real time.
    void Advance(float realSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnComponentDestroyed() override;

private:
    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = false;
    bool m_playing = false;
    bool m_paused = false;
    double m_time = 0;
};

}  // namespace platform
