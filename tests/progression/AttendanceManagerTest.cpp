/*
 * Checks the attendance tracks against a fixed clock: how the table sorts its rows, how Enter
 * counts a streak of visits, and how OnRewardDaily advances the daily track. A test sets the time,
 * calls LoadDatas before the first visit or claim, and then reads the manager's state. Visits and
 * claims end up in one settings entry that LoadDatas reads back, so loading again acts out a new
 * session. The streak breaks on a missed calendar day, while the daily track simply waits for the
 * next claim.
 */
#include "progression/AttendanceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Config.h"
#include "platform/base/FixedClock.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "progression/tables/AttendanceTable.h"
#include "tables/TableFixture.h"

using namespace Tollbrook;

namespace {

// Seven daily rows listed out of order and the streak rows of days 3, 5 and 7, plus one of day 4.
constexpr std::string_view kAttendances =
    "ID\tName_ENG\tRewardPoolID\tAttendanceType\tDay\n"
    "7\td7\t107\tDaily\t7\n"
    "1\td1\t101\tDaily\t1\n"
    "2\td2\t102\tdaily\t2\n"
    "3\td3\t103\tDaily\t3\n"
    "4\td4\t104\tDaily\t4\n"
    "5\td5\t105\tDaily\t5\n"
    "6\td6\t106\tDaily\t6\n"
    "33\ts3\t203\tSequence\t3\n"
    "35\ts5\t205\tSequence\t5\n"
    "37\ts7\t207\tSequence\t7\n"
    "34\ts4\t204\tSequence\t4\n";

// A test starts at 09:00 on 14 March 2026, and tests that make their first visit without setting
// the time rely on that. The helpers are static because the clock, the settings and the manager
// are reached through process-wide accessors, not through this object.
class AttendanceFixture : public TableFixture {
public:
    AttendanceFixture() { Load<AttendanceTable>(kAttendances); }

    // The cast to a reference throws std::bad_cast if another kind of clock is installed, so a
    // wrong set-up fails here instead of running on real time.
    static platform::FixedClock& Clock() {
        return dynamic_cast<platform::FixedClock&>(platform::DateTime::clock());
    }
    // Sets an absolute time, so a test may also go back to an earlier day. Times in another month
    // or with minutes go through Clock() directly.
    static void SetNow(int day, int hour = 9) { Clock().Set(platform::DateTime(2026, 3, day, hour, 0, 0)); }
    static std::string Entry() {
        return platform::Application::current().settings().GetString(Config::SAVE_ATTENDANCE_MANAGER_KEY, "");
    }
    static void SetEntry(std::string_view text) {
        platform::Application::current().settings().SetString(Config::SAVE_ATTENDANCE_MANAGER_KEY, text);
    }
    static AttendanceManager& M() { return *AttendanceManager::Instance(); }
    // Returns null for a day without a Daily row. The pointer does not own the row, so the table
    // must stay loaded while it is used.
    static const AttendanceData* Daily(int day) {
        for (const auto& row : AttendanceTable::GetDatas(AttendanceType::Daily))
            if (row->Day() == day) return row.get();
        return nullptr;
    }
    // The lobby start: the player state is reloaded, then the visit is counted.
    static void LobbyStart() {
        M().LoadDatas();
        M().Enter();
    }
};

// Keeps the order of the rows, so comparing the result checks the sorting as well as the content.
std::vector<int> DaysOf(const std::vector<std::shared_ptr<const AttendanceData>>& rows) {
    std::vector<int> days;
    for (const auto& row : rows) days.push_back(row->Day());
    return days;
}

}  // namespace

TEST(AttendanceTable, GetDatasListsOneTrackByDayAndGetDataFindsTheFirstId) {
    AttendanceFixture f;
    // Row 2 spells its track in lower case and must still be listed, so the track name is read
    // without regard to case.
    EXPECT_EQ(DaysOf(AttendanceTable::GetDatas(AttendanceType::Daily)),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // The row of day 4 is the last one in the text, yet it must come second here.
    EXPECT_EQ(DaysOf(AttendanceTable::GetDatas(AttendanceType::Sequence)), (std::vector<int>{3, 4, 5, 7}));
    ASSERT_NE(AttendanceTable::GetData(35), nullptr);
    EXPECT_EQ(AttendanceTable::GetData(35)->RewardPoolID(), 205);
    EXPECT_EQ(AttendanceTable::GetData(99), nullptr);
}

TEST(AttendanceTable, RowsOfOneDayKeepTheirFileOrder) {
    AttendanceFixture f;
    // This load replaces the fixture's rows. Day 1 leads with id 8, then the rows of day 2 must
    // follow as 9, 7, 6. An unstable sort, or ties broken by ID, could change that.
    f.Load<AttendanceTable>(
        "ID\tName_ENG\tRewardPoolID\tAttendanceType\tDay\n"
        "9\tb\t1\tDaily\t2\n8\ta\t1\tDaily\t1\n7\tc\t1\tDaily\t2\n6\td\t1\tDaily\t2\n");
    std::vector<int> ids;
    for (const auto& row : AttendanceTable::GetDatas(AttendanceType::Daily)) ids.push_back(row->id());
    EXPECT_EQ(ids, (std::vector<int>{8, 9, 7, 6}));
}

TEST(AttendanceTable, AnUnknownTrackNamesTheCell) {
    AttendanceFixture f;
    ExpectCellError(
        [&] {
            f.Load<AttendanceTable>("ID\tName_ENG\tRewardPoolID\tAttendanceType\tDay\n5\tx\t1\tWeekly\t1\n");
        },
        "Attendances", 5, "AttendanceType");
}

TEST(AttendanceManager, FirstVisitStartsTheStreakOnceADay) {
    AttendanceFixture f;
    f.M().LoadDatas();
    EXPECT_EQ(f.Entry(), "");
    f.M().Enter();
    // SequenceDay counts from 0, so the first visit leaves it at 0, which is day 1 of the cycle.
    EXPECT_EQ(f.M().SequenceDay(), 0);
    EXPECT_EQ(f.M().SequenceLastTime(), platform::DateTime(2026, 3, 14, 9, 0, 0));
    const std::string written = f.Entry();
    EXPECT_NE(written, "");

    // 14 hours later but still the same date, so the visit neither counts nor moves the stored
    // time, and the entry keeps its text.
    f.SetNow(14, 23);
    f.LobbyStart();
    EXPECT_EQ(f.M().SequenceDay(), 0);
    EXPECT_EQ(f.M().SequenceLastTime(), platform::DateTime(2026, 3, 14, 9, 0, 0));
    EXPECT_EQ(f.Entry(), written);
}

TEST(AttendanceManager, SevenConsecutiveDaysOpenTheStreakRewardsAndTheEighthStartsANewCycle) {
    AttendanceFixture f;
    // From the last day of February over the month's end, late at night, so yesterday is a calendar step.
    for (int i = 0; i < 7; ++i) {
        // 2026 is no leap year, so i = 1 is 1 March and i = 6 is 6 March, always at 23:30.
        f.Clock().Set(platform::DateTime(2026, 2, 28, 23, 30, 0).AddDays(i));
        f.LobbyStart();
        SCOPED_TRACE(i);
        EXPECT_EQ(f.M().SequenceDay(), i);
        const int cycleDay = f.M().SequenceDay() % 7 + 1;
        if (cycleDay == 3 || cycleDay == 5 || cycleDay == 7) {
            EXPECT_EQ(f.M().GetSequenceStatusWithDay(cycleDay), 0);
            // The streak rows have the ID 30 plus their day, so day 5 is row 35. The flag says
            // whether a video was watched: the status goes from 0 to 2 with it and to 1 without.
            f.M().OnRewardSequence(AttendanceTable::GetData(30 + cycleDay), cycleDay == 5);
            EXPECT_EQ(f.M().GetSequenceStatusWithDay(cycleDay), cycleDay == 5 ? 2 : 1);
        }
    }
    EXPECT_EQ(f.M().SequenceStatus(), (std::array<int32_t, 3>{1, 2, 1}));

    // Only 35 minutes after the last visit, but a new date, so the streak goes on. SequenceDay
    // rises to 7 instead of returning to 0; since 7 % 7 is 0, a new cycle begins and the three
    // claims are cleared.
    f.Clock().Set(platform::DateTime(2026, 3, 7, 0, 5, 0));
    f.LobbyStart();
    EXPECT_EQ(f.M().SequenceDay(), 7);
    EXPECT_EQ(f.M().SequenceDay() % 7 + 1, 1);
    EXPECT_EQ(f.M().SequenceStatus(), (std::array<int32_t, 3>{0, 0, 0}));
}

TEST(AttendanceManager, AMissedDayRestartsTheStreakAndClearsItsClaims) {
    AttendanceFixture f;
    // Visits on the 10th, 11th and 12th give SequenceDay 0, 1 and 2, so the streak row of day 3
    // can be claimed. The next visit is on the 14th and leaves out the 13th.
    for (int day = 10; day <= 12; ++day) {
        f.SetNow(day);
        f.LobbyStart();
    }
    ASSERT_EQ(f.M().SequenceDay(), 2);
    f.M().OnRewardSequence(AttendanceTable::GetData(33), false);
    ASSERT_EQ(f.M().GetSequenceStatusWithDay(3), 1);

    f.SetNow(14);
    f.LobbyStart();
    EXPECT_EQ(f.M().SequenceDay(), 0);
    EXPECT_EQ(f.M().SequenceStatus(), (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(f.M().SequenceLastTime(), platform::DateTime(2026, 3, 14, 9, 0, 0));
}

TEST(AttendanceManager, StreakRowsOfOtherDaysRecordNothingButStillWrite) {
    AttendanceFixture f;
    f.M().LoadDatas();
    // Row 34 is a valid streak row, but day 4 has no claim slot. The call must leave the slots
    // alone and still save.
    f.M().OnRewardSequence(AttendanceTable::GetData(34), true);
    EXPECT_EQ(f.M().SequenceStatus(), (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_NE(f.Entry(), "");
    f.M().OnRewardSequence(nullptr, true);
    EXPECT_EQ(f.M().SequenceStatus(), (std::array<int32_t, 3>{0, 0, 0}));

    // Days 3, 5 and 7 use the slots 0, 1 and 2. Another day gives -1 for both the index and the
    // status, which must stay distinct from 0, a slot not yet claimed.
    struct Case {
        int day;
        int index;
        int status;
    };
    f.M().OnRewardSequence(AttendanceTable::GetData(37), true);
    for (const Case& c :
         std::vector<Case>{{3, 0, 0}, {5, 1, 0}, {7, 2, 2}, {4, -1, -1}, {0, -1, -1}, {1, -1, -1}}) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(AttendanceManager::GetSequenceIndexWithDay(c.day), c.index);
        EXPECT_EQ(f.M().GetSequenceStatusWithDay(c.day), c.status);
    }
}

TEST(AttendanceManager, TheFirstClaimOfADayAdvancesTheTrackAndASecondOnlyNotesTheVideo) {
    AttendanceFixture f;
    f.M().LoadDatas();
    EXPECT_TRUE(f.M().ValidDaily());
    // DailyDay is the number of days claimed in this cycle, so it goes from 0 to 1. The day is
    // then used up, but its video is still open.
    f.M().OnRewardDaily(f.Daily(1), false);
    EXPECT_EQ(f.M().DailyDay(), 1);
    EXPECT_FALSE(f.M().ValidDaily());
    EXPECT_TRUE(f.M().ValidRewardAdDaily(f.Daily(1)));

    // Same date, so DailyDay stays at 1 and only the video's day is recorded.
    f.M().OnRewardDaily(f.Daily(1), true);
    EXPECT_EQ(f.M().DailyDay(), 1);
    EXPECT_EQ(f.M().RewardAdDailyDay(), 1);
    EXPECT_FALSE(f.M().ValidRewardAdDaily(f.Daily(1)));

    // A video claim first counts as the day's claim.
    f.SetNow(15);
    EXPECT_TRUE(f.M().ValidDaily());
    f.M().OnRewardDaily(f.Daily(2), true);
    EXPECT_EQ(f.M().DailyDay(), 2);
    EXPECT_EQ(f.M().RewardAdDailyDay(), 2);
    EXPECT_FALSE(f.M().ValidDaily());
    EXPECT_FALSE(f.M().ValidRewardAdDaily(f.Daily(2)));
}

TEST(AttendanceManager, SevenClaimsWithGapsEndTheCycleOnTheNextDaysLoad) {
    AttendanceFixture f;
    f.M().LoadDatas();
    // The gaps, such as 5 to 9, must not reset the track. Each round loads first, as a new session
    // would, and claims the row after DailyDay.
    const std::vector<int> days = {1, 2, 4, 5, 9, 10, 13};
    for (size_t i = 0; i < days.size(); ++i) {
        f.SetNow(days[i]);
        f.M().LoadDatas();
        ASSERT_TRUE(f.M().ValidDaily());
        f.M().OnRewardDaily(f.Daily(f.M().DailyDay() + 1), false);
        EXPECT_EQ(f.M().DailyDay(), static_cast<int>(i) + 1);
    }
    // A full cycle is not reset on the date of its seventh claim. Otherwise a reload that evening
    // would allow an eighth claim on the same day.
    f.SetNow(13, 22);
    f.M().LoadDatas();
    EXPECT_EQ(f.M().DailyDay(), 7);
    EXPECT_FALSE(f.M().ValidDaily());

    f.SetNow(14, 8);
    f.M().LoadDatas();
    EXPECT_EQ(f.M().DailyDay(), 0);
    EXPECT_TRUE(f.M().ValidDaily());
}

TEST(AttendanceManager, AVideoOfTheSameDayInAnEarlierCycleDoesNotBlockTodaysVideo) {
    AttendanceFixture f;
    f.M().LoadDatas();
    f.SetNow(1);
    f.M().OnRewardDaily(f.Daily(1), true);
    // Only the first day's claim has a video, so RewardAdDailyDay is still 1 when the cycle ends.
    for (int day = 2; day <= 7; ++day) {
        f.SetNow(day);
        f.M().OnRewardDaily(f.Daily(day), false);
    }
    ASSERT_EQ(f.M().DailyDay(), 7);
    ASSERT_EQ(f.M().RewardAdDailyDay(), 1);

    f.SetNow(8);
    f.M().LoadDatas();
    ASSERT_EQ(f.M().DailyDay(), 0);
    f.M().OnRewardDaily(f.Daily(1), false);
    // The row's Day equals the last video's Day, but that video was a week ago.
    EXPECT_TRUE(f.M().ValidRewardAdDaily(f.Daily(1)));
    f.M().OnRewardDaily(f.Daily(1), true);
    EXPECT_FALSE(f.M().ValidRewardAdDaily(f.Daily(1)));
    EXPECT_FALSE(f.M().ValidRewardAdDaily(nullptr));
}

TEST(AttendanceManager, SavingAndLoadingKeepsBothTracksExactly) {
    AttendanceFixture f;
    f.M().LoadDatas();
    f.SetNow(12);
    f.M().Enter();
    f.SetNow(13);
    f.M().Enter();
    f.M().OnRewardDaily(f.Daily(1), true);
    f.Clock().Set(platform::DateTime(2026, 3, 14, 10, 11, 12));
    f.M().Enter();
    f.M().OnRewardSequence(AttendanceTable::GetData(33), true);
    f.M().OnRewardDaily(f.Daily(2), false);
    const std::string saved = f.Entry();
    // Three visits in a row give SequenceDay 2, and the claim of day 3 with a video puts 2 in the
    // first slot. The last daily claim had no video, so the video keeps day 1 and the time of the
    // 13th.
    EXPECT_EQ(saved,
              "{\"DailyLastRewardTime\":\"03/14/2026 10:11:12\",\"DailyDay\":2,\"RewardAdDailyDay\":1,"
              "\"RewardAdDailyTime\":\"03/13/2026 09:00:00\",\"SequenceLastTime\":\"03/14/2026 10:11:12\","
              "\"SequenceDay\":2,\"SequenceStatus_0\":2,\"SequenceStatus_1\":0,\"SequenceStatus_2\":0}");

    f.M().LoadDatas();
    EXPECT_EQ(f.M().DailyLastRewardTime(), platform::DateTime(2026, 3, 14, 10, 11, 12));
    EXPECT_EQ(f.M().DailyDay(), 2);
    EXPECT_EQ(f.M().RewardAdDailyDay(), 1);
    EXPECT_EQ(f.M().RewardAdDailyTime(), platform::DateTime(2026, 3, 13, 9, 0, 0));
    EXPECT_EQ(f.M().SequenceDay(), 2);
    EXPECT_EQ(f.M().SequenceStatus(), (std::array<int32_t, 3>{2, 0, 0}));
    f.M().SaveDatas();
    EXPECT_EQ(f.Entry(), saved);
}

TEST(AttendanceManager, ADamagedEntryReadsWhatItCanAndAnUnreadableOneIsKept) {
    AttendanceFixture f;
    // A date that does not read, a date that is no text, a counter that is a text, a missing claim key,
    // and no video date (an older entry: the video counts as part of the last claim).
    f.SetEntry(
        "{\"DailyLastRewardTime\":\"yesterday-ish\",\"DailyDay\":3,\"RewardAdDailyDay\":4,"
        "\"SequenceLastTime\":5,\"SequenceDay\":\"six\",\"SequenceStatus_0\":1,\"SequenceStatus_2\":1e99}");
    // Each field is read on its own, so a bad one falls back to its default while DailyDay 3 and
    // the first slot survive. 1e99 does not fit an int32_t and reads as 0. With no readable claim
    // time, the daily claim is open.
    f.M().LoadDatas();
    EXPECT_EQ(f.M().DailyLastRewardTime(), platform::DateTime::MinValue());
    EXPECT_EQ(f.M().RewardAdDailyTime(), platform::DateTime::MinValue());
    EXPECT_EQ(f.M().DailyDay(), 3);
    EXPECT_EQ(f.M().RewardAdDailyDay(), 4);
    EXPECT_EQ(f.M().SequenceLastTime(), platform::DateTime::MinValue());
    EXPECT_EQ(f.M().SequenceDay(), 0);
    EXPECT_EQ(f.M().SequenceStatus(), (std::array<int32_t, 3>{1, 0, 0}));
    EXPECT_TRUE(f.M().ValidDaily());

    // An older entry claimed a video today: no second video for that row.
    f.SetEntry("{\"DailyLastRewardTime\":\"03/14/2026 08:00:00\",\"DailyDay\":4,\"RewardAdDailyDay\":4}");
    f.M().LoadDatas();
    // The entry has no video time, so the claim at 08:00 on the 14th stands in for it, and that is
    // the clock's date.
    EXPECT_FALSE(f.M().ValidRewardAdDaily(f.Daily(4)));

    // An array where an object is expected, and a text cut off in the middle. Both load as
    // defaults, and the stored text must not be overwritten by them.
    const std::string broken = "[{\"DailyDay\":5}]";
    for (const std::string& text : {broken, std::string("{\"DailyDay\":")}) {
        SCOPED_TRACE(text);
        f.SetEntry(text);
        f.M().LoadDatas();
        EXPECT_EQ(f.M().DailyDay(), 0);
        EXPECT_EQ(f.M().DailyLastRewardTime(), platform::DateTime::MinValue());
        EXPECT_EQ(f.Entry(), text);
    }
}
