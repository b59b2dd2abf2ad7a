#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/net/MainLoopQueue.h"

namespace platform {

// Answers of a local stand-in service that fall due at a time of a real clock, handed out on the main loop
// in due order (ties in the order they were added). A pump that outlives its owner does nothing.
template <class Answer>
class DueAnswers {
public:
    using Clock = std::function<double()>;
    using Deliver = std::function<void(Answer&)>;

    DueAnswers(MainLoopQueue& mainLoop, Clock clock, Deliver deliver, size_t room)
        : m_mainLoop(mainLoop), m_clock(std::move(clock)), m_deliver(std::move(deliver)) {
        m_pending.reserve(room);
        m_due.reserve(room);
    }
    DueAnswers(const DueAnswers&) = delete;
    DueAnswers& operator=(const DueAnswers&) = delete;

    void Add(double afterSeconds, Answer answer) {
        m_pending.push_back({m_clock() + afterSeconds, m_nextOrder++, std::move(answer)});
        ArmPump();
    }
    // Answers added and not yet handed out.
    size_t size() const { return m_pending.size(); }

private:
    struct Pending {
        double due = 0;
        uint64_t order = 0;
        Answer answer;
    };

    void ArmPump() {
        if (m_pumpPosted) return;
        m_pumpPosted = true;
        m_mainLoop.Post([this, alive = std::weak_ptr<char>(m_alive)] {
            if (alive.expired()) return;
            Pump();
        });
    }

    void Pump() {
        m_pumpPosted = false;
        const double now = m_clock();
        // Taken out first: handing one out may add another.
        m_due.clear();
        for (Pending& p : m_pending)
            if (p.due <= now) m_due.push_back(std::move(p));
        std::erase_if(m_pending, [now](const Pending& p) { return p.due <= now; });
        std::sort(m_due.begin(), m_due.end(), [](const Pending& a, const Pending& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        for (Pending& p : m_due) m_deliver(p.answer);
        m_due.clear();
        if (!m_pending.empty()) ArmPump();
    }

    MainLoopQueue& m_mainLoop;
    Clock m_clock;
    Deliver m_deliver;
    std::vector<Pending> m_pending;
    std::vector<Pending> m_due;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
    uint64_t m_nextOrder = 0;
    bool m_pumpPosted = false;
};

}  // namespace platform
