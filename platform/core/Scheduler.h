#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Routine.h"

namespace platform {

class Behaviour;

// One running routine: its frames, its owner and what it waits for. Pooled by the scheduler.
struct CoroutineRecord {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    std::string name;
    Routine::Handle top;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int yieldFrame = 0;
    bool (*test)(void*) = nullptr;
    void* testContext = nullptr;
    std::shared_ptr<AsyncOperation> operation;
    uint64_t awaitedRoutine = 0;
    bool running = false;
    bool stopped = false;
};

// Runs routines and delayed calls by name. Owners are behaviours; everything of an owner dies with it.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& current();

    uint64_t Start(Behaviour* owner, std::string_view name, Routine routine);
    bool IsRunning(uint64_t id) const;
    void Stop(uint64_t id);
    void StopNamed(Behaviour* owner, std::string_view name);
    void StopAll(Behaviour* owner);

    void AddInvoke(Behaviour* owner, size_t method, float seconds);
    void CancelInvokes(Behaviour* owner, std::string_view method);
    bool IsInvoking(const Behaviour* owner, std::string_view method) const;
    void CancelAllInvokes(Behaviour* owner);

    // Frame stages.
    void ResumeFrameWaits();
    void ResumeTimeWaits();
    void RunDueInvokes();
    void ResumeEndOfFrameWaits();

    size_t routineCount() const { return m_liveRoutines; }
    size_t pendingInvokeCount() const;

private:
    CoroutineRecord* Find(uint64_t id) const;
    void Resume(CoroutineRecord* r);
    void Finish(CoroutineRecord* r);
    bool Ready(const CoroutineRecord* r) const;
    template <class Pred>
    void ResumeWhere(Pred pred);

    std::vector<std::unique_ptr<CoroutineRecord>> m_records;
    std::vector<CoroutineRecord*> m_free;
    std::vector<CoroutineRecord*> m_active;  // start order
    size_t m_liveRoutines = 0;
    uint64_t m_nextId = 1;

    struct PendingInvoke {
        Behaviour* owner;
        size_t method;  // index in the owner's method table, which only grows
        double due;
        uint64_t order;
        bool cancelled;
    };
    std::vector<PendingInvoke> m_invokes;
    uint64_t m_nextInvokeOrder = 0;
    bool m_runningInvokes = false;
};

}  // namespace platform
