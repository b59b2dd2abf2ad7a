#pragma once

#include "platform/core/Message.h"

namespace Tollbrook {

// Root of the game's plain objects (managers, records, rows, popup data). Such objects live in
// std::shared_ptr, so "the object exists" is the pointer's own truth test: a missing row, an absent
// record and an empty slot are all a null pointer. Deriving from MessageObject lets a record travel
// as the argument of a message or a named method.
class Nullable : public platform::MessageObject {
public:
    ~Nullable() override = default;

protected:
    Nullable() = default;
    Nullable(const Nullable&) = default;
    Nullable& operator=(const Nullable&) = default;
};

}  // namespace Tollbrook
