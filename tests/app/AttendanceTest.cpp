#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "LobbyGame.h"
#include "foundation/Config.h"
#include "meta/AchievementCell.h"
#include "meta/AchievementPopup.h"
#include "meta/AttendancePopup.h"
#include "meta/DailyAttendanceCell.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "progression/Achievement.h"
#include "progression/AchievementManager.h"
#include "progression/AttendanceManager.h"
#include "progression/RewardType.h"
#include "progression/Wealth.h"
#include "progression/tables/AchievementData.h"
#include "progression/tables/RewardPoolData.h"
#include "progression/tables/RewardPoolTable.h"
#include "services/PopupUI.h"

namespace Tollbrook::Player {
namespace {

// Gold, diamonds and star gems, as one reading to compare.
std::map<RewardType, int64_t> Wallet() {
    const Wealth& w = *Wealth::Instance();
    return {{RewardType::Gold, w.Gold()}, {RewardType::Diamond, w.Diamond()}, {RewardType::Gem, w.StarGem()}};
}

// What a currency pool pays at rate 1.
std::map<RewardType, int64_t> PoolPays(const RewardPoolData& pool) {
    std::map<RewardType, int64_t> pays{{RewardType::Gold, 0}, {RewardType::Diamond, 0}, {RewardType::Gem, 0}};
    for (size_t i = 0; i < pool.RewardTypes().size() && i < pool.RewardValues().size(); ++i)
        if (pays.count(pool.RewardTypes()[i])) pays[pool.RewardTypes()[i]] += pool.RewardValues()[i];
    return pays;
}

// One claim as the popup's cell took it.
struct Claim {
    int32_t day = 0;
    int32_t dailyDay = 0;
    bool paidOnce = false;
    bool refusedAgain = false;
    bool booked = false;
};

struct AttendanceGame : ::testing::Test, LobbyGame {
    AttendanceGame() : LobbyGame(7) {}
    void SetUp() override {
        // Claims the day's reward the frame the lobby's attendance popup has laid out its tracks, before the
        // player closes it.
        Start([this] {
            auto* popup = TopPopupAs<AttendancePopup>();
            DailyAttendanceCell* cell = popup ? popup->selectDailyCell() : nullptr;
            if (!cell || !cell->selected() || !cell->RewardPoolData()) return;
            Claim c;
            c.day = std::stoi(cell->sceneObject()->name().substr(3));
            const auto before = Wallet();
            const auto pays = PoolPays(*cell->RewardPoolData());
            cell->onClick();
            const auto after = Wallet();
            c.paidOnce = true;
            for (const auto& [type, amount] : pays) c.paidOnce &= after.at(type) - before.at(type) == amount;
            c.booked = !AttendanceManager::Instance()->ValidDaily() && cell->completed();
            c.dailyDay = AttendanceManager::Instance()->DailyDay();
            cell->onClick();
            c.refusedAgain = Wallet() == after;
            claims.push_back(c);
        });
    }
    std::vector<Claim> claims;
};

// Each lobby visit falls on a later calendar day: the day's reward is claimable, paid once, booked with it
// and refused a second time; after the seventh day the track starts again at day 1.
TEST_F(AttendanceGame, TheDailyTrackIsClaimedDayByDayAndStartsAgainAfterTheSeventh) {
    // The lobby is seen after every second business day.
    host->PlayDays(17);
    ASSERT_EQ(claims.size(), 8u);
    for (size_t i = 0; i < claims.size(); ++i) {
        const int32_t day = static_cast<int32_t>(i % 7 + 1);
        EXPECT_EQ(claims[i].day, day) << "visit " << i + 1;
        EXPECT_EQ(claims[i].dailyDay, day) << "visit " << i + 1;
        EXPECT_TRUE(claims[i].paidOnce) << "visit " << i + 1;
        EXPECT_TRUE(claims[i].booked) << "visit " << i + 1;
        EXPECT_TRUE(claims[i].refusedAgain) << "visit " << i + 1;
    }
}

// How a visit takes the day's reward.
enum class Take { Tap, TapThenVideo, Video };

// The day's reward taken through the popup's own handlers on each visit; every take and every repeated
// attempt is measured in multiples of what the pool pays once.
struct VideoAttendanceGame : ::testing::Test, LobbyGame {
    VideoAttendanceGame() : LobbyGame(7) {}
    void SetUp() override {
        Start([this] {
            auto* popup = TopPopupAs<AttendancePopup>();
            DailyAttendanceCell* cell = popup ? popup->selectDailyCell() : nullptr;
            if (!cell || !cell->selected() || !cell->RewardPoolData()) return;
            const Take take = takes[paid.size() % takes.size()];
            const auto pays = PoolPays(*cell->RewardPoolData());
            const auto before = Wallet();
            const auto times = [&] {
                const auto now = Wallet();
                double n = -1;
                for (const auto& [type, amount] : pays)
                    if (amount > 0)
                        n = static_cast<double>(now.at(type) - before.at(type)) / static_cast<double>(amount);
                return n;
            };
            const platform::Ref<AttendancePopup> watched(popup);
            const auto video = [&] {
                watched->onClickDailyAD();
                t.RunFor(10);
            };
            if (take != Take::Video) cell->onClick();
            if (take != Take::Tap) video();
            paid.push_back(times());
            adOpen.push_back(watched && watched->m_dailyAdButton->Enabled());
            // Then a tap and a video again: only the video bonus of a day taken by tap alone pays.
            if (watched) {
                if (DailyAttendanceCell* claimed = watched->selectDailyCell()) claimed->onClick();
                video();
            }
            again.push_back(times());
        });
    }
    std::vector<Take> takes;
    std::vector<double> paid, again;
    std::vector<bool> adOpen;
};

// A video before the tap pays the day twice at once; after the tap it pays once more; either way the day
// is paid twice in all, and the same track day's video is taken again in the next cycle.
TEST_F(VideoAttendanceGame, AVideoDoublesTheDayOnceAndAgainInTheNextCycle) {
    takes = {Take::TapThenVideo, Take::Video, Take::Tap, Take::Tap, Take::Tap, Take::Tap, Take::Tap};
    // Nine visits: the second cycle's second day is doubled by video too.
    host->PlayDays(19);
    ASSERT_GE(paid.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        const Take take = takes[i % takes.size()];
        EXPECT_DOUBLE_EQ(paid[i], take == Take::Tap ? 1.0 : 2.0) << "visit " << i + 1;
        // Twice in all, whatever the order: a tapped day still takes its video, a doubled one nothing more.
        EXPECT_DOUBLE_EQ(again[i], 2.0) << "visit " << i + 1;
        if (take != Take::Tap) {
            EXPECT_FALSE(adOpen[i]) << "visit " << i + 1;
        }
    }
}

struct AchievementGame : ::testing::Test, LobbyGame {
    AchievementGame() : LobbyGame(7) {}
    void SetUp() override { Start(); }
};

// Shifts finish achievements; the popup the menu opens lists waiting rewards first without reordering the
// manager's own list, and a claim pays the pool once and is saved in the same frame.
TEST_F(AchievementGame, AnAchievementReachedInAShiftIsClaimedInTheLobby) {
    // Five business days finish the first business-days goal; the fifth result leads back to the lobby.
    host->PlayDays(5);
    host->player().TapMain();
    ASSERT_TRUE(RunToQuietLobby());
    std::vector<int32_t> order;
    for (const auto& a : AchievementManager::Instance()->Datas()) order.push_back(a->ID());
    auto* popup = dynamic_cast<AchievementPopup*>(PopupUI::ShowPopup(PopupType::AchievementPopup));
    ASSERT_NE(popup, nullptr);
    t.RunFor(0.6);
    std::vector<int32_t> after;
    for (const auto& a : AchievementManager::Instance()->Datas()) after.push_back(a->ID());
    EXPECT_EQ(after, order);
    ASSERT_EQ(popup->cells().size(), order.size());
    for (size_t i = 1; i < popup->cells().size(); ++i) {
        const Achievement& a = *popup->cells()[i - 1]->achievement();
        const Achievement& b = *popup->cells()[i]->achievement();
        EXPECT_TRUE(a.status() < b.status() || (a.status() == b.status() && a.ID() < b.ID())) << i;
    }
    AchievementCell* first = popup->cells().front().get();
    const std::shared_ptr<Achievement> reached = first->achievement();
    ASSERT_EQ(reached->status(), Achievement::Status::Complete) << "no achievement was reached in five days";
    EXPECT_TRUE(first->m_button->Enabled());
    const RewardPoolData* pool = RewardPoolTable::GetData(reached->Data()->RewardPoolID());
    ASSERT_NE(pool, nullptr);
    const auto before = Wallet();
    const auto pays = PoolPays(*pool);
    const std::string savedBefore = t.app().settings().GetString(Config::SAVE_ACHIEVEMENTS_KEY);
    t.TapNamed(*first->sceneObject()->transform(), "RewardButton");
    auto paid = Wallet();
    for (const auto& [type, amount] : pays) EXPECT_EQ(paid[type] - before.at(type), amount);
    // Moved on: finished, or back in progress unless the next goal is already met.
    EXPECT_TRUE(reached->status() != Achievement::Status::Complete || reached->value() >= reached->GetGoal());
    EXPECT_EQ(reached->level(), 1);
    EXPECT_NE(t.app().settings().GetString(Config::SAVE_ACHIEVEMENTS_KEY), savedBefore);
    // Claimed: a second tap pays nothing.
    t.TapNamed(*first->sceneObject()->transform(), "RewardButton");
    EXPECT_EQ(Wallet(), paid);
}

}  // namespace
}  // namespace Tollbrook::Player
