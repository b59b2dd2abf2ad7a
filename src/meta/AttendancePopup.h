#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "meta/DailyAttendanceCell.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "services/PopupUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {

class AttendanceData;

// The daily track of seven rewards and the streak rewards of visit days 3, 5 and 7, each claimable by a
// tap or doubled by a video.
class AttendancePopup : public PopupUI {
public:
    static constexpr std::string_view kEffect = "popup";
    static constexpr std::string_view kDailyAdPlacement = "Ads_daily2";
    static constexpr std::string_view kSequenceAdPlacement = "Ads_continuity2";
    static constexpr std::string_view kRewardDescKey = "AttendaceRewardCompleteDesc";
    static constexpr std::string_view kSequenceDayFormat = "[ba6fff]{0}[-] [342211]DAYS[-]";

    AttendancePopup();

    // Set in the layout; each may be missing.
    std::vector<platform::Ref<DailyAttendanceCell>> m_dailyCells;
    std::vector<platform::Ref<DailyAttendanceCell>> m_sequenceCells;
    platform::Ref<platform::UILabel> m_sequenceDayLabel;
    platform::Ref<vyUIButton> m_dailyAdButton;
    platform::Ref<vyUIButton> m_sequenceAdButton;

    DailyAttendanceCell* selectDailyCell() const { return m_selectDailyCell.get(); }
    DailyAttendanceCell* selectSequenceCell() const { return m_selectSequenceCell.get(); }

    void Refresh() override;
    void onClickDailyAD();
    void onClickSequenceAD();

protected:
    void Start() override;

private:
    void onClickDaily();
    void onClickSequence();
    // Grant and booking of one claim, in the same frame; false when the claim is refused.
    bool onRewardDaily(float rate, bool ad);
    bool onRewardSequence(float rate, bool ad);

    platform::Ref<DailyAttendanceCell> m_selectDailyCell;
    platform::Ref<DailyAttendanceCell> m_selectSequenceCell;
    std::shared_ptr<const AttendanceData> m_selectDailyAttendanceData;
    std::shared_ptr<const AttendanceData> m_selectSequenceAttendanceData;
    bool m_isWatching = false;
};

}  // namespace Tollbrook
