#pragma once

#include <cstdint>
#include <string>

#include "foundation/TBBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"

namespace Tollbrook {

// A world counter of one material's stock.
class MaterialCountObject : public TBBehaviour {
public:
    int32_t MaterialID = 0;
    platform::Ref<platform::TextMesh> m_textMesh;

protected:
    // Subscribed while enabled: a counter hidden and shown again reads the stock afresh, since it missed
    // the changes made while hidden.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(int32_t value);

    platform::ScopedConnection m_connection;
    std::string m_text;
};

}  // namespace Tollbrook
