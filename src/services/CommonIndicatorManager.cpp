/*
 * Shares one overlay copy and one pending count among all callers through static state, so no
 * instance is needed to use it. Show raises the count, then reactivates the copy or builds it from
 * the template; Hide lowers the count and deactivates the copy once it reaches 0. Hiding keeps the
 * copy alive, so the next Show can reuse it.
 */
#include "services/CommonIndicatorManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "foundation/Asset.h"
#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/base/Vector.h"
#include "platform/core/World.h"
#include "services/UIManager.h"

namespace Tollbrook {

void CommonIndicatorManager::Show() {
    platform::ProcessState::Register(&ResetForTest);
    // The limit avoids signed overflow. The count rises before the overlay is looked for, so
    // IsShowIndicator answers true even when no template loads.
    if (m_retainCount < INT_MAX) ++m_retainCount;
    if (m_popup) {
        m_popup->sceneObject()->SetActive(true);
        return;
    }
    const auto asset = ResourcesManager::LoadAsset<TemplateAsset>(AssetBundleType::Template,
                                                                  "QB/Popup/CommonIndicatorPopup");
    if (!asset) return;
    platform::Transform* parent = nullptr;
    if (UIManager* ui = UIManager::Instance()) parent = ui->uiParent();
    platform::SceneObject* copy = asset->Instantiate(parent);
    if (!copy) return;
    copy->transform()->localPosition(platform::Vector3::zero());
    copy->transform()->localScale(platform::Vector3::one());
    m_popup = copy->GetComponent<PopupUI>();
    if (!m_popup) {
        // Without its component the copy could never be found again, and every Show would add one more.
        platform::Log::Error("'QB/Popup/CommonIndicatorPopup' carries no PopupUI");
        platform::DestroyImmediate(copy);
    }
}

void CommonIndicatorManager::Hide(int decrement) {
    // Widening keeps the subtraction from overflowing before the clamp: a count of 2 less 5 is -3
    // and is stored as 0.
    const int64_t count = static_cast<int64_t>(m_retainCount) - static_cast<int64_t>(decrement);
    m_retainCount = static_cast<int>(std::clamp<int64_t>(count, 0, INT_MAX));
    if (m_popup && m_retainCount <= 0) m_popup->sceneObject()->SetActive(false);
}

void CommonIndicatorManager::HideCompulsion() {
    if (m_popup) m_popup->sceneObject()->SetActive(false);
}

std::shared_ptr<CommonIndicatorManager> CommonIndicatorManager::instance() {
    if (!_instance) {
        platform::ProcessState::Register(&ResetForTest);
        _instance = std::make_shared<CommonIndicatorManager>();
    }
    return _instance;
}

void CommonIndicatorManager::ResetForTest() {
    m_retainCount = 0;
    m_popup.reset();
    _instance.reset();
}

}  // namespace Tollbrook
