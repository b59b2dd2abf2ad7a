/*
 * Picks the first alert in list order whose Status is Cache; one that is playing is passed over
 * until its Hide frees it.
 */
#include "shift/CandyAlertManager.h"

namespace Tollbrook {

void CandyAlertManager::Show(float seconds, platform::Vector3 worldPosition) {
    for (const platform::Ref<CandyAlertObject>& alert : m_objects) {
        if (alert && alert->Status == CommonStatus::Cache) {
            alert->Show(seconds, worldPosition);
            return;
        }
    }
}

}  // namespace Tollbrook
