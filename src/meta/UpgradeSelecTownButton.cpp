/*
 * Switches a tab's scene object on or off and, when showing it, writes the label; hiding keeps the
 * text.
 */
#include "meta/UpgradeSelecTownButton.h"

#include "foundation/Util.h"

namespace Tollbrook {

void UpgradeSelecTownButton::Show(std::string_view s) {
    SetVisible(true);
    Util::SetUILabel(m_label, s);
}

void UpgradeSelecTownButton::Hide() {
    SetVisible(false);
}

void UpgradeSelecTownButton::SetVisible(bool b) {
    sceneObject()->SetActive(b);
}

}  // namespace Tollbrook
