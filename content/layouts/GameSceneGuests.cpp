/*
 * Builds the customer side of the scene: three guest slots and a boss slot under one OrderManager,
 * which is then given to the GameLayer. Each slot joins a walking character, an order sheet, two
 * counter cups and a reward coin pile through pointers on its GuestObject. Sheet items and counter
 * cups come from the same builder, so both carry the same set of cup and dish views, all hidden
 * until one is chosen. List positions carry meaning here, so the order in which views and items
 * are added must be kept.
 */
#include <array>
#include <string>
#include <string_view>

#include "layouts/GameSceneParts.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenScale.h"
#include "platform/tween/TweenTransform.h"
#include "shift/CupUI.h"
#include "shift/GameLayer.h"
#include "shift/GuestObject.h"
#include "shift/GuestRewardCoinObject.h"
#include "shift/OrderManager.h"
#include "shift/OrderObject.h"
#include "shift/OrderSheetObject.h"
#include "shift/SideDishUI.h"
#include "widgets/GrowingSpriteHeight.h"
#include "widgets/vyButton.h"
#include "widgets/vyGaugeTimerTypeB.h"
#include "widgets/vyProgressBar.h"

namespace Tollbrook::Layouts::GameScene {

namespace {

using platform::SceneObject;
using platform::Vector3;

// Slots stand 2.6 apart and their targets are 2.0 wide, which leaves 0.6 between neighbours.
// kBossX continues the same spacing: 1.3 + 2.6 = 3.9.
constexpr std::array<float, 3> kGuestX = {-3.9f, -1.3f, 1.3f};
constexpr float kBossX = 3.9f;
constexpr float kSlotY = 1.0f;
constexpr float kCharacterY = -0.9f;
constexpr float kOffScreenX = 7.0f;
constexpr float kWalkSec = 1.2f;
// The boss's sheet stands where Guest2's would (the two never show together).
constexpr float kBossSheetX = 2.35f;
// Added to a guest's x to place the sheet, giving -2.85, -0.25 and 2.35 for the three guests; the
// last equals kBossSheetX.
constexpr float kSheetDX = 1.05f;
constexpr float kSheetY = 2.4f;
constexpr float kColumnBX = 0.62f;
constexpr int kSheetItems = 5;
constexpr int kColumnAItems = 3;
constexpr int kCounterCups = 2;
constexpr float kCupDX = 0.45f;
constexpr float kCupY = -0.45f;
constexpr int kMaxLayers = 3;
constexpr int kCoinsPerKind = 5;
constexpr float kCupHeight = 0.72f;

// The cup views' offsets within the holder's band.
constexpr int kCupBackOffset = 1;
// Must stay above the highest fill order. With three layers the top fill has k = 2 and uses 2 + 4
// = 6 for its body and 3 + 4 = 7 for its surface, so a fourth layer would reach 8 and 9 and
// collide with the line and ice marker.
constexpr int kCupLineOffset = 8;
constexpr int kIceMarkerOffset = 9;
constexpr int kHeatMarkerOffset = 10;
constexpr int kStrawOffset = 11;

// One cup view: `layer` stacked fills growing to full in a second, straw, toppings, the ice and heat
// markers, pivot at the bottom centre; its collider's height is what the sheet lays out by.
void CupView(SceneObject& holder, OrderObject& order, int layer) {
    // Item calls this for layers 1, 2 and 3 in turn, so the view for n layers ends up at m_cups[n
    // - 1]. A layer of 0 would divide by zero below.
    SceneObject* obj = Local(holder, "Cup" + std::to_string(layer) + "L");
    Box(*obj, {0.7f, 0.9f}, {0, 0.45f});
    auto* cup = obj->AddComponent<CupUI>();
    cup->ID = layer;
    cup->Layer = layer;
    cup->PourTransform = Local(*obj, "PourPoint", {0, 1.05f, 0})->transform();
    cup->m_cupBackSprite = PictureChild(*obj, "Back", "Ingame/Cup/cup_1", kCupBackOffset, cup, {0, 0.45f, 0});
    // The layers split the fill height evenly. With three layers each share is 0.24, so the fills
    // start at 0.08, 0.32 and 0.56 and the last one ends at 0.80.
    const float share = kCupHeight / static_cast<float>(layer);
    for (int k = 0; k < layer; ++k) {
        SceneObject* fillObj = Local(*obj, "Fill" + std::to_string(k), {0, 0.08f + share * k, 0});
        auto* fill = fillObj->AddComponent<GrowingSpriteHeight>();
        fill->m_bottomSpriteRenderer = PictureChild(*fillObj, "Body", "Ingame/Cup/fill", 2 + 2 * k, cup);
        fill->m_bottomSpriteRenderer->drawMode(platform::SpriteDrawMode::Sliced);
        fill->m_topSpriteRenderer = PictureChild(*fillObj, "Surface", "Ingame/Cup/fill_top", 3 + 2 * k, cup);
        // Placed one share above the fill's base, so the line marks where this layer is full.
        fill->m_cupLineObject =
            Inactive(PictureChild(*fillObj, "Line", "Ingame/Cup/cup_line", kCupLineOffset, cup, {0, share, 0})
                         ->sceneObject());
        fill->MinHeight = 0;
        fill->MaxHeight = share;
        fillObj->SetActive(false);
        cup->m_growingSpriteHeights.emplace_back(fill);
    }
    SceneObject* ice =
        PictureChild(*obj, "IceMark", "Ingame/Cup/cup_ice", kIceMarkerOffset, cup, {0, 0.45f, 0})
            ->sceneObject();
    SceneObject* heat =
        PictureChild(*obj, "HeatMark", "Ingame/Cup/cup_hot", kHeatMarkerOffset, cup, {0, 0.45f, 0})
            ->sceneObject();
    // The order matters to whoever indexes this list: 0 is the ice marker, 1 the heat marker.
    cup->m_elementalObjects = {Inactive(ice), Inactive(heat)};
    cup->m_strawSprite =
        PictureChild(*obj, "Straw", "Ingame/Deco/straw_pink", kStrawOffset, cup, {0.1f, 0.95f, 0});
    cup->m_jellyCenterSprite = PictureChild(*obj, "JellyCenter", "Ingame/Deco/topping_jelly",
                                            kToppingCenterOffset, cup, {0, 0.4f, 0});
    cup->m_jellyTopSprite =
        PictureChild(*obj, "JellyTop", "Ingame/Deco/topping_cream", kToppingTopOffset, cup, {0, 0.9f, 0});
    cup->m_strawSprite->sceneObject()->SetActive(false);
    cup->m_jellyCenterSprite->sceneObject()->SetActive(false);
    cup->m_jellyTopSprite->sceneObject()->SetActive(false);
    obj->SetActive(false);
    order.m_cups.emplace_back(cup);
}

// One side-dish view, indexed by its kind.
void DishView(SceneObject& holder, OrderObject& order, std::string_view name, std::string_view picture) {
    SceneObject* obj = Local(holder, name);
    Box(*obj, {0.7f, 0.6f}, {0, 0.3f});
    auto* dish = obj->AddComponent<SideDishUI>();
    dish->m_mainSprite = PictureChild(*obj, "Main", picture, kDishOffset, dish, {0, 0.3f, 0});
    dish->m_jellyCenterSprite = PictureChild(*obj, "JellyCenter", "Ingame/Deco/topping_jelly",
                                             kToppingCenterOffset, dish, {0, 0.3f, 0});
    dish->m_jellyTopSprite =
        PictureChild(*obj, "JellyTop", "Ingame/Deco/topping_cream", kToppingTopOffset, dish, {0, 0.55f, 0});
    dish->m_jellyCenterSprite->sceneObject()->SetActive(false);
    dish->m_jellyTopSprite->sceneObject()->SetActive(false);
    obj->SetActive(false);
    order.m_sideDishUIs.emplace_back(dish);
}

// A sheet item or a counter cup: the holder with its cup views of one to three layers, the three dish
// views and the done mark. Only counter cups can be picked up (detector and collider), untagged.
OrderObject* Item(SceneObject& parent, std::string_view name, Vector3 at, bool counterCup) {
    // Counter cups and sheet items are placed by different helpers: a counter cup gets scene
    // coordinates built from its guest's x, a sheet item an offset within its column.
    SceneObject* obj = counterCup ? Node(parent, name, at) : Local(parent, name, at);
    if (counterCup) {
        Box(*obj, {0.7f, 0.95f}, {0, 0.475f});
        obj->AddComponent<vyButton>();
    }
    vyDragScriptUpdate* driver = Driver(*obj, kItemFlightSec);
    auto* order = obj->AddComponent<OrderObject>();
    order->m_vyDragScriptUpdate = driver;
    for (int layer = 1; layer <= kMaxLayers; ++layer) CupView(*obj, *order, layer);
    // These three calls fix the indices in m_sideDishUIs: ice cream 0, cookie 1, skewer 2.
    // Reordering them would show the wrong dish for a kind.
    DishView(*obj, *order, "Icecream", "Ingame/SideDish/icecream_banana");
    DishView(*obj, *order, "Cookie", "Ingame/SideDish/cookie_hot_strawberry");
    DishView(*obj, *order, "Tanghuru", "Ingame/SideDish/tanghuru_strawberry");
    SceneObject* done = Local(*obj, "Done", {0.1f, 0, 0});
    Picture(*done, "Ingame/Order/order_done", kDoneOrder);
    order->m_completeObject = Inactive(done);
    obj->SetActive(false);
    return order;
}

void Sheet(SceneObject& slot, GuestObject& guest, float x) {
    guest.m_orderSheetObject = BuildOrderSheet(slot, {x, kSheetY, 0});
}

platform::UITweener* Coin(SceneObject& pile, const std::string& name, std::string_view picture, Vector3 at,
                          int order) {
    SceneObject* obj = Local(pile, name, at);
    Picture(*obj, picture, order);
    // The pop grows the coin from nothing to full size in 0.2 seconds. It starts disabled on a
    // hidden object, so whoever reveals the coin has to both activate the object and start the
    // tween.
    auto* pop = obj->AddComponent<platform::TweenScale>();
    pop->enabled(false);
    pop->from({0, 0, 0});
    pop->to({1, 1, 1});
    pop->duration(0.2f);
    obj->SetActive(false);
    return pop;
}

void Pile(SceneObject& slot, GuestObject& guest, float x) {
    SceneObject* obj = Node(slot, "Coins", {x, -0.2f, 0});
    auto* pile = obj->AddComponent<GuestRewardCoinObject>();
    for (int i = 0; i < kCoinsPerKind; ++i) {
        // Spreads five coins evenly about the pile's centre: -0.4, -0.2, 0, 0.2 and 0.4. Gold i
        // and silver i share the same x.
        const float dx = -0.4f + 0.2f * static_cast<float>(i);
        pile->m_goldCoinTweeners.emplace_back(Coin(*obj, "Gold" + std::to_string(i), "Ingame/Coin/coin_gold",
                                                   {dx, 0.06f, 0}, kCoinPileOrder + 5 + i));
        // Silver takes orders 0 to 4 above the base, gold 5 to 9 and the gem 10, so the lower
        // silver row never covers gold. More than five coins per kind would make these ranges
        // overlap.
        pile->m_silverCoinTweeners.emplace_back(Coin(*obj, "Silver" + std::to_string(i),
                                                     "Ingame/Coin/coin_silver", {dx, -0.06f, 0},
                                                     kCoinPileOrder + i));
    }
    pile->m_starGemTweener = Coin(*obj, "StarGem", "Ingame/Coin/star_gem", {0, 0.2f, 0}, kCoinPileOrder + 10);
    obj->SetActive(false);
    guest.m_guestRewardCoinObject = pile;
}

GuestObject* Slot(SceneObject& guests, std::string_view name, float x, float sheetX) {
    SceneObject* obj = Node(guests, name, {x, kSlotY, 0});
    Target(*obj, {2.0f, 2.6f});
    auto* guest = obj->AddComponent<GuestObject>();
    obj->AddComponent<vyButton>()->OnClickEvent.emplace_back(guest, "onClick");

    // The points repeat the full x instead of an offset from the slot, because Node is given scene
    // coordinates; that is why the left and right points are the same -7 and 7 for every slot.
    SceneObject* wait = Node(*obj, "WaitPoint", {x, kCharacterY, 0});
    SceneObject* left = Node(*obj, "LeftPoint", {-kOffScreenX, kCharacterY, 0});
    SceneObject* right = Node(*obj, "RightPoint", {kOffScreenX, kCharacterY, 0});
    guest->m_characterWaitTrans = wait->transform();
    guest->m_characterLeftTrans = left->transform();
    guest->m_characterRightTrans = right->transform();

    // Starts at the left point, off to the side, so the points have to exist before the character
    // is made.
    SceneObject* character = Node(*obj, "Character", left->transform()->position());
    guest->m_characterSkeleton = character->AddComponent<platform::SkeletonAnimation>();
    auto* walk = character->AddComponent<platform::TweenTransform>();
    walk->enabled(false);
    // The walk time is fixed whatever the distance: from the left point to the wait point Guest0
    // covers 3.1 units and the boss 10.9, so the boss moves faster.
    walk->duration(kWalkSec);
    // No end points are set here; they must be assigned from the three points before the tween is
    // enabled. The slot's guest hears of each arrival through this name-bound handler.
    walk->AddOnFinished(platform::Ref<platform::Behaviour>(guest), "FinishedCharacterTween");
    guest->m_characterTween = walk;

    SceneObject* fx = Node(*obj, "CandyFx", {x, 0.9f, 0});
    auto* candy = fx->AddComponent<platform::ParticleSystem>();
    // With this off, activating the object does not start the burst by itself; it has to be played
    // explicitly.
    candy->playOnAwake(false);
    candy->sortingOrder(kCandyFxOrder);
    fx->SetActive(false);
    guest->m_candyParticle = candy;

    Sheet(*obj, *guest, sheetX);
    // Cup 0 goes left of the guest and cup 1 right. For Guest1 at -1.3 that gives -1.75 and -0.85;
    // the centres are 0.9 apart and the boxes 0.7 wide, so the pick-up areas do not touch.
    for (int i = 0; i < kCounterCups; ++i)
        guest->m_pickupOrderObjects.emplace_back(
            Item(*obj, "Cup" + std::to_string(i), {x + (i == 0 ? -kCupDX : kCupDX), kCupY, 0}, true));
    Pile(*obj, *guest, x);
    // Seated by the scheduler only: an unused slot is never a drop target.
    obj->SetActive(false);
    return guest;
}

}  // namespace

OrderSheetObject* BuildOrderSheet(SceneObject& parent, Vector3 at) {
    SceneObject* obj = Node(parent, "Sheet", at);
    auto* sheet = obj->AddComponent<OrderSheetObject>();
    // Gives 2, the zero-based index of the last item in column A. Items 3 and 4 hang under column
    // B, so the running height has to start again after that index.
    sheet->PositionResetCount = kColumnAItems - 1;

    SceneObject* gaugeObj = Local(*obj, "Gauge", {0.3f, 0.12f, 0});
    auto* gauge = gaugeObj->AddComponent<vyGaugeTimerTypeB>();
    auto* bar = gaugeObj->AddComponent<vyProgressBar>();
    bar->type = vyProgressBar::Type::Width;
    SceneObject* barObj = Local(*gaugeObj, "Bar");
    // One renderer is stored twice, on the sheet and on the progress bar. The sheet can change its
    // picture while the bar sets its width, and sliced drawing lets that width vary without
    // stretching the end caps.
    sheet->m_gaugeBarSprite = Picture(*barObj, "Ingame/Order/order_gauge_green", kGaugeOrder);
    sheet->m_gaugeBarSprite->drawMode(platform::SpriteDrawMode::Sliced);
    bar->m_sprite = sheet->m_gaugeBarSprite;
    gauge->m_progressBar = bar;
    SceneObject* timeText = Local(*gaugeObj, "Time", {0, 0.15f, 0});
    gauge->m_textMesh = timeText->AddComponent<platform::TextMesh>();
    gauge->m_textMesh->sortingOrder(kGaugeOrder);
    timeText->SetActive(false);
    sheet->m_vyGaugeTimer = gauge;

    SceneObject* vip = Local(*obj, "VipFrame", {0.3f, -0.6f, 0});
    Picture(*vip, "Ingame/Order/vip_frame", kVipFrameOrder);
    sheet->m_vipFrameObject = Inactive(vip);
    sheet->m_debugTextMesh = DebugText(*obj);

    SceneObject* columnA = Local(*obj, "ColumnA");
    SceneObject* columnB = Local(*obj, "ColumnB", {kColumnBX, 0, 0});
    // Items 0 to 2 go under column A, 3 and 4 under column B. All are created at their column's
    // origin, so they overlap until the sheet lays out the ones in use.
    for (int i = 0; i < kSheetItems; ++i)
        sheet->m_orderObjects.emplace_back(
            Item(i < kColumnAItems ? *columnA : *columnB, "SheetItem" + std::to_string(i), {}, false));
    obj->SetActive(false);
    return sheet;
}

void BuildGuests(SceneObject& game, GameLayer& layer) {
    SceneObject* guests = Local(game, "Guests");
    auto* orders = guests->AddComponent<OrderManager>();
    for (size_t i = 0; i < kGuestX.size(); ++i)
        orders->m_guests.emplace_back(
            Slot(*guests, "Guest" + std::to_string(i), kGuestX[i], kGuestX[i] + kSheetDX));
    // The boss is kept out of m_guests, so a loop over that list does not reach it and it must be
    // handled through its own pointer.
    orders->m_bossGuestObject = Slot(*guests, "Boss", kBossX, kBossSheetX);
    layer.m_orderManager = orders;
}

}  // namespace Tollbrook::Layouts::GameScene
