#pragma once

namespace platform {

// The uniform source behind every draw the game makes; the order of draws is part of its behaviour.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A float in [0, 1]; both 0 and 1 are possible.
    virtual float Value() = 0;
    // A float in [0, 1). The default draws one Value() and keeps it below 1.
    virtual float ValueExclusive();
    // An int in [min, maxExclusive); min when maxExclusive <= min. The default draws one ValueExclusive().
    virtual int Range(int min, int maxExclusive);
    // A float in [min, max], from one Value().
    virtual float Range(float min, float max);
};

}  // namespace platform
