#pragma once

#include <string>
#include <string_view>

#include "platform/ui/UIWidget.h"

namespace platform {

class UIAtlas;
struct UIAtlasSprite;

enum class UISpriteType { Simple, Sliced, Tiled, Filled };
enum class UIFillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A widget showing one sprite of an atlas by name.
class UISprite : public UIWidget {
public:
    UISprite() = default;

    const std::string& atlasName() const { return m_atlasName; }
    void atlasName(std::string_view a) { m_atlasName.assign(a); }
    const std::string& spriteName() const { return m_spriteName; }
    void spriteName(std::string_view s) { m_spriteName.assign(s); }

    UISpriteType type() const { return m_type; }
    void type(UISpriteType t) { m_type = t; }
    // 0..1; out-of-range values are clamped and NaN reads as 0.
    float fillAmount() const { return m_fillAmount; }
    void fillAmount(float f);
    UIFillDirection fillDirection() const { return m_fillDirection; }
    void fillDirection(UIFillDirection d) { m_fillDirection = d; }
    bool invert() const { return m_invert; }
    void invert(bool i) { m_invert = i; }

    // The atlas through the application's cache, or nullptr.
    const UIAtlas* atlas() const;
    // This sprite's atlas entry, or nullptr when the atlas or the name is missing.
    const UIAtlasSprite* GetAtlasSprite() const;

    // Simple and filled sprites take the entry's size plus its paddings; sliced and tiled sprites are
    // drawn at any size and keep theirs. Without an entry the size stays. Then the position snaps.
    void MakePixelPerfect() override;

private:
    std::string m_atlasName;
    std::string m_spriteName;
    UISpriteType m_type = UISpriteType::Simple;
    float m_fillAmount = 1;
    UIFillDirection m_fillDirection = UIFillDirection::Radial360;
    bool m_invert = false;
};

}  // namespace platform
