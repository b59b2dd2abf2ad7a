#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FoodViewScene.h"
#include "OrderTestContent.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Vector.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenPosition.h"
#include "shift/CleanManager.h"
#include "shift/OrderObject.h"
#include "widgets/vyButton.h"
#include "widgets/vyDragScriptUpdate.h"

// An item holder as a guest slot's template builds it: cup views of one, two and three layers (each
// with its 0.7 x 0.9 collider and draw-order offsets back 1, fill k 2 + 2k, straw 11), the ice-cream,
// cookie and skewer views (0.7 x 0.6, dish 1), the done mark, and a driver flying home in 0.25 s.
// A counter cup also has its detector and 0.7 x 0.95 collider. Built inactive, as the slot's are.
// One holder alone, not a whole slot of the real layout (content, above this layer), so its draw order
// and flights are the only ones on screen.
struct Holder {
    static constexpr float kFlightSeconds = 0.25f;

    platform::SceneObject* obj = nullptr;
    Tollbrook::OrderObject* holder = nullptr;
    Tollbrook::vyDragScriptUpdate* driver = nullptr;
    std::vector<std::unique_ptr<CupView>> cups;
    std::vector<std::unique_ptr<SideDishView>> dishes;
    platform::SceneObject* done = nullptr;
    // Reports of the holder's check event, with the holder it named.
    int checks = 0;
    Tollbrook::OrderObject* checked = nullptr;

    Holder(const std::string& name, platform::Vector3 at, bool counterCup,
           platform::Transform* parent = nullptr) {
        obj = platform::SceneObject::Create(name, parent);
        obj->SetActive(false);
        obj->transform()->localPosition(at);
        if (counterCup) {
            auto* box = obj->AddComponent<platform::BoxCollider2D>();
            box->size({0.7f, 0.95f});
            box->offset({0, 0.475f});
            obj->AddComponent<Tollbrook::vyButton>();
        }
        auto* tween = obj->AddComponent<platform::TweenPosition>();
        tween->enabled(false);
        tween->duration(kFlightSeconds);
        driver = obj->AddComponent<Tollbrook::vyDragScriptUpdate>();
        driver->m_tweenPosition = tween;
        holder = obj->AddComponent<Tollbrook::OrderObject>();
        holder->m_vyDragScriptUpdate = driver;

        for (int layer = 1; layer <= 3; ++layer) {
            auto view = std::make_unique<CupView>(layer);
            view->obj->transform()->SetParent(obj->transform(), false);
            auto* box = view->obj->AddComponent<platform::BoxCollider2D>();
            box->size({0.7f, 0.9f});
            box->offset({0, 0.45f});
            Order(view->cup, view->back, 1);
            Order(view->cup, view->straw, 11);
            for (size_t k = 0; k < view->fills.size(); ++k)
                Order(view->cup, view->fills[k]->m_bottomSpriteRenderer.get(), 2 + 2 * static_cast<int>(k));
            holder->m_cups.emplace_back(view->cup);
            cups.push_back(std::move(view));
        }
        for (int kind = 0; kind < 3; ++kind) {
            auto view = std::make_unique<SideDishView>();
            view->obj->transform()->SetParent(obj->transform(), false);
            auto* box = view->obj->AddComponent<platform::BoxCollider2D>();
            box->size({0.7f, 0.6f});
            box->offset({0, 0.3f});
            Order(view->view, view->main, 1);
            holder->m_sideDishUIs.emplace_back(view->view);
            dishes.push_back(std::move(view));
        }
        done = platform::SceneObject::Create("Done", obj->transform());
        done->transform()->localPosition({0.1f, 0, 0.2f});
        done->SetActive(false);
        holder->m_completeObject = done;
        holder->OnCheckFinishedCallback = [this](Tollbrook::OrderObject* o) {
            ++checks;
            checked = o;
        };
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    CupView& Cup(int layer) { return *cups[static_cast<size_t>(layer - 1)]; }
    SideDishView& Dish(int kind) { return *dishes[static_cast<size_t>(kind)]; }
    // Cup-view renderers in their order: back first.
    int BackOrder(int layer) { return Cup(layer).back->sortingOrder(); }

private:
    static void Order(Tollbrook::FoodUI* view, platform::SpriteRenderer* sprite, int order) {
        sprite->sortingOrder(order);
        view->m_renderers.emplace_back(sprite);
    }
};

// The kitchen content, a main camera over the design screen and the trash can: "Remove" at (4.85, -2.3)
// with its 1.2 x 1.3 tagged collider, the clean action and its inactive effect.
class OrderHolderScene {
public:
    OrderHolderScene() {
        // The waste sound joins the kitchen's clips before anything plays.
        std::ofstream(c.t().app().resources().root() / "Sound" / "clips.json", std::ios::trunc)
            << R"({"effect/straw": 0.3, "effect/topping": 0.3, "effect/waste_basket": 0.3})";
        c.t().app().resources().ReleaseUnused();
        c.t().app().System<platform::AudioSystem>().ReleaseClips();

        platform::SceneObject* cam = platform::SceneObject::Create("Main Camera");
        cam->tag("MainCamera");
        cam->transform()->position({0, 0, -10});
        cam->AddComponent<platform::Camera>();

        trash = Target("Remove", kTrashAt, {1.2f, 1.3f});
        clean = trash->AddComponent<Tollbrook::CleanManager>();
        effect = platform::SceneObject::Create("Effect", trash->transform());
        effect->SetActive(false);
        clean->m_particleObject = effect;
    }

    static constexpr platform::Vector3 kTrashAt{4.85f, -2.3f, 0};

    OrderTestContent c;
    platform::SceneObject* trash = nullptr;
    platform::SceneObject* effect = nullptr;
    Tollbrook::CleanManager* clean = nullptr;

    platform::TestApplication& t() { return c.t(); }

    // A tagged drop target with one box collider.
    static platform::SceneObject* Target(const std::string& name, platform::Vector3 at,
                                         platform::Vector2 size) {
        platform::SceneObject* obj = platform::SceneObject::Create(name);
        obj->tag(Tollbrook::vyDragScriptUpdate::kDropTargetTag);
        obj->transform()->position(at);
        obj->AddComponent<platform::BoxCollider2D>()->size(size);
        return obj;
    }
    // Grabs a counter cup by its collider's centre and lets go over `to`.
    void DragCup(const Holder& cup, platform::Vector3 to) {
        t().DragWorld(cup.obj->transform()->position() + platform::Vector3{0, 0.475f, 0}, to, 8, 0);
    }
};
