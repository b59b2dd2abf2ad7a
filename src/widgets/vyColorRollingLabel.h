#pragma once

#include <cstdint>
#include <string>

#include "foundation/TBBehaviour.h"
#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {

// A money counter that rolls from the shown value to a new one in 1 / 0.75 seconds of game time,
// whatever the difference, with thousands separators; it can tint the text while the value rises.
class vyColorRollingLabel : public TBBehaviour {
public:
    platform::Ref<platform::UILabel> m_valueLabel;
    bool isColorAnimation = false;
    // At rest and while falling.
    platform::Color m_defaultColor = platform::Color::white();
    // While rising.
    platform::Color m_animationColor = platform::Color::black();
    bool isPlayEffect = false;
    // How far the roll has moved from m_preValue.
    double m_incrementValue = 0;
    int64_t m_preValue = 0;
    int64_t m_currentValue = 0;

    // Shows the value at once and rolls from it next time; a running roll goes on.
    void Show(int64_t currentValue);
    // Starts a roll to `value`, or retargets a running one from where it is.
    void Play(int64_t value);
    void UpdateLabel(int64_t v);

protected:
    void Update() override;

private:
    std::string m_text;
};

}  // namespace Tollbrook
