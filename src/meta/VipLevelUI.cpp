#include "meta/VipLevelUI.h"

#include <algorithm>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/Vip.h"

namespace Tollbrook {

float VipLevelUI::Fill(const Vip& vip) {
    const int need = vip.NextExp();
    if (!vip.NextEnchantStandardData() || need <= 0) return 1.0f;
    return std::min(1.0f, static_cast<float>(vip.Exp()) / static_cast<float>(need));
}

void VipLevelUI::Show(const Vip* vip) {
    if (platform::SceneObject* obj = cacheSceneObject()) obj->SetActive(vip && vip->isPurchase());
    if (!vip) {
        if (m_effectObject) m_effectObject->SetActive(false);
        return;
    }
    Util::SetUILabel(m_levelLabel, platform::Formatter::Format(kLevelFormat, vip->Enchant()));
    Util::SetUILabel(m_expLabel, platform::Formatter::Format(kExpFormat, vip->Exp(), vip->NextExp()));
    if (m_progressBar) m_progressBar->value(Fill(*vip));
    // A full bar at the last level offers nothing: the effect marks a level-up that can be taken.
    if (m_effectObject) m_effectObject->SetActive(vip->ValidEnchantExp());
}

}  // namespace Tollbrook
