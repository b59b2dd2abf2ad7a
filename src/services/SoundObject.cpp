/*
 * Plays a clip and runs at most one ending for it, whether the clip runs out or someone calls
 * StopSound. Each play leaves either its own action or the hook pending, and StartClip sets the
 * source going. For a clip that does not loop, AutoStopSound waits it out and ends it through the
 * same StopSound.
 */
#include "services/SoundObject.h"

#include <utility>

namespace Tollbrook {

bool SoundObject::PlaySound(std::shared_ptr<const platform::AudioClip> clip, std::function<void()> endAction,
                            float volum, bool isLoop) {
    // Checked before anything is stored, so a refused call leaves the earlier play's ending in
    // place.
    if (!audioSource) return false;
    m_endAction = std::move(endAction);
    m_hookPending = false;
    return StartClip(std::move(clip), volum, isLoop);
}

bool SoundObject::PlaySound(std::shared_ptr<const platform::AudioClip> clip, float volum, bool isLoop) {
    if (!audioSource) return false;
    m_endAction = nullptr;
    m_hookPending = true;
    return StartClip(std::move(clip), volum, isLoop);
}

bool SoundObject::StartClip(std::shared_ptr<const platform::AudioClip> clip, float volum, bool isLoop) {
    platform::AudioSource* source = audioSource.get();
    source->clip(std::move(clip));
    source->volume(volum);
    source->loop(isLoop);
    source->Play();
    if (!isLoop) {
        // The wait left from an earlier play was worked out for that play, so it gives way to a
        // new one.
        StopCoroutine(kAutoStopRoutine);
        StartCoroutine(kAutoStopRoutine, AutoStopSound());
    }
    return true;
}

bool SoundObject::PlaySound(std::string_view soundPath, std::function<void()> endAction, float volum,
                            bool isLoop) {
    std::shared_ptr<const platform::AudioClip> clip = platform::AudioClip::Load(soundPath);
    if (!clip) return false;
    return PlaySound(std::move(clip), std::move(endAction), volum, isLoop);
}

void SoundObject::StopSound() {
    if (platform::AudioSource* source = audioSource.get()) source->Stop();
    // Taken out first, so an action that plays this voice again keeps its own new action.
    std::function<void()> action = std::exchange(m_endAction, nullptr);
    const bool hook = std::exchange(m_hookPending, false);
    if (action) {
        action();
    } else if (hook && m_endHook) {
        m_endHook();
    }
}

platform::Routine SoundObject::AutoStopSound() {
    // Looks again after each wait: for a 3 s clip at 1 s it sleeps 2 s, and if the source is still
    // playing then, it waits for what remains.
    for (;;) {
        platform::AudioSource* source = audioSource.get();
        if (!source || !source->isPlaying()) {
            StopSound();
            co_return;
        }
        const float length = source->clip() ? source->clip()->length() : 0.0f;
        // Game time: while the time scale is 0 a finished voice waits here.
        co_await platform::WaitForSeconds(length - source->time());
    }
}

}  // namespace Tollbrook
