/*
 * Drives the rewarded-video facade with a scripted video service and an application stepped by
 * hand, and checks the answers, the indicator count and the analytics events that result. A test
 * scripts the outcome, calls Request and then moves time on with Step or RunFor, because an
 * accepted request is answered in a later frame, while a refused one is answered during the call.
 * After an answer the facade loads another video in advance, so an earlier request affects the
 * next one. The facade, the analytics manager and the indicator count are shared by the process
 * and are therefore reset around each test.
 */
#include "progression/AdvertisementManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/net/LocalRewardedVideoService.h"
#include "platform/net/RecordingAnalyticsService.h"
#include "platform/resources/Device.h"
#include "platform/testing/TestApplication.h"
#include "progression/AnalyticsManager.h"
#include "services/CommonIndicatorManager.h"

using namespace Tollbrook;
using platform::VideoOutcome;

namespace {

// Holds the application and collects the answers. The destructor body runs before the members are
// destroyed, so the singletons are reset while the application still exists.
class AdvertisementManagerTest : public ::testing::Test {
protected:
    AdvertisementManagerTest() {
        Reset();
        t.app().world().RegisterScene("Empty", [] {});
        t.app().world().RegisterScene("Other", [] {});
        t.app().Start("Empty");
        t.Step();
        // A short video lets a run of three or four seconds cover the load, the view and the
        // delayed answer.
        t.video().options().videoSeconds = 1.0;
    }
    ~AdvertisementManagerTest() override { Reset(); }
    static void Reset() {
        AdvertisementManager::ResetForTest();
        AnalyticsManager::ResetForTest();
        CommonIndicatorManager::ResetForTest();
    }

    // Starts a request whose answers are counted.
    void Request(const std::string& placement = "Ads_daily2") {
        // The callback captures the fixture, and pushing instead of setting a flag makes a second
        // answer visible as an extra element.
        AdvertisementManager::Instance()->ShowRewardBasedVideo([this](bool ok) { answers.push_back(ok); },
                                                               placement);
    }
    // Counts whatever analytics has recorded, not just advertisement events, so an unexpected
    // event of another kind fails a test too.
    size_t AdEvents() { return t.analytics().events().size(); }

    platform::TestApplication t;
    std::vector<bool> answers;
};

}  // namespace

// One scripted outcome and the answer the caller must receive for it.
struct PathCase {
    const char* name;
    VideoOutcome outcome;
    bool answer;
    // Names the case in test listings instead of its bytes.
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
};

// Each path in a fresh application: an advance load after one answer would serve the next request.
class AdvertisementManagerPathTest : public AdvertisementManagerTest,
                                     public ::testing::WithParamInterface<PathCase> {};

TEST_P(AdvertisementManagerPathTest, AnswersExactlyOnceAndReleasesTheIndicatorItTook) {
    const PathCase& c = GetParam();
    t.video().Script(c.outcome);
    Request();
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    EXPECT_EQ(CommonIndicatorManager::retainCount(), 1);
    // Long enough for the late events of the slower outcomes to arrive, so a second answer caused
    // by one of them would be seen.
    t.RunFor(4.0);
    EXPECT_EQ(answers, std::vector<bool>{c.answer});
    EXPECT_EQ(CommonIndicatorManager::retainCount(), 0);
    EXPECT_FALSE(AdvertisementManager::Instance()->isWaiting());
    // One analytics event per view, carrying the adapter and the placement.
    ASSERT_EQ(AdEvents(), 1u);
    const auto& e = t.analytics().events()[0];
    EXPECT_EQ(e.name, "ADView_LocalRewardedVideoAdapter");
    ASSERT_EQ(e.params.size(), 3u);
    // Index 0 is the date, which is left unchecked here; index 1 is the placement and index 2
    // tells whether the reward was earned.
    EXPECT_EQ(e.params[1].second, "Ads_daily2");
    EXPECT_EQ(e.params[2].second, c.answer ? "True" : "False");
}

// RewardedAfterClosed expects false here because with the default lateness the reward arrives
// after the answer has been given; a separate test shortens that delay and gets true. The last
// argument builds the test names, which GoogleTest requires to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Paths, AdvertisementManagerPathTest,
    ::testing::Values(PathCase{"Rewarded", VideoOutcome::Rewarded, true},
                      PathCase{"ClosedWithoutReward", VideoOutcome::ClosedWithoutReward, false},
                      PathCase{"NoFill", VideoOutcome::NoFill, false},
                      PathCase{"LoadFailed", VideoOutcome::LoadFailed, false},
                      PathCase{"Offline", VideoOutcome::Offline, false},
                      PathCase{"RewardedLongAfterClosed", VideoOutcome::RewardedAfterClosed, false},
                      PathCase{"LateLoaded", VideoOutcome::LateLoaded, false}),
    [](const ::testing::TestParamInfo<PathCase>& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(AdvertisementManagerTest, TheAnswerComesATenthOfASecondAfterTheDecidingEvent) {
    t.video().Script(VideoOutcome::NoFill);
    Request();
    t.Step();  // the failure arrives in this frame
    // The request closes as soon as the failure arrives, although its answer is still to come.
    ASSERT_FALSE(AdvertisementManager::Instance()->isShowRewardVideoRequest());
    EXPECT_TRUE(answers.empty());
    // Five more frames fall short of the delay and the two after them pass it, which leaves some
    // slack for rounding of the frame time.
    t.Step(5);
    EXPECT_TRUE(answers.empty()) << "answered before 0.1 s";
    t.Step(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(AdvertisementManagerTest, ARewardShortlyAfterTheCloseStillRewardsInOneAnswer) {
    // 0.05 s is inside the 0.1 s wait between the close and the answer, so the reward still
    // counts. The wait exists in effect to join the two events into one answer.
    t.video().options().lateSeconds = 0.05;
    t.video().Script(VideoOutcome::RewardedAfterClosed);
    Request();
    t.RunFor(3.0);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(AdEvents(), 1u);
    EXPECT_EQ(CommonIndicatorManager::retainCount(), 0);
}

TEST_F(AdvertisementManagerTest, ARewardOfNothingIsNoReward) {
    // The reward event does arrive, but its amount is 0.0, so it must not be taken as earned.
    t.video().Script(platform::ScriptedVideo{VideoOutcome::Rewarded, "coins", 0.0});
    Request();
    t.RunFor(3.0);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(AdvertisementManagerTest, RefusedRequestsAnswerFalseDuringTheCallWithoutIndicatorOrAnalytics) {
    struct Case {
        const char* name;
        bool online;
        bool inactiveFacade;
    };
    const std::vector<Case> cases = {{"offline", false, false}, {"before initialisation", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a new facade and a zero indicator count, so nothing from the case
        // before can explain the result.
        Reset();
        answers.clear();
        t.analytics().Clear();
        t.app().device().internetReachable(c.online);
        if (c.inactiveFacade) {
            // A facade whose object never became active has not initialised.
            platform::SceneObject* obj = platform::SceneObject::Create("Ads");
            // Has to come before AddComponent: on an active object the component would initialise
            // and the request would no longer be refused.
            obj->SetActive(false);
            AdvertisementManager* ads = obj->AddComponent<AdvertisementManager>();
            ads->ShowRewardBasedVideo([this](bool ok) { answers.push_back(ok); }, "Ads_farm2");
        } else {
            Request("Ads_farm2");
        }
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(CommonIndicatorManager::retainCount(), 0);
        // Taken after the refusal, so the check below shows that no load begins in the second that
        // follows.
        const int loads = t.video().loadCount();
        t.RunFor(1.0);
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_EQ(AdEvents(), 0u);
        EXPECT_EQ(t.video().loadCount(), loads);
        t.app().device().internetReachable(true);
    }
}

TEST_F(AdvertisementManagerTest, ASecondRequestWhileOneIsOpenIsRefusedAndTheFirstKeepsItsAnswer) {
    Request("Ads_celeb1");
    Request("Ads_starjam2");
    // The second request is turned down at once while the first is still open, which is why false
    // stands before true in the final list.
    EXPECT_EQ(answers, std::vector<bool>{false});
    t.RunFor(3.0);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    ASSERT_EQ(AdEvents(), 1u);
    // The single event belongs to the first request; the refused one must not replace its
    // placement.
    EXPECT_EQ(t.analytics().events()[0].params[1].second, "Ads_celeb1");
    EXPECT_EQ(CommonIndicatorManager::retainCount(), 0);
}

TEST_F(AdvertisementManagerTest, TheAdvanceLoadMakesTheNextVideoShowWithoutALoad) {
    Request();
    t.RunFor(3.0);
    ASSERT_EQ(answers.size(), 1u);
    // This is the video loaded in advance after the first answer, since nothing has asked for a
    // second one yet.
    EXPECT_TRUE(t.video().IsLoaded());
    const int loads = t.video().loadCount();
    // Changing the scene in between shows that the ready video outlives the scene it was loaded
    // in.
    t.app().scenes().LoadScene("Other");
    t.Step(2);
    Request();
    // Checked before another frame runs, so the show must have happened inside the call.
    EXPECT_EQ(t.video().showCount(), 2) << "the ready video was not shown at once";
    t.RunFor(3.0);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(t.video().lastRequest().extras,
              (std::vector<std::pair<std::string, std::string>>{{"color_bg", "9B30FF"}}));
    EXPECT_FALSE(t.video().lastRequest().childDirected);
    EXPECT_EQ(t.video().lastAdUnitId(), AdvertisementManager::AD_UNIT_ID);
    EXPECT_GE(t.video().loadCount(), loads);
}

TEST_F(AdvertisementManagerTest, FailedAdvanceLoadsRetryLaterEachTimeAndSendNothing) {
    Request();
    // Queued after the request has started, so the four failures fall to the advance loads and the
    // request itself still earns its reward.
    for (int i = 0; i < 4; ++i) t.video().Script(VideoOutcome::NoFill);
    // Until the answer arrives; the first advance load follows 0.1 s later.
    for (int frame = 0; frame < 60 * 5 && answers.empty(); ++frame) t.Step();
    ASSERT_EQ(answers, std::vector<bool>{true});
    t.analytics().Clear();
    // Advance loads run unseen and take no count. If a failed one released the indicator anyway,
    // this count would drop from 1 to 0.
    CommonIndicatorManager::Show();  // another pending operation's count must survive
    std::vector<double> loadTimes;
    int seen = t.video().loadCount();
    for (int frame = 0; frame < 60 * 20; ++frame) {
        t.Step();
        if (t.video().loadCount() != seen) {
            seen = t.video().loadCount();
            // Times are exact to one frame, which the tolerance of 0.1 s below allows for.
            loadTimes.push_back(frame * platform::TestApplication::kStep);
        }
    }
    ASSERT_GE(loadTimes.size(), 4u);
    // The waits double: with a first delay d the gaps are d, 2d and 4d. Three gaps need four load
    // times, the fourth coming 7d after the first, and that has to fit in the 20 simulated
    // seconds.
    const double gap1 = loadTimes[1] - loadTimes[0];
    const double gap2 = loadTimes[2] - loadTimes[1];
    const double gap3 = loadTimes[3] - loadTimes[2];
    EXPECT_NEAR(gap1, AdvertisementManager::ADVANCE_RETRY_FIRST_DELAY, 0.1);
    EXPECT_NEAR(gap2, 2 * gap1, 0.1);
    EXPECT_NEAR(gap3, 2 * gap2, 0.1);
    EXPECT_EQ(AdEvents(), 0u);
    EXPECT_EQ(CommonIndicatorManager::retainCount(), 1);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AdvertisementManagerTest, TheFacadeIsNamedAfterItsTypeAndSurvivesSceneLoads) {
    AdvertisementManager* ads = AdvertisementManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->sceneObject()->name(), "AdvertisementManager");
    // Asking for the instance is enough to initialise the video service; no request has been made.
    EXPECT_TRUE(t.video().initialized());
    EXPECT_TRUE(t.video().pauseOnBackground());
    t.app().scenes().LoadScene("Other");
    t.Step(2);
    // The same pointer means the object was kept across the scene change and not created again.
    EXPECT_EQ(AdvertisementManager::Instance(), ads);
    EXPECT_EQ(&t.app().rewardedVideo(), &t.video());
}

// Md5Sum is static, so neither the fixture nor a facade is needed. Bytes below 16 must keep their
// leading zero: the second byte of the "abc" digest appears as 01.
TEST(AdvertisementManagerMd5, DigestsUtf8TextAsLowerCaseHex) {
    EXPECT_EQ(AdvertisementManager::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(AdvertisementManager::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}
