/*
 * Pins down the order in which a behaviour's hooks run as objects are created, switched on and
 * off, destroyed and quit. Recorder components append "id:Hook" to the shared g_log, and the tests
 * compare that list with the expected order. Many tests clear the log after the setup so that the
 * list holds just the hooks of the step under test. Object handles, component lookup and errors
 * thrown from Update are covered here too, since they depend on the same object lifetimes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"

using namespace platform;

namespace {

// Kept outside the components because several tests read it after the recorders have been
// destroyed. It lasts through the whole run, so the fixture has to clear it for each test.
std::vector<std::string> g_log;

// Writes its hooks to g_log under its id and counts its updates. The count lives in the component,
// so read it while the component is alive; use the log for checks after a destroy.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string name = "r") : id(std::move(name)) {}
    std::string id;
    int updates = 0;
    std::function<void()> onStart;

protected:
    void Awake() override { g_log.push_back(id + ":Awake"); }
    void OnEnable() override { g_log.push_back(id + ":OnEnable"); }
    void Start() override {
        g_log.push_back(id + ":Start");
        // Empty unless a test sets it, and calling an empty std::function would throw.
        if (onStart) onStart();
    }
    void Update() override {
        ++updates;
        g_log.push_back(id + ":Update");
    }
    void OnDisable() override { g_log.push_back(id + ":OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ":OnDestroy"); }
};

Recorder* AddRecorder(SceneObject* obj, std::string id) { return obj->AddComponent<Recorder>(std::move(id)); }

class LifecycleTest : public ::testing::Test {
protected:
    // Hooks that run while the previous fixture's application is torn down may still append to the
    // log, so clearing has to happen at the start of a test.
    void SetUp() override { g_log.clear(); }
    TestApplication t;
};

}  // namespace

TEST_F(LifecycleTest, AwakeAndOnEnableRunOnAddStartWaitsForTheFrame) {
    SceneObject* obj = SceneObject::Create("a");
    AddRecorder(obj, "a");
    // No Step has run yet: both hooks come from inside AddComponent, while Start needs a frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    t.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update"}));
}

TEST_F(LifecycleTest, BuilderComponentsWakeAfterTheBuilderReturnsWithFieldsSet) {
    std::string seenInAwake;
    struct Reader : Behaviour {
        std::string value;
        std::string* seen = nullptr;
        // Writes through seen without a null check, so this relies on the builder having set the
        // pointer before Awake runs. A wake-up inside AddComponent would dereference null.
        void Awake() override { *seen = value; }
    };
    t.app().world().RegisterTemplate("T/Thing", [&](SceneObject& root) {
        auto* r = root.AddComponent<Reader>();
        r->seen = &seenInAwake;
        r->value = "set by builder";
        EXPECT_EQ(seenInAwake, "");  // not awake yet inside the builder
    });
    SceneObject* made = t.app().world().Instantiate("T/Thing");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(seenInAwake, "set by builder");
}

TEST_F(LifecycleTest, StartNeverRunsInsideTheCreatingCall) {
    SceneObject* obj = SceneObject::Create("a");
    Recorder* r = AddRecorder(obj, "a");
    r->updates = 0;
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "a:Start"), 0);
    // Made during an Update: its Start comes in the next frame, before its first Update.
    SceneObject* spawner = SceneObject::Create("spawner");
    Recorder* s = AddRecorder(spawner, "s");
    // Creates an object from within a running Start, the case in which a nested Start could slip
    // into the creating call. The inner check looks at the log right after the add to rule that
    // out.
    s->onStart = [] {
        AddRecorder(SceneObject::Create("late"), "late");
        EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "late:Start"), 0);
    };
    // One Step has to be enough for late:Start to be logged, although its object is made within
    // the spawner's Start.
    t.Step();
    auto start = std::find(g_log.begin(), g_log.end(), "late:Start");
    auto update = std::find(g_log.begin(), g_log.end(), "late:Update");
    ASSERT_NE(start, g_log.end());
    EXPECT_LT(start, update);
}

TEST_F(LifecycleTest, InactiveObjectsWakeAtFirstActivation) {
    SceneObject* obj = SceneObject::Create("a");
    // Switched off before the component is added, so AddComponent runs no hook. Awake and OnEnable
    // are made up for inside SetActive(true), before the next Step, and Start still waits for a
    // frame.
    obj->SetActive(false);
    Recorder* r = AddRecorder(obj, "a");
    t.Step(3);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(r->updates, 0);
    obj->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    t.Step();
    EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, OnEnableAndOnDisableFollowEveryActivationChange) {
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::Create("c", parent->transform());
    AddRecorder(child, "c");
    // Drops the Awake and OnEnable entries of the setup.
    g_log.clear();
    // Toggling the parent leaves the child's own flag alone, so the child goes off and comes back
    // with it. The last call then switches the child itself off under an active parent.
    parent->SetActive(false);
    parent->SetActive(true);
    child->SetActive(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:OnDisable", "c:OnEnable", "c:OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(LifecycleTest, UpdateSkipsDisabledAndInactiveBehaviours) {
    Recorder* on = AddRecorder(SceneObject::Create("on"), "on");
    Recorder* off = AddRecorder(SceneObject::Create("off"), "off");
    SceneObject* hidden = SceneObject::Create("hidden");
    Recorder* hid = AddRecorder(hidden, "hid");
    t.Step();
    off->enabled(false);
    hidden->SetActive(false);
    t.Step(2);
    // One frame with all three running plus two with just this one gives 1 + 2 = 3; the others
    // stop at 1.
    EXPECT_EQ(on->updates, 3);
    EXPECT_EQ(off->updates, 1);
    EXPECT_EQ(hid->updates, 1);
}

TEST_F(LifecycleTest, UpdatesRunInAddOrder) {
    AddRecorder(SceneObject::Create("x"), "1");
    SceneObject* y = SceneObject::Create("y");
    AddRecorder(y, "2");
    AddRecorder(SceneObject::Create("z"), "3");
    // A second recorder on y, added after z's. Going object by object would give 1, 2, 4, 3, so
    // this add tells the two orders apart.
    AddRecorder(y, "4");
    // Lets the Start calls pass, so that the frame after the clear logs updates alone.
    t.Step();
    g_log.clear();
    t.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"1:Update", "2:Update", "3:Update", "4:Update"}));
}

TEST_F(LifecycleTest, DeferredDestroyKeepsTheHandleTrueUntilFrameEnd) {
    SceneObject* obj = SceneObject::Create("a");
    AddRecorder(obj, "a");
    // A Ref turns false once its object is destroyed. The raw pointer gives no such sign, so the
    // checks after the destroy go through the handle.
    Ref<SceneObject> handle(obj);
    Destroy(obj);
    EXPECT_TRUE(handle);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "a:OnDestroy"), 0);
    t.Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "a:OnDestroy"), 1);
}

TEST_F(LifecycleTest, DestroyImmediateRunsDisableThenDestroyForTheSubtreeAtOnce) {
    SceneObject* root = SceneObject::Create("root");
    AddRecorder(root, "root");
    SceneObject* child = SceneObject::Create("child", root->transform());
    Recorder* c = AddRecorder(child, "child");
    Ref<Recorder> childHandle(c);
    g_log.clear();
    DestroyImmediate(root);
    EXPECT_FALSE(childHandle);
    // The subtree is walked twice, parent before child: the disables are all done before the first
    // OnDestroy, so an OnDestroy here never meets a sibling hook still waiting to be disabled.
    EXPECT_EQ(g_log, (std::vector<std::string>{"root:OnDisable", "child:OnDisable", "root:OnDestroy",
                                               "child:OnDestroy"}));
    t.Step();  // memory goes at frame end; nothing runs again
    EXPECT_EQ(g_log.size(), 4u);
}

TEST_F(LifecycleTest, OnDestroyRunsOnlyForBehavioursThatWereAwake) {
    SceneObject* obj = SceneObject::Create("a");
    obj->SetActive(false);
    AddRecorder(obj, "a");
    DestroyImmediate(obj);
    // Neither Awake nor OnEnable ran on the inactive object, so there is nothing to pair with
    // OnDisable or OnDestroy.
    EXPECT_TRUE(g_log.empty());
}

TEST_F(LifecycleTest, HandlesToDestroyedObjectsNeverMatchNewOnes) {
    SceneObject* a = SceneObject::Create("a");
    Ref<SceneObject> old(a);
    DestroyImmediate(a);
    // Lets the old object's memory go, so one of the 50 new objects may land on the same address.
    // A handle that compared addresses alone could then match the wrong object.
    t.Step();
    for (int i = 0; i < 50; ++i) {
        Ref<SceneObject> fresh(SceneObject::Create("b"));
        EXPECT_FALSE(old == fresh);
        EXPECT_FALSE(old);
    }
}

TEST_F(LifecycleTest, FindFirstActiveSkipsInactiveAndTakesTheEarliest) {
    SceneObject* hidden = SceneObject::Create("hidden");
    AddRecorder(hidden, "hidden");
    hidden->SetActive(false);
    SceneObject* first = SceneObject::Create("first");
    Recorder* want = AddRecorder(first, "first");
    SceneObject* kept = SceneObject::Create("kept");
    AddRecorder(kept, "kept");
    // Being kept across scenes must not hide an object from the search. It was made after first,
    // so it is found once first is inactive.
    KeepAcrossScenes(kept);
    EXPECT_EQ(t.app().world().FindFirstActive<Recorder>(), want);
    first->SetActive(false);
    EXPECT_EQ(t.app().world().FindFirstActive<Recorder>()->id, "kept");
}

TEST_F(LifecycleTest, GetComponentMatchesSubclassesInAddOrder) {
    struct Base : Behaviour {};
    struct Derived : Base {};
    SceneObject* obj = SceneObject::Create("a");
    Derived* d = obj->AddComponent<Derived>();
    obj->AddComponent<Base>();
    // The Derived was added before the Base and counts as one, so it wins over the exact type.
    EXPECT_EQ(obj->GetComponent<Base>(), d);
    SceneObject* child = SceneObject::Create("child", obj->transform());
    Derived* inChild = child->AddComponent<Derived>();
    child->SetActive(false);
    std::vector<Derived*> found;
    // With false the inactive child is left out and one component remains; with true both are
    // found. The vector is cleared in between so that the second count stands by itself.
    obj->GetComponentsInChildren(found, false);
    EXPECT_EQ(found.size(), 1u);
    found.clear();
    obj->GetComponentsInChildren(found, true);
    EXPECT_EQ(found.size(), 2u);
    // The search begins at the component's own object, before any parent, and takes it even though
    // the child is inactive.
    EXPECT_EQ(inChild->GetComponentInParent<Base>(), inChild);
}

TEST_F(LifecycleTest, QuitReachesEveryBehaviourBeforeTheFinalDestroys) {
    struct Quitter : Recorder {
        Quitter() : Recorder("q") {}
        void OnApplicationQuit() override { g_log.push_back(id + ":Quit"); }
    };
    SceneObject::Create("q")->AddComponent<Quitter>();
    g_log.clear();
    t.app().Quit();
    // All three hooks run inside Quit() itself; no Step follows it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"q:Quit", "q:OnDisable", "q:OnDestroy"}));
}

TEST_F(LifecycleTest, AnErrorInOneUpdateIsLoggedAndTheFrameGoesOn) {
    struct Broken : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    SceneObject::Create("broken")->AddComponent<Broken>();
    // Added after the broken one, so its update comes later in the same frame. Two updates in two
    // steps show that the exception ended neither the frame nor the next one.
    Recorder* after = AddRecorder(SceneObject::Create("after"), "after");
    t.Step(2);
    EXPECT_EQ(after->updates, 2);
    EXPECT_TRUE(Log::Contains("boom", LogLevel::Error));
}
