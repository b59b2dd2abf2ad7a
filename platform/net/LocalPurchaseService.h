#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/DueAnswers.h"
#include "platform/net/MainLoopQueue.h"
#include "platform/net/PurchaseService.h"

namespace platform {

struct LocalPurchaseOptions {
    // Real seconds from the request to its answer, as a store sheet would take.
    double answerSeconds = 0.5;
};

// The store without a network: every request is approved as a test purchase after `answerSeconds` of
// real time, unless a test scripted another outcome for it. Answers go through the main-loop queue, so
// they never arrive inside the call that asked; while answers are pending the service re-posts itself
// once per frame to check the clock.
class LocalPurchaseService : public PurchaseService {
public:
    using RealClock = std::function<double()>;

    LocalPurchaseService(MainLoopQueue& mainLoop, RealClock realClock, LocalPurchaseOptions options = {});
    ~LocalPurchaseService() override;
    LocalPurchaseService(const LocalPurchaseService&) = delete;
    LocalPurchaseService& operator=(const LocalPurchaseService&) = delete;

    // An empty product id is refused ("no product").
    void Purchase(std::string productId, PurchaseCallback done) override;
    [[nodiscard]] int pendingCount() const override { return static_cast<int>(m_answers.size()); }

    // Scripted mode: each request takes the next outcome; with the script empty a request is approved.
    void Script(PurchaseResult next) { m_script.push_back(next); }
    std::size_t scriptedCount() const { return m_script.size(); }

    LocalPurchaseOptions& options() { return m_options; }
    int requestCount() const { return m_requestCount; }
    const std::string& lastProductId() const { return m_lastProductId; }

private:
    struct Pending {
        PurchaseAnswer answer;
        PurchaseCallback done;
    };

    RealClock m_realClock;
    LocalPurchaseOptions m_options;
    std::deque<PurchaseResult> m_script;
    DueAnswers<Pending> m_answers;
    int m_requestCount = 0;
    std::string m_lastProductId;
};

}  // namespace platform
