/*
 * Drives routines and delayed calls from the frame stages. Start takes over a routine's frame,
 * ties it to a pooled record and runs it to its first wait; each co_await writes its condition
 * into that record, and the stage passes test it and resume the innermost frame. A finished or
 * stopped routine goes through Finish, which returns the record to the pool. Delayed calls sit in
 * a separate list, ordered by due time when they run.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
Scheduler* g_current = nullptr;
}

// A finished child hands control straight to its parent, which becomes the leaf again, so the
// parent's next wait resumes the right frame. A top routine has no continuation and returns to
// Resume.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.record) p.record->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

// The child shares its parent's record, so a wait at any depth lands on the one record the
// scheduler looks at. Returning the child's handle starts it at once.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = m_handle.promise();
    child.record = parent.promise().record;
    child.continuation = parent;
    if (child.record) child.record->leaf = m_handle;
    return m_handle;
}

namespace detail {

void BeginWait(CoroutineRecord* r, WaitKind kind, double seconds) {
    if (!r) return;
    r->wait = kind;
    // Ready compares this with the current frame. A 0.5 second wait begun at time 10.0 gets until
    // = 10.5 and resumes in the first time pass of a later frame that has reached it.
    r->yieldFrame = Time::frameCount();
    if (kind == WaitKind::GameSeconds) r->until = Time::timeExact() + seconds;
    if (kind == WaitKind::RealSeconds) r->until = Time::realtimeExact() + seconds;
}

void BeginPredicateWait(CoroutineRecord* r, bool (*test)(void*), void* context) {
    if (!r) return;
    // Sets the kind and the frame; the test context is the awaiter itself, which lives in the
    // suspended frame and so stays valid during the wait.
    BeginWait(r, WaitKind::Predicate, 0);
    r->test = test;
    r->testContext = context;
}

void BeginOperationWait(CoroutineRecord* r, std::shared_ptr<AsyncOperation> op) {
    if (!r) return;
    BeginWait(r, WaitKind::Operation, 0);
    r->operation = std::move(op);
}

void BeginRoutineWait(CoroutineRecord* r, uint64_t id) {
    if (!r) return;
    BeginWait(r, WaitKind::Routine, 0);
    r->awaitedRoutine = id;
}

}  // namespace detail

bool Coroutine::running() const { return m_id != 0 && Scheduler::current().IsRunning(m_id); }

Scheduler::Scheduler() {
    g_current = this;
    m_active.reserve(64);
    m_invokes.reserve(64);
}

Scheduler::~Scheduler() {
    // Destroying the top frame also destroys the child Routine objects held in it, and with them
    // their frames.
    for (CoroutineRecord* r : m_active)
        if (r && r->top) r->top.destroy();
    if (g_current == this) g_current = nullptr;
}

Scheduler& Scheduler::current() { return *g_current; }

uint64_t Scheduler::Start(Behaviour* owner, std::string_view name, Routine routine) {
    if (!routine.valid()) return 0;
    CoroutineRecord* r;
    if (!m_free.empty()) {
        r = m_free.back();
        m_free.pop_back();
    } else {
        m_records.push_back(std::make_unique<CoroutineRecord>());
        r = m_records.back().get();
    }
    *r = CoroutineRecord{};
    // Ids start at 1 and are not reused, so an old Coroutine cannot match a later routine that
    // takes the same record; 0 means none.
    r->id = m_nextId++;
    r->owner = owner;
    r->name.assign(name);
    r->top = routine.release();
    r->top.promise().record = r;
    r->leaf = r->top;
    m_active.push_back(r);
    ++m_liveRoutines;
    if (owner) ++owner->m_routineCount;
    // Copied before the first run: a routine that ends without waiting has its record cleared and
    // pooled inside Resume.
    const uint64_t id = r->id;
    Resume(r);  // runs up to the first wait, inside the starting call
    return id;
}

CoroutineRecord* Scheduler::Find(uint64_t id) const {
    if (id == 0) return nullptr;
    for (CoroutineRecord* r : m_active)
        if (r && r->id == id) return r;
    return nullptr;
}

// A stopped routine counts as ended at once, even while its frame is still on the call stack.
bool Scheduler::IsRunning(uint64_t id) const {
    const CoroutineRecord* r = Find(id);
    return r && !r->stopped;
}

// The old wait is cleared first because the resumed code records its next one before it returns
// here. Finishing waits until the frame is suspended again, since a running frame must not be
// destroyed.
void Scheduler::Resume(CoroutineRecord* r) {
    r->wait = WaitKind::None;
    r->operation.reset();
    r->running = true;
    r->leaf.resume();
    r->running = false;
    if (r->top.done() || r->stopped) Finish(r);
}

// Reports an error that reached the top routine; one thrown in a child is first rethrown in the
// parent that awaits it.
void Scheduler::Finish(CoroutineRecord* r) {
    if (r->top.done() && r->top.promise().error) {
        try {
            std::rethrow_exception(r->top.promise().error);
        } catch (const std::exception& e) {
            Log::Error(std::string("routine '") + r->name + "' stopped by an error: " + e.what());
        } catch (...) {
            Log::Error(std::string("routine '") + r->name + "' stopped by an error");
        }
    }
    if (r->top) r->top.destroy();
    r->top = {};
    r->leaf = {};
    r->operation.reset();
    if (r->owner) --r->owner->m_routineCount;
    auto it = std::find(m_active.begin(), m_active.end(), r);
    if (it != m_active.end()) *it = nullptr;  // compacted after the pass that is walking the list
    r->id = 0;
    --m_liveRoutines;
    // Reusable at once: a routine started during the same pass may take this record, but in a new
    // slot at the end of m_active.
    m_free.push_back(r);
}

void Scheduler::Stop(uint64_t id) {
    CoroutineRecord* r = Find(id);
    if (!r || r->stopped) return;
    r->stopped = true;
    // A routine that stops itself, directly or through code it calls, is only marked here; Resume
    // finishes it at its next suspension.
    if (!r->running) Finish(r);
}

void Scheduler::StopNamed(Behaviour* owner, std::string_view name) {
    if (!owner || owner->m_routineCount == 0) return;
    // Indexed because Finish empties slots without shifting the others.
    for (size_t i = 0; i < m_active.size(); ++i) {
        CoroutineRecord* r = m_active[i];
        if (r && r->owner == owner && r->name == name) Stop(r->id);
    }
}

void Scheduler::StopAll(Behaviour* owner) {
    if (!owner || owner->m_routineCount == 0) return;
    for (size_t i = 0; i < m_active.size(); ++i) {
        CoroutineRecord* r = m_active[i];
        if (r && r->owner == owner) Stop(r->id);
    }
}

bool Scheduler::Ready(const CoroutineRecord* r) const {
    // A routine never resumes in the frame in which it began to wait (a 0-second wait lasts a frame).
    return !r->stopped && !r->running && r->yieldFrame < Time::frameCount();
}

template <class Pred>
void Scheduler::ResumeWhere(Pred pred) {
    // Routines started during the pass lie beyond this count and are not visited. Emptied slots
    // are removed only after the walk, so indices hold.
    const size_t count = m_active.size();
    for (size_t i = 0; i < count; ++i) {
        CoroutineRecord* r = m_active[i];
        if (r && Ready(r) && pred(r)) Resume(r);
    }
    std::erase(m_active, nullptr);
}

void Scheduler::ResumeFrameWaits() {
    ResumeWhere([this](CoroutineRecord* r) {
        switch (r->wait) {
            case WaitKind::NextFrame: return true;
            case WaitKind::Predicate: return r->test(r->testContext);
            case WaitKind::Operation: return !r->operation || r->operation->isDone();
            // Depends on start order: if the awaited routine sits earlier in the list and ends in
            // this pass, the waiter resumes in the same pass; if later, in a following one.
            case WaitKind::Routine: return !IsRunning(r->awaitedRoutine);
            default: return false;
        }
    });
}

void Scheduler::ResumeTimeWaits() {
    // Read once, so every routine in the pass is judged against the same instant.
    const double game = Time::timeExact();
    const double real = Time::realtimeExact();
    ResumeWhere([game, real](CoroutineRecord* r) {
        if (r->wait == WaitKind::GameSeconds) return game >= r->until;
        if (r->wait == WaitKind::RealSeconds) return real >= r->until;
        return false;
    });
}

// Does not use Ready, which would hold these waits back a frame. Each slot is visited once, so a
// routine that awaits EndOfFrame again waits for the next call.
void Scheduler::ResumeEndOfFrameWaits() {
    const size_t count = m_active.size();
    for (size_t i = 0; i < count; ++i) {
        CoroutineRecord* r = m_active[i];
        // End-of-frame waits resume in the frame they began, after every LateUpdate.
        if (r && !r->stopped && !r->running && r->wait == WaitKind::EndOfFrame) Resume(r);
    }
    std::erase(m_active, nullptr);
}

void Scheduler::AddInvoke(Behaviour* owner, size_t method, float seconds) {
    // A negative delay counts as 0. The call still runs only from RunDueInvokes, not from here.
    m_invokes.push_back({owner, method, Time::timeExact() + std::max(0.0f, seconds), m_nextInvokeOrder++, false});
    ++owner->m_invokeCount;
}

void Scheduler::CancelInvokes(Behaviour* owner, std::string_view method) {
    for (PendingInvoke& p : m_invokes) {
        if (!p.cancelled && p.owner == owner && p.owner->m_methods[p.method].name == method) {
            p.cancelled = true;
            --owner->m_invokeCount;
        }
    }
    // While RunDueInvokes is working, entries are only marked, and it erases them at its end.
    if (!m_runningInvokes) std::erase_if(m_invokes, [](const PendingInvoke& p) { return p.cancelled; });
}

void Scheduler::CancelAllInvokes(Behaviour* owner) {
    if (owner->m_invokeCount == 0) return;
    for (PendingInvoke& p : m_invokes) {
        if (!p.cancelled && p.owner == owner) {
            p.cancelled = true;
            --owner->m_invokeCount;
        }
    }
    if (!m_runningInvokes) std::erase_if(m_invokes, [](const PendingInvoke& p) { return p.cancelled; });
}

// An empty method name matches any pending call of the owner.
bool Scheduler::IsInvoking(const Behaviour* owner, std::string_view method) const {
    for (const PendingInvoke& p : m_invokes)
        if (!p.cancelled && p.owner == owner && (method.empty() || p.owner->m_methods[p.method].name == method)) return true;
    return false;
}

size_t Scheduler::pendingInvokeCount() const {
    return static_cast<size_t>(std::count_if(m_invokes.begin(), m_invokes.end(),
                                             [](const PendingInvoke& p) { return !p.cancelled; }));
}

void Scheduler::RunDueInvokes() {
    const double now = Time::timeExact();
    // Keeps the loop finite: if the next order is 7, only calls 0 to 6 may run, and a handler that
    // schedules itself again with no delay gets 7 and waits.
    const uint64_t limit = m_nextInvokeOrder;
    m_runningInvokes = true;
    // Due calls run in order of due time, then of scheduling; calls added meanwhile wait for a later frame.
    for (;;) {
        PendingInvoke* next = nullptr;
        // The list is searched afresh after each call, so cancellations made by a handler take
        // effect. Calls due at 1.5 (order 4), 1.2 (order 6) and 1.5 (order 2) run as 6, 2, 4.
        const size_t count = m_invokes.size();
        for (size_t i = 0; i < count; ++i) {
            PendingInvoke& p = m_invokes[i];
            if (p.cancelled || p.due > now || p.order >= limit) continue;
            if (!next || p.due < next->due || (p.due == next->due && p.order < next->order)) next = &p;
        }
        if (!next) break;
        // Marked and uncounted before the handler runs, so IsInvoking inside it no longer sees
        // this call and a cancel cannot count it twice.
        next->cancelled = true;
        Behaviour* owner = next->owner;
        const size_t method = next->method;
        --owner->m_invokeCount;
        // The handler may add calls and so move the list: nothing of `next` is used after this.
        owner->m_methods[method].fn(MessageArg{});
    }
    m_runningInvokes = false;
    std::erase_if(m_invokes, [](const PendingInvoke& p) { return p.cancelled; });
}

}  // namespace platform
