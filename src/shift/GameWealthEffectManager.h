#pragma once

#include <string_view>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "foundation/UI_Singleton.h"
#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "shift/GameWealthEffectObject.h"

namespace Tollbrook {

// The floating amounts of the shift: gold earned or spent, shown where it happened. A pool of copies
// of one template, five made at wake-up, one more whenever all are showing.
class GameWealthEffectManager : public UI_Singleton<GameWealthEffectManager> {
public:
    static constexpr std::string_view kTypeName = "GameWealthEffectManager";
    static constexpr int kInitialCount = 5;

    // Set in the layout.
    ObjectTemplate m_itemObject;
    platform::Ref<platform::Transform> m_parent;
    // The pool.
    std::vector<platform::Ref<GameWealthEffectObject>> m_objects;

    // Shows one floating amount at that world point: "+{0}" when earned, the plain amount otherwise.
    void Show(platform::Vector3 worldPosition, int price);

protected:
    void Awake() override;
};

}  // namespace Tollbrook
