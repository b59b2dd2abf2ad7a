#include "services/LangPackUI.h"

#include "foundation/ResourcesManager.h"
#include "platform/base/TextUtil.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/LangPack.h"

namespace Tollbrook {

LangPackUI::LangPackUI() {
    Method("OnChangeLang", &LangPackUI::OnChangeLang);
}

void LangPackUI::Start() {
    mStarted = true;
    OnChangeLang();
}

// The first refresh waits for Start, so the layout's fields are all in place; later activations
// catch up with a language change they missed while inactive.
void LangPackUI::OnEnable() {
    if (mStarted) OnChangeLang();
}

void LangPackUI::OnChangeLang() {
    platform::UILabel* label = GetComponent<platform::UILabel>();
    if (isOnlyFontChange) {
        if (!label) return;
        if (std::optional<std::string> font = GetFont()) label->font(*font);
        if (isChangeUpper) label->text(platform::TextUtil::ToUpperInvariant(label->text()));
        return;
    }
    if (key.empty() && label) key = label->text();
    if (LangPack::langType() == IgnoreLangType) {
        value(" ");
        return;
    }
    if (key.empty()) return;
    value(LangPack::Get(key));
}

std::optional<std::string> LangPackUI::GetFont() const {
    const int number = static_cast<int>(LangPack::langType());
    if (number >= 0 && static_cast<size_t>(number) < fonts.size() && fonts[static_cast<size_t>(number)])
        return fonts[static_cast<size_t>(number)];
    // "Title" is no language, so the font map never holds it and the label keeps its font.
    if (isChangeUpper) return LangPack::FindFont("Title");
    return LangPack::GetFont();
}

void LangPackUI::value(std::string_view v) {
    if (v.empty()) return;
    if (platform::UILabel* label = GetComponent<platform::UILabel>()) {
        // An input field shows the text as its default text and keeps its own label text.
        platform::UIInput* input = GetComponentInParent<platform::UIInput>();
        if (input && input->label() == label) {
            input->defaultText(v);
            return;
        }
        label->text(isChangeUpper ? platform::TextUtil::ToUpperInvariant(v) : std::string(v));
        if (std::optional<std::string> font = GetFont()) label->font(*font);
        return;
    }
    if (platform::UISprite* sprite = GetComponent<platform::UISprite>()) {
        if (isChangeAtlas) {
            const platform::UIAtlas* atlas = ResourcesManager::LoadAtlas(v);
            sprite->atlasName(atlas ? std::string_view(atlas->name()) : std::string_view());
        } else {
            sprite->spriteName(v);
        }
        sprite->MakePixelPerfect();
    }
}

}  // namespace Tollbrook
