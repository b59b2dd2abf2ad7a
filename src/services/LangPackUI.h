#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UISprite.h"
#include "services/LangType.h"

namespace Tollbrook {

// Localises the label or sprite on its object: the text (or sprite, or atlas) of `key` in the current
// language, refreshed at its first activation, at every later activation and on "OnChangeLang".
class LangPackUI : public platform::Behaviour {
public:
    LangPackUI();

    // Set by the layout. An empty key takes the label's own text at the first refresh.
    std::string key;
    // On a sprite: the localised value names an atlas, not a sprite.
    bool isChangeAtlas = false;
    // Not read by the component.
    platform::Ref<platform::UISprite> labelBackGround;
    // Only the font (and upper case) follows the language; the text stays.
    bool isOnlyFontChange = false;
    bool isChangeUpper = false;
    // In this language a single space is shown instead of the text.
    LangType IgnoreLangType = LangType::OutOfIndex;
    // Font resource names by language number; an entry may be missing.
    std::vector<std::optional<std::string>> fonts;

    void value(std::string_view v);
    void OnChangeLang();
    std::optional<std::string> GetFont() const;

protected:
    void OnEnable() override;
    void Start() override;

private:
    bool mStarted = false;
};

}  // namespace Tollbrook
