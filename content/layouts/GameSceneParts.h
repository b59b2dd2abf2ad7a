#pragma once

#include <string>
#include <string_view>

#include "platform/base/Vector.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/TweenPosition.h"
#include "services/DepthObject.h"
#include "shift/SideDishUI.h"
#include "shift/stations/RefillObject.h"
#include "widgets/vyButton.h"
#include "widgets/vyDragScriptUpdate.h"

// The builders the parts of the "Game" scene share. World objects stand on layer 0 with z = 0; every
// position handed to them is a world position.
namespace Tollbrook::Layouts::GameScene {

// Draw orders of the world (sorting orders); a draggable's template order is its offset.
inline constexpr int kTownBgOrder = -100;
inline constexpr int kCandyFxOrder = 52;
inline constexpr int kCounterOrder = 60;
inline constexpr int kWorkTableOrder = 61;
inline constexpr int kCoinPileOrder = 70;
inline constexpr int kBasketOrder = 100;
inline constexpr int kBlenderOrder = 110;
inline constexpr int kElementOrder = 130;
inline constexpr int kBowlOrder = 160;
inline constexpr int kMachineOrder = 170;
// A machine item draws above the stations and the counter cups' band start.
inline constexpr int kMachineItemOrder = 216;
inline constexpr int kTrashOrder = 185;
inline constexpr int kGaugeOrder = 480;
inline constexpr int kVipFrameOrder = 481;
inline constexpr int kDoneOrder = 990;
inline constexpr int kFloatingOrder = 1200;
inline constexpr int kCoinCellOrder = 1210;
inline constexpr int kDebugOrder = 1220;

// A side-dish view's offsets within its owner's band.
inline constexpr int kDishOffset = 1;
inline constexpr int kToppingCenterOffset = 12;
inline constexpr int kToppingTopOffset = 13;

// Flights home of the drag drivers, game seconds.
inline constexpr float kStationFlightSec = 0.3f;
inline constexpr float kItemFlightSec = 0.25f;

// A world object under `parent` at world position `at` (the parent's layer).
inline platform::SceneObject* Node(platform::SceneObject& parent, std::string_view name,
                                   platform::Vector3 at) {
    platform::SceneObject* obj = platform::SceneObject::Create(name, parent.transform(), parent.layer());
    obj->transform()->position(at);
    return obj;
}

// A world object under `parent` at local position `at`.
inline platform::SceneObject* Local(platform::SceneObject& parent, std::string_view name,
                                    platform::Vector3 at = {}) {
    platform::SceneObject* obj = platform::SceneObject::Create(name, parent.transform(), parent.layer());
    obj->transform()->localPosition(at);
    return obj;
}

inline platform::SceneObject* Inactive(platform::SceneObject* obj) {
    obj->SetActive(false);
    return obj;
}

// A sprite on `obj`; listed with `owner`'s renderers when given, so the order moves with the owner.
inline platform::SpriteRenderer* Picture(platform::SceneObject& obj, std::string_view path, int order,
                                         DepthObject* owner = nullptr) {
    auto* sprite = obj.AddComponent<platform::SpriteRenderer>();
    if (!path.empty()) sprite->sprite(path);
    sprite->sortingOrder(order);
    if (owner) owner->m_renderers.emplace_back(sprite);
    return sprite;
}

// A sprite on a new child at local `at`.
inline platform::SpriteRenderer* PictureChild(platform::SceneObject& parent, std::string_view name,
                                              std::string_view path, int order, DepthObject* owner = nullptr,
                                              platform::Vector3 at = {}) {
    return Picture(*Local(parent, name, at), path, order, owner);
}

inline platform::BoxCollider2D* Box(platform::SceneObject& obj, platform::Vector2 size,
                                    platform::Vector2 offset = {}) {
    auto* box = obj.AddComponent<platform::BoxCollider2D>();
    box->size(size);
    box->offset(offset);
    return box;
}

// A drop target: the tag and one collider on the object holding the target's component.
inline platform::BoxCollider2D* Target(platform::SceneObject& obj, platform::Vector2 size,
                                       platform::Vector2 offset = {}) {
    obj.tag(vyDragScriptUpdate::kDropTargetTag);
    return Box(obj, size, offset);
}

// The drag driver with its flight home; it starts in Cache.
inline vyDragScriptUpdate* Driver(platform::SceneObject& obj, float flightSec) {
    auto* flight = obj.AddComponent<platform::TweenPosition>();
    flight->enabled(false);
    flight->duration(flightSec);
    auto* driver = obj.AddComponent<vyDragScriptUpdate>();
    driver->m_tweenPosition = flight;
    return driver;
}

// The development label, hidden unless the build is a development one (the owner decides).
inline platform::TextMesh* DebugText(platform::SceneObject& parent, platform::Vector3 at = {0, 0.5f, 0}) {
    platform::SceneObject* obj = Local(parent, "DebugText", at);
    auto* text = obj->AddComponent<platform::TextMesh>();
    text->sortingOrder(kDebugOrder);
    obj->SetActive(false);
    return text;
}

// The refill prompt over a basket or bowl: the waiting and refilling marks and the cover.
inline RefillObject* Refill(platform::SceneObject& parent, int order) {
    platform::SceneObject* prompt = Local(parent, "Refill");
    auto* refill = prompt->AddComponent<RefillObject>();
    refill->m_waitObject = Local(*prompt, "Wait");
    refill->m_refillingObject = Inactive(Local(*prompt, "Refilling"));
    refill->m_coverSprite = PictureChild(*prompt, "Cover", {}, order);
    prompt->SetActive(false);
    return refill;
}

}  // namespace Tollbrook::Layouts::GameScene

namespace Tollbrook {
class GameLayer;
class OrderManager;
class OrderSheetObject;
}  // namespace Tollbrook

namespace Tollbrook::Layouts::GameScene {

// Guests: the three normal slots and the boss slot under "Guests".
void BuildGuests(platform::SceneObject& game, Tollbrook::GameLayer& layer);
// An order sheet of five items in two columns over its patience gauge, inactive, at world `at`.
Tollbrook::OrderSheetObject* BuildOrderSheet(platform::SceneObject& parent, platform::Vector3 at);
// Stations and machines under "Stations" and "Machines".
void BuildStations(platform::SceneObject& game, Tollbrook::GameLayer& layer);
void BuildMachines(platform::SceneObject& game, Tollbrook::GameLayer& layer);
// The machines themselves, each under "Machines".
void BuildCookieMachines(platform::SceneObject& machines, Tollbrook::GameLayer& layer);
void BuildIcecreamMachine(platform::SceneObject& machines, Tollbrook::GameLayer& layer);
// The UI root with its camera, the HUD, the overlays and the UI-side managers; `goldIcon` is the
// counter the coins fly to.
platform::Transform* BuildUI();
// The tutorial overlay under the UI root: stencil, speech bubble and drag hand.
void BuildTutorial(platform::SceneObject& uiRoot);
// The coin flights under "Coins", flying to `goldIcon`.
void BuildCoins(platform::SceneObject& game, platform::Transform* goldIcon);

// A pooled machine item at `at`, hidden, in Cache: a tagged drop target for decorations, picked up through
// its detector and driver, with a side-dish view whose pictures move with the item's own depth. The cream
// topping sits `creamY` above the dish.
template <class Item>
Item* PooledSideDish(platform::SceneObject& parent, std::string_view name, platform::Vector3 at,
                     platform::Vector2 box, float creamY) {
    platform::SceneObject* obj = Node(parent, name, at);
    Target(*obj, box);
    obj->AddComponent<vyButton>();
    vyDragScriptUpdate* driver = Driver(*obj, kItemFlightSec);
    auto* item = obj->AddComponent<Item>();
    item->m_vyDragScriptUpdate = driver;
    platform::SceneObject* viewObj = Local(*obj, "View");
    auto* view = viewObj->AddComponent<SideDishUI>();
    view->m_mainSprite = PictureChild(*viewObj, "Main", {}, kDishOffset, view);
    view->m_jellyCenterSprite =
        PictureChild(*viewObj, "JellyCenter", "Ingame/Deco/topping_jelly", kToppingCenterOffset, view);
    view->m_jellyTopSprite = PictureChild(*viewObj, "JellyTop", "Ingame/Deco/topping_cream",
                                          kToppingTopOffset, view, {0, creamY, 0});
    view->m_jellyCenterSprite->sceneObject()->SetActive(false);
    view->m_jellyTopSprite->sceneObject()->SetActive(false);
    for (const auto& renderer : view->m_renderers) item->m_renderers.emplace_back(renderer);
    item->m_sideDishUI = view;
    obj->SetActive(false);
    return item;
}

}  // namespace Tollbrook::Layouts::GameScene
