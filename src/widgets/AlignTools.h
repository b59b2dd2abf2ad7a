#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "foundation/EnumNames.h"
#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "widgets/AlignItem.h"

namespace Tollbrook {

// Lays its items out in a row and/or a column, left-aligned, right-aligned or centred with a fixed gap.
// The layout waits for the end of the frame so labels and sprites set this frame have their new sizes.
class AlignTools : public TBBehaviour {
public:
    enum class Align { Left = 0, Right = 1, Center = 2 };

    AlignTools() = default;

    // Layout order.
    std::vector<platform::Ref<AlignItem>> AlignItems;
    Align defaultAlign = Align::Left;
    // Gap between neighbouring items, local units.
    float margin = 30;
    bool alignHorizontal = true;
    bool alignVerticle = false;
    // The items that were active at the last layout.
    std::vector<platform::Ref<AlignItem>> m_activeAlignItems;

    void SetAllign();
    void SetAllign(Align type);
    // Lays out at the end of this frame while the object is active in the hierarchy; otherwise nothing,
    // since the next enable lays out anyway. Every call lays out once.
    void SetAllign(Align type, float interval);

protected:
    void OnEnable() override;

private:
    platform::Routine LateSetAlign(Align type, float interval);
    void Layout(Align type, float interval);

    // Centres along the axis in the parent's space, one per active item; kept to avoid reallocating.
    std::vector<float> m_sizes;
    std::vector<float> m_centres;
};

template <>
struct EnumNames<AlignTools::Align> {
    static constexpr std::pair<AlignTools::Align, std::string_view> members[] = {
        {AlignTools::Align::Left, "Left"},
        {AlignTools::Align::Right, "Right"},
        {AlignTools::Align::Center, "Center"},
    };
};

}  // namespace Tollbrook
