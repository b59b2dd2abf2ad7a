/*
 * Lays the tabs out from x = 0 by a running sum: with widths 100 and 160, interval 10 and tab 1 of
 * three selected, they sit at 0, 110 and 280.
 */
#include "widgets/KWHorizontalMenuAlign.h"

namespace Tollbrook {

void KWHorizontalMenuAlign::Reposition(int selectIndex) {
    constexpr float kOtherScale = 0.8f;
    float sum = 0;
    for (size_t i = 0; i < m_trans.size(); ++i) {
        const bool selected = static_cast<int>(i) == selectIndex;
        if (platform::Transform* t = m_trans[i].get()) {
            const platform::Vector3 p = t->localPosition();
            t->localPosition({sum, p.y, p.z});
            const float scale = selected ? 1.0f : kOtherScale;
            t->localScale({scale, scale, scale});
        }
        sum += (selected ? SelectWidth : DefaultWidth) + Interval;
    }
}

}  // namespace Tollbrook
