/*
 * Shows one drawn guest with its looping character, info block and NEW mark, and switches the
 * whole cell on or off. The mark is read from the guest at the moment of Show, so a caller that
 * clears it must do so afterwards.
 */
#include "meta/VipGainCell.h"

#include <string>

#include "foundation/Asset.h"
#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/Vip.h"

namespace Tollbrook {

void VipGainCell::Show(const std::shared_ptr<Vip>& vip) {
    if (platform::SceneObject* obj = cacheSceneObject()) obj->SetActive(true);
    if (m_newObject) m_newObject->SetActive(vip && vip->isNew());
    // Without a guest the cell is active and its NEW mark is off, but character and info stay
    // untouched.
    if (!vip) return;
    if (platform::SkeletonAnimation* skeleton = m_skeleton.get()) {
        if (const GuestData* guest = vip->GuestData()) {
            const std::string path = platform::Formatter::Format(kSkeletonFormat, guest->Model());
            // A guest without its skeleton file shows no character rather than the one before it.
            const bool found =
                ResourcesManager::LoadAsset<SkeletonDataAsset>(AssetBundleType::None, path) != nullptr;
            skeleton->skeletonDataAsset(found ? std::string_view(path) : std::string_view());
        }
        // Follows the asset change so that the rebuilt skeleton uses it; the idle loop is set on
        // the rebuilt state.
        skeleton->Initialize(true);
        skeleton->state().SetAnimation(0, kIdle, true);
    }
    if (m_vipInfoUI) m_vipInfoUI->Show(vip.get());
}

void VipGainCell::Hide() {
    if (platform::SceneObject* obj = cacheSceneObject()) obj->SetActive(false);
}

void VipGainCell::SetDepth(int depth) {
    Util::SetSkeletonDepth(m_skeleton, depth);
}

}  // namespace Tollbrook
