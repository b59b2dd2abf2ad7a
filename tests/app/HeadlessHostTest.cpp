#include "player/HeadlessHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Config.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Formatter.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "player/ScriptedPlayer.h"
#include "progression/AchievementType.h"
#include "progression/Basket.h"
#include "progression/BasketManager.h"
#include "progression/Decoration.h"
#include "progression/DecorationManager.h"
#include "progression/EnchantEntity.h"
#include "progression/EnchantManager.h"
#include "progression/QBUser.h"
#include "progression/SavedEntryKeys.h"
#include "progression/StageRecordManager.h"
#include "progression/StageRecordType.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/TownRecord.h"
#include "progression/TownRecordManager.h"
#include "progression/Wealth.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/TownData.h"
#include "shift/GameLayer.h"
#include "shift/GameUI.h"
#include "shift/GuestObject.h"
#include "shift/OrderManager.h"
#include "shift/OrderObject.h"
#include "shift/OrderSheetObject.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"
#include "shift/StageResultPopup.h"
#include "shift/TutorialManager.h"
#include "shift/stations/BasketObject.h"
#include "shift/stations/BlenderObject.h"
#include "shift/stations/DecorationBowlObject.h"
#include "shift/stations/ElementalObject.h"
#include "shift/stations/RefillObject.h"
#include "widgets/CommonStatus.h"
#include "widgets/vyGaugeTimerTypeB.h"

namespace Tollbrook::Player {
namespace {

// The settings entries a day's commit rewrites.
const std::vector<std::string_view> kDayKeys = {
    Config::SAVE_GOLD_KEY,         Config::SAVE_STARGEM_KEY,
    Config::SAVE_TOWN_MANAGER_KEY, Config::SAVE_TOWN_RECORD_MANAGER_KEY,
    Config::SAVE_RECORD_KEY,       Config::SAVE_ACHIEVEMENTS_KEY,
};

using Entries = std::vector<std::pair<std::string, std::string>>;

template <class Keys>
Entries Snapshot(platform::SettingsStore& s, const Keys& keys) {
    Entries out;
    for (std::string_view key : keys)
        out.emplace_back(std::string(key), s.HasKey(key) ? s.GetString(key, "") : "<none>");
    return out;
}

std::string ContentRoot() {
    const char* root = std::getenv("KW_CONTENT_ROOT");
    return root ? root : "";
}

// The game's process-wide state is cleared before the application is made and after it is gone.
struct CleanProcess {
    CleanProcess() { HeadlessHost::ResetProcessState(); }
    ~CleanProcess() { HeadlessHost::ResetProcessState(); }
};

// A test application on the sample content with the runner stepping it at the fixed 1/60 s.
struct HostRun {
    explicit HostRun(uint64_t seed, std::function<void(HostRun&)> onFrame = {},
                     std::function<void()> beforeEnter = {})
        : t({.contentRoot = ContentRoot(), .seed = seed}), afterFrame(std::move(onFrame)) {
        HostOptions options;
        options.beforeEnter = std::move(beforeEnter);
        options.tick = [this] {
            t.Step();
            if (this->afterFrame) this->afterFrame(*this);
        };
        host = std::make_unique<HeadlessHost>(t.app(), std::move(options));
    }
    ~HostRun() { host.reset(); }

    std::vector<GuestLine> LinesOfDay(int day) const {
        std::vector<GuestLine> out;
        for (const GuestLine& l : host->guestLines())
            if (l.day == day) out.push_back(l);
        return out;
    }

    CleanProcess clean;
    platform::TestApplication t;
    std::function<void(HostRun&)> afterFrame;
    std::unique_ptr<HeadlessHost> host;
};

// A returning player who has finished every tutorial, as the saved entry says: the days that test the
// ordinary shift start without one.
void TutorialsFinished(HostRun& run) {
    run.t.settings().SetInt(Config::SAVE_TUTORIAL_MANAGER_KEY, std::numeric_limits<int32_t>::max());
}

std::string Amount(int64_t v) {
    return platform::Formatter::Format("{0:#,##0}", v);
}

// The stock the scene's stations show, by fruit and by decoration (bowls and element stations).
struct Stock {
    std::vector<std::pair<int, int>> fruits, decorations;
};

Stock StockShown() {
    Stock stock;
    GameLayer* layer = platform::World::current().FindFirstActive<GameLayer>();
    if (!layer) return stock;
    for (const auto& basket : layer->m_basketObjects)
        if (basket && basket->Basket())
            stock.fruits.emplace_back(basket->MaterialID, basket->Basket()->Value());
    for (const auto* bowls : {&layer->m_strawBowlObjects, &layer->m_toppingBowlObjects})
        for (const auto& bowl : *bowls)
            if (bowl && bowl->Decoration())
                stock.decorations.emplace_back(bowl->Decoration()->DecorationID(),
                                               bowl->Decoration()->Value());
    for (const auto& station : layer->m_elementalObjects)
        if (station && station->Decoration())
            stock.decorations.emplace_back(station->Decoration()->DecorationID(),
                                           station->Decoration()->Value());
    return stock;
}

// After the player state was loaded again from the settings: the same stock.
void ExpectStockLoaded(const Stock& stock) {
    for (const auto& [id, value] : stock.fruits) {
        SCOPED_TRACE("fruit " + std::to_string(id));
        const std::shared_ptr<Basket> basket = BasketManager::Instance()->Get(id);
        ASSERT_NE(basket, nullptr);
        EXPECT_EQ(basket->Value(), value);
    }
    for (const auto& [id, value] : stock.decorations) {
        SCOPED_TRACE("decoration " + std::to_string(id));
        const std::shared_ptr<Decoration> deco = DecorationManager::Instance()->Get(id);
        ASSERT_NE(deco, nullptr);
        EXPECT_EQ(deco->Value(), value);
    }
}

TEST(HeadlessHost, ADayPlayedByThePlayerBooksEveryGuestAndCommitsItsGold) {
    HostRun run(1);
    run.host->Prepare();
    const std::shared_ptr<Town> town = QBUser::EnterTown;
    ASSERT_NE(town, nullptr);
    const int32_t daysBefore = town->BusinessDays();
    const int64_t goldBefore = Wealth::Instance()->Gold();
    const int64_t gemsBefore = Wealth::Instance()->StarGem();
    const Entries entriesBefore = Snapshot(run.t.settings(), kDayKeys);

    const DayResult day = run.host->PlayDay();
    const std::vector<GuestLine> lines = run.LinesOfDay(1);

    // The player served guests, and every seated guest was settled once.
    EXPECT_GE(day.served, 1);
    EXPECT_EQ(day.served + day.failed, static_cast<int32_t>(lines.size()));
    int served = 0;
    int64_t sales = 0, tips = 0;
    for (const GuestLine& l : lines) {
        SCOPED_TRACE(l.ToString());
        served += l.outcome == GuestOutcome::Served;
        sales += l.gold;
        tips += l.tip;
        EXPECT_GT(l.seconds, 2.0);
        EXPECT_FALSE(l.model.empty());
    }
    EXPECT_EQ(served, day.served);
    EXPECT_EQ(sales, day.salesGold);
    EXPECT_EQ(tips, day.tipGold);

    // The end of the day ran once: the game-over call, then the result popup's.
    std::vector<std::string> ends;
    for (const platform::AudioPlay& p : run.t.app().System<platform::AudioSystem>().plays())
        if (p.clip == "effect/gameover" || p.clip == "effect/result_popup") ends.push_back(p.clip);
    EXPECT_EQ(ends, (std::vector<std::string>{"effect/gameover", "effect/result_popup"}));

    // No gold is lost between the tally's parts, and the popup shows the same tally.
    EXPECT_EQ(day.stageGold, day.salesGold + day.tipGold + day.refillMaterialGold);
    EXPECT_EQ(day.salesLabel, Amount(day.salesGold));
    EXPECT_EQ(day.tipLabel, Amount(day.tipGold));
    EXPECT_EQ(day.refillLabel, Amount(day.refillMaterialGold));
    EXPECT_EQ(day.starGemLabel, Amount(day.starGem));
    ASSERT_GT(day.infoLabels.size(), static_cast<size_t>(StageRecordType::FailOrder));
    EXPECT_EQ(day.infoLabels[static_cast<size_t>(StageRecordType::SuccessOrder)], std::to_string(day.served));
    EXPECT_EQ(day.infoLabels[static_cast<size_t>(StageRecordType::FailOrder)], std::to_string(day.failed));

    // The commit: one business day more, the day's gold and star gems in the wallet.
    EXPECT_EQ(day.businessDays, daysBefore + 1);
    EXPECT_EQ(town->BusinessDays(), daysBefore + 1);
    EXPECT_EQ(day.walletGold, goldBefore + day.stageGold);
    EXPECT_EQ(Wealth::Instance()->Gold(), goldBefore + day.stageGold);
    EXPECT_EQ(day.walletStarGems, gemsBefore + day.starGem);

    // The saved entries were rewritten and load back to the same wallet, town and records.
    const Entries entriesAfter = Snapshot(run.t.settings(), kDayKeys);
    for (size_t i = 0; i < kDayKeys.size(); ++i) {
        SCOPED_TRACE(entriesAfter[i].first);
        EXPECT_NE(entriesAfter[i].second, "<none>");
        EXPECT_NE(entriesAfter[i].second, entriesBefore[i].second);
    }
    const std::shared_ptr<TownRecord> record = TownRecordManager::Instance()->Get(town->ID());
    ASSERT_NE(record, nullptr);
    const int64_t highScore = record->Get(AchievementType::HighScore);
    EXPECT_EQ(highScore, day.stageGold);

    const Stock stock = StockShown();
    ASSERT_FALSE(stock.fruits.empty());
    QBUser::LoadDatas();
    ExpectStockLoaded(stock);
    EXPECT_EQ(Wealth::Instance()->Gold(), day.walletGold);
    EXPECT_EQ(Wealth::Instance()->StarGem(), day.walletStarGems);
    const std::shared_ptr<Town> reloaded = TownManager::Instance()->Get(town->ID());
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->BusinessDays(), day.businessDays);
    const std::shared_ptr<TownRecord> reloadedRecord = TownRecordManager::Instance()->Get(town->ID());
    ASSERT_NE(reloadedRecord, nullptr);
    EXPECT_EQ(reloadedRecord->Get(AchievementType::HighScore), highScore);
}

// The seating rules watched on every frame of a day: a guest sits in the first free slot, no sooner than
// 2 s into the day and never after the clock's end; no slot stays seated past 2.2 times its patience
// plus the walk-in; the time scale stays 1 (the player never pauses).
struct SeatingRules {
    struct Slot {
        platform::Ref<GuestObject> guest;
        CommonStatus status = CommonStatus::Cache;
        double seatedAt = 0;
    };
    platform::Ref<GameLayer> layer;
    std::vector<Slot> slots;
    double now = 0, dayStart = 0;
    int seatings = 0;
    std::vector<std::string> broken;

    void Check() {
        now += platform::TestApplication::kStep;
        if (platform::Time::timeScale() != 1.0f)
            Break("time scale " + std::to_string(platform::Time::timeScale()));
        GameLayer* current = platform::World::current().FindFirstActive<GameLayer>();
        if (current && current != layer.get()) {
            layer = current;
            dayStart = now;
            slots.clear();
            for (const auto& g : current->m_orderManager->m_guests) {
                slots.push_back({g, g->Status, now});
                // The tutorial seats its guest in the scene's first frame.
                if (g->Status == CommonStatus::Play) ++seatings;
            }
        }
        const GameUI* ui = platform::World::current().FindFirstActive<GameUI>();
        const bool closed = ui && ui->m_timerClosedObject && ui->m_timerClosedObject->activeInHierarchy();
        // A tutorial seats its own guest at once and stops its patience.
        const bool tutorial = TutorialManager::Instance()->IsPlaying();
        for (size_t i = 0; i < slots.size(); ++i) {
            Slot& s = slots[i];
            if (!s.guest) continue;
            const CommonStatus status = s.guest->Status;
            if (s.status == CommonStatus::Cache && status == CommonStatus::Play) {
                ++seatings;
                s.seatedAt = now;
                if (now - dayStart < 2.0 && !tutorial)
                    Break("seated at " + std::to_string(now - dayStart) + " s");
                if (closed) Break("seated after the clock's end");
                for (size_t j = 0; j < i; ++j)
                    if (slots[j].guest && slots[j].status == CommonStatus::Cache)
                        Break("seated in slot " + std::to_string(i) + " with slot " + std::to_string(j) +
                              " free");
            }
            if (status == CommonStatus::Play && !tutorial && s.guest->recipes()) {
                const double bound = 2.2 * s.guest->recipes()->PureOrderTime() + 1.2;
                if (now - s.seatedAt > bound + platform::TestApplication::kStep)
                    Break("slot " + std::to_string(i) + " seated longer than " + std::to_string(bound) +
                          " s");
            }
            s.status = status;
        }
    }
    void Break(std::string why) {
        if (broken.size() < 10) broken.push_back(std::move(why));
    }
};

TEST(HeadlessHost, EveryFrameOfTwoDaysKeepsTheSeatingRules) {
    SeatingRules rules;
    HostRun run(5, [&rules](HostRun&) { rules.Check(); });
    run.host->PlayDays(2);
    EXPECT_EQ(rules.broken, std::vector<std::string>{});
    // Every seating was watched and settled.
    EXPECT_GT(rules.seatings, 0);
    EXPECT_EQ(rules.seatings, static_cast<int>(run.host->guestLines().size()));
}

TEST(HeadlessHost, NextButtonStartsTheNextStageWithAFreshTallyThatPlaysToItsResult) {
    HostRun run(3);
    const std::vector<DayResult> days = run.host->PlayDays(2);
    ASSERT_EQ(days.size(), 2u);
    const DayResult& first = days[0];
    const DayResult& second = days[1];
    EXPECT_EQ(second.day, 2);
    EXPECT_EQ(second.stageID, first.stageID + 1);
    EXPECT_EQ(second.businessDays, first.businessDays + 1);
    // The second day's tally holds only its own guests.
    const std::vector<GuestLine> lines = run.LinesOfDay(2);
    EXPECT_GE(second.served, 1);
    EXPECT_EQ(second.served + second.failed, static_cast<int32_t>(lines.size()));
    EXPECT_EQ(second.stageGold, second.salesGold + second.tipGold + second.refillMaterialGold);
    EXPECT_EQ(second.walletGold, first.walletGold + second.stageGold);
    for (const GuestLine& l : lines) EXPECT_LT(l.seconds, second.seconds) << l.ToString();
    // The second day uses straws: the bowls' stock is saved too.
    const Stock stock = StockShown();
    ASSERT_FALSE(stock.decorations.empty());
    QBUser::LoadDatas();
    ExpectStockLoaded(stock);
}

TEST(HeadlessHost, TheFirstFiveDaysPlayToTheirResultsOneAfterAnother) {
    // From single cups to two-layer cups with ice and straws, and the first day with side dishes: long
    // drags across the counter must land on the cup they aim at.
    HostRun run(1);
    const std::vector<DayResult> days = run.host->PlayDays(5);
    ASSERT_EQ(days.size(), 5u);
    for (const DayResult& day : days) {
        SCOPED_TRACE(day.ToString());
        EXPECT_EQ(day.stageID, day.day);
        EXPECT_GE(day.served, 1);
        EXPECT_EQ(day.stageGold, day.salesGold + day.tipGold + day.refillMaterialGold);
        EXPECT_EQ(day.served + day.failed, static_cast<int32_t>(run.LinesOfDay(day.day).size()));
    }
}

TEST(HeadlessHost, ACupPouredWrongIsTrashedAndMadeAgain) {
    // The first guest's empty cup gets a drink it did not order, as a slip of the finger would.
    bool spoiled = false;
    HostRun run(1, [&spoiled](HostRun&) {
        if (spoiled) return;
        GameLayer* layer = platform::World::current().FindFirstActive<GameLayer>();
        if (!layer || !layer->m_orderManager) return;
        const platform::Ref<GuestObject>& guest = layer->m_orderManager->m_guests[0];
        if (!guest || guest->Status != CommonStatus::Play) return;
        for (const platform::Ref<OrderObject>& cup : guest->m_pickupOrderObjects) {
            if (!cup || cup->CommonStatus != CommonStatus::Play || !cup->Recipe()) continue;
            const auto* poured = cup->GetCurrentDrinks();
            if (!poured || !poured->empty() || cup->Recipe()->Drinks.empty()) continue;
            const int ordered = cup->Recipe()->Drinks[0]->id();
            cup->AddDrink(DrinkTable::GetData(ordered == 1 ? 2 : 1));
            spoiled = true;
            return;
        }
    });
    TutorialsFinished(run);
    const DayResult day = run.host->PlayDay();
    ASSERT_TRUE(spoiled);
    EXPECT_EQ(StageRecordManager::Instance()->GetStageRecord(StageRecordType::FailFood), 1);
    EXPECT_LE(day.questsMet, 2);
    // The guest whose cup was spoiled still got the drink ordered.
    const std::vector<GuestLine> lines = run.LinesOfDay(1);
    const auto first =
        std::find_if(lines.begin(), lines.end(), [](const GuestLine& l) { return l.slot == "Guest0"; });
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(first->outcome, GuestOutcome::Served) << first->ToString();
}

// Town 1 past its scripted stages with the guests' base wait worn away: patience is only what the
// drinks take to make. `blenders` is the blender upgrade's count.
std::function<void()> LateTown(int32_t businessDays, int32_t blenders) {
    return [businessDays, blenders] {
        TownManager::Instance()->Get(1)->BusinessDays(businessDays);
        // The blender upgrade's level is the count of blenders less one.
        EnchantManager::Instance()->Get(Config::ENCHANT_ID_BLENDER_QUANTITY)->Enchant(blenders - 1);
    };
}

// A basket is refilling while something is dragged: the refill did not hold the player up.
bool DraggingDuringARefill() {
    GameLayer* layer = platform::World::current().FindFirstActive<GameLayer>();
    if (!layer || !vyDragScriptUpdate::SelectDragScript) return false;
    for (const auto& basket : layer->m_basketObjects)
        if (basket && basket->m_refillObject && basket->m_refillObject->Status == CommonStatus::Use)
            return true;
    return false;
}

// Blenders showing the swirl in this frame.
int BlendersMixing() {
    GameLayer* layer = platform::World::current().FindFirstActive<GameLayer>();
    if (!layer) return 0;
    int mixing = 0;
    for (const auto& b : layer->m_blenderObjects)
        mixing += b && b->GetCommonStatus() == CommonStatus::Use && b->m_blendingSprite &&
                  b->m_blendingSprite->sceneObject()->activeInHierarchy();
    return mixing;
}

TEST(HeadlessHost, TheRepeatedLateStagesPlayToTheirResultsOnEveryBlenderCount) {
    // 159 days: the boss day, then the town's repeated stage; the base wait is gone by then.
    for (const int32_t blenders : {1, 3}) {
        SCOPED_TRACE(std::to_string(blenders) + " blender(s)");
        int mostMixing = 0;
        int dragsDuringRefills = 0;
        HostRun run(
            7,
            [&](HostRun&) {
                mostMixing = std::max(mostMixing, BlendersMixing());
                dragsDuringRefills += DraggingDuringARefill();
            },
            LateTown(159, blenders));
        const std::vector<DayResult> days = run.host->PlayDays(2);
        ASSERT_EQ(days.size(), 2u);
        EXPECT_EQ(days[0].stageID, QBUser::EnterTown->TownData()->RandomBossStageID());
        EXPECT_EQ(days[1].stageID, QBUser::EnterTown->TownData()->RandomStageID());
        for (const DayResult& day : days) {
            SCOPED_TRACE(day.ToString());
            // Side dishes are never served, and there is no time to spare: guests served at all count.
            const std::vector<GuestLine> lines = run.LinesOfDay(day.day);
            EXPECT_GE(std::count_if(lines.begin(), lines.end(),
                                    [](const GuestLine& l) { return l.outcome != GuestOutcome::Failed; }),
                      1);
            EXPECT_GT(day.salesGold, 0);
            EXPECT_EQ(day.served + day.failed, static_cast<int32_t>(lines.size()));
            EXPECT_EQ(day.stageGold, day.salesGold + day.tipGold + day.refillMaterialGold);
        }
        // With more than one blender the next drink mixes while another does.
        EXPECT_EQ(mostMixing >= 2, blenders > 1) << mostMixing;
        EXPECT_GT(dragsDuringRefills, 0);
    }
}

TEST(HeadlessHost, AGuestWhoLeavesDuringAPourIsLetGoAndTheDayGoesOn) {
    // The guest a pour is aimed at runs out of patience while the blender is on its way.
    std::string leftSlot;
    HostRun run(1, [&leftSlot](HostRun& r) {
        const std::string& step = r.host->player().currentStep();
        if (!leftSlot.empty() || !step.starts_with("pour drink") || platform::Input::queuedSteps() == 0)
            return;
        GameLayer* layer = platform::World::current().FindFirstActive<GameLayer>();
        for (const auto& guest : layer->m_orderManager->m_guests) {
            const std::string name(guest->sceneObject()->name());
            if (!step.ends_with("for " + name)) continue;
            leftSlot = name;
            guest->m_orderSheetObject->m_vyGaugeTimer->finish();
        }
    });
    TutorialsFinished(run);
    const DayResult day = run.host->PlayDay();
    ASSERT_FALSE(leftSlot.empty());
    const std::vector<GuestLine> lines = run.LinesOfDay(1);
    const auto left =
        std::find_if(lines.begin(), lines.end(), [&](const GuestLine& l) { return l.slot == leftSlot; });
    ASSERT_NE(left, lines.end());
    EXPECT_EQ(left->outcome, GuestOutcome::Failed) << left->ToString();
    // The drink it did not take went to a later guest or the trash; the others were served.
    EXPECT_GE(day.served, 1);
    EXPECT_EQ(day.served + day.failed, static_cast<int32_t>(lines.size()));
}

TEST(HeadlessHost, AGuestWhoseWaitIsTooShortForItsDrinksIsLetGo) {
    // The first guest's sheet shows with a second of patience left: no drink can be made in that.
    bool cut = false, settled = false;
    std::vector<std::string> stepsForIt;
    HostRun run(1, [&](HostRun& r) {
        GameLayer* layer = platform::World::current().FindFirstActive<GameLayer>();
        if (!layer || settled) return;
        GuestObject* guest = layer->m_orderManager->m_guests[0].get();
        if (!cut) {
            if (guest->Status != CommonStatus::Play ||
                !guest->m_orderSheetObject->sceneObject()->activeInHierarchy())
                return;
            vyGaugeTimerTypeB* gauge = guest->m_orderSheetObject->m_vyGaugeTimer.get();
            gauge->m_time = gauge->m_totalSec - 1.0f;
            gauge->SetRate(1.0f / gauge->m_totalSec);
            cut = true;
            return;
        }
        if (guest->Status != CommonStatus::Play) {
            settled = true;
            return;
        }
        const std::string& step = r.host->player().currentStep();
        if (step.ends_with("for Guest0") && (stepsForIt.empty() || stepsForIt.back() != step))
            stepsForIt.push_back(step);
    });
    TutorialsFinished(run);
    const DayResult day = run.host->PlayDay();
    ASSERT_TRUE(settled);
    EXPECT_EQ(stepsForIt, std::vector<std::string>{});
    const std::vector<GuestLine> lines = run.LinesOfDay(1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().slot, "Guest0");
    EXPECT_EQ(lines.front().outcome, GuestOutcome::Failed) << lines.front().ToString();
    // The guests after it were served as usual.
    EXPECT_GE(day.served, 1);
}

TEST(HeadlessHost, MainButtonLeavesTheReadResultForTheLobbyWithTheDayCommittedOnce) {
    HostRun run(2);
    run.host->Prepare();
    // The lobby is not built yet; an empty scene of its name stands in.
    run.t.app().world().RegisterScene(std::string(StageResultPopup::kLobbyScene), [] {});
    const DayResult day = run.host->PlayDay();
    run.host->player().TapMain();
    EXPECT_TRUE(run.host->RunUntil(
        [] { return platform::SceneManager::activeSceneName() == StageResultPopup::kLobbyScene; }, 20));
    EXPECT_EQ(QBUser::Scene, Scene::None);
    EXPECT_EQ(QBUser::EnterTown->BusinessDays(), day.businessDays);
    EXPECT_EQ(Wealth::Instance()->Gold(), day.walletGold);
    EXPECT_EQ(platform::World::current().FindFirstActive<GameLayer>(), nullptr);
}

TEST(HeadlessHost, TheSameSeedReplaysTheSameGuestsAndTheSameSavedEntries) {
    struct Outcome {
        std::vector<GuestLine> lines;
        Entries entries;
    };
    auto play = [](uint64_t seed) {
        HostRun run(seed);
        run.host->PlayDay();
        return Outcome{run.host->guestLines(), Snapshot(run.t.settings(), kSavedEntryKeys)};
    };
    const Outcome a = play(11);
    const Outcome b = play(11);
    ASSERT_FALSE(a.lines.empty());
    ASSERT_EQ(a.lines.size(), b.lines.size());
    for (size_t i = 0; i < a.lines.size(); ++i) EXPECT_EQ(a.lines[i].ToString(), b.lines[i].ToString());
    EXPECT_EQ(a.entries, b.entries);
}

TEST(HeadlessHost, EveryProgressEntryAFirstStartAndADayWriteIsInTheSavedEntryList) {
    std::set<std::string> written;
    HostRun run(2, [&written](HostRun& r) {
        for (const std::string& key : r.t.settings().lastCommitKeys()) written.insert(key);
    });
    run.host->PlayDays(2);
    ASSERT_FALSE(written.empty());
    const std::set<std::string_view> listed(kSavedEntryKeys.begin(), kSavedEntryKeys.end());
    for (const std::string& key : written) {
        if (!key.starts_with("SAVE_")) continue;
        EXPECT_TRUE(listed.contains(key)) << key << " is saved but not listed";
    }
}

TEST(HeadlessHost, AWaitThatNeverEndsStopsTheRunNamingItsStep) {
    // Game time stops once the first fruit is on its way into a blender: the mixing never ends.
    HostRun run(1, [](HostRun& r) {
        if (r.host->player().currentStep().starts_with("fruit ")) platform::Time::timeScale(0);
    });
    try {
        run.host->PlayDay();
        FAIL() << "the day ended although game time stood still";
    } catch (const PlayerStopped& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("timed out"), std::string::npos) << what;
        EXPECT_NE(what.find("fruit "), std::string::npos) << what;
        EXPECT_NE(what.find("Blender"), std::string::npos) << what;
    }
}

TEST(HeadlessHost, ADayThatOutrunsItsLimitStopsTheRun) {
    HostRun run(1);
    HostOptions options;
    options.tick = [&run] { run.t.Step(); };
    options.maxDaySeconds = 5;
    HeadlessHost host(run.t.app(), std::move(options));
    run.host.reset();
    try {
        host.PlayDay();
        FAIL() << "a day ended within 5 s";
    } catch (const PlayerStopped& e) {
        EXPECT_NE(std::string(e.what()).find("did not reach its result"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace Tollbrook::Player
