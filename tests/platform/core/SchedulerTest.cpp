/*
 * Tests the timed work of a behaviour: coroutines with their different waits, and delayed calls by
 * method name. Host supplies small routines that log when they get past a wait, and the tests move
 * time with Step or RunFor and then read the log or the counters. Both kinds of work belong to
 * their behaviour, but they end differently: deactivating the object stops its routines, while
 * pending invokes go on until the behaviour is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"

using namespace platform;

namespace {

class Host : public Behaviour {
public:
    std::vector<std::string> log;
    int hides = 0;
    Host() {
        // Invoke finds methods by these strings, so a method not listed here cannot be called with
        // a delay.
        Method("Hide", &Host::Hide);
        Method("CancelSelf", &Host::CancelSelf);
    }
    void Hide() { ++hides; }
    void CancelSelf() {
        ++hides;
        CancelInvoke("CancelSelf");
    }

    // The tag is taken by value because the coroutine outlives the call: a reference to a
    // temporary string would dangle after the first wait.
    Routine Waits(float seconds, std::string tag) {
        log.push_back(tag + ":begin");
        co_await WaitForSeconds(seconds);
        log.push_back(tag + ":end");
    }
    Routine WaitsReal(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        log.push_back("real:end");
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame();
            log.push_back("frame " + std::to_string(Time::frameCount()));
        }
    }
    Routine Child() {
        co_await NextFrame();
        log.push_back("child");
    }
    // Awaiting Child runs it as part of this routine, and the line after the wait follows as soon
    // as Child has returned.
    Routine Parent() {
        co_await Child();
        log.push_back("parent");
    }
};

class SchedulerTest : public ::testing::Test {
protected:
    TestApplication t;
    // Declared after t because members are built in order and creating an object needs the running
    // application.
    Host* host = SceneObject::Create("host")->AddComponent<Host>();
};

}  // namespace

TEST_F(SchedulerTest, RoutineRunsToItsFirstWaitInsideStart) {
    host->StartCoroutine(host->Waits(1, "w"));
    EXPECT_EQ(host->log, (std::vector<std::string>{"w:begin"}));
}

TEST_F(SchedulerTest, ZeroSecondWaitStillYieldsOneFrame) {
    host->StartCoroutine(host->Waits(0, "w"));
    // The size of 1 is the "w:begin" entry; even a wait of 0 seconds does not go on inside
    // StartCoroutine.
    EXPECT_EQ(host->log.size(), 1u);
    t.Step();
    EXPECT_EQ(host->log.back(), "w:end");
}

TEST_F(SchedulerTest, GameTimeWaitsAndInvokeStopAtTimeScaleZeroRealTimeGoesOn) {
    host->StartCoroutine(host->Waits(0.5f, "game"));
    host->StartCoroutine(host->WaitsReal(0.5f));
    host->Invoke("Hide", 0.5f);
    Time::timeScale(0);
    // Two seconds are four times the waits, yet at scale 0 no game time passes, so just the
    // real-time wait ends.
    t.RunFor(2.0f);
    EXPECT_EQ(host->hides, 0);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "game:end"), 0);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "real:end"), 1);
    Time::timeScale(1);
    // The game waits still have their full 0.5 seconds to go, and 0.6 covers that with some room
    // for frame steps.
    t.RunFor(0.6f);
    EXPECT_EQ(host->hides, 1);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "game:end"), 1);
}

TEST_F(SchedulerTest, GameWaitEndsAfterItsDuration) {
    host->StartCoroutine(host->Waits(0.5f, "w"));
    // 0.45 stays below the 0.5 of the wait and the next 0.1 makes 0.55, which leaves a margin on
    // both sides for the frame length.
    t.RunFor(0.45f);
    EXPECT_EQ(host->log.size(), 1u);
    t.RunFor(0.1f);
    EXPECT_EQ(host->log.back(), "w:end");
}

TEST_F(SchedulerTest, NextFrameWaitsResumeOncePerFrame) {
    host->StartCoroutine(host->Frames(3));
    // Read before any Step. The routine is already at its first wait, so its entries are start + 1
    // to start + 3.
    const int start = Time::frameCount();
    t.Step(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"frame " + std::to_string(start + 1), "frame " + std::to_string(start + 2),
                                                   "frame " + std::to_string(start + 3)}));
}

TEST_F(SchedulerTest, AwaitedRoutineRunsInlineAndResumesItsParent) {
    host->StartCoroutine(host->Parent());
    // Starting the parent runs straight into Child and stops at its wait. One Step then completes
    // both, with no extra frame for the return to the parent.
    EXPECT_TRUE(host->log.empty());
    t.Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(SchedulerTest, StopByNameAndDeactivationEndRoutines) {
    host->StartCoroutine("slow", host->Waits(1, "named"));
    host->StartCoroutine(host->Waits(1, "other"));
    host->StopCoroutine("slow");
    t.RunFor(1.1f);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "named:end"), 0);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "other:end"), 1);

    host->StartCoroutine(host->Waits(1, "hidden"));
    host->sceneObject()->SetActive(false);
    // Switching back on does not revive the routine: the deactivation ended it for good.
    host->sceneObject()->SetActive(true);
    t.RunFor(1.1f);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "hidden:end"), 0);
    EXPECT_EQ(t.app().scheduler().routineCount(), 0u);
}

TEST_F(SchedulerTest, StartOnInactiveObjectDoesNothing) {
    host->sceneObject()->SetActive(false);
    Coroutine c = host->StartCoroutine(host->Waits(0, "w"));
    EXPECT_FALSE(c);
    // Not even "w:begin" is logged. Calling Waits just creates the routine; its body runs once
    // StartCoroutine accepts it.
    EXPECT_TRUE(host->log.empty());
}

TEST_F(SchedulerTest, UntilWaitsChecksOncePerFrame) {
    bool ready = false;
    int checks = 0;
    // The coroutine reaches ready and checks through the lambda object, which it does not copy.
    // The lambda therefore needs a name and must live until the routine is done.
    auto routine = [&](Host* h) -> Routine {
        co_await WaitUntil([&] {
            ++checks;
            return ready;
        });
        h->log.push_back("ready");
    };
    host->StartCoroutine(routine(host));
    t.Step(3);
    // Three steps give three checks, so the condition is not tested during StartCoroutine itself.
    EXPECT_EQ(checks, 3);
    ready = true;
    t.Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"ready"}));
}

TEST_F(SchedulerTest, SeveralPendingInvokesOfOneNameAndCancelRemovesAll) {
    host->Invoke("Hide", 0.1f);
    host->Invoke("Hide", 0.2f);
    host->Invoke("Hide", 0.3f);
    EXPECT_TRUE(host->IsInvoking("Hide"));
    // 0.15 lies between the first delay and the second, so one call has fired and two are left to
    // cancel.
    t.RunFor(0.15f);
    EXPECT_EQ(host->hides, 1);
    host->CancelInvoke("Hide");
    EXPECT_FALSE(host->IsInvoking("Hide"));
    t.RunFor(1.0f);
    EXPECT_EQ(host->hides, 1);
}

TEST_F(SchedulerTest, CancelInvokeFromInsideTheHandlerRemovesTheRest) {
    host->Invoke("CancelSelf", 0.1f);
    // Due at the same moment as the first. The first handler cancels the name, and that must also
    // drop this call, which may be up in the same frame, as well as the one at 0.5.
    host->Invoke("CancelSelf", 0.1f);
    host->Invoke("CancelSelf", 0.5f);
    t.RunFor(1.0f);
    EXPECT_EQ(host->hides, 1);
}

TEST_F(SchedulerTest, InvokesKeepFiringWhileInactiveAndDieWithTheBehaviour) {
    host->Invoke("Hide", 0.1f);
    host->sceneObject()->SetActive(false);
    t.RunFor(0.2f);
    EXPECT_EQ(host->hides, 1);
    host->sceneObject()->SetActive(true);
    host->Invoke("Hide", 0.1f);
    DestroyImmediate(host->sceneObject());
    t.RunFor(0.2f);
    EXPECT_EQ(t.app().scheduler().pendingInvokeCount(), 0u);
}

TEST_F(SchedulerTest, InvokeOfAnUnregisteredNameIsLoggedNotACrash) {
    // The name is refused at once: nothing is queued, even with a delay of 0.
    host->Invoke("NoSuchMethod", 0);
    EXPECT_FALSE(host->IsInvoking("NoSuchMethod"));
    EXPECT_TRUE(Log::Contains("NoSuchMethod", LogLevel::Warning));
}

TEST_F(SchedulerTest, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame) {
    struct Late : Behaviour {
        std::vector<std::string>* log = nullptr;
        void Update() override { log->push_back("update"); }
        void LateUpdate() override { log->push_back("late"); }
    };
    std::vector<std::string> log;
    auto* late = SceneObject::Create("late")->AddComponent<Late>();
    late->log = &log;
    // Uses up a first frame, whose entries are then cleared. The log pointer has to be set before
    // it, since Update writes through it unchecked.
    t.Step();
    log.clear();
    // Captures nothing and takes the log as a parameter, which is copied into the coroutine frame
    // and so stays valid across the wait.
    auto routine = [](std::vector<std::string>* l) -> Routine {
        co_await EndOfFrame();
        l->push_back("end of frame");
    };
    late->StartCoroutine(routine(&log));
    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"update", "late", "end of frame"}));
}

TEST_F(SchedulerTest, RoutineThatDestroysItsOwnerStopsCleanly) {
    auto routine = [](Host* h) -> Routine {
        co_await NextFrame();
        // Destroys the owner from inside its own routine, while that routine is still running. It
        // gets as far as the next wait and must not be resumed from there.
        DestroyImmediate(h->sceneObject());
        co_await NextFrame();
        ADD_FAILURE() << "resumed after its owner died";
    };
    host->StartCoroutine(routine(host));
    t.Step(3);
    EXPECT_EQ(t.app().scheduler().routineCount(), 0u);
}
