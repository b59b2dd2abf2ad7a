/*
 * Adds poured drink layers to the decorations FoodUI handles. AddDrink records a drink and starts
 * its fill, and the fill's end leads to FinishedLayer, which reports a full cup. m_drinks and
 * m_drinkPivot describe only what was poured, so a cup drawn from a recipe by Show still counts as
 * having none.
 */
#include "shift/CupUI.h"

#include <utility>

#include "platform/base/Log.h"
#include "shift/ShiftLog.h"

namespace Tollbrook {

namespace {

// A layer grows by its full height per second.
constexpr float kPourSpeed = 1.0f;

}  // namespace

void CupUI::Show(std::shared_ptr<Tollbrook::Recipe> recipe, bool empty, float scale) {
    // Must come first: it stores the recipe read below and clears the previous contents.
    FoodUI::Show(std::move(recipe), empty, scale);
    m_drinkPivot = 0;
    m_drinks.clear();
    if (!m_recipe) return;
    // An order-sheet cup shows its drinks without counting them as poured.
    const std::vector<const DrinkData*>& drinks = m_recipe->Drinks;
    for (size_t i = 0; i < drinks.size() && i < m_growingSpriteHeights.size(); ++i) {
        GrowingSpriteHeight* fill = m_growingSpriteHeights[i].get();
        if (!fill) continue;
        if (empty)
            fill->Hide();
        else
            fill->Show(drinks[i], false);
    }
}

void CupUI::Reset() {
    FoodUI::Reset();
    m_drinkPivot = 0;
    m_drinks.clear();
    for (const platform::Ref<GrowingSpriteHeight>& fill : m_growingSpriteHeights)
        if (fill) fill->Hide();
}

// Null data hides every marker and restores the plain cup. The cup picture follows the data even
// when IsShowElemental keeps the markers hidden.
void CupUI::ShowElemental(const DecorationData* data) {
    for (size_t i = 0; i < m_elementalObjects.size(); ++i) {
        if (!m_elementalObjects[i]) continue;
        const bool shown = IsShowElemental && data && static_cast<int32_t>(i) == data->ObjectIndex();
        m_elementalObjects[i]->SetActive(shown);
    }
    if (!m_cupBackSprite) return;
    if (!data)
        m_cupBackSprite->sprite("Ingame/Cup/cup_1");
    else
        m_cupBackSprite->sprite(data->ObjectIndex() == 0 ? "Ingame/Cup/cup_ice" : "Ingame/Cup/cup_hot");
}

bool CupUI::isAnswerFood(const Tollbrook::Recipe* recipe) const {
    if (!recipe) return false;
    const CupData* cup = recipe->CupData();
    // The 0 for an item without a cup only feeds the log; the test on cup below rejects such an
    // item even when Layer is 0.
    const int32_t orderedLayer = cup ? cup->Layer() : 0;
    LogInfo("Layer {0}, ReLayer {1}", Layer, orderedLayer);
    return cup && Layer == orderedLayer && recipe->EqualsDrinks(m_drinks) &&
           recipe->EqualsDecos(&m_decorations);
}

void CupUI::AddDrink(const DrinkData* drink) {
    if (!drink || isFullDrink()) return;
    m_drinks.push_back(drink);
    // Taken before the pivot rises: with two layers poured, the third drink gets fill 2 and the
    // pivot becomes 3. The pivot counts a layer when its pour starts, so a cup of three is full
    // from then on and refuses a fourth while the third still grows.
    const size_t index = static_cast<size_t>(m_drinkPivot);
    ++m_drinkPivot;
    GrowingSpriteHeight* fill =
        index < m_growingSpriteHeights.size() ? m_growingSpriteHeights[index].get() : nullptr;
    if (!fill) {
        // Without its fill view the layer is in at once.
        FinishedLayer();
        return;
    }
    fill->Show(drink, true);
    // The callback runs after this call has returned, so it holds a Ref and tests it instead of
    // relying on a bare this.
    platform::Ref<CupUI> self(this);
    fill->Play(
        [self] {
            if (self) self->FinishedLayer();
        },
        kPourSpeed);
}

void CupUI::FinishedLayer() {
    if (isFullDrink()) {
        platform::Log::Info("Full Drink");
        CheckFinish();
    }
    CheckTutorialStep();
}

}  // namespace Tollbrook
