#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/TBBehaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/Ref.h"

namespace Tollbrook {

enum class Side {
    BottomLeft = 0,
    Left = 1,
    TopLeft = 2,
    Top = 3,
    TopRight = 4,
    Right = 5,
    BottomRight = 6,
    Bottom = 7,
    Center = 8
};

template <>
struct EnumNames<Side> {
    static constexpr std::pair<Side, std::string_view> members[] = {{Side::BottomLeft, "BottomLeft"},
                                                                    {Side::Left, "Left"},
                                                                    {Side::TopLeft, "TopLeft"},
                                                                    {Side::Top, "Top"},
                                                                    {Side::TopRight, "TopRight"},
                                                                    {Side::Right, "Right"},
                                                                    {Side::BottomRight, "BottomRight"},
                                                                    {Side::Bottom, "Bottom"},
                                                                    {Side::Center, "Center"}};
};

// Pins its object to a side or corner when it first becomes active; without a camera nothing moves.
class CameraAnchor : public TBBehaviour {
public:
    CameraAnchor() = default;

    Side side = Side::Center;
    platform::Ref<platform::Camera> m_camera;

    // The world position a side gives: x and y of -1, 0 or 1, z 0.
    static platform::Vector3 PositionOf(Side side);

protected:
    void Awake() override;
};

}  // namespace Tollbrook
