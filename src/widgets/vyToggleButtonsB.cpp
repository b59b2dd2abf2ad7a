/*
 * Keeps one selected index and pushes it to the tabs and the aligner through update; a tap goes
 * from onClick through select to OnChange.
 */
#include "widgets/vyToggleButtonsB.h"

#include "widgets/KWHorizontalMenuAlign.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {

void vyToggleButtonsB::update() {
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (vyUIButton* tab = m_buttons[i].get()) tab->Enabled(static_cast<int>(i) == m_selectIndex);
    if (KWHorizontalMenuAlign) KWHorizontalMenuAlign->Reposition(m_selectIndex);
}

void vyToggleButtonsB::SetSelectIndex(int i) {
    m_selectIndex = i;
    update();
}

void vyToggleButtonsB::select(int i) {
    m_selectIndex = i;
    // Runs before OnChange, so the callback finds the tabs already switched.
    update();
    if (OnChange) OnChange(i);
}

void vyToggleButtonsB::onClick(vyUIButton* button) {
    // Raised before the lookup, so a null or unlisted button raises it too.
    if (OnClick) OnClick();
    if (!button) return;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].get() != button) continue;
        const int index = static_cast<int>(i);
        if (index != m_selectIndex) select(index);
        return;
    }
}

}  // namespace Tollbrook
