/*
 * Fills the guest profile popup from the guest row handed over by the collection book. Texts,
 * figure and markings are set first, then the base popup takes over the data and the actions.
 * Without profile data or a guest, the layout stays as built and the popup still opens through the
 * base.
 */
#include "meta/GuestProfilePopup.h"

#include <string>
#include <utility>

#include "foundation/Asset.h"
#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "foundation/Util.h"
#include "meta/GuestProfilePopupData.h"
#include "platform/base/Formatter.h"
#include "progression/tables/GuestData.h"
#include "progression/tables/TownTable.h"

namespace Tollbrook {

void GuestProfilePopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData,
                                     PopupAction okAction, PopupAction cancelAction,
                                     std::shared_ptr<Nullable> param) {
    const auto* data = dynamic_cast<const GuestProfilePopupData*>(popupData.get());
    if (const GuestData* guest = data ? data->GuestData : nullptr) {
        Util::SetUILabel(m_nameLabel, guest->name());
        Util::SetUILabel(m_normalGuestDescLabel, guest->descript());
        // Both description labels get the same text; the special flag decides below which of them
        // is seen.
        Util::SetUILabel(m_specialDescLabel, guest->descript());
        if (platform::SkeletonAnimation* skeleton = m_skeleton.get()) {
            const std::string path = platform::Formatter::Format(kSkeletonFormat, guest->Model());
            // A guest without its skeleton file shows no figure rather than the template's.
            const bool found =
                ResourcesManager::LoadAsset<SkeletonDataAsset>(AssetBundleType::None, path) != nullptr;
            skeleton->skeletonDataAsset(found ? std::string_view(path) : std::string_view());
            // The asset is chosen first, because Initialize rebuilds the skeleton and its
            // animation state from it; the idle loop is then started on that new state.
            skeleton->Initialize(true);
            skeleton->state().SetAnimation(0, kIdle, true);
            // A row scale of 0.5 gives 100 * 0.5 = 50 on every axis.
            const float scale = kScale * guest->CollectScale();
            skeleton->transform()->localScale({scale, scale, scale});
        }
        if (m_bossObject) m_bossObject->SetActive(guest->isBoss());
        if (m_specialObject) m_specialObject->SetActive(data->isSpecial);
        if (m_normalGuestDescLabel) m_normalGuestDescLabel->sceneObject()->SetActive(!data->isSpecial);
        if (data->isSpecial)
            if (const TownData* town = TownTable::GetData(guest->TownID()))
                Util::SetUILabel(m_specialTownLabel, town->name());
    }
    // popupData is moved here, so nothing after this call may rely on it still holding the guest.
    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

}  // namespace Tollbrook
