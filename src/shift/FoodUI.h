#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/tables/DecoType.h"
#include "progression/tables/DecorationData.h"
#include "services/DepthObject.h"
#include "shift/Recipe.h"

namespace Tollbrook {

// The view of one food item in the shift: on an order sheet it draws what was ordered; on the counter it
// is the vessel the player fills, recording the decorations added to it and reporting when it may now
// answer an order. Base of the cup and side-dish views; every template part may be missing.
class FoodUI : public DepthObject {
public:
    // Raised by CheckFinish; set by the holder of the view.
    std::function<void(FoodUI*)> OnCheckFinishedCallback;
    // A topping only switches its sprite on and keeps the template's picture.
    bool IsOnlyDecoVisible = false;
    platform::Ref<platform::SpriteRenderer> m_strawSprite;
    platform::Ref<platform::SpriteRenderer> m_jellyCenterSprite;
    platform::Ref<platform::SpriteRenderer> m_jellyTopSprite;

    // The item last shown.
    const std::shared_ptr<Tollbrook::Recipe>& Recipe() const { return m_recipe; }
    // Added by the player, in the order added (not the decorations an order-sheet item shows).
    const std::vector<const DecorationData*>& Decorations() const { return m_decorations; }

    // Switches the view on, leaving its content.
    virtual void Show();
    // Draws the item complete (order sheet) or as the empty vessel (counter) at that scale; forgets what
    // the player added.
    virtual void Show(std::shared_ptr<Tollbrook::Recipe> recipe, bool empty, float scale);
    virtual void Hide();
    // Forgets the added decorations and hides their pictures.
    virtual void Reset();
    // Each draws one kind of decoration, or hides it for none.
    virtual void ShowStraw(const DecorationData* data);
    virtual void ShowJelly(const DecorationData* data);
    virtual void ShowElemental(const DecorationData* data);
    virtual void CheckFinish();
    // Whether the view answers that ordered item; never in the base.
    [[nodiscard]] virtual bool isAnswerFood(const Tollbrook::Recipe* recipe) const;

    // Records and draws a decoration the player added; isOnlyVisible leaves a topping's picture as the
    // template has it (cookies and skewers).
    void AddDeco(const DecorationData* data, bool isOnlyVisible);
    // The added decorations of that kind, in the order added.
    std::vector<const DecorationData*> GetDeco(DecoType type) const;
    // An added decoration of the same kind at the same place: such a drop is refused.
    [[nodiscard]] bool EqualsDeco(const DecorationData* data) const;

protected:
    // The tutorial step of pouring into or decorating a guest's cup moves on.
    static void CheckTutorialStep();
    static void PlayEffect(std::string_view name);

    std::shared_ptr<Tollbrook::Recipe> m_recipe;
    bool m_empty = false;
    std::vector<const DecorationData*> m_decorations;
};

}  // namespace Tollbrook
