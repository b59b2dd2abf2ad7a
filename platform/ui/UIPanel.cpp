/*
 * Keeps the list of live panels and works out what a panel shows: its alpha, its clip region and
 * whether a point is visible. Alpha and visibility depend on the panels above, which ParentPanel
 * finds one step at a time. MoveBy changes position and clip offset together, and finalClipRegion
 * relies on that pair.
 */
#include "platform/ui/UIPanel.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIRoot.h"

namespace platform {
namespace {
std::vector<UIPanel*>& Panels() {
    static std::vector<UIPanel*> panels;
    return panels;
}

const UIPanel* ParentPanel(const UIPanel& p) {
    // Starting at the parent keeps the search from returning p itself.
    const Transform* parent = p.transform()->parent();
    return parent ? parent->sceneObject()->GetComponentInParent<UIPanel>() : nullptr;
}
}  // namespace

UIPanel::UIPanel() {
    Panels().push_back(this);
}
UIPanel::~UIPanel() {
    std::erase(Panels(), this);
}
void UIPanel::OnComponentDestroyed() {
    // Leaves the list on destruction of the component; the erase in the destructor then finds
    // nothing.
    std::erase(Panels(), this);
}
const std::vector<UIPanel*>& UIPanel::list() {
    return Panels();
}

float UIPanel::finalAlpha() const {
    const UIPanel* parent = ParentPanel(*this);
    return m_alpha * (parent ? parent->finalAlpha() : 1.0f);
}

Rect UIPanel::finalClipRegion() const {
    if (m_clipping == UIClipping::None) {
        const UIRoot* root = GetComponentInParent<UIRoot>();
        const float h =
            root ? static_cast<float>(root->activeHeight()) : static_cast<float>(Screen::height());
        // The width follows the screen's aspect ratio: height 720 on a 1920 x 1080 screen gives
        // 1280.
        const float w = h * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
        return {m_clipOffset, {w, h}};
    }
    return {m_baseClipRegion.center + m_clipOffset, m_baseClipRegion.size};
}

bool UIPanel::IsVisible(Vector3 worldPoint) const {
    for (const UIPanel* p = this; p; p = ParentPanel(*p)) {
        if (!p->clipsChildren()) continue;
        // Each panel tests the point in its own local space, where its clip region is defined.
        const Vector3 local = p->transform()->InverseTransformPoint(worldPoint);
        if (!p->finalClipRegion().Contains({local.x, local.y})) return false;
    }
    return true;
}

void UIPanel::MoveBy(Vector3 delta) {
    transform()->localPosition(transform()->localPosition() + delta);
    // Only x and y are offset; a z in delta moves the panel alone.
    m_clipOffset = m_clipOffset - Vector2{delta.x, delta.y};
}

}  // namespace platform
