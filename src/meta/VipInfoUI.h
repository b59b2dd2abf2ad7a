#pragma once

#include <string_view>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "meta/VipLevelUI.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "widgets/StarListUI.h"

namespace Tollbrook {

class Vip;

// A VIP guest's card face: name, description, grade, picture, level and the three rates now and at the
// next level. Shared by the collection's cards, the level-up popup and the invitation results.
class VipInfoUI : public TBBehaviour {
public:
    static constexpr std::string_view kRateFormat = "{0}%";

    VipInfoUI() = default;

    // Set in the layout; each may be missing.
    platform::Ref<StarListUI> m_starListUI;
    std::vector<platform::Ref<platform::SceneObject>> m_gradeObjects;
    platform::Ref<platform::UISprite> m_bgSprite;
    platform::Ref<platform::UISprite> m_characterSprite;
    platform::Ref<platform::UILabel> m_nameLabel;
    platform::Ref<platform::UILabel> m_descLabel;
    platform::Ref<VipLevelUI> m_vipLevelUI;
    platform::Ref<platform::UILabel> m_currentTipLabel;
    platform::Ref<platform::UILabel> m_nextTipLabel;
    platform::Ref<platform::UILabel> m_currentAppearLabel;
    platform::Ref<platform::UILabel> m_nextAppearLabel;
    platform::Ref<platform::UILabel> m_currentDropGemLabel;
    platform::Ref<platform::UILabel> m_nextDropGemLabel;

    // Nothing without the guest, its "Vips" row or its "Guests" row.
    void Show(const Vip* vip);

    // Grade marks of a grade: one for grades 3 and 4, two for grade 5. Also the index of a card's cover.
    static int GradeMarks(int grade);
};

}  // namespace Tollbrook
