/*
 * Plays effects and music by name, with clips cached by path and effect voices reused instead of
 * made anew. A play looks up the clip, finds that clip's entry and takes an idle voice, or one of
 * the entry's own once it is full. When a voice ends, its end hook brings it back through
 * VoiceEnded to the pool, ready for another clip. Music bypasses the voices and goes straight to
 * one source. The effect switch is a copy of the setting, so a change counts here after
 * RefreshStatus or ChangeVolum.
 */
#include "services/SoundManager.h"

#include <algorithm>
#include <utility>

#include "foundation/Asset.h"
#include "foundation/AssetBundleType.h"
#include "foundation/PrefsManager.h"
#include "foundation/ResourcesManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Camera.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace Tollbrook {

void PlayEffect(std::string_view name) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySound(SoundType::effect, name, false);
}

SoundManager* SoundManager::instance() {
    if (s_instance) return s_instance.get();
    std::shared_ptr<TemplateAsset> asset =
        ResourcesManager::LoadAsset<TemplateAsset>(AssetBundleType::None, kTemplatePath);
    if (!asset) return nullptr;
    platform::SceneObject* copy = asset->Instantiate();
    if (!copy) return nullptr;
    if (!platform::AudioListener::AnyInLoadedScenes()) copy->AddComponent<platform::AudioListener>();
    s_instance = copy->GetComponentInChildren<SoundManager>(true);
    return s_instance.get();
}

void SoundManager::Awake() {
    platform::SceneObject* obj = sceneObject();
    if (obj && !obj->transform()->parent()) platform::KeepAcrossScenes(obj);
    init();
}

void SoundManager::OnDestroy() {
    // Only the held service clears the handle, so the end of another copy leaves the current one
    // reachable.
    if (s_instance.get() == this) s_instance.reset();
}

void SoundManager::init() {
    // Public and also called from Awake, so a second call must not load the clips or set the hook
    // again.
    if (m_isInited) return;
    m_bgmVolume = 1;
    m_effectVolume = 1;
    RefreshStatus();
    // Counts through the enum values, both ends included, so the members must stay contiguous
    // between these two and each name must match its clip's. A member placed outside the pair is
    // not loaded by this loop.
    for (int i = static_cast<int>(bgmSoundName::bgm_main);
         i <= static_cast<int>(bgmSoundName::bgm_timeattack); ++i)
        Preload(SoundType::bgm, EnumName(static_cast<bgmSoundName>(i)));
    for (int i = static_cast<int>(effectSoundName::btn_main);
         i <= static_cast<int>(effectSoundName::swim_basic); ++i)
        Preload(SoundType::effect, EnumName(static_cast<effectSoundName>(i)));
    // The rest of the listed clips too, so that no play loads one. They load as a play would, so a
    // delivered Sound bundle's copy still comes before the shipped one.
    for (const auto& listed :
         platform::Application::current().System<platform::AudioSystem>().listedClips()) {
        if (m_sounds.contains(std::string_view(listed.first))) continue;
        std::shared_ptr<AudioClipAsset> asset =
            ResourcesManager::LoadAsset<AudioClipAsset>(AssetBundleType::Sound, listed.first);
        if (asset && asset->clip()) m_sounds.emplace(listed.first, asset->clip());
    }
    // Idle voices never outnumber the voices made; room for a busy scene's worth up front.
    m_soundObjectPool.reserve(kPooledVoicesRoom);
    // The settings store's toggles sit below this layer and reach the live service through this hook.
    PrefsManager::hooks().applySoundVolumes = [] {
        // Reads the handle and not instance(), so changing a setting does not create the service,
        // and once the service is gone the hook does nothing.
        if (SoundManager* sound = s_instance.get()) sound->ChangeVolum();
    };
    m_isInited = true;
}

void SoundManager::Preload(SoundType soundType, std::string_view name) {
    const std::string& path = PathOf(soundType, name);
    if (std::shared_ptr<const platform::AudioClip> clip = platform::AudioClip::Load(path))
        m_sounds.insert_or_assign(path, std::move(clip));
}

// The reference is to the shared m_path, so the next call overwrites the text; copy it to keep it.
// For type effect and name "btn_main" it reads "effect/btn_main".
const std::string& SoundManager::PathOf(SoundType soundType, std::string_view name) {
    m_path.assign(EnumName(soundType));
    m_path.push_back('/');
    m_path.append(name);
    return m_path;
}

std::shared_ptr<const platform::AudioClip> SoundManager::GetAudioClip(SoundType soundType,
                                                                      std::string_view name) {
    const std::string& path = PathOf(soundType, name);
    if (auto found = m_sounds.find(std::string_view(path)); found != m_sounds.end()) return found->second;
    std::shared_ptr<AudioClipAsset> asset =
        ResourcesManager::LoadAsset<AudioClipAsset>(AssetBundleType::Sound, path);
    // A miss is not cached: the next request for the same path asks the loader again.
    if (!asset || !asset->clip()) return nullptr;
    m_sounds.emplace(path, asset->clip());
    return asset->clip();
}

void SoundManager::PlaySound(SoundType soundType, std::string_view name, bool isLoop) {
    Play(soundType, name, isLoop, true);
}

void SoundManager::PlayUISound(SoundType soundType, std::string_view name, bool isLoop) {
    Play(soundType, name, isLoop, false);
}

void SoundManager::Play(SoundType soundType, std::string_view name, bool isLoop, bool guarded) {
    if (!m_effectOn) return;
    std::shared_ptr<const platform::AudioClip> clip = GetAudioClip(soundType, name);
    if (!clip) return;

    const float now = platform::Time::realtimeSinceStartup();
    // Entries are keyed by the clip's pointer, not its name, so Play, StopSound and VoiceEnded
    // meet at the same entry when they hold the same clip object.
    auto found = m_activeSoundInfo.find(clip);
    if (found != m_activeSoundInfo.end()) {
        // A start at 10.00 s refuses a guarded call at 10.05 and accepts one at 10.20. A clip
        // without an entry skips the test, so its first play is not refused even in the first
        // tenth of a second after start-up.
        if (guarded && now < found->second.lastPlayTime + kRetriggerSeconds) return;
    } else {
        found = m_activeSoundInfo.emplace(clip, ActiveSoundInfo{}).first;
        found->second.activeSoundObjList.reserve(kMaxVoicesPerClip);
    }
    ActiveSoundInfo& info = found->second;

    SoundObject* voice = nullptr;
    if (static_cast<int>(info.activeSoundObjList.size()) < kMaxVoicesPerClip) {
        voice = TakeIdleVoice();
        // No voice to be had: lastPlayTime stays as it was, so the next call is not held back by
        // this one.
        if (!voice) return;
        info.activeSoundObjList.emplace_back(voice);
        info.index = static_cast<int>(info.activeSoundObjList.size()) - 1;
    } else {
        // The five take turns, the oldest start first.
        info.index = (info.index + 1) % kMaxVoicesPerClip;
        // After index 4 comes 0. The list is full here, so every remainder is a valid place, and
        // the reused voice keeps its own.
        voice = info.activeSoundObjList[static_cast<size_t>(info.index)].get();
        if (!voice) return;
    }
    info.lastPlayTime = now;
    info.lastSoundObj = voice;

    voice->PlaySound(std::move(clip), m_effectVolume, isLoop);
}

SoundObject* SoundManager::TakeIdleVoice() {
    // Handles whose voice is gone are dropped on the way; a new copy is made only when no live one
    // is left.
    while (!m_soundObjectPool.empty()) {
        SoundObject* idle = m_soundObjectPool.front().get();
        m_soundObjectPool.erase(m_soundObjectPool.begin());
        if (idle) return idle;
    }
    platform::Transform* parent = soundSourcePool ? soundSourcePool->transform() : transform();
    std::shared_ptr<TemplateAsset> asset =
        ResourcesManager::LoadAsset<TemplateAsset>(AssetBundleType::None, kSoundObjectTemplatePath);
    if (!asset) return nullptr;
    platform::SceneObject* copy = asset->Instantiate(parent);
    if (!copy) return nullptr;
    copy->transform()->localPosition(platform::Vector3{});
    SoundObject* voice = copy->GetComponentInChildren<SoundObject>(true);
    if (!voice) {
        platform::Destroy(copy);
        return nullptr;
    }
    // Set once when the voice is made and kept through every reuse. It holds handles and tests
    // both, as the service or the voice may be destroyed before the hook runs.
    voice->endHook([manager = platform::Ref<SoundManager>(this), self = platform::Ref<SoundObject>(voice)] {
        if (manager && self) manager->VoiceEnded(self.get());
    });
    return voice;
}

void SoundManager::VoiceEnded(SoundObject* voice) {
    // A voice belongs to the entry of the clip it plays; without its source, look through every entry.
    const platform::AudioSource* source = voice->audioSource.get();
    // SoundObject::StopSound leaves the clip set on the source, so the clip still leads to the
    // entry and the usual return needs no search.
    if (source && source->clip()) {
        if (auto found = m_activeSoundInfo.find(source->clip()); found != m_activeSoundInfo.end()) {
            ReturnToPool(found->second, voice);
            return;
        }
    }
    for (auto& [clip, info] : m_activeSoundInfo) {
        const bool assigned =
            std::any_of(info.activeSoundObjList.begin(), info.activeSoundObjList.end(),
                        [voice](const platform::Ref<SoundObject>& v) { return v.get() == voice; });
        if (assigned) {
            ReturnToPool(info, voice);
            return;
        }
    }
    const bool pooled =
        std::any_of(m_soundObjectPool.begin(), m_soundObjectPool.end(),
                    [voice](const platform::Ref<SoundObject>& v) { return v.get() == voice; });
    // In no entry at all: it still goes back, but once, since a second handle would let two clips
    // take the same voice.
    if (!pooled) m_soundObjectPool.emplace_back(voice);
}

void SoundManager::ReturnToPool(ActiveSoundInfo& info, SoundObject* voice) {
    auto& list = info.activeSoundObjList;
    // Later voices move down, and index is left alone. With voices A, B and C and index 2, the end
    // of B leaves A and C; the next start is appended and sets index to 2 from the new size.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [voice](const platform::Ref<SoundObject>& v) { return v.get() == voice; }),
               list.end());
    const bool pooled =
        std::any_of(m_soundObjectPool.begin(), m_soundObjectPool.end(),
                    [voice](const platform::Ref<SoundObject>& v) { return v.get() == voice; });
    if (!pooled) m_soundObjectPool.emplace_back(voice);
}

void SoundManager::StopSound(SoundType soundType, std::string_view name) {
    std::shared_ptr<const platform::AudioClip> clip = GetAudioClip(soundType, name);
    if (!clip) return;
    auto found = m_activeSoundInfo.find(clip);
    if (found == m_activeSoundInfo.end()) return;
    ActiveSoundInfo& info = found->second;
    SoundObject* voice = info.lastSoundObj.get();
    if (!voice) return;
    // A voice that ended has left the list and may since play another clip: leave it alone.
    const bool assigned =
        std::any_of(info.activeSoundObjList.begin(), info.activeSoundObjList.end(),
                    [voice](const platform::Ref<SoundObject>& v) { return v.get() == voice; });
    // This runs the end hook before it returns, and ReturnToPool then takes the voice out of this
    // very list, so the list must not be walked around this call. Older voices of the clip play
    // on.
    if (assigned) voice->StopSound();
}

void SoundManager::PlayBgm(SoundType soundType, std::string_view name, float volume) {
    if (name != m_prevBgm) {
        std::shared_ptr<const platform::AudioClip> clip = GetAudioClip(soundType, name);
        platform::AudioSource* source = bgmSource.get();
        if (clip && source) {
            source->clip(std::move(clip));
            // Set with every clip, so music switched on later loops at the asked volume and pitch.
            source->volume(m_bgmVolume * volume);
            source->loop(true);
            source->pitch(1);
            if (m_bgmOn && PrefsManager::IsOnMusic()) source->Play();
        }
        m_prevBgm.assign(name);
    } else if (PrefsManager::IsOnMusic()) {
        PlayBgm();
    }
}

void SoundManager::PlayBgm() {
    if (platform::AudioSource* source = bgmSource.get()) source->Play();
}

void SoundManager::StopBgm() {
    if (platform::AudioSource* source = bgmSource.get()) source->Stop();
}

void SoundManager::RefreshStatus() {
    m_bgmOn = PrefsManager::IsOnMusic();
    m_effectOn = PrefsManager::IsOnSFX();
}

void SoundManager::ChangeVolum() {
    m_bgmVolume = 1;
    m_effectVolume = 1;
    RefreshStatus();
    if (!m_bgmOn) {
        StopBgm();
    } else if (platform::AudioSource* source = bgmSource.get(); source && !source->isPlaying()) {
        // Only a silent source is started, so a change of the effect switch does not restart music
        // already running.
        source->Play();
    }
}

void SoundManager::setParent(platform::Transform* parent) {
    platform::Transform* own = cachedTransform();
    if (!own) return;
    own->SetParent(parent, false);
    own->localPosition(platform::Vector3{});
}

void SoundManager::setParent(platform::Camera* camera) {
    setParent(camera ? camera->transform() : nullptr);
}

platform::Transform* SoundManager::cachedTransform() {
    if (!m_cachedTransform) m_cachedTransform = transform();
    return m_cachedTransform.get();
}

}  // namespace Tollbrook
