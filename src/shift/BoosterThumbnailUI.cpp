/*
 * Draws the state of a town's boosters into parallel lists of frames and day labels. SetTown
 * stores the town and redraws at once; later changes in the town show only after another Refresh.
 */
#include "shift/BoosterThumbnailUI.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/SkillType.h"
#include "progression/Town.h"
#include "progression/TownBuff.h"

namespace Tollbrook {

namespace {

// BusinessIncrease to TipIncrease.
constexpr int kBoosterKinds = 4;

}  // namespace

void BoosterThumbnailUI::SetTown(std::shared_ptr<Town> town) {
    m_town = std::move(town);
    Refresh();
}

void BoosterThumbnailUI::Refresh() {
    // Returning here leaves the last drawn frames and days as they were.
    if (!m_town) return;
    for (int i = 0; i < kBoosterKinds; ++i) {
        const std::shared_ptr<TownBuff> buff = m_town->GetTownBuff(static_cast<SkillType>(i));
        const size_t at = static_cast<size_t>(i);
        // The lists may be shorter than the number of kinds; each is checked on its own, so a
        // missing label doesn't cost the frame.
        if (at < m_bgSprites.size())
            Util::SetUISpriteFileName(m_bgSprites[at],
                                      buff && buff->IsActive() ? kFrameOnSprite : kFrameOffSprite, true);
        if (at < m_dayLabels.size())
            Util::SetUILabel(m_dayLabels[at],
                             platform::Formatter::Format("{0}", buff ? buff->Day() : int32_t{0}));
    }
}

}  // namespace Tollbrook
