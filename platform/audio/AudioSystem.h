#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/FrameSystem.h"

namespace platform {

class AudioSource;

// One start of a source, as the headless backend records it instead of playing.
struct AudioPlay {
    std::string clip;
    bool loop = false;
    float volume = 1;
    bool mute = false;
    int frame = 0;
};

// The headless audio backend: it advances every source's play position with real time in the frame's
// animation stage, plays nothing, and records each play. One per application:
// `Application::current().System<AudioSystem>()`.
class AudioSystem : public FrameSystem {
public:
    void Add(AudioSource* s);
    void Remove(AudioSource* s);

    void Animate() override;

    // Every play since the application started (or since ClearPlays), oldest first.
    const std::vector<AudioPlay>& plays() const { return m_plays; }
    void ClearPlays() { m_plays.clear(); }
    void RecordPlay(AudioPlay play) { m_plays.push_back(std::move(play)); }

    // The clip cache behind AudioClip::Load.
    std::shared_ptr<const AudioClip> LoadClip(std::string_view resourcePath);
    // Forgets the metadata and every cached clip (clips in use stay valid).
    void ReleaseClips();

private:
    void LoadMetadata();

    std::vector<AudioSource*> m_sources;
    int m_walking = 0;
    bool m_holes = false;
    std::vector<AudioPlay> m_plays;
    std::unordered_map<std::string, float> m_lengths;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> m_clips;
    bool m_metadataLoaded = false;
};

}  // namespace platform
