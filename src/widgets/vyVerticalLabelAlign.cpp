/*
 * Places each label at a running y, then lowers that y by its printed height.
 */
#include "widgets/vyVerticalLabelAlign.h"

#include "platform/core/Transform.h"

namespace Tollbrook {

void vyVerticalLabelAlign::Set() {
    float sum = 0;
    for (const platform::Ref<platform::UILabel>& label : m_labels) {
        if (!label) continue;
        platform::Transform* t = label->transform();
        platform::Vector3 p = t->localPosition();
        p.y = sum;
        t->localPosition(p);
        // After a first label 20 high, Margin 5 puts the next at -25.
        sum -= label->printedSize().y + Margin;
    }
}

}  // namespace Tollbrook
