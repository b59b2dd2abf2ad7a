#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/TextHash.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "services/SoundObject.h"
#include "services/SoundType.h"

namespace platform {
class Camera;
}

namespace Tollbrook {

// The game's one sound service: a persistent object with a music source and pooled effect voices. Clips
// are "<folder>/<name>" with the folder a SoundType member name; the music and effect switches come from
// the settings "MusicOn" and "SFXOn".
//
//   if (SoundManager* sound = SoundManager::instance())
//       sound->PlaySound(SoundManager::SoundType::effect, "btn_main", false);
class SoundManager : public platform::Behaviour {
public:
    using SoundType = Tollbrook::SoundType;
    using bgmSoundName = Tollbrook::bgmSoundName;
    using effectSoundName = Tollbrook::effectSoundName;

    static constexpr std::string_view kTemplatePath = "Sound/SoundManager";
    static constexpr std::string_view kSoundObjectTemplatePath = "Sound/SoundObject";
    // Voices one clip may hold at once; a further start reuses them in turn.
    static constexpr int kMaxVoicesPerClip = 5;
    // Real seconds within which PlaySound does not restart the same clip.
    static constexpr float kRetriggerSeconds = 0.1f;

    struct ActiveSoundInfo {
        // The voice of this clip started last, as a place in the list.
        int index = 0;
        // Real time of the clip's last start.
        float lastPlayTime = 0;
        // The voices now assigned to this clip, at most kMaxVoicesPerClip.
        std::vector<platform::Ref<SoundObject>> activeSoundObjList;
        // The voice started last: StopSound stops it by handle, since the list moves when voices end.
        platform::Ref<SoundObject> lastSoundObj;
    };

    // The service, made from the template "Sound/SoundManager" on first use (with an audio listener when
    // the loaded scenes have none); nullptr while that template is missing.
    static SoundManager* instance();

    // Set by the template: parent of every voice, and the music source.
    platform::Ref<platform::SceneObject> soundSourcePool;
    platform::Ref<platform::AudioSource> bgmSource;

    // An effect, not within kRetriggerSeconds of the clip's last start.
    void PlaySound(SoundType soundType, std::string_view name, bool isLoop);
    // The same without the time test (the popups' buttons, counted loops).
    void PlayUISound(SoundType soundType, std::string_view name, bool isLoop);
    // Stops the clip's most recently started voice while it still plays that clip.
    void StopSound(SoundType soundType, std::string_view name);

    // Switches the music when `name` differs from the last request; the same name plays the source
    // again (music on in the settings store).
    void PlayBgm(SoundType soundType, std::string_view name, float volume);
    void PlayBgm();
    void StopBgm();

    // Re-reads both switches from the settings store.
    void RefreshStatus();
    // Volume factors back to 1, switches re-read, the music stopped or resumed to match.
    void ChangeVolum();

    const std::string& GetPreBgmName() const { return m_prevBgm; }
    // Empties the clip cache.
    void SoundClear() { m_sounds.clear(); }
    // Moves the service under that object at local position zero.
    void setParent(platform::Transform* parent);
    void setParent(platform::Camera* camera);
    platform::Transform* cachedTransform();
    // Start-up, once: volume factors, switches, the clips loaded in advance.
    void init();

    // The cached clip at "<folder>/<name>", else the asset loader's (cached when found); nullptr for none.
    std::shared_ptr<const platform::AudioClip> GetAudioClip(SoundType soundType, std::string_view name);

    bool bgmOn() const { return m_bgmOn; }
    bool effectOn() const { return m_effectOn; }
    float bgmVolume() const { return m_bgmVolume; }
    float effectVolume() const { return m_effectVolume; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Play(SoundType soundType, std::string_view name, bool isLoop, bool guarded);
    SoundObject* TakeIdleVoice();
    void ReturnToPool(ActiveSoundInfo& info, SoundObject* voice);
    void VoiceEnded(SoundObject* voice);
    void Preload(SoundType soundType, std::string_view name);
    const std::string& PathOf(SoundType soundType, std::string_view name);

    static constexpr size_t kPooledVoicesRoom = 32;

    inline static platform::Ref<SoundManager> s_instance;

    // Idle voices, oldest returned first.
    std::vector<platform::Ref<SoundObject>> m_soundObjectPool;
    std::unordered_map<std::shared_ptr<const platform::AudioClip>, ActiveSoundInfo> m_activeSoundInfo;
    platform::Ref<platform::Transform> m_cachedTransform;
    platform::TextMap<std::shared_ptr<const platform::AudioClip>> m_sounds;
    bool m_isInited = false;
    bool m_bgmOn = false;
    bool m_effectOn = false;
    float m_bgmVolume = 1;
    float m_effectVolume = 1;
    std::string m_prevBgm;
    // Reused for every path, so a cached lookup allocates nothing.
    std::string m_path;
};

// Plays a one-shot effect through the sound service, when there is one (a scene without the service's
// template stays silent).
void PlayEffect(std::string_view name);

}  // namespace Tollbrook
