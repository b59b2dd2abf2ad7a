/*
 * Drives the application frame by frame without a display and turns what happens into guest lines
 * and day results. Prepare starts a scene once, and Frame lets the players act, ticks the
 * application, moves the simulated time on and then looks at the guests. PlayDay repeats Frame
 * until the scripted player reaches the result, reads the totals and moves the calendar on by a
 * day. RunUntil shares the same preparation and frames but stops on a condition. Time limits and
 * the seconds in the lines count simulated time, not the machine's.
 */
#include "player/HeadlessHost.h"

#include <cmath>
#include <memory>

#include "foundation/Config.h"
#include "layouts/GameStart.h"
#include "layouts/Layouts.h"
#include "platform/base/DateTime.h"
#include "platform/base/Formatter.h"
#include "platform/base/ProcessState.h"
#include "platform/base/TimeSpan.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/UILabel.h"
#include "progression/QBUser.h"
#include "progression/StageRecordManager.h"
#include "progression/StageRecordType.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/Wealth.h"
#include "progression/tables/GuestData.h"
#include "progression/tables/StageData.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TutorialTable.h"
#include "shift/GameLayer.h"
#include "shift/GuestObject.h"
#include "shift/OrderManager.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"
#include "shift/StageResultPopup.h"
#include "shift/TutorialManager.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook::Player {

namespace {

std::string_view OutcomeName(GuestOutcome o) {
    switch (o) {
        case GuestOutcome::Served:
            return "served";
        case GuestOutcome::Partly:
            return "partly served";
        case GuestOutcome::Failed:
            return "failed";
    }
    return "failed";
}

std::string LabelText(const platform::Ref<platform::UILabel>& label) {
    return label ? label->text() : std::string();
}

}  // namespace

std::string GuestLine::ToString() const {
    std::string line = platform::Formatter::Format("day {0}  {1:0.0} s  {2} {3}  {4}", day, seconds, slot,
                                                   model, std::string(OutcomeName(outcome)));
    // A failed guest has gold and tip 0, so both are left out of the line.
    if (outcome != GuestOutcome::Failed)
        line += platform::Formatter::Format("  gold {0}  tip {1}", gold, tip);
    return line;
}

std::string DayResult::ToString() const {
    std::string line = platform::Formatter::Format(
        "day {0} result  stage {1}  {2:0.0} s  gold {3} (sales {4}, tips {5}, refills {6})  guests {7} "
        "served, "
        "{8} failed  quests {9}/3  star gems {10}  wallet gold {11}, star gems {12}  business days {13}",
        day, stageID, seconds, stageGold, salesGold, tipGold, refillMaterialGold, served, failed, questsMet,
        starGem, walletGold, walletStarGems, businessDays);
    // Stays 0 unless PlayDay has confirmed the stored step of a tutorial day.
    if (tutorialStored > 0)
        line += platform::Formatter::Format("  tutorial taught, step {0} stored", tutorialStored);
    return line;
}

HeadlessHost::HeadlessHost(platform::Application& app, HostOptions options)
    : m_app(app), m_options(std::move(options)), m_screens(m_options.log) {
    if (!m_options.tick) {
        platform::Application* a = &m_app;
        const double step = m_options.step;
        // Captures the application pointer and a copy of the step instead of this, so the function
        // does not depend on the host's address. The application still has to outlive it.
        m_options.tick = [a, step] { a->Tick(step); };
    }
    if (!m_options.realClock) {
        // A host started after another wraps the clock that one wrapped, never the other host's own.
        std::shared_ptr<platform::Clock> below = platform::DateTime::sharedClock();
        if (const auto* offset = dynamic_cast<const platform::OffsetClock*>(below.get()))
            below = offset->base();
        // The host keeps its share so that PlayDay can move the date, while the game reads the
        // same clock through DateTime. The offset sits on top of the clock below, which goes on
        // running by itself.
        m_clock = std::make_shared<platform::OffsetClock>(std::move(below));
        platform::DateTime::SetClock(m_clock);
    }
}

void HeadlessHost::ResetProcessState() {
    platform::ProcessState::ResetAll();
}

// Starts one of three ways: a named development scene, the game's first scene, or a town's shift
// directly. PlayDay and RunUntil both rely on it, and calls after the first do nothing.
void HeadlessHost::Prepare() {
    if (m_prepared) return;
    m_prepared = true;
    if (!m_options.scene.empty()) {
        BootGame(m_app.world());
        // Bad content stops the run here, as before a game scene, not inside the scene's start.
        QBUser::LoadStaticDatas();
        if (!m_app.world().HasScene(m_options.scene))
            throw PlayerStopped("there is no scene '" + m_options.scene + "'");
        m_app.Start(m_options.scene);
        return;
    }
    if (m_options.fromFirstScene) {
        // As the phone build starts: the title loads the tables and the saved state, the lobby enters.
        BootGame(m_app.world());
        m_app.Start(Layouts::kFirstScene);
        return;
    }
    PrepareGame(m_app.world());
    // Called after the game is prepared but before the town and its stage are looked up, so
    // changes it makes to them count for this day.
    if (m_options.beforeEnter) m_options.beforeEnter();

    // As the lobby enters a town: the town at its stage of the day, its tutorial armed when the player
    // has not finished it.
    const std::shared_ptr<Town> town = TownManager::Instance()->Get(m_options.townID);
    if (!town) throw PlayerStopped("town " + std::to_string(m_options.townID) + " is not in the content");
    QBUser::EnterTown = town;
    // A stage number of 0 means none was asked for, and the town chooses its own stage.
    QBUser::EnterStageData =
        m_options.stageID != 0 ? StageTable::GetData(m_options.stageID) : town->GetStageData();
    if (!QBUser::EnterStageData)
        throw PlayerStopped("town " + std::to_string(m_options.townID) + " has no stage for its day");
    TutorialManager* tutorial = TutorialManager::Instance();
    const int32_t first = QBUser::EnterStageData->TutorialID();
    // Armed only if the stage's tutorial comes after the last one reached. With a last id of 5 and
    // a stage tutorial of 10 it is set; with a last id of 12 it is cleared.
    tutorial->SetTutorial(tutorial->LastTutorialID < first ? TutorialTable::GetData(first) : nullptr);
    m_app.Start(Layouts::kGameScene);
}

// The order matters: the players act on what the previous frame left, the tick carries their input
// into the game, and Watch sees the state after the tick with the time already moved on.
void HeadlessHost::Frame() {
    // A development scene has no shift: nobody plays it and no guest is watched.
    const bool shift = m_options.scene.empty();
    if (m_options.fromFirstScene) m_screens.Update(m_now);
    if (shift) m_player.Update(m_now);
    m_options.tick();
    m_now += m_options.step;
    ++m_frames;
    if (shift) Watch();
}

// Finds settled guests by comparing each guest's status with the one seen a frame earlier. The
// list is built once per day's scene, when its layer first appears.
void HeadlessHost::Watch() {
    // A scene switch destroys the old controller before the new one exists: look only while none lives.
    GameLayer* layer = m_layer ? nullptr : platform::World::current().FindFirstActive<GameLayer>();
    if (layer) {
        // A new day's scene.
        m_layer = layer;
        m_dayStart = m_now;
        // Remembered now because the tutorial may be over by the time PlayDay asks whether this
        // was a tutorial day.
        m_tutorialDay = TutorialManager::Instance()->IsPlaying();
        m_watched.clear();
        if (OrderManager* orders = layer->m_orderManager.get()) {
            // The status at the start is the baseline, so the first change out of Play is not
            // missed.
            for (const platform::Ref<GuestObject>& g : orders->m_guests)
                if (g) m_watched.push_back({g, g->Status});
            if (orders->m_bossGuestObject)
                m_watched.push_back({orders->m_bossGuestObject, orders->m_bossGuestObject->Status});
        }
    }
    for (Watched& w : m_watched) {
        if (!w.guest) continue;
        const CommonStatus now = w.guest->Status;
        const bool settled = w.status == CommonStatus::Play && now != CommonStatus::Play;
        // Stored before the early exit below, so leaving Play is reported in one frame and not
        // again in the next.
        w.status = now;
        if (!settled) continue;
        GuestLine line;
        line.day = m_day;
        line.seconds = m_now - m_dayStart;
        line.slot = w.guest->sceneObject()->name();
        line.model = w.guest->guestData() ? w.guest->guestData()->Model() : std::string("?");
        int items = 0, done = 0;
        int64_t price = 0;
        // Counts the items that exist and adds up the price of the completed ones only. A missing
        // order leaves both counts at 0.
        if (const std::shared_ptr<Recipes>& order = w.guest->recipes()) {
            for (const std::shared_ptr<Recipe>& item : order->recipes()) {
                if (!item) continue;
                ++items;
                if (item->Status != CommonStatus::Complete) continue;
                ++done;
                price += item->GetPrice();
            }
        }
        // The candy raises the price, rounded up: 101 at a rate of 1.5 would be 151.5 and count as
        // 152. It has to be applied before the tip is worked out as the remainder.
        if (w.guest->receivedCandyData())
            price = static_cast<int64_t>(
                std::ceil(static_cast<float>(price) * Config::INGAME_CANDY_INCREMENT_RATE));
        // No completed item is tested first, so an order without items counts as failed and not as
        // 0 of 0 served. Otherwise, 3 of 3 is served and 2 of 3 is partly served.
        line.outcome = done == 0       ? GuestOutcome::Failed
                       : done == items ? GuestOutcome::Served
                                       : GuestOutcome::Partly;
        line.gold = done == 0 ? 0 : price;
        // The tip is what the guest paid beyond the items: a total of 170 with a price of 152
        // gives 18.
        line.tip = done == 0 ? 0 : w.guest->totalCompletePrice() - price;
        if (m_options.log) m_options.log(line.ToString());
        m_guestLines.push_back(std::move(line));
    }
}

// Has to be called while the player is at the result, before a tap leads on to the next day. The
// amounts come from the game's own tally; the label texts are copied beside them as the popup
// shows them, and stay empty without a popup.
DayResult HeadlessHost::ReadResult() {
    DayResult r;
    r.day = m_day;
    r.seconds = m_now - m_dayStart;
    const StageRecordManager* tally = StageRecordManager::Instance();
    r.stageID = QBUser::EnterStageData ? QBUser::EnterStageData->id() : 0;
    r.stageGold = tally->StageGold();
    r.salesGold = tally->SalesGold();
    r.tipGold = tally->TipGold();
    r.refillMaterialGold = tally->RefillMaterialGold();
    r.starGem = tally->StarGem();
    r.served = tally->GetStageRecord(StageRecordType::SuccessOrder);
    r.failed = tally->GetStageRecord(StageRecordType::FailOrder);
    r.walletGold = Wealth::Instance()->Gold();
    r.walletStarGems = Wealth::Instance()->StarGem();
    if (const Town* town = QBUser::EnterTown.get()) r.businessDays = town->BusinessDays();
    if (StageResultPopup* popup = m_player.resultPopup()) {
        r.questsMet = popup->successCount();
        r.salesLabel = LabelText(popup->m_salesLabel);
        r.tipLabel = LabelText(popup->m_tipLabel);
        r.refillLabel = LabelText(popup->m_refillMaterialLabel);
        r.starGemLabel = LabelText(popup->m_starGemLabel);
        r.totalSalesLabel = LabelText(popup->m_totalSalesLabel);
        for (const platform::Ref<platform::UILabel>& label : popup->m_infoLabels)
            r.infoLabels.push_back(LabelText(label));
    }
    return r;
}

// The first call starts the game; a later one first leaves the result of the day before. Throws
// PlayerStopped when the day can't be finished, and then adds no result to m_days.
DayResult HeadlessHost::PlayDay() {
    if (!m_prepared)
        Prepare();
    else if (m_player.phase() == ScriptedPlayer::Phase::Result) {
        // From the first scene the days take both ways on in turn: back to the lobby, then the next stage.
        if (m_options.fromFirstScene && m_day % 2 == 1)
            m_player.TapMain();
        else
            m_player.TapNext();
    }
    ++m_day;
    const double start = m_now;
    // Relies on the tap above having left the result phase; otherwise the loop would end at once
    // and the old day would be read again.
    while (m_player.phase() != ScriptedPlayer::Phase::Result) {
        if (m_app.quit()) throw PlayerStopped("the application quit during day " + std::to_string(m_day));
        // Keeps a stuck player from running forever, and names its last step to show where it
        // hung.
        if (m_now - start > m_options.maxDaySeconds)
            throw PlayerStopped(
                "day " + std::to_string(m_day) + " did not reach its result within " +
                std::to_string(static_cast<int>(m_options.maxDaySeconds)) + " s; last step: " +
                (m_player.currentStep().empty() ? std::string("none") : m_player.currentStep()));
        Frame();
    }
    DayResult result = ReadResult();
    if (m_tutorialDay) {
        // A tutorial day ends with its last step stored, so the stage's next day runs without it.
        const TutorialManager* tutorial = TutorialManager::Instance();
        // Reads the saved value as well as the manager's, so a step that was reached but not
        // written is noticed. A missing key reads as 0 and fails the check.
        const int32_t stored = m_app.settings().GetInt(Config::SAVE_TUTORIAL_MANAGER_KEY, 0);
        if (tutorial->TutorialStatus != TutorialStatus::Complete || stored == 0 ||
            stored != tutorial->LastTutorialID)
            throw PlayerStopped("day " + std::to_string(m_day) + ": its tutorial's last step was not stored");
        result.tutorialStored = stored;
    }
    if (m_options.log) m_options.log(result.ToString());
    m_days.push_back(result);
    // The night between two business days.
    if (m_clock) m_clock->Advance(platform::TimeSpan::FromDays(1));
    return result;
}

// Tests the condition before the first frame, so it can return true without running any. The limit
// must be exceeded, not just met: with steps of 0.5 and a limit of 1, three frames run before it
// returns false.
bool HeadlessHost::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    Prepare();
    const double start = m_now;
    while (!done()) {
        if (m_now - start > maxSeconds || m_app.quit()) return false;
        Frame();
    }
    return true;
}

// With 0 or fewer days it returns an empty list and does not even start the game. If a day throws,
// this list is lost, but the finished days remain in m_days.
std::vector<DayResult> HeadlessHost::PlayDays(int days) {
    std::vector<DayResult> out;
    for (int i = 0; i < days; ++i) out.push_back(PlayDay());
    return out;
}

}  // namespace Tollbrook::Player
