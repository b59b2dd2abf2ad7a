#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenPosition.h"
#include "progression/tables/CupTable.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/FoodType.h"
#include "services/DepthObject.h"
#include "shift/CupUI.h"
#include "shift/GuestObject.h"
#include "shift/OrderObject.h"
#include "shift/Recipe.h"
#include "widgets/CommonStatus.h"
#include "widgets/GrowingSpriteHeight.h"
#include "widgets/vyDragScriptUpdate.h"

namespace Tollbrook::testing {

// A guest at the counter as the slot template builds it: the guest at (x, 1.0) with its tagged 2.0 x 2.6
// collider and two counter cups at (x -/+ 0.45, -0.45), each holding cup views of one and two layers
// (a 0.7 x 0.9 collider, the pour point 1.05 above the cup's bottom, one growing fill a layer). A cup
// dropped nowhere flies home in `flightSeconds`. Built inactive and then shown, so the drivers see
// their tweens.
struct CounterGuest {
    GuestObject* guest = nullptr;
    std::vector<OrderObject*> cups;

    static CounterGuest Build(float x, float flightSeconds = 0.25f) {
        platform::SceneObject* obj = platform::SceneObject::Create("Guest");
        obj->SetActive(false);
        obj->tag(vyDragScriptUpdate::kDropTargetTag);
        obj->transform()->position({x, 1.0f, 0});
        obj->AddComponent<platform::BoxCollider2D>()->size({2.0f, 2.6f});
        CounterGuest g;
        g.guest = obj->AddComponent<GuestObject>();
        for (float dx : {-0.45f, 0.45f}) {
            platform::SceneObject* holder = platform::SceneObject::Create("Cup", obj->transform());
            holder->SetActive(false);
            holder->transform()->position({x + dx, -0.45f, 0});
            auto* flight = holder->AddComponent<platform::TweenPosition>();
            flight->enabled(false);
            flight->duration(flightSeconds);
            auto* driver = holder->AddComponent<vyDragScriptUpdate>();
            driver->m_tweenPosition = flight;
            auto* order = holder->AddComponent<OrderObject>();
            order->m_vyDragScriptUpdate = driver;
            for (int layer = 1; layer <= 2; ++layer) order->m_cups.emplace_back(CupView(*holder, layer));
            g.guest->m_pickupOrderObjects.emplace_back(order);
            g.cups.push_back(order);
        }
        obj->SetActive(true);
        return g;
    }

    // Shows an open drink item of cup row `cupID` with `drinks` on the counter cup, as the guest does.
    static void ShowCup(OrderObject& cup, int cupID, std::vector<const DrinkData*> drinks) {
        auto item = std::make_shared<Recipe>(FoodType::Drink, CupTable::GetData(cupID), std::move(drinks));
        item->Status = CommonStatus::Play;
        cup.Show(item, true, 200, 1.0f, 100);
    }

private:
    static CupUI* CupView(platform::SceneObject& holder, int layer) {
        platform::SceneObject* obj =
            platform::SceneObject::Create("Cup" + std::to_string(layer) + "L", holder.transform());
        auto* box = obj->AddComponent<platform::BoxCollider2D>();
        box->size({0.7f, 0.9f});
        box->offset({0, 0.45f});
        auto* cup = obj->AddComponent<CupUI>();
        cup->ID = layer;
        cup->Layer = layer;
        platform::SceneObject* pour = platform::SceneObject::Create("Pour", obj->transform());
        pour->transform()->localPosition({0, 1.05f, 0});
        cup->PourTransform = pour->transform();
        for (int k = 0; k < layer; ++k) {
            platform::SceneObject* level = platform::SceneObject::Create("Fill", obj->transform());
            auto* fill = level->AddComponent<GrowingSpriteHeight>();
            fill->m_bottomSpriteRenderer = Sprite(*cup, "Body", 2 + 2 * k, *level);
            fill->m_bottomSpriteRenderer->drawMode(platform::SpriteDrawMode::Sliced);
            fill->m_topSpriteRenderer = Sprite(*cup, "Surface", 3 + 2 * k, *level);
            fill->MaxHeight = 0.72f / static_cast<float>(layer);
            cup->m_growingSpriteHeights.emplace_back(fill);
        }
        obj->SetActive(false);
        return cup;
    }
    static platform::SpriteRenderer* Sprite(DepthObject& owner, std::string_view name, int order,
                                            platform::SceneObject& parent) {
        auto* sprite =
            platform::SceneObject::Create(name, parent.transform())->AddComponent<platform::SpriteRenderer>();
        sprite->sortingOrder(order);
        owner.m_renderers.emplace_back(sprite);
        return sprite;
    }
};

}  // namespace Tollbrook::testing
