#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Tollbrook {

// One pooled voice: plays a clip on its audio source, stops itself when a clip that does not loop has
// run out, and then runs its end action once (the sound service uses it to take the voice back).
class SoundObject : public platform::Behaviour {
public:
    // Name of the self-stop routine, restarted with every play that does not loop.
    static constexpr std::string_view kAutoStopRoutine = "AutoStopSound";

    // Set by the template.
    platform::Ref<platform::AudioSource> audioSource;

    // False without an audio source. Otherwise the end action replaces the pending one (which never runs)
    // and the clip starts at once.
    bool PlaySound(std::shared_ptr<const platform::AudioClip> clip, std::function<void()> endAction,
                   float volum, bool isLoop);
    // The same, ending with the voice's end hook instead of an action of its own.
    bool PlaySound(std::shared_ptr<const platform::AudioClip> clip, float volum, bool isLoop);
    // Loads the clip from the built-in resources first; false when there is no such clip.
    bool PlaySound(std::string_view soundPath, std::function<void()> endAction, float volum, bool isLoop);
    // Stops the source, then runs the end action (or the end hook) once.
    void StopSound();
    // Set once by the owner of a pool: one action for every play started without its own, so that a
    // play needs no new action.
    void endHook(std::function<void()> hook) { m_endHook = std::move(hook); }

private:
    bool StartClip(std::shared_ptr<const platform::AudioClip> clip, float volum, bool isLoop);
    platform::Routine AutoStopSound();

    std::function<void()> m_endAction;
    std::function<void()> m_endHook;
    bool m_hookPending = false;
};

}  // namespace Tollbrook
