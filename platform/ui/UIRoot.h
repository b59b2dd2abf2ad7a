#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {

// The top of a UI tree. It keeps a fixed "manual height": the UI is laid out for `manualHeight` design
// pixels whatever the screen's height, and the UI camera's orthographic size maps that height onto the
// screen.
//
// The root sits at the world origin with scale 0.01, so one UI unit is one design pixel and a point
// at UI position p (local to the root) is at world position p / 100; conversely world * 100 = UI.
// Awake puts the root there.
class UIRoot : public Behaviour {
public:
    static constexpr float kScale = 0.01f;
    static constexpr float kUnitsPerWorldUnit = 100.0f;

    UIRoot();
    ~UIRoot() override;

    int manualHeight() const { return m_manualHeight; }
    void manualHeight(int h) { m_manualHeight = h > 0 ? h : 1; }
    // The height the UI is laid out for; fixed scaling keeps it at the manual height.
    int activeHeight() const { return m_manualHeight; }
    // UI units per screen pixel.
    float pixelSizeAdjustment() const;

    // Every root not yet destroyed, in creation order, active or not.
    static const std::vector<UIRoot*>& list();
    // The first root active in the hierarchy, or nullptr.
    static UIRoot* First();

    // Sends the named message without argument to every active object under every active root,
    // persistent ones included. A root nested under another root is reached once, through the outer one.
    static void Broadcast(std::string_view method);

protected:
    void Awake() override;
    void OnComponentDestroyed() override;

private:
    int m_manualHeight = 640;
};

}  // namespace platform
