/*
 * Shows one recipe item in a reusable holder, as a cup or a side dish, and handles its dragging
 * and emptying. Show picks the view that the later calls work on; drinks go into the chosen cup,
 * and the cups' finished checks are passed on with the holder as their argument. A drop on the
 * trash hides the view and closes the holder until cleaning ends, then the view returns reset. The
 * cleaning flag and the show count together decide whether a finished cleaning still applies.
 */
#include "shift/OrderObject.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "foundation/Config.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "progression/tables/FoodType.h"
#include "services/SoundManager.h"
#include "shift/CleanManager.h"

namespace Tollbrook {

namespace {

// A drop target counts as the trash only by this exact scene object name, so renaming that object
// stops cups from being emptied.
constexpr std::string_view kTrashName = "Remove";

}  // namespace

void OrderObject::Awake() {
    BaseDragObject::Awake();
    // A holder shown on its first activation puts itself home before the driver's own first frame would
    // record where home is.
    if (m_vyDragScriptUpdate) m_vyDragScriptUpdate->SetOriginWorldPosition(cacheTransform()->position());
    platform::Ref<OrderObject> self(this);
    for (const platform::Ref<CupUI>& cup : m_cups) {
        if (!cup) continue;
        // Listeners hear about the holder, not the cup, and the handler is looked up at the call,
        // so it may be set after Awake.
        cup->OnCheckFinishedCallback = [self](FoodUI*) {
            if (self && self->OnCheckFinishedCallback) self->OnCheckFinishedCallback(self.get());
        };
    }
}

void OrderObject::Show(std::shared_ptr<Tollbrook::Recipe> recipe, bool empty, int depth, float scale,
                       int resetValue) {
    cacheSceneObject()->SetActive(true);
    CommonStatus = Tollbrook::CommonStatus::Play;
    m_recipe = std::move(recipe);
    m_empty = empty;
    m_isCleaning = false;
    // Show, Hide and Complete each raise the count, which makes the finish of a cleaning begun
    // earlier count as stale.
    ++m_showCount;

    // The holder is reused for different recipes, so views left from the previous one must go
    // before a new one is chosen.
    for (const platform::Ref<CupUI>& cup : m_cups)
        if (cup) cup->Hide();
    for (const platform::Ref<SideDishUI>& dish : m_sideDishUIs)
        if (dish) dish->Hide();

    if (m_recipe) {
        FoodUI* chosen = nullptr;
        if (m_recipe->FoodType() == FoodType::Drink) {
            const auto layers = m_recipe->Drinks.size();
            // Clearing first means that a recipe without a matching cup ends with no view rather
            // than the previous recipe's cup.
            m_selectCupUI.reset();
            for (const platform::Ref<CupUI>& cup : m_cups) {
                // The cup is matched by its number of layers: a recipe with three drinks takes the
                // first cup whose Layer is 3.
                if (cup && cup->Layer >= 0 && static_cast<size_t>(cup->Layer) == layers) {
                    m_selectCupUI = cup;
                    break;
                }
            }
            chosen = m_selectCupUI.get();
        } else if (m_recipe->FoodType() == FoodType::SideDish) {
            m_selectSideDishUI.reset();
            // A dish of no known kind has no view.
            if (const SideDishData* dish = m_recipe->SideDishData) {
                // The dish kind is used directly as an index, so the views in m_sideDishUIs must
                // stand in the order of the enum's values. A kind past the end selects nothing.
                const auto index = static_cast<size_t>(dish->SideDishType());
                if (index < m_sideDishUIs.size()) m_selectSideDishUI = m_sideDishUIs[index];
            }
            chosen = m_selectSideDishUI.get();
        }
        if (chosen) {
            chosen->ResetValue = resetValue;
            chosen->SetOriginDepth(depth);
            chosen->Show(m_recipe, empty, scale);
        }
    }

    if (m_completeObject) m_completeObject->SetActive(false);
    if (m_vyDragScriptUpdate) m_vyDragScriptUpdate->DispositionOriginPosition();
    BaseDragObject::Clear();
}

void OrderObject::Hide() {
    cacheSceneObject()->SetActive(false);
    CommonStatus = Tollbrook::CommonStatus::Cache;
    m_isCleaning = false;
    ++m_showCount;
    BaseDragObject::Clear();
}

// Unlike Hide, this leaves the holder's scene object as it is and hides only the view, so the
// completion mark can stay visible. The status still becomes Cache.
void OrderObject::Complete() {
    if (m_completeObject) m_completeObject->SetActive(true);
    CommonStatus = Tollbrook::CommonStatus::Cache;
    m_isCleaning = false;
    ++m_showCount;
    BaseDragObject::Clear();
    if (m_selectCupUI) m_selectCupUI->Hide();
    if (m_selectSideDishUI) m_selectSideDishUI->Hide();
    m_selectSideDishUI.reset();
}

// Call after Show, as the mark's height comes from the selected view. Without a view, mark or box
// collider only the holder moves.
void OrderObject::SetPosition(platform::Vector3 pt) {
    cacheTransform()->localPosition(pt);
    FoodUI* view = GetSelectFoodUI();
    if (!view || !m_completeObject) return;
    const auto* box = view->sceneObject()->GetComponent<platform::BoxCollider2D>();
    if (!box) return;
    platform::Transform* mark = m_completeObject->transform();
    platform::Vector3 at = mark->localPosition();
    // Puts the mark at half the scaled box height: a box 200 high at scale 0.8 gives 80. A view is
    // returned only when there is a recipe, so m_recipe is set here.
    at.y = box->size().y * 0.5f * m_recipe->GetOrderScale();
    mark->localPosition(at);
}

// Ignores the cleaning flag, so the emptying code can reach the view that GetSelectFoodUI
// withholds.
FoodUI* OrderObject::SelectedView() const {
    if (!m_recipe) return nullptr;
    switch (m_recipe->FoodType()) {
        case FoodType::Drink:
            return m_selectCupUI.get();
        case FoodType::SideDish:
            return m_selectSideDishUI.get();
        case FoodType::None:
            break;
    }
    return nullptr;
}

FoodUI* OrderObject::GetSelectFoodUI() const {
    return m_isCleaning ? nullptr : SelectedView();
}

// Points at the cup's own list rather than a copy, so the contents follow what is poured in later.
const std::vector<const DrinkData*>* OrderObject::GetCurrentDrinks() const {
    return m_selectCupUI ? &m_selectCupUI->Drinks() : nullptr;
}

bool OrderObject::isAnswerDrink(const Tollbrook::Recipe* recipe) const {
    return !m_isCleaning && m_selectCupUI && m_selectCupUI->isAnswerFood(recipe);
}

void OrderObject::AddDrink(const DrinkData* drink) {
    if (m_isCleaning || !m_selectCupUI) return;
    m_selectCupUI->AddDrink(drink);
}

void OrderObject::onStartDrag(vyDragScriptUpdate* widget) {
    (void)widget;
    // Only the item's view rises; the holder's own renderers stay.
    if (FoodUI* view = GetSelectFoodUI()) view->SetDepth(Config::DEPTH_DRAG);
}

void OrderObject::onEndDrag(vyDragScriptUpdate* widget, const std::vector<platform::SceneObject*>& targets) {
    const bool trash = std::any_of(targets.begin(), targets.end(), [](const platform::SceneObject* target) {
        return target && target->name() == kTrashName;
    });
    if (!trash) {
        BaseDragObject::onEndDrag(widget, targets);
        return;
    }
    if (SoundManager* sound = SoundManager::instance())
        sound->PlaySound(SoundType::effect, "waste_basket", false);
    if (FoodUI* view = SelectedView()) view->Hide();
    // Until the emptied cup shows again nothing may pour into it or decorate it: it reads as not open.
    m_isCleaning = true;
    CommonStatus = Tollbrook::CommonStatus::Use;
    // The count at the drop identifies this cleaning. If it is 5 and Hide raises it to 6, the late
    // finish is ignored.
    const uint32_t showCount = m_showCount;
    platform::Ref<OrderObject> self(this);
    auto finished = [self, showCount] {
        if (self) self->FinishClean(showCount);
    };
    // Without a CleanManager the cup is emptied within this same call.
    if (CleanManager* clean = CleanManager::Instance())
        clean->Clean(std::move(finished));
    else
        finished();
}

// The flag alone would not do: if the holder is shown again and dropped in the trash again, the
// flag is up for the second cleaning, and only the count tells the first one's finish apart.
void OrderObject::FinishClean(uint32_t showCount) {
    // Hidden, served or shown again meanwhile: that state stands.
    if (!m_isCleaning || showCount != m_showCount) return;
    // The flag must drop before the move home; while it is up, onEndMove gets no view and would
    // leave it at the drag depth.
    m_isCleaning = false;
    CommonStatus = Tollbrook::CommonStatus::Play;
    if (FoodUI* view = SelectedView()) {
        view->Show();
        view->Reset();
    }
    MoveOriginPosition();
}

void OrderObject::onEndMove(vyDragScriptUpdate* widget) {
    BaseDragObject::onEndMove(widget);
    // The raised depth lasts through the way back and is undone only once the move has ended.
    if (FoodUI* view = GetSelectFoodUI()) view->SetOriginDepth();
}

}  // namespace Tollbrook
