/*
 * Shows a toast and hides it again through a delayed call by name.
 */
#include "services/AlertManager.h"

#include "foundation/Util.h"
#include "services/SoundManager.h"

namespace Tollbrook {

AlertManager::AlertManager() {
    // Invoke and CancelInvoke use this same string, so all three must agree.
    Method("Hide", &AlertManager::Hide);
}

void AlertManager::Show(std::string_view s) {
    // Hide drops the pending timer; otherwise a toast shown at 0.6 s would vanish at 1.0 s with
    // the first one's timer, not at 1.6 s.
    if (isView) Hide();
    isView = true;
    if (m_object) m_object->SetActive(true);
    Util::SetUILabel(m_label, s);
    Invoke("Hide", kShowSeconds);
    if (SoundManager* sound = SoundManager::instance())
        sound->PlaySound(SoundManager::SoundType::effect, "warning", false);
}

void AlertManager::Hide() {
    CancelInvoke("Hide");
    if (m_object) m_object->SetActive(false);
    isView = false;
}

}  // namespace Tollbrook
