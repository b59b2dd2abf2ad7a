#pragma once

#include <functional>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/tables/DecorationData.h"
#include "widgets/vyDragScriptUpdate.h"

namespace Tollbrook {

// The one floating straw, topping or candy a bowl launches: it follows the finger from the bowl and is
// dropped on a guest's cup, on a side dish or, for candy, on the guest.
class DecorationDragObject : public TBBehaviour {
public:
    // Set by the owning bowl: takes one unit from its container when a drop is taken.
    std::function<void()> OnUse;
    // Set in the scene.
    platform::Ref<vyDragScriptUpdate> m_vyDragScriptUpdate;
    platform::Ref<platform::SpriteRenderer> m_sprite;
    // Whether the last drop was taken by a target.
    bool isDragEndSuccess = false;

    // The decoration being dragged; nullptr before the first drag.
    const DecorationData* DecoData() const { return m_decoData; }

    // Starts dragging that decoration from where the pointer is; ignored while anything is dragged.
    void PlayDrag(const DecorationData* data);
    void Hide();

    virtual void onEndDrag(vyDragScriptUpdate* widget, const std::vector<platform::SceneObject*>& targets);
    virtual void onEndMove(vyDragScriptUpdate* widget);

protected:
    void Awake() override;
    void Update() override;

private:
    // Candy goes to the first guest among the targets; false when none takes it.
    bool DropCandy(const std::vector<platform::SceneObject*>& targets);
    // Anything else goes to the first guest's open cup that takes it; false when none does.
    bool DropDecoration(const std::vector<platform::SceneObject*>& targets);

    const DecorationData* m_decoData = nullptr;
    // Where the scene put it: under its bowl.
    platform::Vector3 m_homePosition;
};

}  // namespace Tollbrook
