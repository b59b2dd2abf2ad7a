#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UISprite.h"

namespace Tollbrook {

class AlignTools;

// A number on a fixed set of place sprites (index 0 the units) named through a format pattern, leading
// zeros hidden, then the layout tools laid out again.
class SpriteNumber : public platform::Behaviour {
public:
    std::vector<platform::Ref<AlignTools>> alignTools;
    std::vector<platform::Ref<platform::UISprite>> numberSprite;
    // One placeholder for the digit: "num_{0}".
    std::string imgName;

    // Shows v on the places there are (higher digits are cut); a negative v changes nothing.
    void SetValue(int v);
    // Clamped to 0..1, given to the digit sprites whose objects are active.
    void SetAlpha(float v);
};

}  // namespace Tollbrook
