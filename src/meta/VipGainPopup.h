#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "meta/VipGainCell.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UISprite.h"
#include "progression/VipManager.h"
#include "progression/WealthType.h"
#include "services/ParticleSystems.h"
#include "services/PopupUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {

// An invitation's result: the won guests revealed one by one, a ten-guest result then shown as a grid of
// all ten. Ten-guest and single rare results offer to repeat the same invitation at once.
class VipGainPopup : public PopupUI {
public:
    // Glow colours by grade 1 to 5.
    static constexpr std::array<std::string_view, 5> EFFECT_COLOR_STRINGS = {"adadad", "f5d53f", "59c9ee",
                                                                             "e22037", "d200ff"};
    static constexpr std::string_view kEffect = "get_character";
    // The result size that ends in the grid.
    static constexpr int kMultiCount = 10;

    VipGainPopup();

    // Raised at the end of every Refresh; the opener of a normal ten-invitation redraws its price with it.
    PopupAction OnRefresh;

    // Set in the layout; each may be missing.
    platform::Ref<platform::UISprite> m_effectSprite;
    platform::Ref<ParticleSystems> m_singleParticles;
    platform::Ref<VipGainCell> m_singleCell;
    std::vector<platform::Ref<VipGainCell>> m_multiCells;
    platform::Ref<platform::SceneObject> m_multiObject;
    platform::Ref<platform::SceneObject> m_okButtonObject;
    platform::Ref<platform::SceneObject> m_nextButtonObject;
    platform::Ref<vyUIButton> m_regachaButton;
    platform::Ref<platform::SceneObject> m_skipButton;
    platform::Ref<platform::UIGrid> m_buttonGrid;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;
    void Refresh() override;

    void ShowSingleAutoVip();
    void ShowSingleVip(const std::shared_ptr<Vip>& vip);
    void showMultiVip();
    WealthType getRegachaWealthType() const;

    void onClickNext();
    void onClickSkip();
    void onClickRegacha();

    VipGachaType vipGachaType() const { return m_vipGachaType; }
    const VipManager::VipList& vips() const { return m_vips; }
    int pivot() const { return m_pivot; }
    // The pulls a repeat draws: the invitation's own count, not what its list kept of it.
    int count() const { return m_count; }

protected:
    void OnDestroy() override;

private:
    void SetButtons(bool ok, bool regacha, bool next, bool skip);
    void ClearNew() const;

    VipGachaType m_vipGachaType = VipGachaType::Normal;
    VipManager::VipList m_vips;
    int m_pivot = 0;
    int m_count = 0;
};

}  // namespace Tollbrook
