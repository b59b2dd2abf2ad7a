/*
 * Builds cookie and skewer machines, guests and pooled items in code, so tests can drag things
 * between known positions. Each machine gets three frames and a pool of items, is wired up while
 * inactive, and is initialised last from its table row. Frames, items and guests carry the
 * drop-target tag and a collider, which is what a drag looks for at its end. The positions and
 * times below are shared by the builders and the tests, so changing one moves both the objects and
 * the expectations.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenPosition.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/SideDishMachineTable.h"
#include "progression/tables/SideDishTable.h"
#include "shift/GuestObject.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"
#include "shift/SideDishUI.h"
#include "shift/stations/CookieMachineObject.h"
#include "shift/stations/TanghuruMachineObject.h"
#include "widgets/GrowingSpriteHeight.h"
#include "widgets/vyButton.h"
#include "widgets/vyDragScriptUpdate.h"

#include "DecorationTestScene.h"

namespace Tollbrook::testing {

// The cookie and skewer machines as the "Game" layout builds them (three frames at x -5.05, -4.2, -3.35,
// y -0.85; their items 0.65 below), over the station and decoration kitchen (StationTestScene,
// DecorationTestScene), with a guest that orders one side dish and the trash can.
class CookieMachineTestScene : public DecorationTestScene {
public:
    static constexpr float kFrameX[3] = {-5.05f, -4.2f, -3.35f};
    static constexpr float kFrameY = -0.85f;
    static constexpr float kItemY = -1.5f;
    // Nothing here passes this value to the machine; it has to match the dough time of the frame
    // itself. The two times below differ in that the builders write them into the tweens.
    static constexpr float kDoughSec = 0.5f;
    static constexpr float kSkewerFallSec = 0.4f;
    static constexpr float kItemFlightSec = 0.25f;
    static constexpr platform::Vector3 kTrash{4.85f, -2.3f, 0};
    static constexpr platform::Vector3 kGuestAt{1.5f, 1.0f, 0};

    static platform::Vector3 FrameAt(int i) { return {kFrameX[i], kFrameY, 0}; }
    // Items lie 0.65 below their frame (-0.85 - 0.65 = -1.5), the same offset as the frame's
    // Complete point, so a placed cookie can be checked against this position.
    static platform::Vector3 ItemAt(int i) { return {kFrameX[i], kItemY, 0}; }

    // A cookie machine of `items` pooled cookies, initialised with that machine row.
    CookieMachineObject* AddCookieMachine(int machineID, int items = 3) {
        platform::SceneObject* obj = platform::SceneObject::Create("CookieMachine");
        // Stays inactive while its parts are attached; after Init the machine is expected to be
        // active.
        obj->SetActive(false);
        auto* machine = obj->AddComponent<CookieMachineObject>();
        machine->m_decoSprite = Sprite(*obj, "Deco", 170);
        for (int i = 0; i < 3; ++i) {
            platform::SceneObject* f = Frame(*obj, i);
            auto* frame = f->AddComponent<CookieFrameObject>();
            frame->PourTransform = Point(*f, "Pour", {0, 0.55f, 0});
            frame->CompleteTransform = Point(*f, "Complete", {0, -0.65f, 0});
            frame->m_lockObject = Inactive(platform::SceneObject::Create("Lock", f->transform()));
            // The drawing orders stack the machine face at 170, the mould at 171 and the dough at
            // 172.
            frame->m_frameSprite = Sprite(*f, "Mould", 171);
            platform::SceneObject* dough = platform::SceneObject::Create("Dough", f->transform());
            auto* fill = dough->AddComponent<GrowingSpriteHeight>();
            frame->m_cookingSprite = Sprite(*dough, "Body", 172);
            // The growing dough and the frame share this one renderer, so whatever either does to
            // it shows in both.
            fill->m_bottomSpriteRenderer = frame->m_cookingSprite;
            fill->m_bottomSpriteRenderer->drawMode(platform::SpriteDrawMode::Sliced);
            fill->m_topSpriteRenderer = Sprite(*dough, "Surface", 172);
            fill->MaxHeight = 0.4f;
            dough->SetActive(false);
            frame->m_growingSpriteHeight = fill;
            frame->m_cookieHotParticleObject = Inactive(platform::SceneObject::Create("Hot", f->transform()));
            frame->m_debugText =
                platform::SceneObject::Create("Debug", f->transform())->AddComponent<platform::TextMesh>();
            // Added in order of i, so index i in this list is the frame at FrameAt(i).
            machine->m_frameObjects.emplace_back(frame);
        }
        // With `items` at 0 the pool stays empty, which is how a test gets a machine that has
        // moulds but no cookie to place.
        for (int i = 0; i < items; ++i)
            machine->m_objects.emplace_back(Item<CookieObject>(*obj, "Cookie", i));
        // Has to come after the frames and the pool are filled, since it sets the state of the
        // frames.
        machine->Init(SideDishMachineTable::GetData(machineID));
        return machine;
    }

    // A skewer machine of `items` pooled skewers, initialised with that machine row.
    TanghuruMachineObject* AddSkewerMachine(int machineID, int items = 3) {
        platform::SceneObject* obj = platform::SceneObject::Create("TanghuruMachine");
        obj->SetActive(false);
        auto* machine = obj->AddComponent<TanghuruMachineObject>();
        for (int i = 0; i < 3; ++i) {
            platform::SceneObject* f = Frame(*obj, i);
            auto* frame = f->AddComponent<TanghuruFrameObject>();
            // A skewer frame carries its own number, which has to equal its place in the machine's
            // list.
            frame->Index = i;
            frame->PourTransform = Point(*f, "Pour", {0, 0.55f, 0});
            frame->CompleteTransform = Point(*f, "Complete", {0, -0.65f, 0});
            frame->m_lockObject = Inactive(platform::SceneObject::Create("Lock", f->transform()));
            frame->m_frameObject = Inactive(platform::SceneObject::Create("FrameArt", f->transform()));
            frame->m_stickObject = Inactive(platform::SceneObject::Create("Stick", f->transform()));
            frame->m_particleObject = Inactive(platform::SceneObject::Create("Particle", f->transform()));
            platform::SpriteRenderer* fruit = Sprite(*f, "DropFruit", 173);
            auto* fall = fruit->sceneObject()->AddComponent<platform::TweenPosition>();
            // Off until a fruit drops; otherwise the fall would already run while the scene is
            // being built.
            fall->enabled(false);
            fall->duration(kSkewerFallSec);
            fall->from({0, 0.6f, 0});
            fall->to({0, 0, 0});
            // The end of the fall is reported to the frame by method name. Renaming that method
            // without changing this text would break the link without a compile error.
            fall->AddOnFinished(platform::Ref<platform::Behaviour>(frame), "FinishedDropFruit");
            fruit->sceneObject()->SetActive(false);
            frame->m_dropFruitSprite = fruit;
            frame->m_dropFruitTweenPosition = fall;
            machine->m_frameObjects.emplace_back(frame);
        }
        for (int i = 0; i < items; ++i)
            machine->m_objects.emplace_back(Item<TanghuruObject>(*obj, "Tanghuru", i));
        machine->Init(SideDishMachineTable::GetData(machineID));
        return machine;
    }

    // A seated guest at kGuestAt ordering side dish `sideDishID` (with those toppings) and a drink, so
    // serving the dish leaves the order open.
    struct Guest {
        GuestObject* guest = nullptr;
        // Shared with the guest's recipe list, so serving the guest changes the status seen here:
        // Play while the dish is open, Complete once served.
        std::shared_ptr<Recipe> dish;
    };
    static Guest AddGuest(int sideDishID, std::vector<int> toppings = {}, platform::Vector3 at = kGuestAt) {
        platform::SceneObject* obj = platform::SceneObject::Create("Guest");
        // The tag and the collider together make the guest a target for a dropped item.
        obj->tag(vyDragScriptUpdate::kDropTargetTag);
        obj->transform()->position(at);
        // Large enough for neighbours to overlap: guests 0.3 apart share a strip 1.7 wide, which a
        // test uses to hit two with one drop.
        obj->AddComponent<platform::BoxCollider2D>()->size({2.0f, 2.6f});
        Guest g;
        g.guest = obj->AddComponent<GuestObject>();
        g.dish = std::make_shared<Recipe>(SideDishTable::GetData(sideDishID));
        for (int id : toppings) g.dish->Decorations.push_back(DecorationTable::GetData(id));
        g.dish->Status = CommonStatus::Play;
        // The second, open recipe keeps the order from being finished when the dish is served, so
        // a test can look at the dish alone.
        auto drink = std::make_shared<Recipe>(FoodType::Drink, CupTable::GetData(1),
                                              std::vector<const DrinkData*>{DrinkTable::GetData(1)});
        drink->Status = CommonStatus::Play;
        g.guest->SetRecipes(std::make_shared<Recipes>(std::vector<std::shared_ptr<Recipe>>{g.dish, drink}),
                            false, {});
        return g;
    }

private:
    static platform::SceneObject* Inactive(platform::SceneObject* obj) {
        obj->SetActive(false);
        return obj;
    }
    static platform::SceneObject* Frame(platform::SceneObject& machine, int i) {
        platform::SceneObject* f =
            platform::SceneObject::Create("Frame" + std::to_string(i), machine.transform());
        f->tag(vyDragScriptUpdate::kDropTargetTag);
        // Frames are placed in world coordinates, while the points inside them are local offsets;
        // moving a frame takes its points along.
        f->transform()->position(FrameAt(i));
        f->AddComponent<platform::BoxCollider2D>()->size({0.75f, 0.6f});
        return f;
    }
    static platform::Ref<platform::Transform> Point(platform::SceneObject& parent, const char* name,
                                                    platform::Vector3 local) {
        platform::SceneObject* p = platform::SceneObject::Create(name, parent.transform());
        p->transform()->localPosition(local);
        return p->transform();
    }
    static platform::SpriteRenderer* Sprite(platform::SceneObject& parent, const char* name, int order) {
        // Each picture gets a child object of its own, so it can be hidden or moved without
        // touching its parent.
        auto* sprite =
            platform::SceneObject::Create(name, parent.transform())->AddComponent<platform::SpriteRenderer>();
        sprite->sortingOrder(order);
        return sprite;
    }
    // A pooled item: tagged collider, detector, driver, its side-dish view with a dish and a topping
    // picture at offsets 1 and 13.
    template <class T>
    static T* Item(platform::SceneObject& machine, const char* name, int i) {
        platform::SceneObject* obj =
            platform::SceneObject::Create(name + std::to_string(i), machine.transform());
        obj->tag(vyDragScriptUpdate::kDropTargetTag);
        // Only a starting place: item i begins below frame i, but a cookie moves below whichever
        // mould baked it.
        obj->transform()->position(ItemAt(i));
        obj->AddComponent<platform::BoxCollider2D>()->size({0.65f, 0.5f});
        obj->AddComponent<vyButton>();
        auto* flight = obj->AddComponent<platform::TweenPosition>();
        // Starts switched off, so an item stays put until the drag driver needs this tween to
        // bring it home.
        flight->enabled(false);
        flight->duration(kItemFlightSec);
        auto* driver = obj->AddComponent<vyDragScriptUpdate>();
        driver->m_tweenPosition = flight;
        auto* item = obj->AddComponent<T>();
        item->m_vyDragScriptUpdate = driver;
        platform::SceneObject* viewObj = platform::SceneObject::Create("View", obj->transform());
        auto* view = viewObj->AddComponent<SideDishUI>();
        view->m_mainSprite = Sprite(*viewObj, "Main", 1);
        view->m_jellyTopSprite = Sprite(*viewObj, "JellyTop", 13);
        // The topping picture starts hidden, as a new item has no topping.
        view->m_jellyTopSprite->sceneObject()->SetActive(false);
        view->m_renderers = {view->m_mainSprite, view->m_jellyTopSprite};
        // The item and its view hold the same renderers in the same order, so sorting applied
        // through either one reaches the same pictures.
        item->m_renderers = view->m_renderers;
        item->m_sideDishUI = view;
        // Hidden last, once everything is wired; a pooled item is shown only when a machine places
        // it.
        obj->SetActive(false);
        return item;
    }
};

}  // namespace Tollbrook::testing
