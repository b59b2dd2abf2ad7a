/*
 * Shows the daily and streak attendance tracks and pays their rewards for a tap or a video.
 * Refresh matches table rows to layout cells and remembers one selected cell and row per track.
 * The claim methods work on that selection, so Refresh has to run before a claim can succeed. Taps
 * claim at once, while the video handlers wait for the answer, check the state again and then use
 * the same claim methods.
 */
#include "meta/AttendancePopup.h"

#include <string>
#include <utility>

#include "foundation/Util.h"
#include "meta/RewardPopupData.h"
#include "platform/base/Formatter.h"
#include "progression/AdvertisementManager.h"
#include "progression/AttendanceManager.h"
#include "progression/QBUtil.h"
#include "progression/tables/AttendanceData.h"
#include "progression/tables/AttendanceTable.h"
#include "progression/tables/RewardPoolData.h"
#include "services/LangPack.h"
#include "services/SoundManager.h"

namespace Tollbrook {

namespace {

void ShowRewards(QBUtil::RewardList rewards) {
    PopupUI::ShowPopup(PopupType::RewardPopup,
                       std::make_shared<RewardPopupData>(std::move(rewards),
                                                         LangPack::Get(AttendancePopup::kRewardDescKey)));
}

}  // namespace

AttendancePopup::AttendancePopup() {
    Method("onClickDailyAD", &AttendancePopup::onClickDailyAD);
    Method("onClickSequenceAD", &AttendancePopup::onClickSequenceAD);
}

void AttendancePopup::Start() {
    PlayEffect(kEffect);
    Refresh();
}

void AttendancePopup::Refresh() {
    PopupUI::Refresh();
    const AttendanceManager* attendance = AttendanceManager::Instance();
    // DailyDay is the last claimed day, so the next one to claim is one higher: 3 claimed makes
    // day 4 next.
    const int32_t claimed = attendance->DailyDay();
    const int32_t next = claimed + 1;
    const bool validDaily = attendance->ValidDaily();
    // Wraps the running count into days 1 to 7: a SequenceDay of 9 gives 9 % 7 + 1 = 3, while the
    // label below shows the unwrapped 10.
    const int32_t streakDay = attendance->SequenceDay() % 7 + 1;
    // Cleared first, so a track where no row matches leaves nothing selected and its claims are
    // refused, instead of reusing the row of an earlier Refresh.
    m_selectDailyCell = nullptr;
    m_selectSequenceCell = nullptr;
    m_selectDailyAttendanceData.reset();
    m_selectSequenceAttendanceData.reset();

    const auto dailyRows = AttendanceTable::GetDatas(AttendanceType::Daily);
    // Rows and cells pair by position up to the shorter list; a null on either side skips that
    // position.
    for (size_t i = 0; i < dailyRows.size() && i < m_dailyCells.size(); ++i) {
        DailyAttendanceCell* cell = m_dailyCells[i].get();
        const std::shared_ptr<const AttendanceData>& row = dailyRows[i];
        if (!cell || !row) continue;
        // With 3 days claimed, days 1 to 3 pass true as the first flag, and day 4 passes true as
        // the second while today's claim is open.
        cell->Show(row->RewardPoolID(), row->Day() < next, row->Day() == next && validDaily);
        cell->OnClick = [this] { onClickDaily(); };
        // Once today is claimed the selection stays on the day just claimed, so its video can
        // still be offered. With 3 days claimed, day 4 is selected before today's claim and day 3
        // when none is open.
        if (validDaily ? row->Day() == next : row->Day() == claimed) {
            m_selectDailyCell = cell;
            m_selectDailyAttendanceData = row;
        }
    }

    const auto streakRows = AttendanceTable::GetDatas(AttendanceType::Sequence);
    const auto& status = attendance->SequenceStatus();
    for (size_t i = 0; i < streakRows.size() && i < m_sequenceCells.size(); ++i) {
        DailyAttendanceCell* cell = m_sequenceCells[i].get();
        const std::shared_ptr<const AttendanceData>& row = streakRows[i];
        if (!cell || !row) continue;
        // The status is kept by position: the rows are the streak days in order.
        const int32_t s = i < status.size() ? status[i] : 0;
        cell->Show(row->RewardPoolID(), s > 0, row->Day() == streakDay && s == 0);
        cell->OnClick = [this] { onClickSequence(); };
        // Selected whatever its status, because a row already claimed by tap may still have its
        // video. A streak day without a row, such as 4 when rows exist for 3, 5 and 7, selects
        // nothing.
        if (row->Day() == streakDay) {
            m_selectSequenceCell = cell;
            m_selectSequenceAttendanceData = row;
        }
    }

    Util::SetUILabel(m_sequenceDayLabel,
                     platform::Formatter::Format(kSequenceDayFormat, attendance->SequenceDay() + 1));
    if (m_dailyAdButton && m_selectDailyAttendanceData)
        m_dailyAdButton->Enabled(attendance->ValidRewardAdDaily(m_selectDailyAttendanceData.get()));
    if (m_sequenceAdButton) {
        // The -1 stands for no selected row and fails the test below, which turns the video button
        // off.
        const int s = m_selectSequenceAttendanceData
                          ? attendance->GetSequenceStatusWithDay(m_selectSequenceAttendanceData->Day())
                          : -1;
        m_sequenceAdButton->Enabled(s == 0 || s == 1);
    }
}

// The checks come before OnRewardPool, so a refused claim returns false with nothing granted or
// booked. The rate scales the pool's rewards.
bool AttendancePopup::onRewardDaily(float rate, bool ad) {
    DailyAttendanceCell* cell = m_selectDailyCell.get();
    const AttendanceData* row = m_selectDailyAttendanceData.get();
    if (!cell || !row || !cell->RewardPoolData()) return false;
    AttendanceManager* attendance = AttendanceManager::Instance();
    // A tap claims the day once; a video once per row and calendar day, whatever cycle the row is in.
    if (ad ? !attendance->ValidRewardAdDaily(row) : !attendance->ValidDaily()) return false;
    QBUtil::RewardList rewards = QBUtil::OnRewardPool(cell->RewardPoolData(), rate);
    attendance->OnRewardDaily(row, ad);
    ShowRewards(std::move(rewards));
    cell->Complete();
    return true;
}

bool AttendancePopup::onRewardSequence(float rate, bool ad) {
    DailyAttendanceCell* cell = m_selectSequenceCell.get();
    const AttendanceData* row = m_selectSequenceAttendanceData.get();
    if (!cell || !row || !cell->RewardPoolData()) return false;
    AttendanceManager* attendance = AttendanceManager::Instance();
    const int status = attendance->GetSequenceStatusWithDay(row->Day());
    // A tap needs status 0; a video accepts 0 or 1.
    if (ad ? status != 0 && status != 1 : status != 0) return false;
    QBUtil::RewardList rewards = QBUtil::OnRewardPool(cell->RewardPoolData(), rate);
    attendance->OnRewardSequence(row, ad);
    ShowRewards(std::move(rewards));
    cell->Complete();
    return true;
}

// A tap pays the plain rate and does not call Refresh, so the selected row stays in place for a
// video that follows.
void AttendancePopup::onClickDaily() {
    onRewardDaily(1.0f, false);
}

void AttendancePopup::onClickSequence() {
    onRewardSequence(1.0f, false);
}

void AttendancePopup::onClickDailyAD() {
    if (m_isWatching || !m_selectDailyAttendanceData) return;
    if (!AttendanceManager::Instance()->ValidRewardAdDaily(m_selectDailyAttendanceData.get())) return;
    AdvertisementManager* ads = AdvertisementManager::Instance();
    if (!ads) return;
    PlayEffect("btn_main");
    // Set before the request: if the answer came inside the call, setting it afterwards would
    // leave the flag stuck and block later videos.
    m_isWatching = true;
    const platform::Ref<AttendancePopup> self(this);
    ads->ShowRewardBasedVideo(
        [self](bool success) {
            // A popup closed meanwhile grants and books nothing, so the two never part.
            AttendancePopup* popup = self.get();
            if (!popup) return;
            popup->m_isWatching = false;
            if (!success) return;
            // Unclaimed today: the video pays the day twice; claimed: once more on top of the tap.
            const float rate = AttendanceManager::Instance()->ValidDaily() ? 2.0f : 1.0f;
            // The claim checks the day again through the current selection, and the popup is
            // redrawn only if it was paid.
            if (popup->onRewardDaily(rate, true)) popup->Refresh();
        },
        std::string(kDailyAdPlacement));
}

void AttendancePopup::onClickSequenceAD() {
    if (m_isWatching || !m_selectSequenceAttendanceData) return;
    const int status =
        AttendanceManager::Instance()->GetSequenceStatusWithDay(m_selectSequenceAttendanceData->Day());
    if (status != 0 && status != 1) return;
    AdvertisementManager* ads = AdvertisementManager::Instance();
    if (!ads) return;
    PlayEffect("btn_main");
    m_isWatching = true;
    const platform::Ref<AttendancePopup> self(this);
    ads->ShowRewardBasedVideo(
        [self](bool success) {
            AttendancePopup* popup = self.get();
            if (!popup) return;
            popup->m_isWatching = false;
            if (!success || !popup->m_selectSequenceAttendanceData) return;
            // Read again because a tap may have claimed the row during the video. Status 0 pays
            // double, 1 pays once more, and any other value is refused by onRewardSequence.
            const int s = AttendanceManager::Instance()->GetSequenceStatusWithDay(
                popup->m_selectSequenceAttendanceData->Day());
            if (popup->onRewardSequence(s == 0 ? 2.0f : 1.0f, true)) popup->Refresh();
        },
        std::string(kSequenceAdPlacement));
}

}  // namespace Tollbrook
