#include "platform/base/ProcessState.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
std::vector<ProcessState::ResetFn>& resets() {
    static std::vector<ProcessState::ResetFn> list;
    return list;
}
}  // namespace

void ProcessState::Register(ResetFn reset) {
    if (!reset) return;
    std::vector<ResetFn>& list = resets();
    if (std::find(list.begin(), list.end(), reset) == list.end()) list.push_back(reset);
}

void ProcessState::ResetAll() {
    // By index over the count at the start: a reset may register more, and push_back may move the list.
    const size_t count = resets().size();
    for (size_t i = count; i-- > 0;) resets()[i]();
}

int ProcessState::registeredCount() { return static_cast<int>(resets().size()); }

}  // namespace platform
