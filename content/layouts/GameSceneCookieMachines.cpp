/*
 * Builds the cookie machine and the skewer machine as inactive object trees and hands each to the
 * GameLayer. A machine has three columns, and column i holds frame i with finished item i below
 * it, stored at the same index in m_frameObjects and m_objects. Shared templates create the parts
 * both kinds have; the kind-specific builders then add pictures and effects and register the frame
 * with its machine. The work here is setup only: pointers, tweens and starting visibility for the
 * station classes to drive later.
 */
#include <array>
#include <string>
#include <string_view>

#include "layouts/GameSceneParts.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenPosition.h"
#include "shift/GameLayer.h"
#include "shift/SideDishUI.h"
#include "shift/stations/CookieFrameObject.h"
#include "shift/stations/CookieMachineObject.h"
#include "shift/stations/CookieObject.h"
#include "shift/stations/TanghuruFrameObject.h"
#include "shift/stations/TanghuruMachineObject.h"
#include "shift/stations/TanghuruObject.h"
#include "widgets/GrowingSpriteHeight.h"
#include "widgets/vyButton.h"

namespace Tollbrook::Layouts::GameScene {

using platform::SceneObject;

namespace {

// Column centres lie 0.85 apart, so drop targets 0.75 wide leave 0.1 free between neighbours. Both
// machines loop over this array's size, so its length also sets how many frames and items they
// get.
constexpr std::array<float, 3> kFrameX = {-5.05f, -4.2f, -3.35f};
constexpr float kFrameY = -0.85f;
constexpr float kMachineItemY = -1.5f;
constexpr float kDoughHeight = 0.4f;
constexpr float kSkewerFallSec = 0.4f;

// The parts every cookie or skewer frame has: tag and collider, the pour and finish points, the lock
// cover. Frames start locked (CookieStatus None) until the machine's capacity frees them.
template <class Frame>
Frame* MachineFrame(SceneObject& machine, int index) {
    // The index goes into kFrameX unchecked, so it must be 0 to 2.
    SceneObject* obj = Node(machine, "Frame" + std::to_string(index), {kFrameX[index], kFrameY, 0});
    Target(*obj, {0.75f, 0.6f});
    auto* frame = obj->AddComponent<Frame>();
    frame->PourTransform = Local(*obj, "PourPoint", {0, 0.55f, 0})->transform();
    // The offset ties this point to the item row: -0.85 - 0.65 = -1.5, which is kMachineItemY.
    // Change one and the other has to follow.
    frame->CompleteTransform = Local(*obj, "CompletePoint", {0, -0.65f, 0})->transform();
    frame->m_lockObject =
        Inactive(PictureChild(*obj, "Lock", "Ingame/machine/machine_lock", kMachineOrder + 3)->sceneObject());
    return frame;
}

// A pooled finished item under frame `index`: hidden, in Cache, draggable once shown; its side-dish
// view draws the dish and the toppings.
template <class Item>
Item* MachineItem(SceneObject& machine, std::string_view name, int index) {
    return PooledSideDish<Item>(machine, std::string(name) + std::to_string(index),
                                {kFrameX[index], kMachineItemY, 0}, {0.65f, 0.5f}, 0.25f);
}

void CookieFrame(SceneObject& machine, CookieMachineObject& owner, int index) {
    auto* frame = MachineFrame<CookieFrameObject>(machine, index);
    SceneObject& obj = *frame->sceneObject();
    frame->m_frameSprite = PictureChild(obj, "Frame", "Ingame/SideDish/cookie_frame_hot", kMachineOrder + 1);
    SceneObject* dough = Local(obj, "Dough", {0, -0.2f, 0});
    auto* fill = dough->AddComponent<GrowingSpriteHeight>();
    frame->m_cookingSprite =
        PictureChild(*dough, "Body", "Ingame/SideDish/cookie_dough_hot", kMachineOrder + 2);
    // The fill and the frame share this one renderer, so a picture set through m_cookingSprite
    // also changes the body that the fill resizes.
    fill->m_bottomSpriteRenderer = frame->m_cookingSprite;
    fill->m_bottomSpriteRenderer->drawMode(platform::SpriteDrawMode::Sliced);
    fill->m_topSpriteRenderer = PictureChild(*dough, "Surface", {}, kMachineOrder + 2);
    fill->MinHeight = 0;
    fill->MaxHeight = kDoughHeight;
    dough->SetActive(false);
    frame->m_growingSpriteHeight = fill;
    frame->m_cookieHotParticleObject = Inactive(Local(obj, "HotParticle"));
    frame->m_debugText = DebugText(obj);
    owner.m_frameObjects.emplace_back(frame);
}

void TanghuruFrame(SceneObject& machine, TanghuruMachineObject& owner, int index) {
    auto* frame = MachineFrame<TanghuruFrameObject>(machine, index);
    frame->Index = index;
    SceneObject& obj = *frame->sceneObject();
    frame->m_frameObject = Inactive(
        PictureChild(obj, "Frame", "Ingame/SideDish/tanghuru_frame", kMachineOrder + 1)->sceneObject());
    frame->m_stickObject = Inactive(
        PictureChild(obj, "Stick", "Ingame/SideDish/tanghuru_stick", kMachineOrder + 2)->sceneObject());
    frame->m_particleObject = Inactive(Local(obj, "Particle"));
    platform::SpriteRenderer* fruit =
        PictureChild(obj, "DropFruit", {}, kMachineOrder + 3, nullptr, {0, 0.6f, 0});
    auto* fall = fruit->sceneObject()->AddComponent<platform::TweenPosition>();
    fall->enabled(false);
    fall->duration(kSkewerFallSec);
    // Repeats the offset the fruit was created at, so the first fall starts without a jump; it
    // ends at the frame's origin 0.4 seconds later.
    fall->from({0, 0.6f, 0});
    fall->to({0, 0, 0});
    // The handler is bound by name, so renaming FinishedDropFruit on the frame means changing this
    // string too.
    fall->AddOnFinished(platform::Ref<platform::Behaviour>(frame), "FinishedDropFruit");
    fruit->sceneObject()->SetActive(false);
    frame->m_dropFruitSprite = fruit;
    frame->m_dropFruitTweenPosition = fall;
    owner.m_frameObjects.emplace_back(frame);
}

void CookieMachine(SceneObject& machines, GameLayer& layer) {
    SceneObject* obj = Local(machines, "CookieMachine");
    auto* machine = obj->AddComponent<CookieMachineObject>();
    layer.m_cookieMachineObject = machine;
    machine->m_decoSprite =
        PictureChild(*obj, "Deco", "Ingame/machine/machine_fire", kMachineOrder, nullptr, {-4.2f, -1.15f, 0});
    for (int i = 0; i < static_cast<int>(kFrameX.size()); ++i) {
        CookieFrame(*obj, *machine, i);
        // Added in the same pass as the frame, which keeps the two lists parallel: m_objects[1] is
        // the item under m_frameObjects[1], both at x -4.2.
        machine->m_objects.emplace_back(MachineItem<CookieObject>(*obj, "Cookie", i));
    }
    obj->SetActive(false);
}

void TanghuruMachine(SceneObject& machines, GameLayer& layer) {
    SceneObject* obj = Local(machines, "TanghuruMachine");
    auto* machine = obj->AddComponent<TanghuruMachineObject>();
    layer.m_tanghuruMachineObject = machine;
    for (int i = 0; i < static_cast<int>(kFrameX.size()); ++i) {
        TanghuruFrame(*obj, *machine, i);
        machine->m_objects.emplace_back(MachineItem<TanghuruObject>(*obj, "Tanghuru", i));
    }
    obj->SetActive(false);
}

}  // namespace

// The town's cookie or skewer machine, both built and left inactive until the stage shows one.
void BuildCookieMachines(SceneObject& machines, GameLayer& layer) {
    // Both machines use the same columns and rows, so they would cover each other if shown
    // together.
    CookieMachine(machines, layer);
    TanghuruMachine(machines, layer);
}

}  // namespace Tollbrook::Layouts::GameScene
