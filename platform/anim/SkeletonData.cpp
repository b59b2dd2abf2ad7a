/*
 * Turns skeleton JSON into read-only data shared through a cache. Load asks the application's
 * SkeletonDataCache; on a miss its Get reads the JSON and hands it to Parse. Parse stops at the
 * first fault, so a caller gets either a complete SkeletonData or nullptr. Only successful results
 * are stored, and holders share ownership, so clearing the cache does not take data away from a
 * skeleton that uses it.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {

// A finite number of 0 or more, as seconds and pixel sizes must be.
bool ReadSeconds(const nlohmann::ordered_json& value, float& out) {
    if (!value.is_number()) return false;
    const double v = value.get<double>();
    // Values above 1e6 are refused as well. On failure `out` keeps its old value.
    if (!std::isfinite(v) || v < 0 || v > 1e6) return false;
    out = static_cast<float>(v);
    return true;
}

bool ReadOffset(const nlohmann::ordered_json& object, const char* key, float& out) {
    auto it = object.find(key);
    // A missing key is a success that leaves the caller's default in place; only a value that is
    // present but unusable fails. Unlike ReadSeconds, this accepts negative numbers.
    if (it == object.end()) return true;
    if (!it->is_number()) return false;
    const double v = it->get<double>();
    if (!std::isfinite(v) || std::fabs(v) > 1e6) return false;
    out = static_cast<float>(v);
    return true;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view resourcePath) {
    return Application::current().System<SkeletonDataCache>().Get(resourcePath);
}

// `error` is written only when the result is nullptr.
std::shared_ptr<const SkeletonData> SkeletonData::Parse(const nlohmann::ordered_json& json,
                                                        std::string_view name, std::string& error) {
    auto data = std::make_shared<SkeletonData>();
    data->m_name.assign(name);
    if (!json.is_object()) {
        error = "the document is not a JSON object";
        return nullptr;
    }
    auto animations = json.find("animations");
    if (animations == json.end() || !animations->is_object()) {
        error = "\"animations\" must be an object";
        return nullptr;
    }
    // An ordered_json object keeps its keys in document order, so m_animations follows the file.
    for (const auto& [animName, entry] : animations->items()) {
        AnimationInfo info;
        info.name = animName;
        // The order of the tests matters: operator[] on a const JSON object requires the key to
        // exist, so contains must come before it.
        if (!entry.is_object() || !entry.contains("duration") ||
            !ReadSeconds(entry["duration"], info.duration)) {
            error = "animation '" + animName + "' needs a \"duration\" in seconds";
            return nullptr;
        }
        if (auto events = entry.find("events"); events != entry.end()) {
            if (!events->is_array()) {
                error = "animation '" + animName + "': \"events\" must be a list";
                return nullptr;
            }
            for (const auto& ev : *events) {
                AnimationEvent e;
                // An event may fall exactly on the end: with a duration of 0.8, a time of 0.8
                // passes and 0.9 is refused. One bad event rejects the whole document, not just
                // its animation.
                if (!ev.is_object() || !ev.contains("name") || !ev["name"].is_string() ||
                    !ev.contains("time") || !ReadSeconds(ev["time"], e.time) || e.time > info.duration) {
                    error =
                        "animation '" + animName + "': an event needs a name and a time within the animation";
                    return nullptr;
                }
                e.name = ev["name"].get<std::string>();
                info.events.push_back(std::move(e));
            }
            // Files may list events in any order. The stable sort keeps events with equal times in
            // the order they were written.
            std::stable_sort(
                info.events.begin(), info.events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
        data->m_animations.push_back(std::move(info));
    }
    // Only a missing "skins" key brings in "default". An empty list stays empty, and HasSkin is
    // then false for every name, "default" included.
    if (auto skins = json.find("skins"); skins != json.end()) {
        if (!skins->is_array()) {
            error = "\"skins\" must be a list of names";
            return nullptr;
        }
        for (const auto& s : *skins) {
            if (!s.is_string()) {
                error = "\"skins\" must be a list of names";
                return nullptr;
            }
            data->m_skins.push_back(s.get<std::string>());
        }
    } else {
        data->m_skins.emplace_back("default");
    }
    if (auto bounds = json.find("bounds"); bounds != json.end()) {
        // x and y start at 0 because ReadOffset leaves them alone when the key is absent, whereas
        // width and height must both be given.
        float w = 0, h = 0, x = 0, y = 0;
        if (!bounds->is_object() || !bounds->contains("width") || !bounds->contains("height") ||
            !ReadSeconds((*bounds)["width"], w) || !ReadSeconds((*bounds)["height"], h) ||
            !ReadOffset(*bounds, "x", x) || !ReadOffset(*bounds, "y", y)) {
            error = "\"bounds\" needs a pixel \"width\" and \"height\" (and optional \"x\", \"y\")";
            return nullptr;
        }
        data->m_boundsSize = {w, h};
        data->m_boundsCenter = {x, y};
    }
    return data;
}

// The first exact match wins. The pointer leads into m_animations, so it is good only while this
// SkeletonData lives; whoever keeps it must also keep the shared_ptr, as TrackEntry does.
const AnimationInfo* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : m_animations)
        if (a.name == name) return &a;
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skin) const {
    return std::find(m_skins.begin(), m_skins.end(), skin) != m_skins.end();
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::Get(std::string_view resourcePath) {
    // Looked up whenever a character appears: the key is written into a kept buffer, so a hit allocates
    // nothing once the buffer has grown.
    m_key.assign(resourcePath);
    // Both slash styles lead to one entry, so "a\b" and "a/b" share the same data.
    std::replace(m_key.begin(), m_key.end(), '\\', '/');
    if (auto it = m_cache.find(std::string_view(m_key)); it != m_cache.end()) return it->second;
    // The next Get overwrites m_key, so the miss path works on its own copy, which is moved into
    // the map at the end.
    std::string key = m_key;
    auto json = Application::current().resources().LoadJson(key);
    if (!json) {
        Log::Error("Skeleton data '" + key + "' not found");
        return nullptr;
    }
    std::string error;
    auto data = SkeletonData::Parse(*json, key, error);
    if (!data) {
        Log::Error("Skeleton data '" + key + "': " + error);
        // Nothing is stored on failure, so each further request reads and logs again until the
        // file is good.
        return nullptr;
    }
    m_cache.emplace(std::move(key), data);
    return data;
}

}  // namespace platform
