/*
 * Plays scripted ad videos against a hand-moved clock and checks which events reach the listener,
 * when, and what they carry. The order of calls is listener, Initialize, Load, then Show once
 * IsLoaded is true; the events come out of later queue drains. VideoLoop does the first two steps
 * and records what it hears, so a test scripts an outcome, loads, runs frames and compares. The
 * last two tests build the service by hand, because one needs it uninitialised and the other needs
 * it to die before its queue.
 */
#include "platform/net/LocalRewardedVideoService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/MainLoopQueue.h"

using namespace platform;

namespace {

// A main loop in miniature: each frame advances the real clock and drains the queue once.
struct VideoLoop {
    static constexpr double kFrame = 1.0 / 60.0;

    MainLoopQueue queue;
    double now = 0;
    std::vector<std::pair<VideoEventType, double>> events;
    std::vector<VideoEvent> details;
    // As the tests below show, the video lasts 2.0 s, loading adds no wait and a late reward
    // trails the close by 0.5 s. The service follows the queue and the clock value so that it is
    // destroyed before them.
    LocalRewardedVideoService video{queue, [this] { return now; },
                                    LocalVideoOptions{2.0, 0.0, 0.5, "TestAdapter"}};

    VideoLoop() {
        // Fills both lists in step, so details[i] belongs to events[i]. The listener holds this,
        // so a VideoLoop must not be copied or moved.
        video.SetListener([this](const VideoEvent& e) {
            events.emplace_back(e.type, now);
            details.push_back(e);
        });
        video.Initialize("app");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            now += kFrame;
            queue.Drain();
        }
    }
    // Rounds a part frame up: 0.01 s is 0.6 of a frame, and 0.6 + 0.999 truncates to 1. Adding
    // 0.999 instead of 1 keeps whole counts as they are, so 1.0 s stays 60 frames rather than 61.
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.999)); }
    std::vector<VideoEventType> Types() const {
        std::vector<VideoEventType> t;
        for (const auto& e : events) t.push_back(e.first);
        return t;
    }
    // Gives the time of the first event of that type, or -1 if none came. The clock starts at 0
    // and only grows, so -1 cannot be a real time.
    double TimeOf(VideoEventType type) const {
        for (const auto& e : events)
            if (e.first == type) return e.second;
        return -1;
    }
};

using T = VideoEventType;

}  // namespace

TEST(LocalRewardedVideoService, EachOutcomeGivesItsEventsInOrder) {
    struct Case {
        const char* name;
        VideoOutcome outcome;
        std::vector<T> events;
        bool showable;
    };
    const std::vector<Case> cases = {
        {"rewarded",
         VideoOutcome::Rewarded,
         {T::Loaded, T::Opening, T::Started, T::Rewarded, T::Closed},
         true},
        {"no fill", VideoOutcome::NoFill, {T::FailedToLoad}, false},
        {"load failed", VideoOutcome::LoadFailed, {T::FailedToLoad}, false},
        {"offline", VideoOutcome::Offline, {T::FailedToLoad}, false},
        {"closed early",
         VideoOutcome::ClosedWithoutReward,
         {T::Loaded, T::Opening, T::Started, T::Closed},
         true},
        {"late reward",
         VideoOutcome::RewardedAfterClosed,
         {T::Loaded, T::Opening, T::Started, T::Closed, T::Rewarded},
         true},
        {"late loaded",
         VideoOutcome::LateLoaded,
         {T::FailedToLoad, T::Loaded, T::Opening, T::Started, T::Rewarded, T::Closed},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh loop for each case, so no script entry, event or loaded video carries over from
        // the one before.
        VideoLoop loop;
        loop.video.Script(c.outcome);
        loop.video.Load("unit", {});
        loop.Seconds(1.0);
        EXPECT_EQ(loop.video.IsLoaded(), c.showable);
        if (loop.video.IsLoaded()) loop.video.Show();
        // Long enough for the slowest case: 2.0 s of video plus 0.5 s for the late reward. The
        // empty pending count then shows that no further event is still to come.
        loop.Seconds(3.0);
        EXPECT_EQ(loop.Types(), c.events);
        EXPECT_EQ(loop.video.pendingEventCount(), 0u);
    }
}

TEST(LocalRewardedVideoService, EventsArriveInALaterFrameThanTheCall) {
    VideoLoop loop;
    loop.video.Load("unit", {});
    EXPECT_TRUE(loop.events.empty());
    EXPECT_FALSE(loop.video.IsLoaded());
    loop.Frames(1);
    EXPECT_EQ(loop.Types(), std::vector<T>{T::Loaded});
    EXPECT_TRUE(loop.video.IsLoaded());
    loop.video.Show();
    // Show uses up the loaded video at once, although its Opening event has to wait for a drain.
    EXPECT_FALSE(loop.video.IsLoaded());
    EXPECT_EQ(loop.events.size(), 1u);
}

TEST(LocalRewardedVideoService, TheVideoPlaysForItsRealSecondsAndTheLateRewardTrailsTheClose) {
    VideoLoop loop;
    loop.video.Script(VideoOutcome::RewardedAfterClosed);
    loop.video.Load("unit", {});
    loop.Frames(1);
    const double shownAt = loop.now;
    loop.video.Show();
    loop.Seconds(1.9);
    EXPECT_EQ(loop.TimeOf(T::Closed), -1) << "the two-second video closed early";
    // Brings the time since Show to about 2.9 s, beyond both the close at 2.0 s and the reward at
    // 2.5 s.
    loop.Seconds(1.0);
    // An event is heard at the first drain after it falls due, which can be up to a frame late;
    // the extra half frame absorbs rounding.
    EXPECT_NEAR(loop.TimeOf(T::Closed) - shownAt, 2.0, VideoLoop::kFrame * 1.5);
    EXPECT_NEAR(loop.TimeOf(T::Rewarded) - loop.TimeOf(T::Closed), 0.5, VideoLoop::kFrame * 1.5);
}

TEST(LocalRewardedVideoService, TheRewardCarriesTheScriptedTypeAndAmount) {
    VideoLoop loop;
    loop.video.Script(ScriptedVideo{VideoOutcome::Rewarded, "gems", 0.0});
    loop.video.Load("unit", {});
    loop.Frames(1);
    loop.video.Show();
    loop.Seconds(2.5);
    ASSERT_EQ(loop.details.size(), 5u);
    // Index 3 is the Rewarded event, after Loaded, Opening and Started. The amount of 0.0 must
    // come through as scripted and not be taken for an unset value.
    EXPECT_EQ(loop.details[3].rewardType, "gems");
    EXPECT_EQ(loop.details[3].rewardAmount, 0.0);
}

TEST(LocalRewardedVideoService, ALoadRecordsItsUnitAndRequestAndWaitsItsLoadTime) {
    VideoLoop loop;
    // Options changed after construction still apply to the next Load. The two waits below stand
    // at 0.9 s and 1.1 s, one on each side of this second.
    loop.video.options().loadSeconds = 1.0;
    loop.video.Load("unit-7", VideoRequest{false, {{"color_bg", "9B30FF"}}});
    EXPECT_EQ(loop.video.lastAdUnitId(), "unit-7");
    ASSERT_EQ(loop.video.lastRequest().extras.size(), 1u);
    EXPECT_EQ(loop.video.lastRequest().extras[0].second, "9B30FF");
    loop.Seconds(0.9);
    EXPECT_TRUE(loop.events.empty());
    loop.Seconds(0.2);
    EXPECT_EQ(loop.Types(), std::vector<T>{T::Loaded});
    EXPECT_EQ(loop.video.AdapterClassName(), "TestAdapter");
}

TEST(LocalRewardedVideoService, ALoadBeforeInitialisationFailsAndAShowWithoutVideoDoesNothing) {
    MainLoopQueue queue;
    double now = 0;
    LocalRewardedVideoService video(queue, [&now] { return now; });
    std::vector<VideoEvent> seen;
    video.SetListener([&seen](const VideoEvent& e) { seen.push_back(e); });
    video.Show();
    video.Load("unit", {});
    now += 0.1;
    queue.Drain();
    // One event in all: the failed Load reports through the queue, while the Show before it adds
    // neither an event nor a count.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, T::FailedToLoad);
    EXPECT_EQ(seen[0].message, "not initialised");
    EXPECT_EQ(video.showCount(), 0);
}

TEST(LocalRewardedVideoService, APumpLeftInTheQueueByADestroyedServiceDoesNothing) {
    MainLoopQueue queue;
    int heard = 0;
    {
        LocalRewardedVideoService video(queue, [] { return 0.0; });
        video.SetListener([&heard](const VideoEvent&) { ++heard; });
        video.Initialize("app");
        video.Load("unit", {});
    }
    // The item posted by the service is still in the queue and is counted as run, so the silence
    // comes from the item itself finding its service gone.
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(heard, 0);
}
