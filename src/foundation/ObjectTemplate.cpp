/*
 * Makes scene copies from a registered template path or a kept builder; a non-empty path wins both
 * in the existence test and in the copying.
 */
#include "foundation/ObjectTemplate.h"

namespace Tollbrook {

ObjectTemplate ObjectTemplate::FromPath(std::string_view path) {
    ObjectTemplate t;
    t.m_path.assign(path);
    const size_t slash = path.rfind('/');
    // The name is the last path segment: "QB/Popup/RewardPopup" gives "RewardPopup", and a path
    // without a slash is its own name.
    t.m_name.assign(slash == std::string_view::npos ? path : path.substr(slash + 1));
    return t;
}

bool ObjectTemplate::exists() const {
    if (!m_path.empty()) {
        platform::World* world = platform::World::currentOrNull();
        return world && world->HasTemplate(m_path);
    }
    return static_cast<bool>(m_builder);
}

platform::SceneObject* ObjectTemplate::Instantiate(platform::Transform* parent) const {
    if (!exists()) return nullptr;
    if (!m_path.empty()) return platform::World::current().Instantiate(m_path, parent);
    return platform::World::current().Instantiate(m_builder, m_name, parent);
}

}  // namespace Tollbrook
