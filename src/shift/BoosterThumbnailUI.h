#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace Tollbrook {

class Town;

// Four small booster frames with the days each booster still runs, for the stage start popup and the
// lobby's town panel. It keeps only its town; its owner refreshes it after a change.
class BoosterThumbnailUI : public TBBehaviour {
public:
    static constexpr std::string_view kFrameOnSprite = "buff_icon_frame_on";
    static constexpr std::string_view kFrameOffSprite = "buff_icon_frame_off";

    // Set in the layout, one per booster kind in SkillType order.
    std::vector<platform::Ref<platform::UISprite>> m_bgSprites;
    std::vector<platform::Ref<platform::UILabel>> m_dayLabels;

    void SetTown(std::shared_ptr<Town> town);
    // Nothing without a town.
    void Refresh();

    const std::shared_ptr<Town>& town() const { return m_town; }

private:
    std::shared_ptr<Town> m_town;
};

}  // namespace Tollbrook
