#pragma once

#include <string_view>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "progression/ShiftHooks.h"

namespace Tollbrook {

// One day-quest cell of the shift's HUD: its figure and the cross of a failed quest.
class IngameQuestCell : public TBBehaviour {
public:
    // Served count in green over the target in beige.
    static constexpr std::string_view kGuestCountFormat = "[7ee915]{0}[-][e7d9bf]/{1}[-]";

    // Set in the layout; each may be missing.
    platform::Ref<platform::SceneObject> m_failObject;
    // Only the guest-count cell writes it; the others keep the layout's text.
    platform::Ref<platform::UILabel> m_valueLabel;

    // The cell at the start of the day: the guest count reads 0 over the entered stage's target, and
    // the cross is hidden.
    void Show(StageQuestType type);
    void SetText(std::string_view s);
    void Fail();
};

}  // namespace Tollbrook
