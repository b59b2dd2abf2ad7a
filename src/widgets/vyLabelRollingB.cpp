/*
 * Rolls a shown number from m_preValue to m_value. Show stores the target and clears the progress;
 * Update then adds a share of the whole distance per frame. Once the distance is covered, the
 * target is printed and becomes the next start.
 */
#include "widgets/vyLabelRollingB.h"

#include <array>
#include <cmath>

#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "platform/core/Time.h"

namespace Tollbrook {

using platform::FormatArg;
using platform::Formatter;
using platform::Numbers;

void vyLabelRollingB::Show(int64_t startValue, int64_t value) {
    m_preValue = startValue;
    Show(value);
}

void vyLabelRollingB::Show(int64_t value) {
    m_value = value;
    m_increment = 0;
    isPlay = true;
}

void vyLabelRollingB::Update() {
    if (!isPlay) return;
    const int64_t d = Numbers::WrapSubtract(m_value, m_preValue);
    const double distance = static_cast<double>(d);
    // With Speed 1 and distance 100, a frame of 0.1 s adds 7.5; rolling down, distance and
    // increment are both negative.
    m_increment += static_cast<double>(Speed * platform::Time::deltaTime()) * 0.75 * distance;
    // The comparison flips with the direction, and a distance of 0 ends the roll at once.
    const bool rolling = d >= 1 ? distance - m_increment > 0 : distance < m_increment;
    if (rolling) {
        SetText(static_cast<double>(m_preValue) + m_increment);
        return;
    }
    isPlay = false;
    m_preValue = m_value;
    // The integer overload keeps the final value exact; a double cannot hold every whole number
    // above 2^53.
    SetText(m_value);
}

void vyLabelRollingB::SetText(double rolling) {
    if (!m_label) return;
    m_text.clear();
    const std::array<FormatArg, 1> args{rolling};
    // A format made for whole numbers ("{0:D}") cannot print the rolling double; it rolls in whole steps.
    if (!Formatter::TryAppendFormat(m_text, StringFormat, args)) {
        Formatter::AppendFormat(m_text, StringFormat, Numbers::TruncateToInt64(std::nearbyint(rolling)));
    }
    m_label->text(m_text);
}

void vyLabelRollingB::SetText(int64_t value) {
    if (!m_label) return;
    m_text.clear();
    Formatter::AppendFormat(m_text, StringFormat, value);
    m_label->text(m_text);
}

}  // namespace Tollbrook
