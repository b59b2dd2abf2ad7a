#pragma once

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Tollbrook {

class KWHorizontalMenuAlign;
class vyUIButton;

// A tab bar over buttons: the selected tab shows the normal look, the others the locked look; a tap on
// another tab selects it and reports the new index.
class vyToggleButtonsB : public platform::Behaviour {
public:
    // The tabs in order.
    std::vector<platform::Ref<vyUIButton>> m_buttons;
    // The new index, after a tap on another tab.
    std::function<void(int)> OnChange;
    // Every tab tap, the selected tab's too.
    std::function<void()> OnClick;
    // Optional; named like its class, as the layouts know it.
    platform::Ref<Tollbrook::KWHorizontalMenuAlign> KWHorizontalMenuAlign;

    // Selects without OnChange (screens call it when they open). No range check: an index outside the
    // tabs leaves every tab locked.
    void SetSelectIndex(int i);
    // Bound in the layout to each tab's click with that tab as the argument.
    void onClick(vyUIButton* button);
    void select(int i);
    // Applies the selection to the tabs and the aligner.
    void update();

private:
    int m_selectIndex = 0;
};

}  // namespace Tollbrook
