#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A sound by resource path ("bgm/bgm_main", "effect/btn_main") and its length. Lengths come from the
// clip metadata resource "Sound/clips" (Sound/clips.json under the content root), one entry per clip:
//
//   { "bgm/bgm_main": 92.5, "effect/btn_main": 0.3 }
//
// Lengths are seconds, 0 or more; an entry that is not is logged and left out.
class AudioClip {
public:
    static constexpr std::string_view kMetadataPath = "Sound/clips";

    // The clip at a resource path, shared and cached per application; nullptr when the metadata does
    // not list it (no asset, never an error; looked up again next time).
    static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);
    // A clip made in code, for tests and generated sounds.
    static std::shared_ptr<const AudioClip> Create(std::string_view name, float length);

    AudioClip(std::string_view name, float length) : m_name(name), m_length(length) {}

    // The resource path it was loaded by.
    const std::string& name() const { return m_name; }
    // Seconds.
    float length() const { return m_length; }

private:
    std::string m_name;
    float m_length;
};

}  // namespace platform
