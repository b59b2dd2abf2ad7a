#pragma once

#include <stdexcept>

namespace platform {

// A broken invariant of the UI toolkit (a malformed atlas file, a widget used without its owner).
class UIError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
