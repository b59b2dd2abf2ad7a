#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/World.h"

namespace Tollbrook {

// What a copy is made from. Live objects are never deep-copied, so a template is either a registered
// template path or a builder the layout kept together with the name its copies get.
class ObjectTemplate {
public:
    ObjectTemplate() = default;
    ObjectTemplate(std::string name, platform::TemplateBuilder builder)
        : m_name(std::move(name)), m_builder(std::move(builder)) {}

    static ObjectTemplate FromPath(std::string_view path);

    const std::string& name() const { return m_name; }
    const std::string& path() const { return m_path; }
    // A registered path, or a builder that is set.
    bool exists() const;
    explicit operator bool() const { return exists(); }

    // A new copy whose root pose the builder sets local to `parent` (world without one); nullptr when
    // the template does not exist.
    platform::SceneObject* Instantiate(platform::Transform* parent = nullptr) const;

private:
    std::string m_name;
    std::string m_path;
    platform::TemplateBuilder m_builder;
};

}  // namespace Tollbrook
