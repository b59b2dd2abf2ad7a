#pragma once

#include <stdexcept>

namespace platform {

// Raised where C# would raise on integer arithmetic (division by zero).
class ArithmeticError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
