/*
 * Builds the baskets, blenders, ice and heat stations, bowls and trash can under "Stations", then
 * hands a "Machines" node to the machine builders. Each station builder places a node at a world
 * position, adds its collider and input parts, creates the station component and points its fields
 * at the child pictures, tweens and texts it makes. The results go into GameLayer's fields and
 * lists. Pictures given an owner are listed with its renderers and move in depth with it; the
 * bowls' pictures have none and keep the orders set here.
 */
#include <array>
#include <string>
#include <string_view>

#include "layouts/GameSceneParts.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenColor.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenRotation.h"
#include "platform/tween/UITweener.h"
#include "shift/CleanManager.h"
#include "shift/GameLayer.h"
#include "shift/stations/BasketObject.h"
#include "shift/stations/BlenderObject.h"
#include "shift/stations/DecorationBowlObject.h"
#include "shift/stations/DecorationDragObject.h"
#include "shift/stations/ElementalObject.h"
#include "widgets/GrowingSpriteHeight.h"
#include "widgets/SpriteHeightProgressBar.h"
#include "widgets/vyButton.h"

namespace Tollbrook::Layouts::GameScene {

namespace {

using platform::SceneObject;
using platform::Vector3;

// One basket per fruit of the sample tables (a stage shows at most four), each in a place of its own left of
// the blenders, so any four of them stand apart.
constexpr std::array<float, 6> kBasketX = {-5.35f, -4.75f, -4.15f, -3.55f, -2.95f, -2.35f};
constexpr float kBasketY = -2.5f;
// Blenders stand 1.0 apart and are 0.8 wide, leaving 0.2 between them. The first one's left edge
// at -2.0 barely clears the last basket's right edge at -2.35 + 0.275 = -2.075, so moving or
// widening either row can make their colliders overlap.
constexpr std::array<float, 3> kBlenderX = {-1.6f, -0.6f, 0.4f};
constexpr float kBlenderY = -2.4f;
constexpr std::array<float, 2> kElementX = {1.45f, 2.25f};
constexpr float kElementY = -2.45f;
constexpr std::array<float, 2> kStrawBowlX = {1.45f, 2.25f};
constexpr std::array<float, 2> kToppingBowlX = {3.15f, 3.95f};
constexpr float kBowlY = -1.3f;
constexpr Vector3 kCandyBowlAt{3.15f, -2.5f, 0};
// The can's collider spans x 4.25 to 5.45 and y -2.95 to -1.65. The last topping bowl reaches x
// 4.3, so only its bottom edge at y -1.6 keeps the two apart.
constexpr Vector3 kTrashAt{4.85f, -2.3f, 0};
constexpr int kBowlPieces = 6;
constexpr float kTiltSec = 0.35f;

// Adds a turn from upright to the given angle, used for pouring. It is created disabled so that
// nothing turns when the scene opens. At the end the owner's handler is called by name, so the
// string must match that name letter for letter.
platform::TweenRotation* Tilt(SceneObject& obj, float degrees, platform::Behaviour* owner) {
    auto* tilt = obj.AddComponent<platform::TweenRotation>();
    tilt->enabled(false);
    tilt->duration(kTiltSec);
    tilt->from({0, 0, 0});
    tilt->to({0, 0, degrees});
    tilt->AddOnFinished(platform::Ref<platform::Behaviour>(owner), "FinishedTweeenRotation");
    return tilt;
}

// The collider is 0.55 wide against a spacing of 0.6, so neighbours keep a gap of 0.05. The
// pictures stack from the shadow at order 100 to the front at 103, which puts the fruit between
// the basket's back and front.
BasketObject* Basket(SceneObject& stations, int index) {
    SceneObject* obj = Node(stations, "Basket" + std::to_string(index), {kBasketX[index], kBasketY, 0});
    Box(*obj, {0.55f, 0.7f});
    auto* button = obj->AddComponent<vyButton>();
    vyDragScriptUpdate* driver = Driver(*obj, kStationFlightSec);
    auto* basket = obj->AddComponent<BasketObject>();
    // The sample tables give basket i the fruit i + 1.
    basket->MaterialID = index + 1;
    basket->m_vyDragScriptUpdate = driver;
    basket->m_pourAnimationTweener = Tilt(*obj, 45.0f, basket);
    button->OnClickEvent.emplace_back(basket, "onClick");

    basket->m_shadowObject = Local(*obj, "Shadow", {0, -0.3f, 0});
    Picture(*basket->m_shadowObject, "Ingame/Basket/basket_shadow", kBasketOrder, basket);
    basket->m_backSprite =
        PictureChild(*obj, "Back", "Ingame/Basket/basket_back_1", kBasketOrder + 1, basket);
    basket->m_materialSprite = PictureChild(*obj, "Fruit", "Ingame/Basket/basket_strawberry_full",
                                            kBasketOrder + 2, basket, {0, 0.12f, 0});
    basket->m_frontSprite =
        PictureChild(*obj, "Front", "Ingame/Basket/basket_front_1", kBasketOrder + 3, basket, {0, -0.1f, 0});
    // The cover draws over the basket's front, but Refill does not list it with the basket's
    // renderers, so its order does not follow the basket's depth.
    basket->m_refillObject = Refill(*obj, kBasketOrder + 4);
    basket->m_otherObject = Local(*obj, "Other", {0, -0.42f, 0});
    basket->m_debugTextMesh = DebugText(*obj);
    return basket;
}

BlenderObject* Blender(SceneObject& stations, int index) {
    SceneObject* obj = Node(stations, "Blender" + std::to_string(index), {kBlenderX[index], kBlenderY, 0});
    // A blender works both ways: the tag and collider make it a drop target, while the button and
    // driver let it be dragged itself. Baskets and elements get a plain Box without the tag.
    Target(*obj, {0.8f, 1.1f});
    obj->AddComponent<vyButton>();
    vyDragScriptUpdate* driver = Driver(*obj, kStationFlightSec);
    // An empty blender takes fruit from the start.
    driver->mStatus = CommonStatus::Valid;
    auto* blender = obj->AddComponent<BlenderObject>();
    blender->m_vyDragScriptUpdate = driver;
    // Hidden means no collider: the blender-count upgrade hides the whole object.
    blender->m_rootObject = obj;
    blender->m_pourAnimationTweener = Tilt(*obj, 60.0f, blender);
    // A child transform rather than a fixed point, so the pouring spot stays 0.85 above the
    // blender's centre wherever the blender is moved.
    blender->BasketPourTransform = Local(*obj, "BasketPour", {0, 0.85f, 0})->transform();

    PictureChild(*obj, "Jug", "Ingame/Blender/blender_back", kBlenderOrder, blender);
    SceneObject* level = Local(*obj, "Level", {0, -0.4f, 0});
    auto* fill = level->AddComponent<GrowingSpriteHeight>();
    fill->m_bottomSpriteRenderer =
        PictureChild(*level, "Body", "Ingame/Blender/blender_fill", kBlenderOrder + 1, blender);
    fill->m_bottomSpriteRenderer->drawMode(platform::SpriteDrawMode::Sliced);
    fill->m_topSpriteRenderer =
        PictureChild(*level, "Surface", "Ingame/Blender/blender_fill_top", kBlenderOrder + 2, blender);
    fill->MinHeight = 0;
    fill->MaxHeight = 0.6f;
    // Body and surface share this node, so one switch hides both. An empty blender needs it, since
    // the surface picture would still show at height 0.
    level->SetActive(false);
    blender->m_growingSpriteHeight = fill;

    SceneObject* swirlObj = Local(*obj, "Blending");
    platform::SpriteRenderer* swirl =
        Picture(*swirlObj, "Ingame/Blender/blender_blending", kBlenderOrder + 3, blender);
    auto* tint = swirlObj->AddComponent<platform::TweenColor>();
    tint->enabled(false);
    tint->duration(0.5f);
    auto* spin = swirlObj->AddComponent<platform::TweenRotation>();
    spin->enabled(false);
    spin->duration(0.6f);
    spin->to({0, 0, 360});
    spin->style(platform::UITweener::Style::Loop);
    swirlObj->SetActive(false);
    blender->m_blendingSprite = swirl;
    blender->m_blendingTweenColor = tint;
    blender->m_blendingTweenRoatation = spin;

    SceneObject* fruitObj = Local(*obj, "DropFruit", {0, 0.6f, 0});
    blender->m_dropFruitSprite =
        Picture(*fruitObj, "Ingame/Blender/drop_strawberry", kBlenderOrder + 4, blender);
    auto* fall = fruitObj->AddComponent<platform::TweenPosition>();
    fall->enabled(false);
    fall->duration(0.3f);
    // Matches the node's own local position, so the fruit does not jump when the fall starts; it
    // drops 0.5 in 0.3 seconds.
    fall->from({0, 0.6f, 0});
    fall->to({0, 0.1f, 0});
    fall->AddOnFinished(platform::Ref<platform::Behaviour>(blender), "FinishedDropFruit");
    fruitObj->SetActive(false);
    blender->m_dropFruitTweenPosition = fall;

    // Drawn over the fill, swirl and falling fruit, so that they appear inside the jug. The burst
    // comes one order higher.
    PictureChild(*obj, "Front", "Ingame/Blender/blender_front", kBlenderOrder + 5, blender);
    SceneObject* burst = Local(*obj, "CompleteParticle", {0, 0.4f, 0});
    blender->m_completeParticle = burst->AddComponent<platform::ParticleSystem>();
    blender->m_completeParticle->playOnAwake(false);
    blender->m_completeParticle->sortingOrder(kBlenderOrder + 6);
    burst->SetActive(false);
    blender->m_debugText = DebugText(*obj);
    return blender;
}

ElementalObject* Element(SceneObject& stations, std::string_view name, int decorationID, float x,
                         std::string_view picture) {
    SceneObject* obj = Node(stations, name, {x, kElementY, 0});
    Box(*obj, {0.7f, 0.8f});
    obj->AddComponent<vyButton>();
    vyDragScriptUpdate* driver = Driver(*obj, kStationFlightSec);
    auto* station = obj->AddComponent<ElementalObject>();
    station->DecorationID = decorationID;
    station->m_vyDragScriptUpdate = driver;
    PictureChild(*obj, "Body", picture, kElementOrder, station);
    SceneObject* gauge = Local(*obj, "Gauge", {0.3f, -0.35f, 0});
    auto* bar = gauge->AddComponent<SpriteHeightProgressBar>();
    bar->m_sprite = Picture(*gauge, "Ingame/Order/order_gauge_green", kElementOrder + 1, station);
    bar->m_sprite->drawMode(platform::SpriteDrawMode::Sliced);
    bar->m_height = 0.7f;
    station->m_progressBar = bar;
    station->m_debugTextMesh = DebugText(*obj);
    return station;
}

// Shared by the straw, topping and candy bowls, which differ in name, place and art. The bowl
// itself has no driver and stays put: a drag begun on it is reported to onDragStart, and the
// Floating child is what carries the decoration.
DecorationBowlObject* Bowl(SceneObject& stations, std::string_view name, Vector3 at, std::string_view back,
                           std::string_view front) {
    SceneObject* obj = Node(stations, name, at);
    Box(*obj, {0.7f, 0.6f});
    auto* button = obj->AddComponent<vyButton>();
    auto* bowl = obj->AddComponent<DecorationBowlObject>();
    button->OnClickEvent.emplace_back(bowl, "onClick");
    button->OnDragStartEvent.emplace_back(bowl, "onDragStart");
    bowl->m_backBowlSprite = PictureChild(*obj, "Back", back, kBowlOrder);
    // Single and the pieces share the order between back and front. They get no picture here,
    // because the same builder serves different materials.
    bowl->m_singleMaterialSprite = PictureChild(*obj, "Single", {}, kBowlOrder + 1, nullptr, {0, 0.1f, 0});
    for (int i = 0; i < kBowlPieces; ++i) {
        // Spreads the six pieces evenly from x -0.2 to 0.2, with the odd ones 0.02 higher: piece 0
        // is at (-0.2, 0.1), piece 1 at (-0.12, 0.12) and piece 5 at (0.2, 0.12). More pieces
        // would run past the right side unless the step shrinks.
        const Vector3 place{-0.2f + 0.08f * static_cast<float>(i), 0.1f + 0.02f * static_cast<float>(i % 2),
                            0};
        bowl->m_multiMaterialSprites.emplace_back(
            PictureChild(*obj, "Piece" + std::to_string(i), {}, kBowlOrder + 1, nullptr, place));
    }
    bowl->m_frontBowlSprite = PictureChild(*obj, "Front", front, kBowlOrder + 2);
    SceneObject* count = Local(*obj, "Count", {0.25f, -0.25f, 0});
    bowl->m_countTextMesh = count->AddComponent<platform::TextMesh>();
    bowl->m_countTextMesh->sortingOrder(kBowlOrder + 3);
    bowl->m_refillObject = Refill(*obj, kBowlOrder + 4);
    bowl->m_debugTextMesh = DebugText(*obj);

    // The decoration taken from the bowl follows the finger itself and flies home unused.
    SceneObject* floating = Local(*obj, "Floating");
    vyDragScriptUpdate* driver = Driver(*floating, kItemFlightSec);
    driver->isUseOffset = false;
    auto* deco = floating->AddComponent<DecorationDragObject>();
    deco->m_vyDragScriptUpdate = driver;
    // Far above the stations' own pictures, the highest of which is the trash can at 185, so a
    // carried decoration is not hidden behind them.
    deco->m_sprite = Picture(*floating, {}, kFloatingOrder);
    floating->SetActive(false);
    bowl->m_decorationDragObject = deco;
    return bowl;
}

void Trash(SceneObject& stations, GameLayer& layer) {
    SceneObject* obj = Node(stations, "Remove", kTrashAt);
    Target(*obj, {1.2f, 1.3f});
    auto* clean = obj->AddComponent<CleanManager>();
    PictureChild(*obj, "Can", "Ingame/Trash/trash_can", kTrashOrder);
    SceneObject* fx = Local(*obj, "Particle", {0, 0.5f, 0});
    auto* particles = fx->AddComponent<platform::ParticleSystem>();
    particles->sortingOrder(kTrashOrder + 1);
    clean->m_particleObject = Inactive(fx);
    layer.m_trashCanTrans = obj->transform();
}

}  // namespace

// Call this once for a layer: the lists are appended to, so a second call would double the
// stations. List index i matches node number i, and the basket at index i has MaterialID i + 1.
void BuildStations(SceneObject& game, GameLayer& layer) {
    SceneObject* stations = Local(game, "Stations");
    for (int i = 0; i < static_cast<int>(kBasketX.size()); ++i)
        layer.m_basketObjects.emplace_back(Basket(*stations, i));
    for (int i = 0; i < static_cast<int>(kBlenderX.size()); ++i)
        layer.m_blenderObjects.emplace_back(Blender(*stations, i));
    // Ice goes in first, so index 0 holds decoration 1 and index 1 holds decoration 2.
    layer.m_elementalObjects.emplace_back(Element(*stations, "Ice", 1, kElementX[0], "Ingame/Deco/deco_ice"));
    layer.m_elementalObjects.emplace_back(
        Element(*stations, "Heat", 2, kElementX[1], "Ingame/Deco/deco_hot"));
    for (size_t i = 0; i < kStrawBowlX.size(); ++i)
        layer.m_strawBowlObjects.emplace_back(
            Bowl(*stations, "StrawBowl" + std::to_string(i), {kStrawBowlX[i], kBowlY, 0},
                 "Ingame/Bowl/bowl_straw_back_1", "Ingame/Bowl/bowl_straw_front_1"));
    for (size_t i = 0; i < kToppingBowlX.size(); ++i)
        layer.m_toppingBowlObjects.emplace_back(
            Bowl(*stations, "ToppingBowl" + std::to_string(i), {kToppingBowlX[i], kBowlY, 0},
                 "Ingame/Bowl/bowl_topping_back_1", "Ingame/Bowl/bowl_topping_front_1"));
    layer.m_candyBowlObject = Bowl(*stations, "CandyBowl", kCandyBowlAt, "Ingame/Bowl/bowl_candy_back_1",
                                   "Ingame/Bowl/bowl_candy_front_1");
    Trash(*stations, layer);
}

void BuildMachines(SceneObject& game, GameLayer& layer) {
    SceneObject* machines = Local(game, "Machines");
    BuildCookieMachines(*machines, layer);
    BuildIcecreamMachine(*machines, layer);
}

}  // namespace Tollbrook::Layouts::GameScene
