/*
 * Turns a scroll value into the thumb's local position, zeroing the other two axes.
 */
#include "widgets/ListScrollBar.h"

namespace Tollbrook {

void ListScrollBar::SetValue(float value) {
    if (!m_cachedTransform) m_cachedTransform = transform();
    // With scrollLength 200, value 0.25 gives 50.
    const float offset = scrollLength * 0.5f * (1 - 2 * value);
    m_cachedTransform->localPosition(scrollDir == ScrollDir::Horizontal ? platform::Vector3{offset, 0, 0}
                                                                        : platform::Vector3{0, offset, 0});
}

}  // namespace Tollbrook
