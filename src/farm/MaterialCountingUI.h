#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {

// A row of stock counters: label i counts material id i + 1.
class MaterialCountingUI : public TBBehaviour {
public:
    std::vector<platform::Ref<platform::UILabel>> m_valueLabels;

protected:
    // Subscribed while enabled, reading the whole stock on each enabling (see MaterialCountObject).
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(int32_t id, int32_t value);

    platform::ScopedConnection m_connection;
    std::string m_text;
};

}  // namespace Tollbrook
