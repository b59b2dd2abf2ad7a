#pragma once

#include <string_view>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"

namespace Tollbrook {

class Vip;

// A VIP guest's level and experience towards the next level; shown only for a won guest.
class VipLevelUI : public TBBehaviour {
public:
    static constexpr std::string_view kLevelFormat = "LV. {0}";
    static constexpr std::string_view kExpFormat = "{0}/{1}";

    VipLevelUI() = default;

    // Set in the layout; each may be missing.
    platform::Ref<platform::UILabel> m_levelLabel;
    platform::Ref<platform::UIProgressBar> m_progressBar;
    platform::Ref<platform::UILabel> m_expLabel;
    // Shown while the experience covers the next level.
    platform::Ref<platform::SceneObject> m_effectObject;

    void Show(const Vip* vip);

    // The bar's fill: the experience over the next level's need, at most 1; full at the last level,
    // which has no need to divide by.
    static float Fill(const Vip& vip);
};

}  // namespace Tollbrook
