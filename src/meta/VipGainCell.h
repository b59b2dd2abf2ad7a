#pragma once

#include <memory>
#include <string_view>

#include "foundation/TBBehaviour.h"
#include "meta/VipInfoUI.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Tollbrook {

class Vip;

// One won guest of an invitation: its animated character, its info block and a NEW mark for a first win.
class VipGainCell : public TBBehaviour {
public:
    static constexpr std::string_view kSkeletonFormat = "Guest/{0}/skeleton_SkeletonData";
    static constexpr std::string_view kIdle = "idle";

    VipGainCell() = default;

    // Set in the layout; each may be missing.
    platform::Ref<platform::SceneObject> m_newObject;
    platform::Ref<VipInfoUI> m_vipInfoUI;
    platform::Ref<platform::SkeletonAnimation> m_skeleton;

    void Show(const std::shared_ptr<Vip>& vip);
    void Hide();
    void SetDepth(int depth);
};

}  // namespace Tollbrook
