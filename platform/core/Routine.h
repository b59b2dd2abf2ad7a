#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace platform {

class AsyncOperation;
struct CoroutineRecord;

namespace detail {
// Routine frames come from a pool of finished frames by size class, since behaviours start routines many
// times a second in play and each would otherwise be a heap allocation. Main loop only.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;
}  // namespace detail

// What a suspended routine is waiting for.
enum class WaitKind : uint8_t {
    None,
    NextFrame,
    EndOfFrame,
    GameSeconds,
    RealSeconds,
    Predicate,
    Operation,
    Routine
};

// The return type of a routine: `Routine Fly() { co_await WaitForSeconds(1); ... }`. It does nothing until
// a behaviour starts it with StartCoroutine, or another routine awaits it (then it runs inline as a child).
class [[nodiscard]] Routine {
public:
    struct promise_type {
        CoroutineRecord* record = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        static void* operator new(std::size_t size) { return detail::AllocateRoutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            detail::FreeRoutineFrame(frame, size);
        }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (m_handle) m_handle.destroy();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    bool valid() const { return static_cast<bool>(m_handle); }
    Handle release() { return std::exchange(m_handle, {}); }

    // Awaiting a routine runs it inline: the awaiting routine resumes when the child finishes.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const {
        if (m_handle && m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
    }

private:
    Handle m_handle;
};

namespace detail {
// Records the wait on the routine's record; the scheduler resumes it when the wait is over.
void BeginWait(CoroutineRecord* record, WaitKind kind, double seconds);
void BeginPredicateWait(CoroutineRecord* record, bool (*test)(void*), void* context);
void BeginOperationWait(CoroutineRecord* record, std::shared_ptr<AsyncOperation> op);
void BeginRoutineWait(CoroutineRecord* record, uint64_t routineId);

template <class Self>
struct SimpleAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Suspends until the next frame.
struct NextFrame : detail::SimpleAwaiter<NextFrame> {
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise().record, WaitKind::NextFrame, 0);
    }
};
// Suspends until the end of this frame, after every LateUpdate.
struct EndOfFrame : detail::SimpleAwaiter<EndOfFrame> {
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise().record, WaitKind::EndOfFrame, 0);
    }
};
// Game seconds: follows the time scale. A wait of 0 still lasts one frame.
struct WaitForSeconds : detail::SimpleAwaiter<WaitForSeconds> {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise().record, WaitKind::GameSeconds, seconds);
    }
};
// Real seconds: ignores the time scale.
struct WaitForSecondsRealtime : detail::SimpleAwaiter<WaitForSecondsRealtime> {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise().record, WaitKind::RealSeconds, seconds);
    }
};
// Resumes on the first frame (after this one) on which the test holds; the test is checked once a frame.
template <class F>
struct WaitUntil {
    explicit WaitUntil(F f) : test(std::move(f)) {}
    F test;
    bool await_ready() { return false; }
    void await_suspend(Routine::Handle h) {
        detail::BeginPredicateWait(
            h.promise().record,
            [](void* self) { return static_cast<bool>(static_cast<WaitUntil*>(self)->test()); }, this);
    }
    void await_resume() const noexcept {}
};
template <class F>
struct WaitWhile {
    explicit WaitWhile(F f) : test(std::move(f)) {}
    F test;
    bool await_ready() { return false; }
    void await_suspend(Routine::Handle h) {
        detail::BeginPredicateWait(
            h.promise().record,
            [](void* self) { return !static_cast<bool>(static_cast<WaitWhile*>(self)->test()); }, this);
    }
    void await_resume() const noexcept {}
};

// A started routine, as StartCoroutine returns it. Awaiting it waits until it finishes or is stopped.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(uint64_t id) : m_id(id) {}
    uint64_t id() const { return m_id; }
    explicit operator bool() const { return m_id != 0; }
    bool running() const;

    bool await_ready() const noexcept { return !running(); }
    void await_suspend(Routine::Handle h) const { detail::BeginRoutineWait(h.promise().record, m_id); }
    void await_resume() const noexcept {}

private:
    uint64_t m_id = 0;
};

}  // namespace platform
