#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "progression/tables/DrinkData.h"
#include "shift/CupUI.h"
#include "shift/FoodUI.h"
#include "shift/Recipe.h"
#include "shift/SideDishUI.h"
#include "shift/stations/BaseDragObject.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook {

// Holder of one food item, used as an order-sheet slot and as a counter cup: it owns cup views of
// several layer counts and one side-dish view per kind, shows the one that fits the item, and lets a
// counter cup be dragged onto the trash to empty it.
class OrderObject : public BaseDragObject {
public:
    // Play while it shows an item, Cache when hidden or served (free for reuse); Use while a trashed cup
    // is being emptied, so nothing looking for an open cup picks it then.
    Tollbrook::CommonStatus CommonStatus = Tollbrook::CommonStatus::Cache;
    // Raised with this holder when one of its cup views reports full or decorated.
    std::function<void(OrderObject*)> OnCheckFinishedCallback;
    // Set in the template: cup views, one per layer count.
    std::vector<platform::Ref<CupUI>> m_cups;
    // Set in the template, indexed by SideDishType (Icecream, Cookie, Tanghuru).
    std::vector<platform::Ref<SideDishUI>> m_sideDishUIs;
    // The done mark of a served order-sheet item.
    platform::Ref<platform::SceneObject> m_completeObject;

    const std::shared_ptr<Tollbrook::Recipe>& Recipe() const { return m_recipe; }
    bool empty() const { return m_empty; }
    // True from a trash drop until the emptied cup is shown again.
    bool isCleaning() const { return m_isCleaning; }

    // Shows one item: complete on a sheet, or as the empty vessel on the counter, on the view that fits
    // it at draw depth `depth` with `resetValue` as the view's band; then puts the holder home.
    void Show(std::shared_ptr<Tollbrook::Recipe> recipe, bool empty, int depth, float scale, int resetValue);
    void Hide();
    // Marks a sheet item served.
    void Complete();
    // Places the holder and lifts the done mark to the top of the shown view.
    void SetPosition(platform::Vector3 pt);
    // The view of the shown item; none without an item, for a kind without a view, or while the cup is
    // being emptied (what went in then would be wiped).
    FoodUI* GetSelectFoodUI() const;
    // The chosen cup view's poured drinks, or none without a cup view.
    const std::vector<const DrinkData*>* GetCurrentDrinks() const;
    [[nodiscard]] bool isAnswerDrink(const Tollbrook::Recipe* recipe) const;
    // Pours one layer into the chosen cup view; nothing without one or while the cup is being emptied.
    void AddDrink(const DrinkData* drink);

    void onStartDrag(vyDragScriptUpdate* widget) override;
    void onEndDrag(vyDragScriptUpdate* widget, const std::vector<platform::SceneObject*>& targets) override;
    void onEndMove(vyDragScriptUpdate* widget) override;

protected:
    void Awake() override;

private:
    // The chosen view of the shown item's kind, cleaning or not.
    FoodUI* SelectedView() const;
    void FinishClean(uint32_t showCount);

    std::shared_ptr<Tollbrook::Recipe> m_recipe;
    bool m_empty = false;
    platform::Ref<CupUI> m_selectCupUI;
    platform::Ref<SideDishUI> m_selectSideDishUI;
    bool m_isCleaning = false;
    // Raised by every Show, Hide and Complete, so a clean-up that ends after one of them leaves the holder
    // as they left it.
    uint32_t m_showCount = 0;
};

}  // namespace Tollbrook
