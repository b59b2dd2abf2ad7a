/*
 * Lays labels along local x in two passes: the first puts each at the running sum of widths and
 * margins, the second moves a centred row left by half its length.
 */
#include "widgets/vyHorizontalLabelAlign.h"

#include "platform/core/Transform.h"

namespace Tollbrook {

void vyHorizontalLabelAlign::Set() {
    float sum = 0;
    for (const platform::Ref<platform::UILabel>& label : m_labels) {
        if (!label) continue;
        platform::Transform* t = label->transform();
        platform::Vector3 p = t->localPosition();
        p.x = sum;
        t->localPosition(p);
        sum += Margin + static_cast<float>(label->width());
    }
    // Left and Right both leave the row starting at 0.
    if (side != Side::Center) return;
    // The sum ends with one margin too many: widths 30 and 50 with margin 10 sum to 100, so the
    // shift is 45.
    const float shift = (sum - Margin) / 2;
    for (const platform::Ref<platform::UILabel>& label : m_labels) {
        if (!label) continue;
        platform::Transform* t = label->transform();
        platform::Vector3 p = t->localPosition();
        p.x -= shift;
        t->localPosition(p);
    }
}

}  // namespace Tollbrook
