#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/TBBehaviour.h"

namespace Tollbrook {

// Pins its object to the left edge, the centre or the right edge of the main camera's view once, when
// it first becomes active; the edges step inside the device's safe area (the notch).
class vyHorizontalAnchor : public TBBehaviour {
public:
    enum class Side { Left = 0, Center = 1, Right = 2 };

    // Design width the safe-area inset is scaled to.
    static constexpr float kDesignWidth = 1136;
    // Inset on iPhones wider than 2:1, local units.
    static constexpr float kIPhoneInset = 45;

    vyHorizontalAnchor() = default;

    Side side = Side::Left;
    // The camera's visible world size, measured at start.
    float width = 0;
    float height = 0;

    // The inset from a screen edge in local units for a screen of this size and safe-area width.
    static float SafeInset(bool iPhone, int screenWidth, int screenHeight, float safeAreaWidth);

protected:
    void Start() override;
};

template <>
struct EnumNames<vyHorizontalAnchor::Side> {
    static constexpr std::pair<vyHorizontalAnchor::Side, std::string_view> members[] = {
        {vyHorizontalAnchor::Side::Left, "Left"},
        {vyHorizontalAnchor::Side::Center, "Center"},
        {vyHorizontalAnchor::Side::Right, "Right"},
    };
};

}  // namespace Tollbrook
