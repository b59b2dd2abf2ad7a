#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/TextHash.h"
#include "platform/base/Vector.h"
#include "platform/core/FrameSystem.h"

namespace platform {

// A named event inside an animation, `time` seconds after its start.
struct AnimationEvent {
    std::string name;
    float time = 0;
};

struct AnimationInfo {
    std::string name;
    float duration = 0;
    std::vector<AnimationEvent> events;  // in increasing time
};

// What a skeleton can play: its animations with durations and event times, its skins and the pixel
// size of its mesh. Read from a JSON resource such as "Guest/<id>/skeleton_SkeletonData":
//
//   {
//     "animations": {
//       "idle": {"duration": 1.0, "events": [{"name": "step", "time": 0.5}]},
//       "angry": {"duration": 0.8}
//     },
//     "skins": ["default", "gold"],
//     "bounds": {"width": 180, "height": 260, "x": 0, "y": 130}
//   }
//
// "animations" is required (it may be empty); durations and event times are seconds, 0 or more, and an
// event lies within its animation. "skins" defaults to ["default"]. "bounds" is optional: width and
// height in pixels, x and y the centre's offset from the skeleton's origin in pixels (default 0).
class SkeletonData {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    // The data at a resource path, cached per application. A missing or malformed file logs an error
    // and gives nullptr (and is looked up again next time).
    static std::shared_ptr<const SkeletonData> Load(std::string_view resourcePath);
    // Parses one document; on a fault gives nullptr and puts the reason in `error`.
    static std::shared_ptr<const SkeletonData> Parse(const nlohmann::ordered_json& json,
                                                     std::string_view name, std::string& error);

    const std::string& name() const { return m_name; }
    const std::vector<AnimationInfo>& animations() const { return m_animations; }
    const AnimationInfo* FindAnimation(std::string_view name) const;
    const std::vector<std::string>& skins() const { return m_skins; }
    bool HasSkin(std::string_view skin) const;
    // Pixels; zero when the data gives none.
    Vector2 boundsSize() const { return m_boundsSize; }
    Vector2 boundsCenter() const { return m_boundsCenter; }

private:
    std::string m_name;
    std::vector<AnimationInfo> m_animations;
    std::vector<std::string> m_skins;
    Vector2 m_boundsSize;
    Vector2 m_boundsCenter;
};

// The per-application cache behind SkeletonData::Load.
class SkeletonDataCache : public FrameSystem {
public:
    std::shared_ptr<const SkeletonData> Get(std::string_view resourcePath);
    void Clear() { m_cache.clear(); }
    size_t size() const { return m_cache.size(); }

private:
    TextMap<std::shared_ptr<const SkeletonData>> m_cache;
    std::string m_key;
};

}  // namespace platform
