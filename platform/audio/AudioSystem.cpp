/*
 * Keeps the list of audio sources, moves their play positions on once per frame, and logs each
 * start of a clip in a bounded buffer beside a running count per clip name. Sources may leave
 * while the frame's walk runs, so removal then only blanks a slot and the walk compacts the list
 * at its end. Clips are built from a JSON list of lengths, read on first need, and shared from a
 * cache until they are released.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/resources/Resources.h"

namespace platform {

AudioSystem::AudioSystem() {
    // The record's whole buffer and names up front, so even the first plays allocate nothing.
    m_plays.reserve(2 * kKeptPlays);
    m_spareClips.resize(2 * kKeptPlays);
    for (std::string& name : m_spareClips) name.reserve(kClipNameRoom);
}

void AudioSystem::RecordPlay(std::string_view clip, const AudioPlay& play) {
    const auto count = m_playCounts.find(clip);
    if (count != m_playCounts.end()) {
        ++count->second;
    } else {
        m_playCounts.emplace(clip, 1);
    }
    // Dropping the older half in one go keeps the cost per play constant and the buffer's size fixed.
    if (m_plays.size() >= 2 * kKeptPlays) {
        // Names are moved out before the erase so their buffers survive: at 2048 records the
        // oldest 1024 go, and the next 1024 plays reuse those strings.
        for (std::size_t i = 0; i < kKeptPlays; ++i) m_spareClips.push_back(std::move(m_plays[i].clip));
        m_plays.erase(m_plays.begin(), m_plays.begin() + static_cast<std::ptrdiff_t>(kKeptPlays));
    }
    AudioPlay& kept = m_plays.emplace_back();
    if (!m_spareClips.empty()) {
        kept.clip = std::move(m_spareClips.back());
        m_spareClips.pop_back();
    }
    kept.clip.assign(clip);
    kept.loop = play.loop;
    kept.volume = play.volume;
    kept.mute = play.mute;
    kept.frame = play.frame;
}

int AudioSystem::playCount(std::string_view clip) const {
    const auto count = m_playCounts.find(clip);
    return count != m_playCounts.end() ? count->second : 0;
}

void AudioSystem::ClearPlays() {
    for (AudioPlay& play : m_plays) m_spareClips.push_back(std::move(play.clip));
    m_plays.clear();
    m_playCounts.clear();
}

void AudioSystem::Add(AudioSource* s) {
    m_sources.push_back(s);
}

void AudioSystem::Remove(AudioSource* s) {
    auto it = std::find(m_sources.begin(), m_sources.end(), s);
    if (it == m_sources.end()) return;
    // Erasing here would shift later sources under the walk's index and one would be skipped; a
    // null keeps the slots in place.
    if (m_walking > 0) {
        *it = nullptr;
        m_holes = true;
    } else {
        m_sources.erase(it);
    }
}

void AudioSystem::Animate() {
    const float real = Time::unscaledDeltaTime();
    ++m_walking;
    // The size is taken once, so a source added during the walk first advances next frame;
    // indexing still works if that add reallocates the vector.
    for (size_t i = 0, n = m_sources.size(); i < n; ++i) {
        AudioSource* s = m_sources[i];
        if (s && s->alive() && s->isActiveAndEnabled()) s->Advance(real);
    }
    --m_walking;
    // Only the outermost walk closes the holes, since an inner one would move slots the outer
    // still indexes.
    if (m_walking == 0 && m_holes) {
        std::erase(m_sources, nullptr);
        m_holes = false;
    }
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(std::string_view resourcePath) {
    std::string key(resourcePath);
    std::replace(key.begin(), key.end(), '\\', '/');
    if (auto it = m_clips.find(key); it != m_clips.end()) return it->second;
    if (!m_metadataLoaded) LoadMetadata();
    auto length = m_lengths.find(key);
    if (length == m_lengths.end()) return nullptr;
    auto clip = AudioClip::Create(key, length->second);
    m_clips.emplace(std::move(key), clip);
    return clip;
}

const std::unordered_map<std::string, float>& AudioSystem::listedClips() {
    if (!m_metadataLoaded) LoadMetadata();
    return m_lengths;
}

void AudioSystem::ReleaseClips() {
    m_clips.clear();
    m_lengths.clear();
    m_metadataLoaded = false;
}

void AudioSystem::LoadMetadata() {
    auto json = Application::current().resources().LoadJson(AudioClip::kMetadataPath);
    if (!json) return;  // no clips yet; looked up again next time
    // Set before the shape check, so a malformed list logs its error once and not on every lookup,
    // until ReleaseClips clears the flag.
    m_metadataLoaded = true;
    if (!json->is_object()) {
        Log::Error("Sound/clips: the clip list is not a JSON object");
        return;
    }
    for (const auto& [path, value] : json->items()) {
        const double seconds = value.is_number() ? value.get<double>() : -1.0;
        if (!std::isfinite(seconds) || seconds < 0 || seconds > 1e6) {
            Log::Error("Sound/clips: '" + path + "' needs a length in seconds");
            continue;
        }
        m_lengths[path] = static_cast<float>(seconds);
    }
}

}  // namespace platform
