/*
 * Draws a food item and keeps the list of decorations added to it. Show with a recipe draws the
 * ordered decorations, while AddDeco draws one and records it in m_decorations, which GetDeco and
 * EqualsDeco read. After each addition the tutorial is checked and the owner is told through
 * OnCheckFinishedCallback. Derived foods override Show, Reset, ShowElemental and isAnswerFood, and
 * calls made here reach their versions.
 */
#include "shift/FoodUI.h"

#include <utility>

#include "foundation/Config.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "progression/tables/ObjectType.h"
#include "progression/tables/PositionType.h"
#include "progression/tables/TutorialType.h"
#include "services/SoundManager.h"
#include "shift/TutorialManager.h"

namespace Tollbrook {

namespace {

void SetVisible(const platform::Ref<platform::SpriteRenderer>& sprite, bool visible) {
    if (sprite) sprite->sceneObject()->SetActive(visible);
}

void SetDecoPicture(const platform::Ref<platform::SpriteRenderer>& sprite, const DecorationData& data) {
    if (sprite) sprite->sprite(Util::SpritePath("Ingame/Deco/", data.FileName()));
}

}  // namespace

void FoodUI::Show() {
    cacheSceneObject()->SetActive(true);
}

void FoodUI::Show(std::shared_ptr<Tollbrook::Recipe> recipe, bool empty, float scale) {
    cacheSceneObject()->SetActive(true);
    m_recipe = std::move(recipe);
    m_empty = empty;
    cacheTransform()->localScale({scale, scale, scale});
    // Has to run before the drawing below, which it would otherwise wipe. The call is virtual, so
    // a derived food clears its own state here as well.
    Reset();
    // The recipe is kept even for an empty item, so a derived Show can still read it after this
    // return.
    if (!m_recipe || m_empty) return;
    // An ordered item's decorations are only drawn, never counted as added.
    for (const DecorationData* deco : m_recipe->Decorations) {
        if (!deco) continue;
        switch (deco->DecoType()) {
            case DecoType::Straw:
                ShowStraw(deco);
                break;
            case DecoType::Topping:
                ShowJelly(deco);
                break;
            case DecoType::Elemental:
                ShowElemental(deco);
                break;
            // Candy has no picture on the food.
            case DecoType::Candy:
                break;
        }
    }
}

void FoodUI::Hide() {
    cacheSceneObject()->SetActive(false);
}

// Forgets the added decorations and hides their pictures by passing null to each Show method; the
// recipe and the object's visibility stay untouched.
void FoodUI::Reset() {
    m_decorations.clear();
    ShowStraw(nullptr);
    ShowJelly(nullptr);
    ShowElemental(nullptr);
}

void FoodUI::ShowStraw(const DecorationData* data) {
    if (!m_strawSprite) return;
    SetVisible(m_strawSprite, data != nullptr);
    if (data) SetDecoPicture(m_strawSprite, *data);
}

// Null hides both topping sprites. With data only the sprite of its position changes, so a center
// and a top topping can show together.
void FoodUI::ShowJelly(const DecorationData* data) {
    if (!data) {
        SetVisible(m_jellyCenterSprite, false);
        SetVisible(m_jellyTopSprite, false);
        return;
    }
    const platform::Ref<platform::SpriteRenderer>* sprite = nullptr;
    if (data->PositionType() == PositionType::Center) sprite = &m_jellyCenterSprite;
    if (data->PositionType() == PositionType::Top) sprite = &m_jellyTopSprite;
    // A topping at another position has no sprite and is not drawn.
    if (!sprite) return;
    SetVisible(*sprite, true);
    // With IsOnlyDecoVisible set, the sprite keeps the picture it already has and is merely
    // switched on.
    if (!IsOnlyDecoVisible) SetDecoPicture(*sprite, *data);
}

void FoodUI::ShowElemental(const DecorationData* data) {
    (void)data;
}

void FoodUI::CheckFinish() {
    if (OnCheckFinishedCallback) OnCheckFinishedCallback(this);
}

// The base matches no order; a food that can be served has to override this.
bool FoodUI::isAnswerFood(const Tollbrook::Recipe* recipe) const {
    (void)recipe;
    return false;
}

void FoodUI::AddDeco(const DecorationData* data, bool isOnlyVisible) {
    if (!data) return;
    // Recorded before anything is drawn or reported, so the callback run by CheckFinish already
    // finds it in the list. Nulls were turned away above, which lets the readers of the list skip
    // that test.
    m_decorations.push_back(data);
    switch (data->DecoType()) {
        case DecoType::Elemental:
            ShowElemental(data);
            // The sound is chosen by id: the ice decoration plays "ice", any other elemental plays
            // "hot".
            PlayEffect(data->id() == Config::DECORATION_ELEMENTAL_ICE_ID ? "ice" : "hot");
            break;
        case DecoType::Topping:
            // Switches the topping's sprite on without changing its picture, whatever
            // IsOnlyDecoVisible says.
            if (isOnlyVisible) {
                if (data->PositionType() == PositionType::Center) SetVisible(m_jellyCenterSprite, true);
                if (data->PositionType() == PositionType::Top) SetVisible(m_jellyTopSprite, true);
            } else {
                ShowJelly(data);
            }
            PlayEffect("topping");
            break;
        case DecoType::Straw:
            ShowStraw(data);
            PlayEffect("straw");
            break;
        case DecoType::Candy:
            break;
    }
    // The tutorial moves on before the owner hears of the change. Both calls run for every type,
    // candy included.
    CheckTutorialStep();
    CheckFinish();
}

std::vector<const DecorationData*> FoodUI::GetDeco(DecoType type) const {
    std::vector<const DecorationData*> decos;
    for (const DecorationData* deco : m_decorations)
        if (deco->DecoType() == type) decos.push_back(deco);
    return decos;
}

// Compares type and position only, so two different toppings that both sit at the top count as
// equal.
bool FoodUI::EqualsDeco(const DecorationData* data) const {
    if (!data) return false;
    for (const DecorationData* deco : m_decorations)
        if (deco->DecoType() == data->DecoType() && deco->PositionType() == data->PositionType()) return true;
    return false;
}

// Advances the tutorial only while it is playing and its current step is a DragEnd on the
// GuestCup; at any other step the change to the food has no effect on it.
void FoodUI::CheckTutorialStep() {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial->TutorialStatus != TutorialStatus::Play) return;
    const TutorialData* step = tutorial->CurrentTutorialData();
    if (step && step->TutorialType() == TutorialType::DragEnd && step->ObjectType() == ObjectType::GuestCup)
        tutorial->NextTutorial();
}

void FoodUI::PlayEffect(std::string_view name) {
    // The qualified name reaches the free function; a plain PlayEffect would find this method and
    // call itself without end.
    Tollbrook::PlayEffect(name);
}

}  // namespace Tollbrook
