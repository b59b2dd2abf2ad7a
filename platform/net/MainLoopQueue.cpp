#include "platform/net/MainLoopQueue.h"

#include <iterator>
#include <utility>

namespace platform {

MainLoopQueue::MainLoopQueue(std::size_t reserved) {
    m_pending.reserve(reserved);
    m_running.reserve(reserved);
}

void MainLoopQueue::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(work));
}

std::size_t MainLoopQueue::Drain() {
    {
        std::lock_guard lock(m_mutex);
        if (m_draining) throw MainLoopQueueError("MainLoopQueue::Drain called from inside a drained item");
        if (m_pending.empty()) return 0;
        m_running.swap(m_pending);
        m_draining = true;
    }
    std::size_t ran = 0;
    // If an item throws, the ones after it go back to the front of the queue for the next drain.
    struct Restore {
        MainLoopQueue& queue;
        std::size_t& ran;
        ~Restore() {
            std::lock_guard lock(queue.m_mutex);
            auto& running = queue.m_running;
            if (ran < running.size()) {
                queue.m_pending.insert(
                    queue.m_pending.begin(),
                    std::make_move_iterator(running.begin() + static_cast<std::ptrdiff_t>(ran)),
                    std::make_move_iterator(running.end()));
            }
            running.clear();
            queue.m_draining = false;
        }
    } restore{*this, ran};
    while (ran < m_running.size()) {
        // Moved out first so the item is gone from the batch even if it throws.
        std::function<void()> work = std::move(m_running[ran]);
        ++ran;
        work();
    }
    return ran;
}

std::size_t MainLoopQueue::pendingCount() const {
    std::lock_guard lock(m_mutex);
    return m_pending.size();
}

}  // namespace platform
