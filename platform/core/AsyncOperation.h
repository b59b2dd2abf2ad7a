#pragma once

#include <memory>
#include <string>

#include "platform/core/Routine.h"

namespace platform {

// A background scene load. Progress rises over a few frames and holds at 0.9 while activation is not
// allowed; once allowed, the scene switches at the next frame end and the operation is done.
class AsyncOperation {
public:
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    bool allowSceneActivation() const { return m_allow; }
    void allowSceneActivation(bool allow) { m_allow = allow; }
    const std::string& sceneName() const { return m_scene; }

private:
    friend class SceneLoader;
    std::string m_scene;
    float m_progress = 0;
    bool m_allow = true;
    bool m_done = false;
};

// `co_await WaitFor(op)` resumes once the operation is done.
struct WaitFor {
    explicit WaitFor(std::shared_ptr<AsyncOperation> o) : op(std::move(o)) {}
    std::shared_ptr<AsyncOperation> op;
    bool await_ready() const noexcept { return !op || op->isDone(); }
    void await_suspend(Routine::Handle h) const { detail::BeginOperationWait(h.promise().record, op); }
    void await_resume() const noexcept {}
};

}  // namespace platform
