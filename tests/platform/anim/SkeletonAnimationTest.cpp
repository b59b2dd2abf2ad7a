/*
 * Checks skeleton playback: tracks and their queues, callbacks and their order, time scales,
 * skins, bounds, and handlers that restart or destroy the skeleton calling them. The fixture
 * writes a small skeleton file, Make creates a skeleton on it, and Watch turns state callbacks
 * into an ordered log that tests compare as a whole. Frames last 1/60 s, so expected frame counts
 * follow from the durations in the file. The log lines and the game time scale are shared by the
 * process, so tests clear or restore them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/allocations/AllocationCounter.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"

using namespace platform;

namespace {

constexpr const char* kBear = "Guest/bear/skeleton_SkeletonData";

class SkeletonAnimationTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the application is already up; the file just has to
    // exist before the first Make. "walk" has an event at time 0, which therefore comes right
    // after its start. "ilde" is an animation of its own here, not "idle".
    SkeletonAnimationTest() {
        content.Write("Guest/bear/skeleton_SkeletonData.json", R"({
            "animations": {
                "idle": {"duration": 1.0, "events": [{"name": "step", "time": 0.25}, {"name": "blink", "time": 0.75}]},
                "angry": {"duration": 0.5},
                "walk": {"duration": 0.4, "events": [{"name": "foot", "time": 0}]},
                "ilde": {"duration": 2.0}
            },
            "skins": ["default", "gold", "dia"],
            "bounds": {"width": 200, "height": 300, "y": 150}})");
        // Drops what was logged during start-up, so Log::Contains finds lines from the test
        // itself.
        Log::ClearLines();
    }

    SkeletonAnimation* Make(const char* data = kBear) {
        return SceneObject::Create("guest")->AddComponent<SkeletonAnimation>(data);
    }
    // Records "<kind>:<animation>" for every state-level callback.
    void Watch(SkeletonAnimation* s) {
        // Listens on the state, not on one entry, so animations started or queued later are
        // recorded too. Initialize drops these handlers, and a test that needs the log after it
        // has to watch again.
        AnimationState& st = s->state();
        st.Start.Add([this](TrackEntry& e) { log.push_back("Start:" + e.animationName()); });
        st.Complete.Add([this](TrackEntry& e) { log.push_back("Complete:" + e.animationName()); });
        st.End.Add([this](TrackEntry& e) { log.push_back("End:" + e.animationName()); });
        st.Event.Add([this](TrackEntry&, const AnimationEvent& ev) { log.push_back("Event:" + ev.name); });
    }
    // Frames stepped until `done`, or -1.
    template <class F>
    int FramesUntil(F done, int maxFrames = 600) {
        // The condition is tested after each step, so the result counts the frames including the
        // one in which it became true. Something already true beforehand still gives 1.
        for (int i = 1; i <= maxFrames; ++i) {
            t.Step();
            if (done()) return i;
        }
        return -1;
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    // Declared before `t`, whose options take its path; in the other order the path would be read
    // from a folder not yet built. It also outlives the application.
    TempFolder content{"kw-anim"};
    TestApplication t{TestOptions{content.path()}};
    std::vector<std::string> log;
};

}  // namespace

TEST_F(SkeletonAnimationTest, AnAnimationEndsAfterItsDurationWithCompleteThenEnd) {
    SkeletonAnimation* s = Make();
    Watch(s);
    TrackEntry* e = s->state().SetAnimation(0, "angry", false);
    ASSERT_NE(e, nullptr);
    bool entryCompleted = false;
    // Listens on the entry itself and checks that the callback receives that same entry.
    e->Complete.Add([&](TrackEntry& done) { entryCompleted = &done == e; });
    EXPECT_FLOAT_EQ(e->animationDuration(), 0.5f);

    const int frames = FramesUntil([&] { return Count("End:angry") > 0; });
    // One frame of tolerance, because adding up 1/60 s steps in floating point can reach 0.5 a
    // frame late.
    EXPECT_NEAR(frames, 30, 1) << "0.5 s at 60 frames a second";
    EXPECT_EQ(log, (std::vector<std::string>{"Start:angry", "Complete:angry", "End:angry"}));
    EXPECT_TRUE(entryCompleted);
    // An entry that does not loop leaves its track empty when nothing is queued behind it.
    EXPECT_EQ(s->state().GetCurrent(0), nullptr);
}

TEST_F(SkeletonAnimationTest, NothingCompletesBeforeTheDuration) {
    SkeletonAnimation* s = Make();
    Watch(s);
    TrackEntry* e = s->state().SetAnimation(0, "idle", false);
    // 58 frames are about 0.97 s, just short of the 1 s duration.
    t.Step(58);
    EXPECT_EQ(Count("Complete:idle"), 0);
    EXPECT_EQ(s->state().GetCurrent(0), e);
    EXPECT_NEAR(e->trackTime(), 58.0f / 60, 1e-4);
}

TEST_F(SkeletonAnimationTest, LoopingFiresCompleteAtEachLoopEndAndNeverEnds) {
    SkeletonAnimation* s = Make();
    Watch(s);
    s->state().SetAnimation(0, "walk", true);
    t.Step(78);  // 1.3 s over 0.4 s loops
    // 1.3 s holds three full loops, ending at 0.4, 0.8 and 1.2 s. The event at time 0 also fires
    // for the first loop, so it comes once more than Complete.
    EXPECT_EQ(Count("Complete:walk"), 3);
    EXPECT_EQ(Count("Event:foot"), 4) << "at 0, 0.4, 0.8 and 1.2 s";
    EXPECT_EQ(Count("End:walk"), 0);
    ASSERT_NE(s->state().GetCurrent(0), nullptr);
    // For a looping entry this means that at least one loop is done, not that it has stopped; code
    // waiting for the end of a loop cannot use it to tell whether the entry is still current.
    EXPECT_TRUE(s->state().GetCurrent(0)->IsComplete());
}

TEST_F(SkeletonAnimationTest, EventsFireAtTheirTimes) {
    SkeletonAnimation* s = Make();
    std::vector<std::pair<std::string, float>> fired;
    TrackEntry* e = s->state().SetAnimation(0, "idle", false);
    e->Event.Add([&](TrackEntry& entry, const AnimationEvent& ev) {
        fired.push_back({ev.name, entry.trackTime()});
    });
    // Runs past the 1 s duration without looping, so each event can fire just once.
    t.Step(70);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].first, "step");
    // An event fires in the first frame whose track time has reached it, so it may be late by less
    // than a frame but never early.
    EXPECT_GE(fired[0].second, 0.25f);
    EXPECT_LT(fired[0].second, 0.25f + 1.0f / 60);
    EXPECT_EQ(fired[1].first, "blink");
    EXPECT_GE(fired[1].second, 0.75f);
    EXPECT_LT(fired[1].second, 0.75f + 1.0f / 60);
}

TEST_F(SkeletonAnimationTest, AQueuedFollowUpStartsWhenTheCurrentEndsOrLoops) {
    struct Case {
        const char* first;
        bool loop;
        float delay;
        int queueAfterFrames;
        float startsAt;  // seconds after the first began
    };
    // Zero delay waits for the end of the current animation, or for the end of the loop in
    // progress: queued on "walk" after 6 frames (0.1 s) the follow-up starts at 0.4 s, after 30
    // frames (0.5 s) at 0.8 s. A positive delay counts from the start of the current one and may
    // cut a loop short, as 0.3 s does, or outlast a finished animation, as 0.8 s does for the 0.5
    // s "angry".
    const std::vector<Case> cases{{"angry", false, 0, 0, 0.5f},
                                  {"walk", true, 0, 6, 0.4f},
                                  {"walk", true, 0, 30, 0.8f},
                                  {"walk", true, 0.3f, 0, 0.3f},
                                  {"angry", false, 0.8f, 0, 0.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " delay " + std::to_string(c.delay));
        SkeletonAnimation* s = Make();
        TrackEntry* first = s->state().SetAnimation(0, c.first, c.loop);
        t.Step(c.queueAfterFrames);
        TrackEntry* next = s->state().AddAnimation(0, "ilde", true, c.delay);
        bool firstEnded = false;
        first->End.Add([&](TrackEntry&) { firstEnded = true; });
        float startedAt = -1;
        next->Start.Add([&](TrackEntry&) { startedAt = Time::time(); });
        // Takes back the frames already stepped, so the start time is measured from the first
        // animation's beginning and not from the moment of queueing.
        const float began = Time::time() - static_cast<float>(c.queueAfterFrames) / 60;
        // 80 frames are 1.33 s, beyond the latest expected start at 0.8 s.
        t.Step(80);
        EXPECT_TRUE(firstEnded);
        EXPECT_NEAR(startedAt - began, c.startsAt, 1.5f / 60);
        EXPECT_EQ(s->state().GetCurrent(0), next);
        EXPECT_EQ(next->animationName(), "ilde");
    }
}

TEST_F(SkeletonAnimationTest, EndAndTheFollowUpsStartComeInTheSameFrame) {
    SkeletonAnimation* s = Make();
    Watch(s);
    s->state().SetAnimation(0, "angry", false);
    s->state().AddAnimation(0, "walk", true, 0);
    // Stops at the frame that logs End, so finding the follow-up's start and its time-zero event
    // in the log already proves that they came in that same frame.
    FramesUntil([&] { return Count("End:angry") > 0; });
    EXPECT_EQ(log, (std::vector<std::string>{"Start:angry", "Complete:angry", "End:angry", "Start:walk",
                                             "Event:foot"}));
}

TEST_F(SkeletonAnimationTest, SetAnimationReplacesTheCurrentAndDropsTheQueue) {
    SkeletonAnimation* s = Make();
    Watch(s);
    s->state().SetAnimation(0, "idle", false);
    s->state().AddAnimation(0, "angry", false, 0);
    t.Step();
    s->state().SetAnimation(0, "walk", false);
    // Replacing gives End without Complete, and at the call itself, before another frame. Code
    // that waits for Complete gets nothing from a replaced animation.
    EXPECT_EQ(Count("End:idle"), 1) << "a replaced entry ends at once";
    // One second would be enough for "angry" to start after the 0.4 s "walk" if it were still
    // queued.
    t.Step(60);
    EXPECT_EQ(Count("Start:angry"), 0);
    EXPECT_EQ(Count("Complete:walk"), 1);
}

// A pooled guest's skeleton first plays mid-shift: a current animation with a follow-up, replaced once,
// must not allocate there.
TEST_F(SkeletonAnimationTest, AFreshSkeletonsFirstPlaysAllocateNothing) {
    SkeletonAnimation* s = Make();
    AnimationState& st = s->state();
    // Taken after the skeleton exists, so the cost of creating it is not counted. The difference
    // is stored before any check runs, since the test macros may allocate themselves.
    const size_t before = AllocationCount();
    st.SetAnimation(0, "walk", true);
    st.SetAnimation(0, "idle", false);
    st.AddAnimation(0, "angry", false, 0);
    st.AddAnimation(0, "walk", true, 0);
    const size_t made = AllocationCount() - before;
    EXPECT_EQ(made, 0u);
    ASSERT_NE(st.GetCurrent(0), nullptr);
    EXPECT_EQ(st.GetCurrent(0)->animationName(), "idle");
}

TEST_F(SkeletonAnimationTest, ClearTrackEndsTheEntry) {
    SkeletonAnimation* s = Make();
    Watch(s);
    s->state().SetAnimation(0, "idle", true);
    s->state().SetAnimation(1, "walk", true);
    t.Step();
    // Clearing takes effect without a frame: the track is empty and End has been called by the
    // time the call returns. The other track plays on.
    s->state().ClearTrack(1);
    EXPECT_EQ(s->state().GetCurrent(1), nullptr);
    EXPECT_NE(s->state().GetCurrent(0), nullptr);
    EXPECT_EQ(Count("End:walk"), 1);
    s->state().ClearTracks();
    EXPECT_EQ(s->state().GetCurrent(0), nullptr);
    EXPECT_EQ(Count("End:idle"), 1);
}

TEST_F(SkeletonAnimationTest, TracksOutsideTheRangeAreRefused) {
    SkeletonAnimation* s = Make();
    // The two values lie just outside either end of the valid range, 0 to kMaxTracks - 1. A
    // refused call returns null, unlike an unknown animation, which still returns an entry.
    EXPECT_EQ(s->state().SetAnimation(-1, "idle", false), nullptr);
    EXPECT_EQ(s->state().AddAnimation(AnimationState::kMaxTracks, "idle", false, 0), nullptr);
    EXPECT_TRUE(Log::Contains("no track", LogLevel::Error));
}

TEST_F(SkeletonAnimationTest, InitializeClearsEveryHandler) {
    SkeletonAnimation* s = Make();
    int stale = 0;
    s->state().Complete.Add([&](TrackEntry&) { ++stale; });
    s->state().End.Add([&](TrackEntry&) { ++stale; });
    TrackEntry* old = s->state().SetAnimation(0, "angry", false);
    old->Complete.Add([&](TrackEntry&) { ++stale; });
    t.Step();

    s->Initialize();
    EXPECT_EQ(s->state().GetCurrent(0), nullptr) << "the state starts afresh";
    int fresh = 0;
    s->state().Complete.Add([&](TrackEntry&) { ++fresh; });
    s->state().SetAnimation(0, "angry", false);
    t.Step(40);
    // End is among the counted handlers, so zero also shows that Initialize drops the running
    // entry without calling it. The handler added afterwards belongs to the fresh state and is
    // called once.
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(fresh, 1);
}

TEST_F(SkeletonAnimationTest, InitializeWithoutOverwriteKeepsAnInitialisedSkeleton) {
    SkeletonAnimation* s = Make();
    int completes = 0;
    s->state().Complete.Add([&](TrackEntry&) { ++completes; });
    s->state().SetAnimation(0, "angry", false);
    // Passing false leaves a skeleton that is already set up alone, so the animation in progress
    // and its handler carry on to the Complete at 0.5 s.
    s->Initialize(false);
    t.Step(40);
    EXPECT_EQ(completes, 1);
}

TEST_F(SkeletonAnimationTest, UnknownAnimationWarnsAndCompletesAtTheNextFrame) {
    struct Case {
        const char* data;
        const char* animation;
    };
    const std::vector<Case> cases{
        {kBear, "idel"}, {kBear, "idle "}, {"Guest/nobody/skeleton_SkeletonData", "idle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.data) + " " + c.animation);
        Log::ClearLines();
        log.clear();
        SkeletonAnimation* s = Make(c.data);
        Watch(s);
        TrackEntry* e = s->state().SetAnimation(0, c.animation, false);
        // Even an unknown name yields an entry, of length zero. It still goes through Start,
        // Complete and End, so code that continues from Complete is not left waiting.
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(Log::Contains("not found", LogLevel::Warning));
        EXPECT_FLOAT_EQ(e->animationDuration(), 0);
        t.Step();
        EXPECT_EQ(log, (std::vector<std::string>{"Start:" + std::string(c.animation),
                                                 "Complete:" + std::string(c.animation),
                                                 "End:" + std::string(c.animation)}));
    }
}

TEST_F(SkeletonAnimationTest, GameTimeScaleAndComponentTimeScaleBothApply) {
    struct Case {
        float gameScale;
        float componentScale;
        int frames;  // to complete "angry" (0.5 s); -1 for never
    };
    // The two scales multiply, so the frame count is 30 divided by their product: 2 x 1.5 gives
    // 10, 0.5 x 1 gives 60. A zero on either side freezes the animation.
    const std::vector<Case> cases{{1, 1, 30},    {1, 2, 15}, {0.5f, 1, 60},
                                  {2, 1.5f, 10}, {0, 1, -1}, {1, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gameScale) + " x " + std::to_string(c.componentScale));
        Time::timeScale(c.gameScale);
        SkeletonAnimation* s = Make();
        s->timeScale(c.componentScale);
        int completes = 0;
        s->state().SetAnimation(0, "angry", false)->Complete.Add([&](TrackEntry&) { ++completes; });
        // The limit of 200 is well above the longest finite case of 60 frames, so reaching it
        // means that the animation stands still.
        const int frames = FramesUntil([&] { return completes > 0; }, 200);
        if (c.frames < 0) {
            EXPECT_EQ(frames, -1);
            EXPECT_FLOAT_EQ(s->state().GetCurrent(0)->trackTime(), 0) << "frozen";
        } else {
            EXPECT_NEAR(frames, c.frames, 1);
        }
        // The handler refers to this pass's `completes`, so the skeleton has to be gone before the
        // variable is. The step carries out the destroy, even with game time at zero.
        Destroy(s->sceneObject());
        t.Step();
    }
    // The scale is global and would otherwise slow or freeze the tests that follow.
    Time::timeScale(1);
}

TEST_F(SkeletonAnimationTest, InactiveOrDisabledSkeletonsDoNotAdvance) {
    SkeletonAnimation* hidden = Make();
    SkeletonAnimation* off = Make();
    TrackEntry* a = hidden->state().SetAnimation(0, "idle", false);
    TrackEntry* b = off->state().SetAnimation(0, "idle", false);
    hidden->sceneObject()->SetActive(false);
    off->enabled(false);
    t.Step(10);
    EXPECT_FLOAT_EQ(a->trackTime(), 0);
    EXPECT_FLOAT_EQ(b->trackTime(), 0);
    hidden->sceneObject()->SetActive(true);
    off->enabled(true);
    // Playback goes on from where it stood: 6 frames give 0.1 s, and the 10 frames spent switched
    // off are not caught up.
    t.Step(6);
    EXPECT_NEAR(a->trackTime(), 0.1f, 1e-4);
    EXPECT_NEAR(b->trackTime(), 0.1f, 1e-4);
}

TEST_F(SkeletonAnimationTest, SetAnimationFromInsideACompleteHandlerIsSafe) {
    SkeletonAnimation* s = Make();
    Watch(s);
    int chained = 0;
    // Each completion starts another, several times over, from inside the callback.
    s->state().Complete.Add([&](TrackEntry& e) {
        if (chained++ < 3) s->state().SetAnimation(0, e.animationName() == "angry" ? "walk" : "angry", false);
    });
    s->state().SetAnimation(0, "angry", false);
    // Two runs of "angry" and two of "walk" take 1.8 s, or 108 frames. The fourth completion finds
    // the counter at 3 and starts nothing, which leaves it at 4.
    t.Step(120);
    EXPECT_EQ(chained, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"Start:angry", "Complete:angry", "End:angry", "Start:walk",
                                             "Event:foot", "Complete:walk", "End:walk", "Start:angry",
                                             "Complete:angry", "End:angry", "Start:walk", "Event:foot",
                                             "Complete:walk", "End:walk"}));
}

TEST_F(SkeletonAnimationTest, HandlersMayReinitialiseTheSkeleton) {
    SkeletonAnimation* s = Make();
    int ends = 0;
    TrackEntry* e = s->state().SetAnimation(0, "angry", false);
    e->End.Add([&](TrackEntry&) { ++ends; });
    // Initialize runs while the state is still in the middle of calling this entry's handlers. The
    // End that would normally follow Complete never arrives.
    e->Complete.Add([&](TrackEntry&) { s->Initialize(); });
    t.Step(40);
    EXPECT_EQ(ends, 0) << "its handlers went with the re-initialise";
    EXPECT_EQ(s->state().GetCurrent(0), nullptr);
    // The skeleton is usable again at once, and the frames after this run the new state.
    EXPECT_NE(s->state().SetAnimation(0, "walk", true), nullptr);
    t.Step(30);
}

TEST_F(SkeletonAnimationTest, DestroyingTheSkeletonFromAHandlerIsSafe) {
    struct Case {
        const char* how;
        bool immediate;
    };
    for (const Case c : {Case{"immediate", true}, Case{"at frame end", false}}) {
        SCOPED_TRACE(c.how);
        log.clear();
        SkeletonAnimation* doomed = Make();
        // Created second, so it follows the doomed one when skeletons are advanced. It shows
        // whether removing one during the update makes the next miss its turn.
        SkeletonAnimation* after = Make();
        Watch(doomed);
        // A weak handle: it turns false once the component is destroyed, where the raw pointer
        // would dangle.
        Ref<SkeletonAnimation> handle(doomed);
        TrackEntry* e = doomed->state().SetAnimation(0, "angry", false);
        doomed->state().AddAnimation(0, "walk", true, 0);
        // Captures the object up front, so the handler does not have to go through the skeleton
        // that it is about to destroy.
        e->Complete.Add([&, obj = doomed->sceneObject()](TrackEntry&) {
            if (c.immediate)
                DestroyImmediate(obj);
            else
                Destroy(obj);
        });
        TrackEntry* other = after->state().SetAnimation(0, "idle", true);
        t.Step(40);
        EXPECT_FALSE(handle);
        if (c.immediate) {
            // "Complete:angry" is missing because the entry's own handlers run before the state's,
            // and the destroy cuts off the rest. The queued "walk" never starts either.
            EXPECT_EQ(log, (std::vector<std::string>{"Start:angry"})) << "nothing runs after the destroy";
        }
        EXPECT_NEAR(other->trackTime(), 40.0f / 60, 1e-3) << "the skeleton after it still advanced";
    }
    // Each of the two passes leaves its second skeleton alive, while the destroyed ones are no
    // longer registered.
    EXPECT_EQ(t.app().System<AnimationSystem>().skeletonCount(), 2u);
}

TEST_F(SkeletonAnimationTest, ALayoutsAnimationRunsByItselfFromAwake) {
    // The template sets just the fields a layout would. The skeleton picks up the animation, loop
    // flag and skin when it awakes, without a SetAnimation call.
    t.app().world().RegisterTemplate("FX/Car", [](SceneObject& root) {
        auto* s = root.AddComponent<SkeletonAnimation>(kBear);
        s->AnimationName("walk");
        s->loop(true);
        s->initialSkinName("gold");
    });
    SceneObject* car = t.app().world().Instantiate("FX/Car");
    auto* s = car->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(s->valid());
    EXPECT_EQ(s->skinName(), "gold");
    TrackEntry* e = s->state().GetCurrent(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->animationName(), "walk");
    EXPECT_TRUE(e->loop());
    t.Step(30);
    // 30 frames go past the 0.4 s loop end, and it is still the same entry: looping does not
    // create a new one.
    EXPECT_EQ(s->state().GetCurrent(0), e);
    // On a running skeleton, assigning the name switches the animation immediately, with no frame
    // needed.
    s->AnimationName("angry");
    EXPECT_EQ(s->state().GetCurrent(0)->animationName(), "angry");
}

TEST_F(SkeletonAnimationTest, DataAssignedAtRunTimeTakesEffectAtInitialize) {
    content.Write("Guest/cat/skeleton_SkeletonData.json", R"({"animations": {"purr": {"duration": 0.2}}})");
    SkeletonAnimation* s = Make();
    s->skeletonDataAsset("Guest/cat/skeleton_SkeletonData");
    // The old data stays in use after the assignment. Initialize is what swaps it, and animations
    // that exist only in the old data are gone afterwards.
    EXPECT_NE(s->skeletonData()->FindAnimation("idle"), nullptr) << "not before Initialize";
    s->Initialize();
    EXPECT_EQ(s->skeletonData()->FindAnimation("idle"), nullptr);
    EXPECT_FLOAT_EQ(s->state().SetAnimation(0, "purr", false)->animationDuration(), 0.2f);
}

TEST_F(SkeletonAnimationTest, SkinsAreSetByName) {
    // Added without data, so there is no skeleton to look the skin up in; the call reports false.
    SkeletonAnimation* pending = SceneObject::Create("p")->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(pending->SetSkin("gold")) << "no skeleton yet";

    SkeletonAnimation* s = Make();
    EXPECT_EQ(s->skinName(), "default");
    EXPECT_TRUE(s->SetSkin("dia"));
    EXPECT_EQ(s->skinName(), "dia");
    Log::ClearLines();
    EXPECT_FALSE(s->SetSkin("starjem"));
    EXPECT_TRUE(Log::Contains("no skin 'starjem'", LogLevel::Warning));
    // A failed SetSkin keeps the skin that was set before, here "dia".
    EXPECT_EQ(s->skinName(), "dia");

    s->initialSkinName("gold");
    s->Initialize();
    EXPECT_EQ(s->skinName(), "gold");
    // An unknown initial skin behaves differently from a failed SetSkin: after Initialize the
    // skeleton wears "default", not the skin it had.
    s->initialSkinName("ruby");
    s->Initialize();
    EXPECT_EQ(s->skinName(), "default");
}

TEST_F(SkeletonAnimationTest, BoundsComeFromTheData) {
    SkeletonAnimation* s = Make();
    s->transform()->position({1, -1, 0});
    // The negative x scale mirrors the skeleton, yet the bounds keep a positive width. Data units
    // are a hundredth of a world unit: 200 x 0.5 gives a width of 1, and 300 x 0.5 a height of
    // 1.5. The centre's y is -1 + 1.5 x 0.5 = -0.25, where 1.5 is the file's offset of 150.
    s->transform()->localScale({-0.5f, 0.5f, 1});
    const Rect b = s->bounds();
    EXPECT_FLOAT_EQ(b.size.x, 1);
    EXPECT_FLOAT_EQ(b.size.y, 1.5f);
    EXPECT_FLOAT_EQ(b.center.x, 1);
    EXPECT_FLOAT_EQ(b.center.y, -0.25f);
    s->sortingOrder(49);
    EXPECT_EQ(s->sortingOrder(), 49);
}

TEST_F(SkeletonAnimationTest, MissingDataLeavesAnInvalidSkeletonWithoutBounds) {
    SkeletonAnimation* s = Make("Guest/nobody/skeleton_SkeletonData");
    EXPECT_FALSE(s->valid());
    // Missing data is logged as an error, while an unknown animation or skin is just a warning.
    // The component itself stays, and its bounds have zero size.
    EXPECT_TRUE(Log::Contains("not found", LogLevel::Error));
    EXPECT_EQ(s->bounds().size, Vector2(0, 0));
}
