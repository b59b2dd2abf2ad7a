/*
 * Registers code-built templates for the sound service and its voices, and counts the voices
 * playing a given clip. A test registers the templates in its world before the service is needed,
 * then calls Sounding to see what is heard. The two meet at the soundSourcePool object, where
 * Sounding looks for voices.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "services/SoundManager.h"
#include "services/SoundObject.h"

// The sound service and its voice, as the game's layouts build them (the layouts live above the layers
// these tests cover).
inline void RegisterGameSoundTemplates(platform::World& world) {
    world.RegisterTemplate(
        std::string(Tollbrook::SoundManager::kTemplatePath), [](platform::SceneObject& root) {
            auto* music = root.AddComponent<platform::AudioSource>();
            // The pool is a child of the root while the music source sits on the root itself, so
            // music is outside the search in Sounding and is not counted.
            auto* pool = platform::SceneObject::Create("SoundSourcePool", root.transform());
            auto* sound = root.AddComponent<Tollbrook::SoundManager>();
            sound->bgmSource = music;
            sound->soundSourcePool = pool;
        });
    world.RegisterTemplate(std::string(Tollbrook::SoundManager::kSoundObjectTemplatePath),
                           [](platform::SceneObject& root) {
                               auto* source = root.AddComponent<platform::AudioSource>();
                               root.AddComponent<Tollbrook::SoundObject>()->audioSource = source;
                           });
}

// Voices of the sound service now playing the clip.
inline int Sounding(std::string_view clip) {
    Tollbrook::SoundManager* sound = Tollbrook::SoundManager::instance();
    // Without a service or pool the answer is 0, so a zero alone does not prove that the service
    // was running.
    if (!sound || !sound->soundSourcePool) return 0;
    std::vector<Tollbrook::SoundObject*> voices;
    sound->soundSourcePool->GetComponentsInChildren(voices, true);
    int n = 0;
    for (Tollbrook::SoundObject* v : voices) {
        const platform::AudioSource* source = v->audioSource.get();
        // A voice may lack a source or a clip, so both are checked before the name is read. Two
        // voices playing the same clip count as 2.
        if (source && source->isPlaying() && source->clip() && source->clip()->name() == clip) ++n;
    }
    return n;
}
