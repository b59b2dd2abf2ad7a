/*
 * Queues scene changes and carries them out in EndOfFrame. Both load calls only check the name and
 * store a request. EndOfFrame first advances a background load, whose operation object it shares
 * with the caller, and then serves a plain request unless the background one has just switched.
 * The static functions forward to the current application's loader.
 */
#include "platform/core/SceneManager.h"

#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/World.h"

namespace platform {
namespace {
// Frames a background load takes to reach 0.9.
constexpr int kAsyncLoadFrames = 3;
}  // namespace

void SceneLoader::LoadScene(std::string_view name) {
    if (!m_world.HasScene(name)) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "'");
        return;
    }
    // One slot: a second call in the same frame replaces the first name.
    m_pending.assign(name);
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(std::string_view name) {
    if (!m_world.HasScene(name)) {
        Log::Error("LoadSceneAsync: no scene named '" + std::string(name) + "'");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->m_scene.assign(name);
    // Replaces an earlier background load, whose operation then gets no further progress from
    // here.
    m_async = op;
    m_asyncFrames = 0;
    return op;
}

void SceneLoader::EndOfFrame() {
    if (m_async) {
        ++m_asyncFrames;
        // Exactly 0.9f once loaded: callers wait for `progress >= 0.9f`, and 0.9f * 3 / 3 rounds below it.
        const float progress = m_asyncFrames >= kAsyncLoadFrames
                                   ? 0.9f
                                   : 0.9f * static_cast<float>(m_asyncFrames) / kAsyncLoadFrames;
        // Progress only rises: 0.3, 0.6, 0.9 over the first three frames, then it holds.
        if (progress > m_async->m_progress) m_async->m_progress = progress;
        // The switch waits at least one frame after activation is allowed at 0.9.
        if (m_asyncFrames > kAsyncLoadFrames && m_async->m_allow) {
            // Taken out of the member before the switch, so a load requested while SwitchScene
            // runs is not lost. A plain request still pending is dropped.
            auto op = std::move(m_async);
            m_async.reset();
            m_pending.clear();
            m_world.SwitchScene(op->m_scene);
            op->m_progress = 1.0f;
            op->m_done = true;
            return;
        }
    }
    if (!m_pending.empty()) {
        std::string name;
        name.swap(m_pending);
        m_world.SwitchScene(name);
    }
}

void SceneManager::LoadScene(std::string_view name) { Application::current().scenes().LoadScene(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Application::current().scenes().LoadSceneAsync(name);
}

std::string SceneManager::activeSceneName() {
    Scene* s = World::current().activeScene();
    return s ? s->name() : std::string();
}

}  // namespace platform
