#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/TextHash.h"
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
    AudioSystem();

    void Add(AudioSource* s);
    void Remove(AudioSource* s);

    void Animate() override;

    // The record stays bounded however long the game runs: at least this many latest plays are kept.
    static constexpr std::size_t kKeptPlays = 1024;

    // The latest plays since the application started (or since ClearPlays), oldest first: at least the
    // last kKeptPlays of them.
    const std::vector<AudioPlay>& plays() const { return m_plays; }
    // Every play of the clip since the application started (or since ClearPlays), old ones included.
    int playCount(std::string_view clip) const;
    void ClearPlays();
    // Records a start of `clip` with the source's settings `play` (its clip name not read).
    void RecordPlay(std::string_view clip, const AudioPlay& play);

    // The clip cache behind AudioClip::Load.
    std::shared_ptr<const AudioClip> LoadClip(std::string_view resourcePath);
    // Every clip the metadata lists, by resource path (read on first need), so a game can load them
    // before it plays them.
    const std::unordered_map<std::string, float>& listedClips();
    // Forgets the metadata and every cached clip (clips in use stay valid).
    void ReleaseClips();

private:
    void LoadMetadata();

    // Room a reused clip name starts with, enough for the game's resource paths.
    static constexpr std::size_t kClipNameRoom = 48;

    std::vector<AudioSource*> m_sources;
    int m_walking = 0;
    bool m_holes = false;
    std::vector<AudioPlay> m_plays;
    // Names of dropped plays, reused for the next ones so that a play allocates nothing in steady state.
    std::vector<std::string> m_spareClips;
    TextMap<int> m_playCounts;
    std::unordered_map<std::string, float> m_lengths;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> m_clips;
    bool m_metadataLoaded = false;
};

}  // namespace platform
