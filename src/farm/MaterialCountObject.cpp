/*
 * Shows one material's stock as plain digits, first from a direct read on enabling and then from
 * the change event, until disabling disconnects it.
 */
#include "farm/MaterialCountObject.h"

#include "platform/base/Formatter.h"
#include "progression/MaterialManager.h"

namespace Tollbrook {

void MaterialCountObject::OnEnable() {
    MaterialManager* stock = MaterialManager::Instance();
    m_connection = stock->OnChangeMaterial.Add(this, [this](int32_t id, int32_t v) {
        // The event reports changes of any material, so other ids are skipped here.
        if (id == MaterialID) Show(v);
    });
    Show(stock->GetValue(MaterialID));
}

void MaterialCountObject::OnDisable() {
    m_connection.Disconnect();
}

void MaterialCountObject::Show(int32_t value) {
    platform::TextMesh* mesh = m_textMesh.get();
    if (!mesh) return;
    m_text.clear();
    platform::Formatter::AppendFormat(m_text, "{0}", value);
    mesh->text(m_text);
}

}  // namespace Tollbrook
