#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/tables/SideDishData.h"
#include "shift/FoodUI.h"

namespace Tollbrook {

// A side dish (ice cream, cookie, candied-fruit skewer) with its toppings.
class SideDishUI : public FoodUI {
public:
    using FoodUI::Show;

    // The dish itself.
    platform::Ref<platform::SpriteRenderer> m_mainSprite;

    void Show(std::shared_ptr<Tollbrook::Recipe> recipe, bool empty, float scale) override;
    // The side dish last drawn; kept when a later Show draws none.
    const SideDishData* GetSideDishData() const { return m_sideDishData; }

private:
    const SideDishData* m_sideDishData = nullptr;
};

}  // namespace Tollbrook
