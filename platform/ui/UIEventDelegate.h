#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Message.h"
#include "platform/core/Ref.h"

namespace platform {

// One handler of a UI event: a function, or a method bound by name on a target behaviour as layouts
// bind them (called through CallMethod with the stored argument). A destroyed target is skipped.
struct UIEventDelegate {
    std::function<void()> fn;
    Ref<Behaviour> target;
    std::string method;
    MessageArg arg;

    UIEventDelegate() = default;
    UIEventDelegate(std::function<void()> f) : fn(std::move(f)) {}
    UIEventDelegate(Behaviour* t, std::string_view m, MessageArg a = {})
        : target(t), method(m), arg(std::move(a)) {}

    // Runs the handler; false when there was nothing to call.
    bool Execute() const {
        if (fn) {
            fn();
            return true;
        }
        if (!target) return false;
        return target->CallMethod(method, arg);
    }

    // Runs every handler in order; handlers added while running wait for the next time.
    static void ExecuteAll(const std::vector<UIEventDelegate>& list) {
        const size_t count = list.size();
        for (size_t i = 0; i < count && i < list.size(); ++i) {
            // A copy, since a handler may change the list it was called from.
            const UIEventDelegate d = list[i];
            d.Execute();
        }
    }
};

}  // namespace platform
