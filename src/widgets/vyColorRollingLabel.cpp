/*
 * Advances a roll a little each frame and writes the grouped number into the label. Play sets the
 * target; Update grows m_incrementValue on top of the start m_preValue until the distance is
 * covered, then makes the target the next start. Without a label the roll still runs and finishes.
 */
#include "widgets/vyColorRollingLabel.h"

#include <cmath>

#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Tollbrook {

using platform::Numbers;

void vyColorRollingLabel::Show(int64_t currentValue) {
    m_preValue = currentValue;
    UpdateLabel(currentValue);
}

void vyColorRollingLabel::Play(int64_t value) {
    if (m_valueLabel && isColorAnimation)
        m_valueLabel->color(value > m_preValue ? m_animationColor : m_defaultColor);
    m_currentValue = value;
    // A running roll keeps its progress: 30 into a roll from 100 to 500, a new target of 300 goes
    // on from 130.
    if (!isPlayEffect) m_incrementValue = 0;
    isPlayEffect = true;
}

void vyColorRollingLabel::UpdateLabel(int64_t v) {
    if (!m_valueLabel) return;
    m_text.clear();
    platform::Formatter::AppendFormat(m_text, "{0:#,##0}", v);
    m_valueLabel->text(m_text);
}

void vyColorRollingLabel::Update() {
    if (!isPlayEffect) return;
    const int64_t d = Numbers::WrapSubtract(m_currentValue, m_preValue);
    const double distance = static_cast<double>(d);
    m_incrementValue += distance * 0.75 * static_cast<double>(platform::Time::deltaTime());
    // Falling uses the mirrored test, and a zero distance ends the roll at once.
    const bool rolling = d >= 1 ? distance - m_incrementValue > 0 : distance < m_incrementValue;
    if (rolling) {
        UpdateLabel(
            Numbers::TruncateToInt64(std::nearbyint(static_cast<double>(m_preValue) + m_incrementValue)));
        return;
    }
    isPlayEffect = false;
    m_incrementValue = 0;
    m_preValue = m_currentValue;
    UpdateLabel(m_currentValue);
    if (!m_valueLabel) return;
    m_valueLabel->transform()->localScale(platform::Vector3::one());
    if (isColorAnimation) m_valueLabel->color(m_defaultColor);
}

}  // namespace Tollbrook
