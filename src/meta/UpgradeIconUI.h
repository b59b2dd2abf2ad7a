#pragma once

#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UISprite.h"
#include "progression/tables/UpgradeData.h"

namespace Tollbrook {

// An upgrade item's layered icon: one layout per icon kind, whose back and front layers follow the level of
// the item's first upgrade.
class UpgradeIconUI : public TBBehaviour {
public:
    // The layouts in m_objects; kinds past the last share the single-sprite layout.
    static constexpr int kLayouts = 6;

    UpgradeIconUI() = default;

    // Set in the layout; each may be missing. A tab icon is a small one (the list's).
    bool IsTab = false;
    std::vector<platform::Ref<platform::SceneObject>> m_objects;
    platform::Ref<platform::UISprite> m_materialBackSprite;
    platform::Ref<platform::UISprite> m_materialContentSprite;
    platform::Ref<platform::UISprite> m_materialFrontSprite;
    platform::Ref<platform::UISprite> m_strawBackSprite;
    platform::Ref<platform::UISprite> m_strawFrontSprite;
    std::vector<platform::Ref<platform::UISprite>> m_strawSprites;
    platform::Ref<platform::Transform> m_objectTrans;
    platform::Ref<platform::UISprite> m_toppingBackSprite;
    platform::Ref<platform::UISprite> m_toppingContentSprite;
    platform::Ref<platform::UISprite> m_toppingFrontSprite;
    std::vector<platform::Ref<platform::UISprite>> m_toppingSprites;
    platform::Ref<platform::SceneObject> m_toppingListObject;
    platform::Ref<platform::SceneObject> m_blenderObject;
    platform::Ref<platform::UISprite> m_interiorBottomSprite;
    platform::Ref<platform::UISprite> m_singleSprite;

    const UpgradeData* data() const { return m_data; }
    float iconScale() const { return m_iconScale; }

    void Show(const UpgradeData* data, float iconScale);
    void Refresh();

private:
    const UpgradeData* m_data = nullptr;
    float m_iconScale = 1;
};

}  // namespace Tollbrook
