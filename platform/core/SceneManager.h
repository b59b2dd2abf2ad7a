#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/AsyncOperation.h"

namespace platform {

class World;

// Scene loads by name. LoadScene switches at the end of the current frame, so code after the call still
// runs in the old scene; LoadSceneAsync loads in the background and holds at 0.9 until activation is
// allowed. An unknown name is logged and nothing happens.
class SceneLoader {
public:
    explicit SceneLoader(World& world) : m_world(world) {}

    void LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    bool switchPending() const { return !m_pending.empty() || m_async != nullptr; }

    // Called by the application at the end of each frame.
    void EndOfFrame();

private:
    World& m_world;
    std::string m_pending;
    std::shared_ptr<AsyncOperation> m_async;
    int m_asyncFrames = 0;
};

// Game-facing shorthands on the current application's loader.
class SceneManager {
public:
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::string activeSceneName();
};

}  // namespace platform
