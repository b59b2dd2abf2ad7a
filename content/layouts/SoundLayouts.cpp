/*
 * Registers two sound templates: the service object with its music source and an empty pool
 * object, and a single voice with its own source. In both, the audio source is made first and then
 * handed to the component that controls it.
 */
#include "layouts/Layouts.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "services/SoundManager.h"
#include "services/SoundObject.h"

namespace Tollbrook::Layouts {

void RegisterSoundLayouts(platform::World& world) {
    // The service: the music source on the root, the voices under "SoundSourcePool".
    world.RegisterTemplate(std::string(SoundManager::kTemplatePath), [](platform::SceneObject& root) {
        platform::AudioSource* music = root.AddComponent<platform::AudioSource>();
        // Creating the service must not start playback; music begins when code asks for it.
        music->playOnAwake(false);
        platform::SceneObject* pool = platform::SceneObject::Create("SoundSourcePool", root.transform());
        SoundManager* sound = root.AddComponent<SoundManager>();
        sound->bgmSource = music;
        // The pool starts without voices; it is only the parent object given to the manager.
        sound->soundSourcePool = pool;
    });
    // One voice.
    world.RegisterTemplate(std::string(SoundManager::kSoundObjectTemplatePath),
                           [](platform::SceneObject& root) {
                               platform::AudioSource* source = root.AddComponent<platform::AudioSource>();
                               source->playOnAwake(false);
                               // Ties the voice's controller to the source on the same object.
                               root.AddComponent<SoundObject>()->audioSource = source;
                           });
}

}  // namespace Tollbrook::Layouts
