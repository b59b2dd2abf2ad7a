#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class PurchaseResult { Approved, Refused, Cancelled };

constexpr std::string_view PurchaseResultName(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::Approved:
            return "Approved";
        case PurchaseResult::Refused:
            return "Refused";
        case PurchaseResult::Cancelled:
            return "Cancelled";
    }
    return "Unknown";
}

struct PurchaseAnswer {
    std::string productId;
    PurchaseResult result = PurchaseResult::Refused;
    // Refused only: why, for the log.
    std::string message;
};

using PurchaseCallback = std::function<void(const PurchaseAnswer&)>;

// The store's real-money purchase. Each request gets exactly one answer, on the main loop in a later
// frame than the request; nothing may be granted before an Approved answer.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    virtual void Purchase(std::string productId, PurchaseCallback done) = 0;
    // Requests asked and not yet answered.
    [[nodiscard]] virtual int pendingCount() const = 0;
};

}  // namespace platform
