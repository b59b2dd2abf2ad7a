/*
 * Fills the help page from its popup data, then hands the data on to the base popup.
 */
#include "meta/TutorialPopup.h"

#include <cstddef>
#include <utility>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/tables/SideDishData.h"
#include "progression/tables/SideDishTable.h"
#include "services/LangPack.h"
#include "shift/TutorialPopupData.h"

namespace Tollbrook {

void TutorialPopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData,
                                 PopupAction okAction, PopupAction cancelAction,
                                 std::shared_ptr<Nullable> param) {
    // Index counts from zero but the text keys count from one: Index 0 shows image 0 with the text
    // of TutorialPopup_1.
    if (const auto* data = dynamic_cast<const TutorialPopupData*>(popupData.get())) {
        for (size_t i = 0; i < m_images.size(); ++i)
            if (m_images[i]) m_images[i]->SetActive(static_cast<int>(i) == data->Index);
        Util::SetUILabel(m_descLabel,
                         LangPack::Get(platform::Formatter::Format(kTextKeyFormat, data->Index + 1)));
    }
    // Label 0 shows id 3, label 1 id 4, and so on; an id without a row leaves its label as it was.
    for (size_t j = 0; j < m_nameLabels.size(); ++j)
        if (const SideDishData* row = SideDishTable::GetData(static_cast<int>(j) + kFirstSideDishID))
            Util::SetUILabel(m_nameLabels[j], row->name());
    // Moves popupData away, so it must follow the reads through data.
    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

}  // namespace Tollbrook
