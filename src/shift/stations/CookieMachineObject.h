#pragma once

#include "foundation/TBBehaviour.h"

namespace Tollbrook {

class SideDishMachineData;

// The cookie machine: three moulds that bake a cookie from a drink.
class CookieMachineObject : public TBBehaviour {
public:
    // Shows the machine for the town's machine row.
    void Init(const SideDishMachineData* data);

    const SideDishMachineData* Data() const { return m_data; }

private:
    const SideDishMachineData* m_data = nullptr;
};

}  // namespace Tollbrook
