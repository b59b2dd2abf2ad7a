#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "progression/tables/ObjectType.h"
#include "shift/SideDishUI.h"
#include "shift/stations/BaseDragObject.h"

namespace Tollbrook {

class DecorationData;
class Recipe;

// What a finished cookie and a finished skewer share: a pooled side dish waiting under its frame, taking
// the toppings its side dish allows, dragged to the guest who ordered it or to the trash. Its frame stays
// busy until then. Cache in the pool, Valid waiting, Play dragged, Use dropped, Move flying home.
class CookieItemObject : public BaseDragObject {
public:
    platform::Ref<SideDishUI> m_sideDishUI;
    // Whether the last drop was taken by a target.
    bool isDragEndSuccess = false;

    // The first call records each renderer's current order as its offset above the depth.
    void SetDepth(int depth) override;
    void SetOriginDepth() override;
    using BaseDragObject::SetOriginDepth;

    // Whether the item already has a decoration of that kind and position.
    [[nodiscard]] bool EqualsDeco(const DecorationData* data) const;
    // Puts the decoration on when the side dish lists it among its allowed ones.
    [[nodiscard]] bool AddDeco(const DecorationData* data);
    // Back in the pool, hidden.
    void Hide();

    void onStartDrag(vyDragScriptUpdate* widget) override;
    void onEndDrag(vyDragScriptUpdate* widget, const std::vector<platform::SceneObject*>& targets) override;
    void onEndMove(vyDragScriptUpdate* widget) override;

protected:
    // `objectType` is the tutorial's name for this kind of item, whose drag start advances its step.
    explicit CookieItemObject(ObjectType objectType) : m_objectType(objectType) {}

    // Draggable where it stands, showing the finished side dish.
    void ShowRecipe(std::shared_ptr<Recipe> recipe);
    // The item left its frame for good: the frame is free again.
    virtual void ReleaseFrame() = 0;

private:
    ObjectType m_objectType;
};

}  // namespace Tollbrook
