#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "services/PopupUI.h"

namespace Tollbrook {

// The shift tutorial's help page: the page's picture and text, and the side dishes' names.
class TutorialPopup : public PopupUI {
public:
    static constexpr std::string_view kTextKeyFormat = "TutorialPopup_{0}";
    // The name labels show the side dishes from this id on.
    static constexpr int kFirstSideDishID = 3;

    // Set in the layout; each may be missing.
    std::vector<platform::Ref<platform::SceneObject>> m_images;
    platform::Ref<platform::UILabel> m_descLabel;
    std::vector<platform::Ref<platform::UILabel>> m_nameLabels;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;
};

}  // namespace Tollbrook
