#pragma once

#include <string_view>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UISprite.h"

namespace Tollbrook {

// A rating as a row of star sprites, the last one partly filled, over a row of background slots.
class StarListUI : public TBBehaviour {
public:
    static constexpr std::string_view ON_FILE_NAME = "icon_star_on";
    static constexpr std::string_view OFF_FILE_NAME = "icon_star_off";

    StarListUI() = default;

    // Hide the stars beyond the value instead of showing them empty.
    bool isHideInactive = true;
    std::vector<platform::Ref<platform::UISprite>> m_sprites;
    platform::Ref<platform::UIGrid> m_grid;
    std::vector<platform::Ref<platform::SceneObject>> m_bgSprites;
    platform::Ref<platform::UIGrid> m_bgGrid;
    // Slots shown; 0 or less means every star.
    int m_max = 0;

    void SetMax(int max) { m_max = max; }
    void Show(float v);
};

}  // namespace Tollbrook
