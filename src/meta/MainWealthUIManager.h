#pragma once

#include <string_view>

#include "foundation/UI_Singleton.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIPanel.h"

namespace Tollbrook {

// Holds the wallet bar's panel so a full-screen popup can draw the bar above itself and put it back.
class MainWealthUIManager : public UI_Singleton<MainWealthUIManager> {
public:
    static constexpr std::string_view kTypeName = "MainWealthUIManager";
    static constexpr int DEFAULT_DEPTH = 1;

    // The panel that carries the wallet bar; set in the layout.
    platform::Ref<platform::UIPanel> m_panel;

    // Sorting order and depth both; nothing without a panel.
    void SetDepth(int depth);
    void SetDefaultDepth();
};

}  // namespace Tollbrook
