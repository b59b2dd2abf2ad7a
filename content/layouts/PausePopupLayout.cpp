#include <string>
#include <string_view>

#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "platform/base/Vector.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "services/PopupType.h"
#include "shift/PausePopup.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;
using platform::Vector3;

SceneObject* Button(SceneObject& box, std::string_view name, std::string_view sprite, Vector3 at,
                    PausePopup* popup, std::string_view method) {
    SceneObject* b = Child(box, name, at);
    Sprite(*b, sprite, 240, 76, 3);
    b->AddComponent<platform::BoxCollider2D>()->size({240, 76});
    b->AddComponent<platform::UIButton>()->onClick.emplace_back(popup, method);
    return b;
}

// Grows in on real time like every popup, so it also animates while the shift's time stands still. The
// back key leaves it alone: only its buttons close it, and they set the time scale back.
void BuildPausePopup(SceneObject& root) {
    PausePopup* popup = root.AddComponent<PausePopup>();
    popup->isAndroidBackButtonClose = false;

    SceneObject* box = PopupFrame(root, *popup, 360, 380);
    // The common atlas has no art of their own for these three yet.
    Button(*box, "ResumeButton", "btn_ok", {0, 70, 0}, popup, "onClickResume");
    Button(*box, "MainButton", "btn_cancel", {0, -20, 0}, popup, "onClickMain");
    SceneObject* recipe = Button(*box, "RecipeButton", "btn_ok", {0, -110, 0}, popup, "onClickRecipe");
    Sprite(*Child(*recipe, "Icon"), "collect_rabbit", 56, 56, 4);
}

}  // namespace

void RegisterPausePopupLayout(platform::World& world) {
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::PausePopup)), BuildPausePopup);
}

}  // namespace Tollbrook::Layouts
