#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/ParticleSystems.h"
#include "services/PopupUI.h"
#include "widgets/ScrollViewGrid.h"

namespace Tollbrook {

// The popup the screens open after granting currency or items: one cell per reward on a background
// widened for a long row, a description line and celebration particles. It closes through the base's
// OK and cancel buttons.
class RewardPopup : public PopupUI {
public:
    static constexpr std::string_view kEffect = "reward_effect";
    // The background width of the layout.
    static constexpr int DEFAULT_BG_WIDTH = 674;
    // Width added around the cells.
    static constexpr int MARGIN = 74;
    // Cell row width that still fits the default background.
    static constexpr int MAX_CONTENT_WIDTH = 600;

    RewardPopup() = default;

    // Set in the layout; each may be missing.
    platform::Ref<ScrollViewGrid> m_gird;
    platform::Ref<platform::UISprite> m_bgSprtie;
    platform::Ref<platform::UILabel> m_descLabel;
    platform::Ref<ParticleSystems> m_particles;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;
};

}  // namespace Tollbrook
