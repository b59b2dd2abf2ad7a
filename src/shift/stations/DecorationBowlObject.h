#pragma once

#include <memory>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "progression/Decoration.h"
#include "progression/tables/DecorationData.h"
#include "shift/stations/DecorationDragObject.h"
#include "shift/stations/RefillObject.h"

namespace Tollbrook {

// A bowl of straws, toppings or candies: pressing it and moving the finger launches its floating
// decoration; a tap on an empty straw or topping bowl buys a refill with shift gold.
class DecorationBowlObject : public TBBehaviour {
public:
    DecorationBowlObject();

    // Set in the scene; each may be missing.
    platform::Ref<DecorationDragObject> m_decorationDragObject;
    platform::Ref<RefillObject> m_refillObject;
    platform::Ref<platform::TextMesh> m_countTextMesh;
    // Also the refill prompt's cover.
    platform::Ref<platform::SpriteRenderer> m_backBowlSprite;
    platform::Ref<platform::SpriteRenderer> m_frontBowlSprite;
    // Content pieces of a multi-piece bowl.
    std::vector<platform::Ref<platform::SpriteRenderer>> m_multiMaterialSprites;
    // Content picture of a single-picture bowl.
    platform::Ref<platform::SpriteRenderer> m_singleMaterialSprite;
    platform::Ref<platform::TextMesh> m_debugTextMesh;

    // Shows the bowl with that decoration; a missing row shows the bowl without binding a container.
    void Show(const DecorationData* data);
    void Hide();

    const DecorationData* Data() const { return m_data; }
    // The player's container of the decoration, bound at the first Show with a row.
    const std::shared_ptr<Tollbrook::Decoration>& Decoration() const { return m_decoration; }

    // The tap: buys a refill for an empty straw or topping bowl whose prompt is waiting.
    void onClick();
    // Ends a paid refill still waiting at once, so the units bought are in the container when the day
    // ends. Nothing when none runs.
    void FinishRefill();
    // The drag start: launches the floating decoration from a bowl that holds any.
    void onDragStart();
    // The container's count changed.
    void onChangeValue(int value);
    void UpdateStatus() {}

protected:
    void Awake() override;

private:
    void ShowLayout();
    void ShowContent();
    void ShowRefillObject();
    void ShowCount();

    const DecorationData* m_data = nullptr;
    std::shared_ptr<Tollbrook::Decoration> m_decoration;
};

}  // namespace Tollbrook
