/*
 * Shows the stock of several materials, filling each label on enabling and then following the
 * change event until disabled.
 */
#include "farm/MaterialCountingUI.h"

#include "platform/base/Formatter.h"
#include "progression/MaterialManager.h"

namespace Tollbrook {

void MaterialCountingUI::OnEnable() {
    MaterialManager* stock = MaterialManager::Instance();
    m_connection = stock->OnChangeMaterial.Add(this, [this](int32_t id, int32_t v) { Show(id, v); });
    for (size_t i = 0; i < m_valueLabels.size(); ++i) {
        const auto id = static_cast<int32_t>(i + 1);
        Show(id, stock->GetValue(id));
    }
}

void MaterialCountingUI::OnDisable() {
    m_connection.Disconnect();
}

void MaterialCountingUI::Show(int32_t id, int32_t value) {
    // Ids start at 1, so id 1 uses label 0; with five labels, a change of id 6 is ignored.
    if (id < 1 || static_cast<size_t>(id) > m_valueLabels.size()) return;
    platform::UILabel* label = m_valueLabels[static_cast<size_t>(id - 1)].get();
    if (!label) return;
    m_text.clear();
    // Groups thousands: 1234567 becomes 1,234,567.
    platform::Formatter::AppendFormat(m_text, "{0:#,##0}", value);
    label->text(m_text);
}

}  // namespace Tollbrook
