#include "platform/net/LocalPurchaseService.h"

#include <algorithm>
#include <utility>

namespace platform {

LocalPurchaseService::LocalPurchaseService(MainLoopQueue& mainLoop, RealClock realClock,
                                           LocalPurchaseOptions options)
    : m_mainLoop(mainLoop), m_realClock(std::move(realClock)), m_options(options) {
    m_pending.reserve(4);
    m_due.reserve(4);
}

LocalPurchaseService::~LocalPurchaseService() = default;

void LocalPurchaseService::Purchase(std::string productId, PurchaseCallback done) {
    ++m_requestCount;
    m_lastProductId = productId;
    PurchaseAnswer answer;
    answer.productId = std::move(productId);
    if (answer.productId.empty()) {
        answer.result = PurchaseResult::Refused;
        answer.message = "no product";
    } else if (!m_script.empty()) {
        answer.result = m_script.front();
        m_script.pop_front();
        if (answer.result == PurchaseResult::Refused) answer.message = "refused by the store";
    } else {
        answer.result = PurchaseResult::Approved;
    }
    m_pending.push_back({m_realClock() + std::max(0.0, m_options.answerSeconds), m_nextOrder++,
                         std::move(answer), std::move(done)});
    ArmPump();
}

void LocalPurchaseService::ArmPump() {
    if (m_pumpPosted) return;
    m_pumpPosted = true;
    m_mainLoop.Post([this, alive = std::weak_ptr<char>(m_alive)] {
        if (alive.expired()) return;
        Pump();
    });
}

void LocalPurchaseService::Pump() {
    m_pumpPosted = false;
    const double now = m_realClock();
    // Taken out first: an answer's callback may ask for another purchase.
    m_due.clear();
    for (Pending& p : m_pending)
        if (p.due <= now) m_due.push_back(std::move(p));
    std::erase_if(m_pending, [now](const Pending& p) { return p.due <= now; });
    std::sort(m_due.begin(), m_due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Pending& p : m_due)
        if (p.done) p.done(p.answer);
    m_due.clear();
    if (!m_pending.empty()) ArmPump();
}

}  // namespace platform
