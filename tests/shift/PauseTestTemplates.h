#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/UITexture.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "shift/CollectPopupData.h"
#include "shift/PausePopup.h"

namespace Tollbrook::testing {

// The collection book of these tests: what it was opened with and how often its object was enabled.
class BookProbePopup : public PopupUI {
public:
    inline static int enables = 0;
    inline static std::shared_ptr<CollectPopupData> data;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override {
        data = std::dynamic_pointer_cast<CollectPopupData>(popupData);
        PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                              std::move(param));
    }

protected:
    void OnEnable() override { ++enables; }
};

// A popup of kind `kind` carrying P, laid out as the shipped popups are: dimming and box, and with `slide`
// a slide tween on real time in place of the growth.
template <class P>
void RegisterTestPopup(platform::World& world, PopupType kind, bool slide = false) {
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(kind)), [slide](platform::SceneObject& root) {
        using platform::SceneObject;
        root.layer(SceneObject::kUILayer);
        P* popup = root.AddComponent<P>();
        if constexpr (std::is_same_v<P, PausePopup>) popup->isAndroidBackButtonClose = false;
        auto* dim = SceneObject::Create("BackGround", root.transform(), SceneObject::kUILayer);
        auto* tex = dim->AddComponent<platform::UITexture>();
        tex->SetDimensions(1136, 640);
        popup->backGround = tex;
        SceneObject* box = SceneObject::Create("Box", root.transform(), SceneObject::kUILayer);
        popup->boxArea = box->transform();
        if (slide) {
            auto* tween = box->AddComponent<platform::TweenPosition>();
            tween->from({0, -900, 0});
            tween->to({0, 0, 0});
            tween->duration(0.3f);
            tween->ignoreTimeScale(true);
            tween->enabled(false);
            popup->movePosition = tween;
        }
    });
}

inline void RegisterPauseTemplates(platform::World& world, bool slide = false) {
    BookProbePopup::enables = 0;
    BookProbePopup::data = nullptr;
    RegisterTestPopup<PausePopup>(world, PopupType::PausePopup, slide);
    RegisterTestPopup<BookProbePopup>(world, PopupType::CollectPopup);
}

}  // namespace Tollbrook::testing
