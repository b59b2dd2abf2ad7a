/*
 * Positions a list of items one after another along x, y or both. The SetAllign overloads and
 * OnEnable lead to one coroutine, which waits for the end of the frame and then runs Layout.
 * Layout gathers the active items, measures them for each axis, has Place compute the centres and
 * writes these back as local positions.
 */
#include "widgets/AlignTools.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Tollbrook {

namespace {

// Centres of n items of the given sizes along one axis, gap g between neighbours: Left starts the run at
// 0, Right ends it at 0, Center centres it on 0.
void Place(AlignTools::Align type, float g, const std::vector<float>& sizes, std::vector<float>& centres) {
    const size_t n = sizes.size();
    centres.clear();
    const bool known = type == AlignTools::Align::Left || type == AlignTools::Align::Right ||
                       type == AlignTools::Align::Center;
    if (n == 0 || !known) return;  // a value that is not a member moves nothing
    centres.resize(n);
    if (type == AlignTools::Align::Right) {
        // Right works backwards from the last item. Sizes 20 and 40 with gap 10 give centres -20
        // and -20 - 10 - 30 = -60, so the run covers -70 to 0.
        centres[n - 1] = -sizes[n - 1] / 2;
        for (size_t i = n - 1; i-- > 0;) centres[i] = centres[i + 1] - g - (sizes[i + 1] + sizes[i]) / 2;
        return;
    }
    float start = sizes[0] / 2;
    if (type == AlignTools::Align::Center) {
        float sum = 0;
        for (float s : sizes) sum += s;
        // Moves the start back by half the run, gaps included. Sizes 20 and 40 with gap 10 make a
        // run of 70, so the start is 10 - 35 = -25 and the next centre 15; the run covers -35 to
        // 35.
        start -= (sum + g * static_cast<float>(n - 1)) / 2;
    }
    centres[0] = start;
    for (size_t i = 0; i + 1 < n; ++i) centres[i + 1] = centres[i] + g + (sizes[i] + sizes[i + 1]) / 2;
}

}  // namespace

void AlignTools::OnEnable() {
    SetAllign(defaultAlign, margin);
}

void AlignTools::SetAllign() {
    SetAllign(defaultAlign, margin);
}

void AlignTools::SetAllign(Align type) {
    SetAllign(type, margin);
}

void AlignTools::SetAllign(Align type, float interval) {
    if (!sceneObject()->activeInHierarchy()) return;
    StartCoroutine(LateSetAlign(type, interval));
}

platform::Routine AlignTools::LateSetAlign(Align type, float interval) {
    // Type and interval are those of the call, but the items, their sizes and the axis flags are
    // read after this wait.
    co_await platform::EndOfFrame();
    Layout(type, interval);
}

void AlignTools::Layout(Align type, float interval) {
    m_activeAlignItems.clear();
    for (const platform::Ref<AlignItem>& item : AlignItems) {
        if (!item) continue;
        // Inactive items take no slot, so the rest close up, yet they still get their alignTools
        // link below.
        if (item->IsActive()) m_activeAlignItems.push_back(item);
        item->alignTools = this;
    }
    if (m_activeAlignItems.empty()) return;

    const auto layoutAxis = [&](bool horizontal) {
        m_sizes.clear();
        for (const platform::Ref<AlignItem>& item : m_activeAlignItems)
            m_sizes.push_back(horizontal ? item->Width() : item->Height());
        Place(type, interval, m_sizes, m_centres);
        // Place leaves no centres for an unknown Align value; without this return the loop would
        // index an empty vector.
        if (m_centres.empty()) return;
        for (size_t i = 0; i < m_activeAlignItems.size(); ++i) {
            platform::Transform* t = m_activeAlignItems[i]->cachedTransform();
            platform::Vector3 p = t->localPosition();
            (horizontal ? p.x : p.y) = m_centres[i];
            // Only the chosen axis was replaced, so the other coordinates stay as they were.
            t->localPosition(p);
        }
    };
    if (alignHorizontal) layoutAxis(true);
    if (alignVerticle) layoutAxis(false);
}

}  // namespace Tollbrook
