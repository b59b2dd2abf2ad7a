#pragma once

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"

namespace Tollbrook {

// A UI progress bar with a percent label, for the lobby's progress rows.
class vyUILabelProgressBar : public TBBehaviour {
public:
    platform::Ref<platform::UILabel> m_valueLabel;
    platform::Ref<platform::UIProgressBar> m_progressBar;

    // Label "{0}%" of the share in whole percent, at most 100; bar = current / max.
    void ShowUI(float current, int max);
};

}  // namespace Tollbrook
