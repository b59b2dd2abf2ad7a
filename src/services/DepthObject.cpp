/*
 * Moves a group of renderers together by rewriting their draw orders. SetDepth works from each
 * renderer's present order, not from the recorded ones.
 */
#include "services/DepthObject.h"

#include <algorithm>

#include "platform/base/Numbers.h"

namespace Tollbrook {

void DepthObject::Awake() {
    SetDepthDict();
}

void DepthObject::SetDepthDict() {
    // A filled record is not rebuilt, so orders already moved by SetDepth do not replace it.
    if (!m_depthDict.empty()) return;
    for (const platform::Ref<platform::Renderer>& renderer : m_renderers) {
        if (!renderer) continue;
        const bool recorded = std::any_of(m_depthDict.begin(), m_depthDict.end(),
                                          [&](const auto& entry) { return entry.first == renderer; });
        if (!recorded) m_depthDict.emplace_back(renderer, renderer->sortingOrder());
    }
}

void DepthObject::SetOriginDepth(int depth) {
    m_originDepth = depth;
    SetDepth(depth);
}

void DepthObject::SetDepth(int depth) {
    for (const platform::Ref<platform::Renderer>& renderer : m_renderers) {
        if (!renderer) continue;
        const int order = renderer->sortingOrder();
        // With ResetValue 1000, order 2003 leaves 3, so depth 5000 gives 5003.
        const int offset = ResetValue == 0 ? order : platform::Numbers::Remainder(order, ResetValue);
        renderer->sortingOrder(platform::Numbers::WrapAdd(depth, offset));
    }
}

void DepthObject::SetOriginDepth() {
    SetDepth(m_originDepth);
}

}  // namespace Tollbrook
