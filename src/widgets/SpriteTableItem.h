#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/UISprite.h"

namespace Tollbrook {

class AutoUiSpriteAnim;

// One item of a SpriteTable: a digit, a thousands comma or an icon drawn by the UI sprite on its target.
class SpriteTableItem : public platform::Behaviour {
public:
    enum class ItemType { Number = 0, Comma = 1, Icon = 2, None = 3 };

    ItemType Type = ItemType::Number;
    // Margins as set; otherwise half the item's width on each side.
    bool FixedMargin = false;
    float LeftMargin = 0;
    float RightMargin = 0;
    // The object that is shown, placed and drawn; the item's own when the layout leaves it empty.
    platform::Ref<platform::Transform> targetTransform;

    // Finds the sprite and the frame animation on the first call; every call hides the item.
    void Init();

    platform::UISprite* SpriteImage() const { return spriteImage.get(); }
    AutoUiSpriteAnim* SpriteAnim() const;
    bool isAnimation() const { return m_isAnimation; }

    // The flag only; the table shows or hides the object itself.
    bool IsActive() const { return m_isActive; }
    void IsActive(bool active) { m_isActive = active; }
    // Shows or hides the target's object.
    void SetObjectActive(bool active) const;

    int SingleDigit() const { return m_singleDigit; }
    void SingleDigit(int d) { m_singleDigit = d; }

    float Width() const { return m_width; }
    // Width = widthRate x the width of the sprite's atlas entry (0 without one).
    void UpdateWidth(float widthRate);
    float GetRightMargin() const { return FixedMargin ? RightMargin : m_width / 2; }
    float GetLeftMargin() const { return FixedMargin ? LeftMargin : m_width / 2; }

private:
    bool m_isAnimation = false;
    platform::Ref<platform::UISprite> spriteImage;
    platform::Ref<AutoUiSpriteAnim> spriteAnim;
    bool m_isActive = false;
    int m_singleDigit = 0;
    float m_width = 0;
    bool m_isInit = false;
};

template <>
struct EnumNames<SpriteTableItem::ItemType> {
    static constexpr std::pair<SpriteTableItem::ItemType, std::string_view> members[] = {
        {SpriteTableItem::ItemType::Number, "Number"},
        {SpriteTableItem::ItemType::Comma, "Comma"},
        {SpriteTableItem::ItemType::Icon, "Icon"},
        {SpriteTableItem::ItemType::None, "None"},
    };
};

}  // namespace Tollbrook
