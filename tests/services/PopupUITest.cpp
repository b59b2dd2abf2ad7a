/*
 * Exercises the life of a popup: opening from a template, taking a band of depths, animating,
 * reacting to its buttons and closing with its callbacks. Each test registers templates in a
 * PopupTestScene, opens popups through the static PopupUI calls, then steps time and taps buttons
 * by name. Callbacks write words to a log, so one comparison checks both which of them ran and in
 * what order. Popups can be destroyed during a tap or a step, so tests that look at one afterwards
 * hold it through a Ref, which turns false once it is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PopupTestScene.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/resources/Resources.h"
#include "services/PopupUI.h"

using namespace Tollbrook;
using platform::Ref;

namespace {

using Log = std::vector<std::string>;

// Cubic ease in and out over t from 0 to 1: slow at both ends, with the halves meeting at 0.5. For
// example t = 0.25 gives 4 * 0.015625 = 0.0625, and t = 0.75 gives 1 - 0.0625 = 0.9375.
float Eased(float t) {
    return t < 0.5f ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
}

// Finds the box by its template name and reads only x. The popup must still be alive.
float ScaleOf(const PopupUI* popup) {
    return platform::TestApplication::FindNamed(*popup->sceneObject()->transform(), "Box")->localScale().x;
}
float DimOf(const PopupUI* popup) {
    return platform::TestApplication::FindNamed(*popup->sceneObject()->transform(), "BackGround")
        ->sceneObject()
        ->GetComponent<platform::UITexture>()
        ->alpha();
}

// Every pair of open popups lies in separate bands of ten depths.
void ExpectSeparateBands() {
    const auto& stack = PopupUI::popupStack();
    // Compares each pair once; with fewer than two open popups there is nothing to check.
    for (size_t i = 0; i < stack.size(); ++i)
        for (size_t j = i + 1; j < stack.size(); ++j)
            EXPECT_GE(std::abs(stack[i]->LowDepth - stack[j]->LowDepth), PopupUI::kDepthBand)
                << "popups " << i << " and " << j;
}

// Opens a second popup from its own SetPopupInfo, before it is on the stack itself.
class OpeningPopup : public PopupUI {
public:
    // Static because the nested popup is opened inside ShowPopup, before the test has a pointer to
    // the outer one.
    inline static Ref<PopupUI> opened;
    void SetPopupInfo(PopupType type, std::shared_ptr<PopupData> data, PopupAction ok, PopupAction cancel,
                      std::shared_ptr<Nullable> param) override {
        // The base call comes first so that the outer popup has its own data and actions before
        // the nested one opens. The arguments are moved from and must not be used after it.
        PopupUI::SetPopupInfo(type, std::move(data), std::move(ok), std::move(cancel), std::move(param));
        opened = ShowPopup(PopupType::CreditPopup);
    }
};

class Record : public PopupData {
public:
    int value = 0;
};

// Keeps the record its SetPopupInfo received.
class DataPopup : public PopupUI {
public:
    inline static std::shared_ptr<PopupData> received;
    void SetPopupInfo(PopupType type, std::shared_ptr<PopupData> data, PopupAction ok, PopupAction cancel,
                      std::shared_ptr<Nullable> param) override {
        // Copied before the base call, since std::move(data) hands the pointer away.
        received = data;
        PopupUI::SetPopupInfo(type, std::move(data), std::move(ok), std::move(cancel), std::move(param));
    }
};

}  // namespace

TEST(PopupUI, ShowPopupCopiesTheKindsTemplateUnderThePopupParentAndStacksItOnTop) {
    PopupTestScene s;
    s.Register<DataPopup>(PopupType::RewardPopup);
    s.Register(PopupType::QuitPopup);
    auto record = std::make_shared<Record>();

    PopupUI* reward = PopupUI::ShowPopup(PopupType::RewardPopup, record);
    PopupUI* quit = PopupUI::ShowPopup(PopupType::QuitPopup);

    ASSERT_NE(reward, nullptr);
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(reward->sceneObject()->name(), "RewardPopup");
    EXPECT_EQ(reward->transform()->parent(), s.ui->uiParent());
    EXPECT_EQ(reward->popupType(), PopupType::RewardPopup);
    // Compares pointers: the popup must receive the very record passed in, not a copy.
    EXPECT_EQ(DataPopup::received, record);
    ASSERT_EQ(PopupUI::popupStack().size(), 2u);
    EXPECT_EQ(PopupUI::popupStack()[0].get(), reward);
    EXPECT_EQ(PopupUI::popupStack()[1].get(), quit);
}

TEST(PopupUI, AKindWithoutTemplateGivesNothingAndLeavesTheStack) {
    PopupTestScene s;
    s.Register(PopupType::QuitPopup);
    PopupUI* quit = PopupUI::ShowPopup(PopupType::QuitPopup);
    // Counted with one popup already open, so an equal count afterwards proves that the refused
    // call left no half-built object behind.
    const size_t objects = s.world().objectCount();

    EXPECT_EQ(PopupUI::ShowPopup(PopupType::ShopPopup), nullptr);
    EXPECT_EQ(s.world().objectCount(), objects);
    ASSERT_EQ(PopupUI::popupStack().size(), 1u);
    EXPECT_EQ(PopupUI::popupStack()[0].get(), quit);
}

TEST(PopupUI, PanelsAndSequenceObjectsTakeTheDepthsOfTheBand) {
    PopupTestScene s;
    s.Register(PopupType::QuitPopup);
    s.Register(PopupType::CreditPopup, {.extraPanels = 1, .sequenceObjects = 3});
    PopupUI::ShowPopup(PopupType::QuitPopup);
    PopupUI* popup = PopupUI::ShowPopup(PopupType::CreditPopup);

    // The first popup holds the band from 200, so the second starts at 210. Its dimming, box and
    // extra panel take 210, 211 and 212 in list order.
    EXPECT_EQ(popup->LowDepth, 210);
    ASSERT_EQ(popup->popupPanel.size(), 3u);
    for (size_t i = 0; i < popup->popupPanel.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(popup->popupPanel[i]->depth(), 210 + static_cast<int>(i));
        EXPECT_EQ(popup->popupPanel[i]->sortingOrder(), 210 + static_cast<int>(i));
    }
    // Sequence objects are numbered separately from the panels, starting one above LowDepth: 211,
    // 212, 213. A panel takes the number as its depth and sorting order, a skeleton as its sorting
    // order.
    const auto& seq = popup->SequenceDepthObjects;
    EXPECT_EQ(seq[0]->GetComponent<platform::UIPanel>()->depth(), 211);
    EXPECT_EQ(seq[0]->GetComponent<platform::UIPanel>()->sortingOrder(), 211);
    EXPECT_EQ(seq[1]->GetComponent<platform::SkeletonAnimation>()->sortingOrder(), 212);
    EXPECT_EQ(seq[2]->GetComponent<platform::UIPanel>()->depth(), 213);
}

TEST(PopupUI, TwoOpenPopupsNeverShareADepthBand) {
    struct Case {
        const char* name;
        // Kinds opened in turn; a negative entry closes the popup opened at that position (-1 the first).
        std::vector<int> steps;
        std::vector<int> lowDepths;  // of the popups left open, bottom first
    };
    // In the third case 200 closes while 210 stays, and the next popup gets 220. Counting the open
    // popups would give 200 + 1 * 10 = 210, a clash, so the band has to follow the highest one in
    // use. Closing the top one frees its band, and an empty stack starts again at 200.
    const std::vector<Case> cases = {
        {"three in turn", {0, 1, 2}, {200, 210, 220}},
        {"one closed before the next opens", {0, -1, 1}, {200}},
        {"a lower one closed while a higher stays", {0, 1, -1, 2}, {210, 220}},
        {"the top one closed", {0, 1, -2, 2}, {200, 210}},
    };
    const PopupType kinds[] = {PopupType::QuitPopup, PopupType::CreditPopup, PopupType::VipHelpPopup};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupTestScene s;
        for (PopupType k : kinds) s.Register(k);
        // Closed popups keep their place here, so a negative step always refers to the order of
        // opening: -1 maps to index 0, -2 to index 1.
        std::vector<Ref<PopupUI>> opened;
        for (int step : c.steps) {
            if (step >= 0)
                opened.emplace_back(PopupUI::ShowPopup(kinds[step]));
            else
                opened[static_cast<size_t>(-step - 1)]->HideUI();
        }
        std::vector<int> lows;
        for (const auto& p : PopupUI::popupStack()) lows.push_back(p->LowDepth);
        EXPECT_EQ(lows, c.lowDepths);
        ExpectSeparateBands();
    }
}

TEST(PopupUI, APopupOpenedWhileAnotherSetsItselfUpGetsItsOwnBand) {
    PopupTestScene s;
    s.Register<OpeningPopup>(PopupType::MessagePopup);
    s.Register(PopupType::CreditPopup);

    PopupUI* outer = PopupUI::ShowPopup(PopupType::MessagePopup);

    ASSERT_NE(outer, nullptr);
    ASSERT_TRUE(OpeningPopup::opened);
    // The nested popup opens while the outer one is not on the stack yet, so looking at the stack
    // alone would give both 200. The outer one must have its band reserved by then.
    EXPECT_EQ(outer->LowDepth, 200);
    EXPECT_EQ(OpeningPopup::opened->LowDepth, 210);
    EXPECT_EQ(PopupUI::popupStack().size(), 2u);
}

TEST(PopupUI, ShowAnimationRunsOnRealTimeWhileTheGameIsPaused) {
    PopupTestScene s;
    s.Register(PopupType::QuitPopup);
    // Stops game time, so any progress below has to come from real time.
    platform::Time::timeScale(0);
    PopupUI* popup = PopupUI::ShowPopup(PopupType::QuitPopup);
    // The starting values are set by ShowPopup itself, before any frame, so the popup never
    // flashes at full size.
    EXPECT_EQ(ScaleOf(popup), 0.0f);
    EXPECT_FLOAT_EQ(DimOf(popup), 0.1f);

    struct Check {
        int frame;
        float scale;
        float dim;
    };
    const float step = static_cast<float>(platform::TestApplication::kStep);
    // The scale follows the eased curve over 0.3 s, the dimming a straight line to 0.7 that does
    // not go below 0.1. Frame 1 would give 1/18 * 0.7 = 0.039, so 0.1 is expected; frame 6 gives
    // 6/18 * 0.7 = 0.233.
    const std::vector<Check> checks = {
        {1, Eased(step / 0.3f), 0.1f},
        {6, Eased(6 * step / 0.3f), 6 * step / 0.3f * 0.7f},
        {9, Eased(9 * step / 0.3f), 9 * step / 0.3f * 0.7f},
        {15, Eased(15 * step / 0.3f), 15 * step / 0.3f * 0.7f},
    };
    int frame = 0;
    for (const Check& c : checks) {
        SCOPED_TRACE(c.frame);
        // Frames in the list count from opening, so only the difference to the last check is
        // stepped.
        s.t.Step(c.frame - frame);
        frame = c.frame;
        EXPECT_NEAR(ScaleOf(popup), c.scale, 1e-4f);
        EXPECT_NEAR(DimOf(popup), c.dim, 1e-4f);
    }
    // Takes the total past 0.3 s. The scale is then compared exactly, as the animation has to end
    // on 1 and not merely near it.
    s.t.RunFor(0.1);
    EXPECT_EQ(ScaleOf(popup), 1.0f);
    EXPECT_FLOAT_EQ(DimOf(popup), 0.7f);
}

TEST(PopupUI, OkAndCancelAreIgnoredForTheFirstPartOfTheShowAnimation) {
    struct Case {
        const char* name;
        TestPopupLayout layout;
        const char* button;
        double tapAfter;  // seconds after opening
        Log expected;
    };
    // The pairs at 0.2 s and 0.25 s bracket the moment OK and cancel start to count. A sliding
    // popup accepts OK as early as 0.1 s, and the close button has no such wait.
    const std::vector<Case> cases = {
        {"OK at 0.2 s", {}, "OK", 0.2, {}},
        {"OK at 0.25 s", {}, "OK", 0.25, {"ok", "closed"}},
        {"cancel at 0.2 s", {}, "Cancel", 0.2, {}},
        {"cancel at 0.25 s", {}, "Cancel", 0.25, {"cancel", "closed"}},
        {"OK on a popup still sliding in", {.slide = true}, "OK", 0.1, {"ok", "closed"}},
        {"close button needs no wait and runs no action", {}, "Close", 0.15, {"closed"}},
        {"close button of an auto-hide popup runs its OK",
         {.autoHide = true},
         "Close",
         0.32,
         {"ok", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;  // declared first: the scene's teardown may still call into it
        PopupTestScene s;
        s.Register(PopupType::FieldRemovePopup, c.layout);
        PopupUI* popup = PopupUI::ShowPopup(
            PopupType::FieldRemovePopup, nullptr, [&log] { log.push_back("ok"); },
            [&log] { log.push_back("cancel"); });
        popup->onDestoryCallback = [&log] { log.push_back("closed"); };
        Ref<PopupUI> handle(popup);
        // The click lands on the frame after the press.
        if (c.tapAfter > 0) s.t.RunFor(c.tapAfter - platform::TestApplication::kStep);
        s.TapOn(popup, c.button);
        // A sliding popup is destroyed only after its 0.3 s slide out, so it needs time before the
        // log is complete.
        if (c.layout.slide) s.t.RunFor(0.4);
        EXPECT_EQ(log, c.expected);
        // Cases that expect no entries are those where the tap is ignored, so the popup must still
        // be open in exactly those.
        EXPECT_EQ(static_cast<bool>(handle), c.expected.empty());
        // An ignored tap makes no sound either.
        EXPECT_EQ(s.Plays("effect/btn_main"), c.expected.empty() ? 0 : 1);
    }
}

TEST(PopupUI, ClosingRunsTheActionThenTheCloseCallbackThenReleasesUnusedAssets) {
    Log log;
    PopupTestScene s;
    s.content.Write("Probe.txt", "probe");
    s.Register(PopupType::QuitPopup);
    platform::Resources& resources = s.t.app().resources();
    // Puts the asset in the cache without keeping the result, so nothing in this test holds it and
    // it counts as unused when the popup closes.
    ASSERT_TRUE(resources.LoadText("Probe"));
    // Looks at the state from inside the action: the click sound has already been played and the
    // popup is already off the stack, so an action can open another popup without finding this
    // one.
    PopupUI* popup = PopupUI::ShowPopup(PopupType::QuitPopup, nullptr, [&] {
        log.push_back(s.Plays("effect/btn_main") == 1 ? "ok after the click" : "ok without the click");
        log.push_back(PopupUI::popupStack().empty() ? "ok, off the stack" : "ok, still listed");
    });
    Ref<PopupUI> handle(popup);
    popup->onDestoryCallback = [&] {
        log.push_back(resources.Cached("Probe") ? "closed, assets kept" : "closed, assets gone");
    };
    // Past the first part of the show animation, in which OK would be ignored.
    s.t.RunFor(0.3);

    s.TapOn(popup, "OK");

    EXPECT_EQ(log, (Log{"ok after the click", "ok, off the stack", "closed, assets kept"}));
    EXPECT_FALSE(handle);
    // The close callback still saw the asset in the cache, so the release comes after it, and
    // within the same tap.
    EXPECT_EQ(resources.Cached("Probe"), nullptr);
}

TEST(PopupUI, ASecondCloseDuringTheSlideOutDoesNothing) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since none of the lambdas capture anything.
        void (*second)(PopupUI&);
    };
    const std::vector<Case> cases = {
        {"HideUI", [](PopupUI& p) { p.HideUI(); }},
        {"OK", [](PopupUI& p) { p.OnClickOK(); }},
        {"cancel again", [](PopupUI& p) { p.OnClickCancel(); }},
        {"close button", [](PopupUI& p) { p.PlaySoundHideUI(); }},
        {"hide animation", [](PopupUI& p) { p.HideAnimation(); }},
        {"HidePopup", [](PopupUI&) { PopupUI::HidePopup(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        PopupTestScene s;
        // The slide opens a gap between the request to close and the destruction; without it the
        // popup would be gone before a second call could reach it.
        s.Register(PopupType::UploadPopup, {.slide = true});
        PopupUI* popup = PopupUI::ShowPopup(
            PopupType::UploadPopup, nullptr, [&log] { log.push_back("ok"); },
            [&log] { log.push_back("cancel"); });
        popup->onDestoryCallback = [&log] { log.push_back("closed"); };
        Ref<PopupUI> handle(popup);
        s.t.RunFor(0.4);
        s.TapOn(popup, "Cancel");
        ASSERT_TRUE(handle) << "still sliding out";
        EXPECT_TRUE(handle->isClosing());

        c.second(*handle);
        s.t.RunFor(0.5);

        EXPECT_FALSE(handle);
        // The first request decides: OK pressed during a cancel adds no "ok", and the callbacks
        // run once. The single click sound below shows that repeated button calls stay silent as
        // well.
        EXPECT_EQ(log, (Log{"cancel", "closed"}));
        EXPECT_EQ(s.Plays("effect/btn_main"), 1);
    }
}

TEST(PopupUI, CallbacksTiedToADestroyedOwnerAreSkipped) {
    struct Case {
        const char* name;
        bool ownerDestroyed;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"owner alive", false, {"ok", "closed"}},
        {"owner destroyed", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        PopupTestScene s;
        s.Register(PopupType::DownloadPopup);
        platform::SceneObject* screen = platform::SceneObject::Create("Screen");
        // The action carries an owner. Once that object is destroyed the action is skipped,
        // although its lambda could still be called.
        PopupUI* popup = PopupUI::ShowPopup(PopupType::DownloadPopup, nullptr,
                                            PopupAction(screen, [&log] { log.push_back("ok"); }));
        popup->onDestoryCallback = PopupAction(screen, [&log] { log.push_back("closed"); });
        s.t.RunFor(0.3);
        if (c.ownerDestroyed) platform::DestroyImmediate(screen);

        s.TapOn(popup, "OK");

        EXPECT_EQ(log, c.expected);
        // Skipping the callbacks must not keep the popup open: it closes in both cases.
        EXPECT_TRUE(PopupUI::popupStack().empty());
    }
}

TEST(PopupUI, AutoHidePopupGrowsShrinksAndClosesWithItsOkAction) {
    Log log;
    PopupTestScene s;
    s.Register(PopupType::CreditPopup, {.autoHide = true});
    PopupUI* popup = PopupUI::ShowPopup(PopupType::CreditPopup, nullptr, [&log] { log.push_back("ok"); });
    Ref<PopupUI> handle(popup);

    // Frame by frame: the frame the box is full size, and the frame the popup closes.
    int fullFrame = -1;
    int frame = 0;
    float lastDim = 0;
    // The limit of 120 frames ends the loop if the popup fails to close; the check after it then
    // reports the failure.
    while (handle && frame < 120) {
        s.t.Step();
        ++frame;
        // The step may have destroyed the popup, and reading its scale or dimming through the raw
        // pointer would then be invalid.
        if (!handle) break;
        if (fullFrame < 0 && ScaleOf(popup) == 1.0f) fullFrame = frame;
        lastDim = DimOf(popup);
        // OK must not run while the box is still growing.
        if (fullFrame < 0) {
            EXPECT_TRUE(log.empty());
        }
    }
    EXPECT_FALSE(handle);
    EXPECT_EQ(log, (Log{"ok"}));
    // 0.3 s to grow, then 0.18 s of shrinking, at 60 frames a second.
    EXPECT_NEAR(fullFrame, 18, 1);
    // 0.18 s at 60 frames a second is 10.8 frames, so the popup closes on about the eleventh.
    EXPECT_NEAR(frame - fullFrame, 11, 1);
    // The dimming fades along with the box: on the last frame seen it is under half of 0.7.
    EXPECT_LT(lastDim, 0.7f * 0.5f);
}

TEST(PopupUI, HideAllPopupClosesEveryPopupAtOnceBottomFirstWithItsPendingAction) {
    Log log;
    PopupTestScene s;
    s.Register(PopupType::QuitPopup);
    s.Register(PopupType::CreditPopup, {.autoHide = true});
    s.Register(PopupType::UploadPopup, {.slide = true});
    // Builds a callback that logs one word. The text pointer is copied into it, which is fine for
    // the string literals passed here.
    auto note = [&log](const char* text) { return [&log, text] { log.push_back(text); }; };
    std::vector<Ref<PopupUI>> popups;
    popups.emplace_back(PopupUI::ShowPopup(PopupType::QuitPopup, nullptr, note("quit ok")));
    popups.emplace_back(PopupUI::ShowPopup(PopupType::CreditPopup, nullptr, note("credit ok")));
    popups.emplace_back(
        PopupUI::ShowPopup(PopupType::UploadPopup, nullptr, note("upload ok"), note("upload cancel")));
    popups[0]->onDestoryCallback = note("quit closed");
    popups[1]->onDestoryCallback = note("credit closed");
    popups[2]->onDestoryCallback = note("upload closed");
    s.t.RunFor(0.35);
    // Starts the slide out with the cancel action still waiting, so that HideAllPopup meets a
    // popup that is already closing.
    s.TapOn(popups[2].get(), "Cancel");
    ASSERT_TRUE(popups[2]) << "sliding out";

    PopupUI::HideAllPopup();

    // Each popup finishes with what it owes: the plain one has no button pressed and runs only its
    // close callback, the auto-hide one runs its OK, and the sliding one runs the cancel chosen
    // before.
    EXPECT_EQ(log, (Log{"quit closed", "credit ok", "credit closed", "upload cancel", "upload closed"}));
    for (const auto& p : popups) EXPECT_FALSE(p);
    EXPECT_TRUE(PopupUI::popupStack().empty());
    // Time for leftover animations to end; the log must not grow, so no callback runs twice.
    s.t.RunFor(0.5);
    EXPECT_EQ(log.size(), 5u);
}

TEST(PopupUI, HidePopupClosesOnlyTheTopmostAndNothingWithoutPopups) {
    PopupTestScene s;
    s.Register(PopupType::QuitPopup);
    s.Register(PopupType::CreditPopup);
    // On an empty stack the call has to return without effect.
    PopupUI::HidePopup();

    Ref<PopupUI> lower(PopupUI::ShowPopup(PopupType::QuitPopup));
    Ref<PopupUI> upper(PopupUI::ShowPopup(PopupType::CreditPopup));
    PopupUI::HidePopup();

    EXPECT_TRUE(lower);
    EXPECT_FALSE(upper);
    ASSERT_EQ(PopupUI::popupStack().size(), 1u);
    EXPECT_EQ(PopupUI::popupStack()[0], lower);
}

TEST(PopupUI, UpperPopupsDimmingBlocksTheButtonsBelow) {
    Log log;
    PopupTestScene s;
    s.Register(PopupType::QuitPopup);
    s.Register(PopupType::VipHelpPopup);
    PopupUI* lower = PopupUI::ShowPopup(PopupType::QuitPopup, nullptr, [&log] { log.push_back("lower ok"); });
    // Moved aside so that only its dimming lies over the lower OK button.
    PopupUI* upper =
        PopupUI::ShowPopup(PopupType::VipHelpPopup, nullptr, [&log] { log.push_back("upper ok"); });
    // The upper OK button moves from y -100 to -40 and, being 100 high, reaches down to -90. The
    // lower button's centre at y -100 is therefore clear of it but still under the dimming, which
    // spans -260 to 380.
    upper->transform()->localPosition({0, 60, 0});
    s.t.RunFor(0.3);

    s.TapOn(lower, "OK");

    // Neither action runs: the dimming takes the tap and does not pass it to either OK button.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(PopupUI::popupStack().size(), 2u);
}

TEST(PopupUI, AQueuedPopupWaitsUntilNoPopupIsOpen) {
    Log log;
    PopupTestScene s;
    s.Register(PopupType::QuitPopup);
    s.Register(PopupType::RewardPopup);
    PopupUI::FinishQueuePopup = [&log] { log.push_back("queue done"); };
    Ref<PopupUI> first(PopupUI::ShowPopup(PopupType::QuitPopup));

    PopupUI::ShowQueuePopup(
        PopupType::RewardPopup, nullptr, [&log] { log.push_back("reward ok"); }, nullptr);
    // With a popup open, the request is only stored.
    ASSERT_EQ(PopupUI::popupStack().size(), 1u);
    // Closing the last open popup opens the queued one within this same call; no frame is stepped
    // before the stack is read again.
    first->HideUI();

    ASSERT_EQ(PopupUI::popupStack().size(), 1u);
    Ref<PopupUI> queued = PopupUI::popupStack()[0];
    EXPECT_EQ(queued->popupType(), PopupType::RewardPopup);
    EXPECT_TRUE(log.empty());
    s.t.RunFor(0.3);
    s.TapOn(queued.get(), "OK");
    // The queue reports that it is done only after its last popup has run its action and closed,
    // not when that popup opens.
    EXPECT_EQ(log, (Log{"reward ok", "queue done"}));
}

TEST(PopupUI, ASceneChangeEmptiesTheStackAndOpensNothingWhileTheSceneDies) {
    Log log;
    PopupTestScene s;
    s.Register(PopupType::QuitPopup);
    s.Register(PopupType::RewardPopup);
    s.world().RegisterScene("Next", [] {});
    PopupUI* popup = PopupUI::ShowPopup(PopupType::QuitPopup);
    // Runs during the teardown of the old scene, where ShowPopup has to return null.
    popup->onDestoryCallback = [&log] {
        log.push_back(PopupUI::ShowPopup(PopupType::RewardPopup) ? "opened" : "refused");
    };
    // Left waiting on purpose: closing the last popup normally opens the next in the queue, and
    // that must not happen when a scene change does the closing.
    PopupUI::ShowQueuePopup(PopupType::RewardPopup, nullptr, nullptr, nullptr);

    s.world().SwitchScene("Next");

    EXPECT_EQ(log, (Log{"refused"}));
    EXPECT_TRUE(PopupUI::popupStack().empty());
    EXPECT_EQ(s.world().FindFirstActive<PopupUI>(), nullptr);
    // The scene's own manager sits on "UI Root", so an object with this name would be one created
    // by the attempts to open a popup during the switch.
    EXPECT_EQ(s.world().Find("UIManager"), nullptr);
}
