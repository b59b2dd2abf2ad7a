/*
 * Gives each scene skeleton the guest model of the same table row and queues its animations, from
 * "idle" through the named list.
 */
#include "shift/SkeletonTestLayer.h"

#include <algorithm>
#include <string>

#include "foundation/Asset.h"
#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "platform/base/Formatter.h"
#include "progression/QBUser.h"
#include "progression/tables/GuestData.h"
#include "progression/tables/GuestTable.h"

namespace Tollbrook {

SkeletonTestLayer::SkeletonTestLayer() = default;

void SkeletonTestLayer::Start() {
    // The guest table is read right after this, so the static tables have to be loaded first.
    QBUser::LoadStaticDatas();
    const auto& guests = GuestTable::Datas();
    const size_t shown = std::min(guests.size(), m_skeletons.size());
    for (size_t i = 0; i < shown; ++i) {
        platform::SkeletonAnimation* skeleton = m_skeletons[i].get();
        // A null entry or row is skipped without shifting the pairs after it.
        if (!skeleton || !guests[i]) continue;
        const std::string path =
            platform::Formatter::Format("Guest/{0}/skeleton_SkeletonData", guests[i]->Model());
        // A model without its file shows nothing and plays zero-length animations, as a seated guest would.
        const bool found =
            ResourcesManager::LoadAsset<SkeletonDataAsset>(AssetBundleType::None, path) != nullptr;
        skeleton->skeletonDataAsset(found ? std::string_view(path) : std::string_view());
        skeleton->Initialize();
        skeleton->state().SetAnimation(0, "idle", false);
        // Each is added to the same track without looping, so it follows the one before instead of
        // replacing it.
        for (const std::string_view name : kAnimationNames) skeleton->state().AddAnimation(0, name, false, 0);
    }
}

}  // namespace Tollbrook
