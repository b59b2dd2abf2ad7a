#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/OffsetClock.h"
#include "platform/core/Ref.h"
#include "player/ScreenPlayer.h"
#include "player/ScriptedPlayer.h"
#include "widgets/CommonStatus.h"

namespace platform {
class Application;
}

namespace Tollbrook {
class GameLayer;
class GuestObject;
}  // namespace Tollbrook

namespace Tollbrook::Player {

// How a seated guest's order was settled.
enum class GuestOutcome { Served, Partly, Failed };

// One settled guest.
struct GuestLine {
    int day = 0;
    // Seconds since the day's scene started.
    double seconds = 0;
    std::string slot;
    std::string model;
    GuestOutcome outcome = GuestOutcome::Failed;
    // The sale price of the items served (with the candy), and the tip on top.
    int64_t gold = 0;
    int64_t tip = 0;

    // "day 1  12.3 s  Guest1 rabbit  served  gold 40  tip 8"
    std::string ToString() const;
    bool operator==(const GuestLine&) const = default;
};

// What the result popup showed and the commit left, read once the popup was open 0.3 s.
struct DayResult {
    int day = 0;
    int stageID = 0;
    double seconds = 0;
    int64_t stageGold = 0;
    int64_t salesGold = 0;
    int64_t tipGold = 0;
    int64_t refillMaterialGold = 0;
    int64_t starGem = 0;
    int32_t served = 0;
    int32_t failed = 0;
    int questsMet = 0;
    int64_t walletGold = 0;
    int64_t walletStarGems = 0;
    int32_t businessDays = 0;
    // The tutorial step stored after a day that played a tutorial; 0 for a day without one.
    int32_t tutorialStored = 0;
    // The popup's labels as shown.
    std::string salesLabel, tipLabel, refillLabel, starGemLabel, totalSalesLabel;
    std::vector<std::string> infoLabels;

    std::string ToString() const;
};

struct HostOptions {
    int townID = 1;
    // The stage to enter; 0 takes the town's stage of the day, as the lobby does.
    int stageID = 0;
    // Seconds of one frame; the host steps as fast as it can.
    double step = 1.0 / 60.0;
    // Runs one frame; empty runs Application::Tick(step). A test passes its TestApplication's Step.
    std::function<void()> tick;
    // Each guest and result line as it happens; empty prints nothing.
    std::function<void(const std::string&)> log;
    // A day that has not reached its result in this many seconds stops the run.
    double maxDaySeconds = 1800;
    // Runs once the player state is loaded, before the town is entered: a run that starts further on
    // (business days, upgrade levels) sets it up here. Not run when the host starts at the first scene.
    std::function<void()> beforeEnter;
    // Starts at the game's first scene as the phone build does and plays the screens around the shift
    // (logo, intro, title, lobby, one line per scene entered); the lobby's start button enters each shift,
    // and the read results lead back to the lobby and on to the next stage in turn. Off: the town's shift
    // is entered directly.
    bool fromFirstScene = false;
    // The machine's clock as it is (`--real-clock`). Off: the host puts the clock in use at start (the
    // application's: machine time moved on by the frames, or a test's) one calendar day forward after each
    // business day, so consecutive days fall on consecutive dates as a player's would.
    bool realClock = false;
    // A development scene to start instead ("Test", "SkeletonTest"): the host boots the game, loads the
    // tables and starts it; RunUntil drives it (it has no days). Empty: the game as above.
    std::string scene;
};

// The headless day runner: loads the content and the player state into an application, enters the town
// at its stage of the day as the lobby does (no tutorial), loads the shift scene and lets the scripted
// player play days in a row through the result popup's NextButton. Deterministic from the application's
// random seed.
class HeadlessHost {
public:
    explicit HeadlessHost(platform::Application& app, HostOptions options = {});
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    // Loads everything and starts the first day's scene; PlayDay does it when needed.
    void Prepare();
    // Plays the next day to its read result popup (the first from the scene load, later ones from the
    // previous result's NextButton). Throws PlayerStopped when the run cannot go on.
    DayResult PlayDay();
    std::vector<DayResult> PlayDays(int days);
    // Runs frames, the player playing, until `done` holds or `maxSeconds` have passed; whether it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);

    double simulatedSeconds() const { return m_now; }
    long frames() const { return m_frames; }
    const std::vector<GuestLine>& guestLines() const { return m_guestLines; }
    const std::vector<DayResult>& days() const { return m_days; }
    ScriptedPlayer& player() { return m_player; }
    ScreenPlayer& screens() { return m_screens; }
    // The days skipped so far; null with the real clock.
    const platform::OffsetClock* clock() const { return m_clock.get(); }

    // Tests and benchmarks that run several hosts in one process: the game's process-wide state (its
    // singletons, loaded tables and run state) as at process start. Call between applications.
    static void ResetProcessState();

private:
    void Frame();
    void Watch();
    DayResult ReadResult();

    platform::Application& m_app;
    HostOptions m_options;
    ScriptedPlayer m_player;
    ScreenPlayer m_screens;
    std::shared_ptr<platform::OffsetClock> m_clock;
    bool m_prepared = false;
    // The day's scene started with a tutorial.
    bool m_tutorialDay = false;
    double m_now = 0;
    long m_frames = 0;
    int m_day = 0;
    double m_dayStart = 0;
    platform::Ref<GameLayer> m_layer;
    struct Watched {
        platform::Ref<GuestObject> guest;
        CommonStatus status = CommonStatus::Cache;
    };
    std::vector<Watched> m_watched;
    std::vector<GuestLine> m_guestLines;
    std::vector<DayResult> m_days;
};

}  // namespace Tollbrook::Player
