#pragma once

#include <memory>

#include "foundation/Nullable.h"
#include "platform/core/Ref.h"
#include "services/PopupUI.h"

namespace Tollbrook {

// The busy indicator: a full-screen overlay that stays while at least one asynchronous operation is
// pending. Each operation calls Show when it starts and exactly one Hide(1) on every way its answer comes
// back. The overlay is a popup template but never goes on the popup stack and keeps its template's depths.
class CommonIndicatorManager : public Nullable {
public:
    CommonIndicatorManager() = default;

    static void Show();
    // Counts down by `decrement`, never below 0, and hides the overlay at 0.
    static void Hide(int decrement);
    // Hides the overlay and leaves the count alone.
    static void HideCompulsion();
    static bool IsShowIndicator() { return m_retainCount > 0; }
    static int retainCount() { return m_retainCount; }
    static std::shared_ptr<CommonIndicatorManager> instance();

    // Tests only: forgets the count and the overlay.
    static void ResetForTest();

private:
    inline static int m_retainCount = 0;
    // The overlay copy of the current scene; lost when its scene unloads.
    inline static platform::Ref<PopupUI> m_popup;
    inline static std::shared_ptr<CommonIndicatorManager> _instance;
};

}  // namespace Tollbrook
