/*
 * Fills the reward popup from its data, then passes the arguments on to the base. The sound, the
 * particles and the base call do not depend on the data's type.
 */
#include "meta/RewardPopup.h"

#include <utility>

#include "foundation/Util.h"
#include "meta/RewardCell.h"
#include "meta/RewardPopupData.h"
#include "services/SoundManager.h"

namespace Tollbrook {

void RewardPopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData,
                               PopupAction okAction, PopupAction cancelAction,
                               std::shared_ptr<Nullable> param) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySound(SoundType::effect, kEffect, false);

    if (const auto* data = dynamic_cast<const RewardPopupData*>(popupData.get())) {
        Util::SetUILabel(m_descLabel, data->Desc);
        if (m_gird && m_gird->m_grid) {
            const float width = m_gird->m_grid->cellWidth() * static_cast<float>(data->RewardResults.size());
            // With cells 150 wide, four make 600 and keep the layout's background; five make 750
            // and widen it to 750 + 74 = 824.
            if (width > static_cast<float>(MAX_CONTENT_WIDTH) && m_bgSprtie)
                m_bgSprtie->width(static_cast<int>(width + static_cast<float>(MARGIN)));
            const platform::Ref<platform::Transform> parent = m_gird->m_grid->transform();
            // Creates one cell per result in list order, under the grid's transform.
            for (const auto& result : data->RewardResults)
                if (RewardCell* cell = Util::CreateObject<RewardCell>(parent, m_gird->scrollViewItem))
                    cell->Show(result.get());
        }
    }

    if (m_particles) m_particles->SetDepth(LowDepth + 1);
    // Must come after the cells are built, because the move gives up the data they are read from.
    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

}  // namespace Tollbrook
