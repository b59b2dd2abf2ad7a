#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "services/PopupUI.h"

namespace Tollbrook {

// The story page of a newly opened town: its picture and clip, and the new stage's title. Taps close it
// only after kTouchDelay, so the tap that bought the town cannot skip it; the music pauses meanwhile.
class OutroPopup : public PopupUI {
public:
    static constexpr std::string_view kFolder = "outro";
    static constexpr std::string_view kFileFormat = "outro_{0}";
    static constexpr std::string_view kTitleFormat = "[ffb80b]NEW STAGE.{0}[-]\nGRAND OPEN";
    static constexpr float kTouchDelay = 2.0f;

    OutroPopup();

    // Set in the layout; each may be missing.
    platform::Ref<platform::UITexture> m_texture;
    platform::Ref<platform::UILabel> m_label;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;

    void onClick();
    void SetValidTouch();

    bool validTouch() const { return m_validTouch; }

protected:
    void OnDestroy() override;

private:
    bool m_validTouch = false;
};

}  // namespace Tollbrook
