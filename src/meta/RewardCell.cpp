/*
 * Draws a reward as an icon and an amount; the overloads narrow from a whole result to the icon
 * alone.
 */
#include "meta/RewardCell.h"

#include <string>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/QBUtil.h"

namespace Tollbrook {

void RewardCell::Show(const RewardResult* result) {
    if (!result) return;
    Show(result->RewardType(), result->ID(), result->Value());
}

void RewardCell::Show(RewardType type, int id, int value) {
    Show(type, id);
    // The format groups thousands: 12500 reads "12,500", and zero still prints as "0".
    Util::SetUILabel(m_valueLabel, platform::Formatter::Format(kValueFormat, value));
}

// Switches both sprites on every call, so a reused cell cannot show two icons. The amount label is
// left for SetValue or the caller.
void RewardCell::Show(RewardType type, int id) {
    const bool vip = type == RewardType::Vip;
    if (m_centerIconSprite) m_centerIconSprite->sceneObject()->SetActive(!vip);
    if (m_bottomIconSprite) m_bottomIconSprite->sceneObject()->SetActive(vip);
    Util::SetUISpriteFileName(vip ? m_bottomIconSprite : m_centerIconSprite, QBUtil::GetRewardIcon(type, id),
                              true);
}

void RewardCell::SetValue(std::string_view s) {
    Util::SetUILabel(m_valueLabel, s);
}

}  // namespace Tollbrook
