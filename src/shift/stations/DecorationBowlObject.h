#pragma once

#include "foundation/TBBehaviour.h"

namespace Tollbrook {

class DecorationData;

// A bowl of straws, toppings or candies.
class DecorationBowlObject : public TBBehaviour {
public:
    // Shows the bowl with that decoration; a missing row shows the bowl without binding a container.
    void Show(const DecorationData* data);
    void Hide();

    const DecorationData* Data() const { return m_data; }

private:
    const DecorationData* m_data = nullptr;
};

}  // namespace Tollbrook
