#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"

namespace Tollbrook {

// A development scene's controller: every guest's character plays its animations once in turn, so the
// skeletons can be checked on their own. Writes no player state.
class SkeletonTestLayer : public TBBehaviour {
public:
    // Queued after "idle", in this order.
    static constexpr std::array<std::string_view, 7> kAnimationNames = {
        "angry", "angry_out", "happy_out", "order", "wait", "wait_out", "walk"};

    SkeletonTestLayer();

    // Set in the scene; entry i shows the guest table's row i. Rows beyond the list are not shown.
    std::vector<platform::Ref<platform::SkeletonAnimation>> m_skeletons;

protected:
    void Start() override;
};

}  // namespace Tollbrook
