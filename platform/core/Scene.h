#pragma once

#include <string>

namespace platform {

// A loaded scene. The persistent scene holds the objects kept across scene loads.
class Scene {
public:
    const std::string& name() const { return m_name; }
    bool persistent() const { return m_persistent; }
    int handle() const { return m_handle; }

private:
    friend class World;
    std::string m_name;
    bool m_persistent = false;
    int m_handle = 0;
};

}  // namespace platform
