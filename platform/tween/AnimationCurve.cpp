/*
 * Stores keyframes in time order and interpolates between neighbours with cubic Hermite segments.
 * Evaluation relies on binary search, so the constructor and AddKey both keep the keys sorted and
 * free of non-finite times. The ready-made curves are two keys with tangents chosen to give the
 * wanted shape.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    // A NaN time has no place in an ordering and would break the sort and the searches.
    std::erase_if(m_keys, [](const Keyframe& k) { return !std::isfinite(k.time); });
    // Stable, so keys sharing a time keep their given order; the constructor accepts such
    // duplicates, though AddKey refuses them.
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

namespace {
// Two keys whose tangents are the given multiples of the straight slope between them.
AnimationCurve TwoKeys(float t0, float v0, float t1, float v1, float startSlopes, float endSlopes) {
    // Equal times would divide by zero, so the slope is then taken as 0.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve(
        {{t0, v0, slope * startSlopes, slope * startSlopes}, {t1, v1, slope * endSlopes, slope * endSlopes}});
}
}  // namespace

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return TwoKeys(t0, v0, t1, v1, 1, 1);
}
// Hermite with slopes 0 then 2 is t squared; 2 then 0 is its mirror.
AnimationCurve AnimationCurve::EaseIn(float t0, float v0, float t1, float v1) {
    return TwoKeys(t0, v0, t1, v1, 0, 2);
}
AnimationCurve AnimationCurve::EaseOut(float t0, float v0, float t1, float v1) {
    return TwoKeys(t0, v0, t1, v1, 2, 0);
}
AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    // Flat at both ends, giving 3t² - 2t³: a quarter of the way through, the value has covered
    // about 0.156 of its range.
    return TwoKeys(t0, v0, t1, v1, 0, 0);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    // Comparisons are false for NaN, so a NaN time reads as the first key rather than poisoning the value.
    if (!(time > m_keys.front().time)) return m_keys.front().value;
    // Past this line the time lies strictly inside the keys, so the search below finds a later key
    // that also has a left neighbour.
    if (time >= m_keys.back().time) return m_keys.back().value;

    const auto right = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *right;
    const Keyframe& a = *(right - 1);
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;

    // Never 0, since the left key's time is at most `time` and the right key's is greater.
    const float dt = b.time - a.time;
    const float t = (time - a.time) / dt;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Tangents are slopes per unit of time, so dt scales them to the 0 to 1 segment. The default
    // EaseIn at 0.5 gives 0.5 * 1 - 0.125 * 2 = 0.25.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    if (!std::isfinite(key.time)) return -1;
    const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_keys.end() && at->time == key.time) return -1;
    const auto index = at - m_keys.begin();
    // Inserting at the lower bound keeps the order; indices of later keys move up by one.
    m_keys.insert(at, key);
    return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
    // An index outside the keys is ignored.
    if (index < 0 || index >= length()) return;
    m_keys.erase(m_keys.begin() + index);
}

}  // namespace platform
