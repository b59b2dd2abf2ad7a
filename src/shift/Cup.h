#pragma once

#include <cstdint>

#include "foundation/Nullable.h"

namespace Tollbrook {

// A cup by its number of drink layers.
class Cup : public Nullable {
public:
    int32_t Layer() const { return m_Layer; }
    void Layer(int32_t value) { m_Layer = value; }

private:
    int32_t m_Layer = 0;
};

}  // namespace Tollbrook
