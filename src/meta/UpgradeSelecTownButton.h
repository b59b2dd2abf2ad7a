#pragma once

#include <string_view>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {

// One town tab of the upgrade popup, labelled with the town's name.
class UpgradeSelecTownButton : public TBBehaviour {
public:
    UpgradeSelecTownButton() = default;

    // Set in the layout; may be missing.
    platform::Ref<platform::UILabel> m_label;

    void Show(std::string_view s);
    void Hide();
    void SetVisible(bool b);
};

}  // namespace Tollbrook
