#pragma once

#include <memory>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "meta/VipInfoUI.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {

class Vip;

// One card of the VIP collection: the guest's info block, a grade cover and an empty marking while it is
// not won, and the button that opens its level-up popup.
class VipCell : public TBBehaviour {
public:
    VipCell();

    // Set in the layout; each may be missing.
    platform::Ref<VipInfoUI> m_vipInfoUI;
    platform::Ref<vyUIButton> m_upgradeButton;
    // By cover number: grades 1 and 2 take cover 0, 3 and 4 cover 1, 5 cover 2.
    std::vector<platform::Ref<platform::SceneObject>> m_covers;
    platform::Ref<platform::SceneObject> m_emptyObject;
    std::shared_ptr<Vip> m_vip;

    void Show(std::shared_ptr<Vip> vip);
    void Refresh();

    void onClickUpgrade();
};

}  // namespace Tollbrook
