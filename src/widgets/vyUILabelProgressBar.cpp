#include "widgets/vyUILabelProgressBar.h"

#include <cmath>

#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"

namespace Tollbrook {

void vyUILabelProgressBar::ShowUI(float current, int max) {
    const float rate = current / static_cast<float>(max);
    if (m_valueLabel) {
        float percent = platform::Numbers::Min(100.0f, rate * 100.0f);
        // A zero max gives no share; the label then reads what the bar shows instead of a wrapped number.
        if (std::isnan(percent) || std::isinf(percent)) percent = 0;
        m_valueLabel->text(platform::Formatter::Format("{0}%", platform::Numbers::TruncateToInt32(percent)));
    }
    if (m_progressBar) m_progressBar->value(rate);
}

}  // namespace Tollbrook
