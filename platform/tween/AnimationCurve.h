#pragma once

#include <vector>

namespace platform {

// One point of a curve with the slopes on either side of it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    constexpr bool operator==(const Keyframe&) const = default;
};

// A curve through keys sorted by time, cubic Hermite between neighbours (the left key's out tangent and
// the right key's in tangent); clamped to the first and last value outside the keys. An infinite tangent
// holds the left value up to the next key, as a stepped curve does.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart = 0, float valueStart = 0, float timeEnd = 1,
                                 float valueEnd = 1);
    static AnimationCurve EaseIn(float timeStart = 0, float valueStart = 0, float timeEnd = 1,
                                 float valueEnd = 1);
    static AnimationCurve EaseOut(float timeStart = 0, float valueStart = 0, float timeEnd = 1,
                                  float valueEnd = 1);
    static AnimationCurve EaseInOut(float timeStart = 0, float valueStart = 0, float timeEnd = 1,
                                    float valueEnd = 1);

    // An empty curve evaluates to 0.
    float Evaluate(float time) const;

    // Inserts in time order and returns the key's index; a key at an existing or non-finite time is
    // refused (-1).
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return m_keys; }
    int length() const { return static_cast<int>(m_keys.size()); }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> m_keys;
};

}  // namespace platform
