#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {

// A 64-bit counter that rolls to its target in 1 / (0.75 x Speed) seconds of game time, shown through a
// free format string. Every Show starts the roll over from its start value.
class vyLabelRollingB : public platform::Behaviour {
public:
    bool isPlay = false;
    // The target.
    int64_t m_value = 0;
    // The start, and after a roll the value it ended on.
    int64_t m_preValue = 0;
    double m_increment = 0;
    platform::Ref<platform::UILabel> m_label;
    float Speed = 1;
    std::string StringFormat = "{0}";

    void Show(int64_t startValue, int64_t value);
    // Rolls from the last finished value.
    void Show(int64_t value);

protected:
    void Update() override;

private:
    void SetText(double rolling);
    void SetText(int64_t value);

    std::string m_text;
};

}  // namespace Tollbrook
