#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/base/Vector.h"

namespace platform {

// Base of plain records that can travel as a message argument; game records derive from it.
class MessageObject {
public:
    virtual ~MessageObject() = default;
};

// The one optional argument of a message or a named method.
class MessageArg {
public:
    using Value = std::variant<std::monostate, int, bool, float, int64_t, double, std::string, Vector2, Vector3,
                               std::shared_ptr<MessageObject>>;

    MessageArg() = default;
    MessageArg(int v) : m_value(v) {}
    MessageArg(bool v) : m_value(v) {}
    MessageArg(float v) : m_value(v) {}
    MessageArg(int64_t v) : m_value(v) {}
    MessageArg(double v) : m_value(v) {}
    MessageArg(const char* v) : m_value(std::string(v)) {}
    MessageArg(std::string v) : m_value(std::move(v)) {}
    MessageArg(Vector2 v) : m_value(v) {}
    MessageArg(Vector3 v) : m_value(v) {}
    template <class T>
        requires std::is_base_of_v<MessageObject, T>
    MessageArg(std::shared_ptr<T> v) : m_value(std::shared_ptr<MessageObject>(std::move(v))) {}

    bool empty() const { return std::holds_alternative<std::monostate>(m_value); }
    const Value& value() const { return m_value; }

    // The argument as T, or T's default when it holds another kind.
    template <class T>
    T As() const {
        if (const T* v = std::get_if<T>(&m_value)) return *v;
        return T{};
    }
    // A shared record argument as R, or nullptr.
    template <class R>
    std::shared_ptr<R> Record() const {
        if (auto* p = std::get_if<std::shared_ptr<MessageObject>>(&m_value)) return std::dynamic_pointer_cast<R>(*p);
        return nullptr;
    }

private:
    Value m_value;
};

}  // namespace platform
