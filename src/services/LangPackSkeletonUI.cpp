/*
 * Picks a skin by the current language's number and sets it on the skeleton animation. The
 * constructor registers OnChangeLang by name, which is how the language broadcast reaches it.
 */
#include "services/LangPackSkeletonUI.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/SceneObject.h"
#include "services/LangPack.h"

namespace Tollbrook {

LangPackSkeletonUI::LangPackSkeletonUI() {
    Method("OnChangeLang", &LangPackSkeletonUI::OnChangeLang);
}

void LangPackSkeletonUI::Start() {
    mStarted = true;
    OnChangeLang();
}

void LangPackSkeletonUI::OnEnable() {
    // The first refresh is left to Start; later activations catch a language change missed while
    // inactive.
    if (mStarted) OnChangeLang();
}

void LangPackSkeletonUI::OnChangeLang() {
    value(GetSkinName());
}

std::string LangPackSkeletonUI::GetSkinName() const {
    const int number = static_cast<int>(LangPack::langType());
    if (number >= 0 && static_cast<size_t>(number) < skinNames.size() &&
        skinNames[static_cast<size_t>(number)])
        return *skinNames[static_cast<size_t>(number)];
    return "default";
}

void LangPackSkeletonUI::value(std::string_view skinName) {
    // An empty name keeps the present skin.
    if (skinName.empty()) return;
    platform::SkeletonAnimation* animation = GetComponent<platform::SkeletonAnimation>();
    if (animation && animation->valid()) animation->SetSkin(skinName);
}

}  // namespace Tollbrook
