/*
 * Hands out atlases by name, parsing each from its JSON resource on first request and keeping it
 * until Clear. Entries sit behind unique_ptr, so pointers already returned stay valid while the
 * list grows.
 */
#include "platform/ui/UIAtlasCache.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/resources/Resources.h"
#include "platform/ui/UIError.h"

namespace platform {

UIAtlasCache& UIAtlasCache::current() {
    return Application::current().System<UIAtlasCache>();
}

const UIAtlas* UIAtlasCache::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const auto& a : m_atlases)
        if (a->name() == name) return a.get();
    std::string path = "Atlas/";
    path.append(name);
    const auto doc = Application::current().resources().LoadJson(path);
    if (!doc) return nullptr;
    try {
        // FromJson finishes before the list is touched, so a malformed atlas adds nothing and the
        // next Get tries again.
        m_atlases.push_back(std::make_unique<UIAtlas>(UIAtlas::FromJson(name, *doc)));
    } catch (const UIError& e) {
        Log::Error(e.what());
        return nullptr;
    }
    return m_atlases.back().get();
}

}  // namespace platform
