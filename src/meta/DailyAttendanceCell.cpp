/*
 * Shows one attendance reward and passes on the tap that claims it. The claimable and claimed
 * states are not stored separately but read back from the two mark objects, so switching a mark
 * also changes how the cell reacts.
 */
#include "meta/DailyAttendanceCell.h"

#include "progression/tables/RewardPoolData.h"
#include "progression/tables/RewardPoolTable.h"

namespace Tollbrook {

DailyAttendanceCell::DailyAttendanceCell() {
    Method("onClick", &DailyAttendanceCell::onClick);
}

bool DailyAttendanceCell::selected() const {
    return m_selectObject && m_selectObject->activeSelf();
}

bool DailyAttendanceCell::completed() const {
    return m_completeObject && m_completeObject->activeSelf();
}

void DailyAttendanceCell::Show(int rewardPoolID, bool complete, bool select) {
    m_rewardData = RewardPoolTable::GetData(rewardPoolID);
    // All three lists need a first entry; otherwise the reward cell keeps its look while the marks
    // are still set.
    if (m_rewardCell && m_rewardData && !m_rewardData->RewardTypes().empty() &&
        !m_rewardData->RewardIDs().empty() && !m_rewardData->RewardValues().empty())
        m_rewardCell->Show(m_rewardData->RewardTypes()[0], m_rewardData->RewardIDs()[0],
                           m_rewardData->RewardValues()[0]);
    if (m_selectObject) m_selectObject->SetActive(select);
    if (m_completeObject) m_completeObject->SetActive(complete);
    if (m_alignTools) m_alignTools->SetAllign();
}

void DailyAttendanceCell::Complete() {
    // Clearing this mark also makes onClick ignore further taps.
    if (m_selectObject) m_selectObject->SetActive(false);
    if (m_completeObject) m_completeObject->SetActive(true);
}

void DailyAttendanceCell::onClick() {
    if (!m_rewardData || !selected()) return;
    if (OnClick) OnClick();
}

}  // namespace Tollbrook
