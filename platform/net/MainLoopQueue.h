#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// Drain called from inside a drained item; that would run new work in the same frame.
class MainLoopQueueError : public std::logic_error {
public:
    explicit MainLoopQueueError(const std::string& what) : std::logic_error(what) {}
};

// Hands work from worker threads to the main loop. The application drains it once at the start of every
// frame; work posted while a drain runs waits for the next drain, so an answer never arrives inside the
// frame (or the call) that asked for it, even when it is posted at once.
class MainLoopQueue {
public:
    explicit MainLoopQueue(std::size_t reserved = 64);
    MainLoopQueue(const MainLoopQueue&) = delete;
    MainLoopQueue& operator=(const MainLoopQueue&) = delete;

    // Any thread.
    void Post(std::function<void()> work);
    // Main loop only. Runs what was posted before this call, in posting order; returns how many ran.
    std::size_t Drain();
    [[nodiscard]] std::size_t pendingCount() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
    // Swapped with m_pending at each drain, so both keep their capacity and an idle drain allocates nothing.
    std::vector<std::function<void()>> m_running;
    bool m_draining = false;
};

}  // namespace platform
