#include "widgets/vyUILabelProgressBar.h"

#include <cmath>

#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"

namespace Tollbrook {

void vyUILabelProgressBar::ShowUI(float current, int max) {
    // A zero max has no share: 0 %, never an infinite or NaN rate turned into an integer.
    float rate = max == 0 ? 0.0f : current / static_cast<float>(max);
    if (!std::isfinite(rate)) rate = 0;
    if (m_valueLabel) {
        const float percent = platform::Numbers::Min(100.0f, rate * 100.0f);
        m_valueLabel->text(platform::Formatter::Format("{0}%", platform::Numbers::TruncateToInt32(percent)));
    }
    if (m_progressBar) m_progressBar->value(rate);
}

}  // namespace Tollbrook
