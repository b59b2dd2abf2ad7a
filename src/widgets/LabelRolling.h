#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {

// Rolls any of several labels to a target over m_During seconds of game time, starting from the number
// the label shows. The behaviour of vyLabelRolling and vqLabelRolling, which are the same component
// under two names.
class LabelRolling : public platform::Behaviour {
public:
    // Takes the value to show, returns its text.
    using Callback = std::function<std::string(int32_t)>;

    std::vector<platform::Ref<platform::UILabel>> m_Label;
    float m_During = 1;
    // Thousands separators.
    bool m_isComma = false;
    Callback callback;
    // One target per label, made with the labels' count when the component wakes.
    std::vector<int64_t> m_fValue;

    // Label pos = value as plain decimal text.
    void InitValue(int32_t pos, int64_t value);
    // Sets the target of label pos and starts the routine "UpdateMoveToTime". A pos outside the labels or
    // the targets does nothing.
    void MoveToTime(int32_t pos, int64_t value);
    // end when start = end or they are less than distance apart, else start moved by distance toward end.
    static float GetMovedValue(float start, float end, float distance);
    static float Abs(float value);

protected:
    LabelRolling() = default;
    void Awake() override;

private:
    platform::Routine UpdateMoveToTime(int32_t pos);
    platform::UILabel* LabelAt(int32_t pos) const;
    void ShowValue(int32_t pos, int32_t value, std::string& buffer);
};

}  // namespace Tollbrook
