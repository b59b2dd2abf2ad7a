#pragma once

#include "foundation/TBBehaviour.h"

namespace Tollbrook {

class SideDishMachineData;

// The candied-fruit machine: three skewer frames that coat a fruit.
class TanghuruMachineObject : public TBBehaviour {
public:
    // Shows the machine for the town's machine row.
    void Init(const SideDishMachineData* data);

    const SideDishMachineData* Data() const { return m_data; }

private:
    const SideDishMachineData* m_data = nullptr;
};

}  // namespace Tollbrook
