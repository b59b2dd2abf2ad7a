#pragma once

#include <cstddef>
#include <utility>

#include "platform/core/Object.h"

namespace platform {

// Weak handle to a scene object or component. It reads false once the target is destroyed, exactly
// like an empty handle. Game code keeps only handles across frames; a raw pointer lives for one call.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_ptr(target), m_block(target ? target->lifeBlock() : nullptr) {
        if (m_block && !m_block->target) {
            m_ptr = nullptr;
            m_block = nullptr;
        }
        Retain();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    Ref(const Ref& other) : m_ptr(other.m_ptr), m_block(other.m_block) { Retain(); }
    Ref(Ref&& other) noexcept : m_ptr(other.m_ptr), m_block(other.m_block) {
        other.m_ptr = nullptr;
        other.m_block = nullptr;
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(m_ptr, other.m_ptr);
        std::swap(m_block, other.m_block);
        return *this;
    }
    ~Ref() { Release(); }

    // The target, or nullptr once it is destroyed.
    T* get() const { return (m_block && m_block->target) ? m_ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() { *this = Ref(); }

    // Two handles are equal when they name the same live target, or are both dead/empty.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    void Retain() {
        if (m_block) ++m_block->handles;
    }
    void Release() {
        LifeBlock::ReleaseHandle(m_block);
        m_block = nullptr;
        m_ptr = nullptr;
    }

    T* m_ptr = nullptr;
    LifeBlock* m_block = nullptr;
};

}  // namespace platform
