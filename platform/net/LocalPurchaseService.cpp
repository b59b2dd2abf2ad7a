/*
 * Answers purchase requests from a script or with an approval. Purchase settles the outcome at
 * once and queues it with the callback in m_answers, whose handler later passes the answer on if a
 * callback was given.
 */
#include "platform/net/LocalPurchaseService.h"

#include <algorithm>
#include <utility>

namespace platform {

LocalPurchaseService::LocalPurchaseService(MainLoopQueue& mainLoop, RealClock realClock,
                                           LocalPurchaseOptions options)
    : m_realClock(std::move(realClock)),
      m_options(options),
      m_answers(
          mainLoop, m_realClock,
          [](Pending& p) {
              if (p.done) p.done(p.answer);
          },
          4) {}

LocalPurchaseService::~LocalPurchaseService() = default;

void LocalPurchaseService::Purchase(std::string productId, PurchaseCallback done) {
    ++m_requestCount;
    // Copied here, because the id is moved into the answer below.
    m_lastProductId = productId;
    PurchaseAnswer answer;
    answer.productId = std::move(productId);
    // Checked before the script, so an empty id uses up no scripted outcome.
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
    m_answers.Add(std::max(0.0, m_options.answerSeconds), {std::move(answer), std::move(done)});
}

}  // namespace platform
