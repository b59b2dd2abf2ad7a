#include <string>
#include <string_view>

#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "platform/base/Vector.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Spin.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "services/AlertManager.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;
using platform::Vector3;

// The popups that have no class of their own, and how each closes.
struct PlainPopup {
    PopupType kind;
    // Slides in from below instead of growing.
    bool slide;
    // OK and cancel buttons; otherwise one close button bound to `closeMethod`.
    bool prompt;
    std::string_view closeMethod;
};

constexpr PlainPopup kPlainPopups[] = {
    {PopupType::QuitPopup, false, true, {}},
    {PopupType::FieldRemovePopup, false, true, {}},
    {PopupType::UploadPopup, false, true, {}},
    {PopupType::DownloadPopup, false, true, {}},
    {PopupType::VipGachaRatePopup, true, false, "PlaySoundHideUI"},
    {PopupType::CreditPopup, false, false, "HideAnimation"},
};

// A full-screen layer-5 collider: presses on it go nowhere, so nothing below takes them.
void TouchBlocker(SceneObject& obj) {
    obj.AddComponent<platform::BoxCollider2D>()->size({kCoverWidth, kCoverHeight});
}

void Button(SceneObject& box, std::string_view name, std::string_view sprite, Vector3 at, PopupUI* popup,
            std::string_view method) {
    SceneObject* b = Child(box, name, at);
    Sprite(*b, sprite, 200, 80, 3);
    b->AddComponent<platform::BoxCollider2D>()->size({200, 80});
    b->AddComponent<platform::UIButton>()->onClick.emplace_back(popup, method);
}

void BuildPlainPopup(SceneObject& root, const PlainPopup& layout) {
    root.layer(SceneObject::kUILayer);
    PopupUI* popup = root.AddComponent<PopupUI>();

    SceneObject* dim = Child(root, "BackGround");
    popup->popupPanel.emplace_back(dim->AddComponent<platform::UIPanel>());
    platform::UITexture* cover = dim->AddComponent<platform::UITexture>();
    cover->SetDimensions(kCoverWidth, kCoverHeight);
    cover->color({0, 0, 0, 1});
    popup->backGround = cover;
    TouchBlocker(*dim);

    SceneObject* box = Child(root, "Box");
    popup->popupPanel.emplace_back(box->AddComponent<platform::UIPanel>());
    popup->boxArea = box->transform();
    SceneObject* frame = Child(*box, "Frame");
    Sprite(*frame, "popup_bg", 720, 440, 1);

    if (layout.prompt) {
        Button(*box, "OK", "btn_ok", {-150, -140, 0}, popup, "OnClickOK");
        Button(*box, "Cancel", "btn_cancel", {150, -140, 0}, popup, "OnClickCancel");
    } else {
        Button(*box, "Close", "btn_close", {320, 180, 0}, popup, layout.closeMethod);
    }

    if (layout.slide) {
        // Slides on real time, so it also moves while a shift is paused.
        platform::TweenPosition* slide = box->AddComponent<platform::TweenPosition>();
        slide->from({0, -static_cast<float>(kCoverHeight) / 2 - 220, 0});
        slide->to({0, 0, 0});
        slide->duration(0.3f);
        slide->method(platform::UITweener::Method::EaseOut);
        slide->ignoreTimeScale(true);
        slide->enabled(false);
        slide->ResetToBeginning();
        popup->movePosition = slide;
    }
}

// The busy overlay: above every popup band, blocking every press, with a spinner that turns on real
// time.
void BuildIndicator(SceneObject& root) {
    root.layer(SceneObject::kUILayer);
    root.AddComponent<PopupUI>();
    platform::UIPanel* panel = root.AddComponent<platform::UIPanel>();
    panel->depth(1000);
    panel->sortingOrder(1000);
    platform::UITexture* cover = root.AddComponent<platform::UITexture>();
    cover->SetDimensions(kCoverWidth, kCoverHeight);
    cover->color({0, 0, 0, 0.5f});
    TouchBlocker(root);
    SceneObject* spinner = Child(root, "Spinner");
    Sprite(*spinner, "loading_icon", 96, 96, 1);
    platform::Spin* spin = spinner->AddComponent<platform::Spin>();
    spin->degreesPerSecond(-360);
    spin->ignoreTimeScale(true);
}

// The toast: the manager stays active (its timed hide runs on it), the line below it shows only while a
// toast does. It takes no presses.
void BuildAlert(SceneObject& root) {
    root.layer(SceneObject::kUILayer);
    AlertManager* alert = root.AddComponent<AlertManager>();
    SceneObject* toast = Child(root, "Toast", {0, 200, 0});
    platform::UIPanel* panel = toast->AddComponent<platform::UIPanel>();
    panel->depth(950);
    panel->sortingOrder(950);
    Sprite(*toast, "toast_bg", 640, 72, 0);
    SceneObject* line = Child(*toast, "Label");
    platform::UILabel* label = line->AddComponent<platform::UILabel>();
    label->fontSize(28);
    label->SetDimensions(600, 40);
    label->depth(1);
    alert->m_object = toast;
    alert->m_label = label;
    toast->SetActive(false);
}

}  // namespace

void RegisterPopupLayouts(platform::World& world) {
    for (const PlainPopup& popup : kPlainPopups)
        world.RegisterTemplate("QB/Popup/" + std::string(EnumName(popup.kind)),
                               [popup](SceneObject& root) { BuildPlainPopup(root, popup); });
    world.RegisterTemplate("QB/Popup/CommonIndicatorPopup", BuildIndicator);
    world.RegisterTemplate(std::string(kAlertTemplatePath), BuildAlert);
}

}  // namespace Tollbrook::Layouts
