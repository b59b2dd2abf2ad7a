/*
 * Loads the game scene in a test application and checks that its objects are wired, placed, shown
 * and playable. A test calls the fixture's Load, which fills the static session values before the
 * scene starts, and then reaches objects through `layer`, the managers' instances or a search by
 * name. The Check functions hand one Missing collector down from the layer to guests, holders and
 * cups, so a single run reports every gap they find. Played tests send drags and taps and then
 * step frames, at 60 to the second, until the animation they wait for has ended. Session, managers
 * and popups live in statics, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "layouts/GameStart.h"
#include "layouts/Layouts.h"
#include "platform/base/ProcessState.h"
#include "platform/base/Vector.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/testing/TestApplication.h"
#include "progression/AchievementManager.h"
#include "progression/AdvertisementManager.h"
#include "progression/Basket.h"
#include "progression/BasketManager.h"
#include "progression/DecorationManager.h"
#include "progression/EnchantManager.h"
#include "progression/MaterialManager.h"
#include "progression/QBUser.h"
#include "progression/RecordManager.h"
#include "progression/StageRecordManager.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/TownQuestManager.h"
#include "progression/TownRecordManager.h"
#include "progression/Wealth.h"
#include "progression/tables/DecorationData.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/StageData.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TownData.h"
#include "services/AlertManager.h"
#include "services/CommonIndicatorManager.h"
#include "services/LangPack.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "services/SceneTransitionManager.h"
#include "services/SoundLoopManager.h"
#include "services/UIManager.h"
#include "shift/CandyAlertManager.h"
#include "shift/CandyAlertObject.h"
#include "shift/CleanManager.h"
#include "shift/CoinEffectManager.h"
#include "shift/CupUI.h"
#include "shift/FoodUI.h"
#include "shift/GameBgManager.h"
#include "shift/GameLayer.h"
#include "shift/GameUI.h"
#include "shift/GameWealthEffectManager.h"
#include "shift/GameWealthEffectObject.h"
#include "shift/GuestObject.h"
#include "shift/GuestRewardCoinObject.h"
#include "shift/IngameCoinEffect.h"
#include "shift/IngameQuestCell.h"
#include "shift/OrderManager.h"
#include "shift/OrderObject.h"
#include "shift/OrderSheetObject.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"
#include "shift/SideDishUI.h"
#include "shift/TownBgObject.h"
#include "shift/TutorialGameManger.h"
#include "shift/TutorialManager.h"
#include "shift/stations/BasketObject.h"
#include "shift/stations/BlenderObject.h"
#include "shift/stations/CookieFrameObject.h"
#include "shift/stations/CookieMachineObject.h"
#include "shift/stations/DecorationBowlObject.h"
#include "shift/stations/DecorationDragObject.h"
#include "shift/stations/ElementalObject.h"
#include "shift/stations/RefillObject.h"
#include "shift/stations/SideDishGameManager.h"
#include "shift/stations/TanghuruFrameObject.h"
#include "shift/stations/TanghuruMachineObject.h"
#include "widgets/GrowingSpriteHeight.h"
#include "widgets/SpriteHeightProgressBar.h"
#include "widgets/vyButton.h"
#include "widgets/vyDragScriptUpdate.h"
#include "widgets/vyGaugeTimerTypeB.h"
#include "widgets/vyLabelRollingB.h"
#include "widgets/vyProgressBar.h"
#include "widgets/vyUIGaugeTimer.h"

namespace Tollbrook {
namespace {

using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

// The shipped layouts and sample content with the player's town 1 entered at `stageID` (0: the town's
// stage of the day) and no tutorial armed, as the host enters it; "Game" loaded and started.
class GameSceneTest : public ::testing::Test {
protected:
    // The application member is built before this body runs, so the reset happens with the content
    // root already set and before a scene is loaded.
    GameSceneTest() : t({.contentRoot = KW_DEFAULT_CONTENT_ROOT}) { Reset(); }
    // The body runs before the members are destroyed, so the statics are cleared while the
    // application still exists.
    ~GameSceneTest() override { Reset(); }

    // Call this once at the start of a test; `layer` is null until it returns. The order matters:
    // the session values are set first, because Start and the first frame build the scene from
    // them. A failed load shows up as a null `layer`, which several tests assert on before reading
    // it.
    void Load(int stageID = 0) {
        PrepareGame(t.app().world());
        std::shared_ptr<Town> town = TownManager::Instance()->Get(1);
        QBUser::EnterTown = town;
        // A positive ID picks a fixed row of the stage table, so Load(3) enters stage 3 whatever
        // the town's own stage is. Zero or a negative ID falls back to the town's stage.
        QBUser::EnterStageData = stageID > 0 ? StageTable::GetData(stageID) : town->GetStageData();
        // Set before Start, so that the scene's first frame already finds no tutorial.
        TutorialManager::Instance()->SetTutorial(nullptr);
        t.app().Start(Layouts::kGameScene);
        // The builders' Start calls run in the first frame.
        t.Step();
        // Read after the step, when the instance of the newly started scene exists.
        layer = GameLayer::Instance();
    }

    // Static, since it touches process-wide state alone. The selected drag script is cleared by
    // hand as well, so a drag left unfinished by one test cannot be taken for a running drag in
    // the next.
    static void Reset() {
        platform::ProcessState::ResetAll();
        vyDragScriptUpdate::SelectDragScript.reset();
    }

    SceneObject* Find(std::string_view name) { return t.app().world().Find(name); }
    // The object at that path of names from a root ("Game/Guests/Guest0/Sheet").
    SceneObject* Path(std::string_view path) {
        // For "Game/Guests/Guest0" the first slash is at 4, giving the root "Game". The next round
        // has start 5 and slash 11, giving "Guests", and the last has start 12 and no slash, so
        // the rest of the path, "Guest0", is taken. A path without a slash is just a root lookup.
        size_t start = 0;
        size_t slash = path.find('/');
        SceneObject* at = Find(path.substr(0, slash));
        while (at && slash != std::string_view::npos) {
            start = slash + 1;
            slash = path.find('/', start);
            const std::string_view name =
                path.substr(start, slash == std::string_view::npos ? slash : slash - start);
            SceneObject* next = nullptr;
            // Looks at direct children only. The loop does not stop at a match, so among siblings
            // of one name the last is taken; with no match `next` stays null, which ends the walk
            // and makes the whole lookup return null.
            for (platform::Transform* child : at->transform()->children())
                if (child->sceneObject()->name() == name) next = child->sceneObject();
            at = next;
        }
        return at;
    }
    // The first object of that name under the scene's roots, active or not.
    SceneObject* Named(std::string_view name) {
        // "Game" is searched before "UIRoot", so a name found under both gives the play field's
        // object. A root that does not exist is passed over.
        for (std::string_view root : {"Game", "UIRoot"})
            if (SceneObject* top = Find(root))
                if (SceneObject* found = Below(*top, name)) return found;
        return nullptr;
    }
    // Searches the tree of one object and turns the transform found into its object, or null when
    // the name is not there.
    static SceneObject* Below(SceneObject& from, std::string_view name) {
        platform::Transform* found = platform::TestApplication::FindNamed(*from.transform(), name);
        return found ? found->sceneObject() : nullptr;
    }
    // Turns seconds into whole frames, rounding to the nearest so that a product just under a
    // whole number does not lose a frame: 1.2 seconds give 72 frames and 1.7 give 102.
    void RunFor(float seconds) { t.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Steps until `done` holds, for at most `seconds`; whether it came.
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        // The condition is tested before each step, so one that holds already costs no frame. It
        // is evaluated again for the result, so it should have no side effects. A limit of 3
        // seconds allows 180 steps.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !done(); ++frame) t.Step();
        return done();
    }
    // Mixes the item's one-layer drink in blender 0 and pours it on the guest's counter cup showing it.
    void Serve(GuestObject& guest, const std::shared_ptr<Recipe>& item) {
        // The guest must have ordered already, so that the cup is on the counter. A failed ASSERT
        // here returns from this helper alone and the calling test goes on, which is why callers
        // check the item's status afterwards.
        OrderObject* cup = nullptr;
        // The cup is matched by the recipe's identity, not by equal content, so two orders for the
        // same drink stay apart.
        for (const auto& c : guest.m_pickupOrderObjects)
            if (c->CommonStatus == CommonStatus::Play && c->Recipe() == item) cup = c.get();
        ASSERT_NE(cup, nullptr);
        // A drink of two layers would need two rounds of mixing and pouring, which the steps below
        // do not do, so such an item fails here.
        ASSERT_EQ(item->Drinks.size(), 1u);
        BlenderObject* blender = layer->m_blenderObjects[0].get();
        // The fruits go in one after another. Each drag waits until its basket can be picked up,
        // for at most 180 frames, and the 1.2 seconds after it give the pour time to play before
        // the next fruit.
        for (int fruit : *item->Drinks[0]->Materials()) {
            BasketObject* basket = layer->GetBasketObject(fruit);
            ASSERT_NE(basket, nullptr);
            ASSERT_TRUE(RunUntil([&] { return basket->GetCommonStatus() == CommonStatus::Valid; }, 3.0f));
            t.DragWorld(basket->transform()->position(), blender->transform()->position());
            RunFor(1.2f);
        }
        // Mixing takes time, so the blender is polled for up to 6 seconds instead of being read at
        // once. Pouring before it is Valid would test a drag of a blender still in use.
        ASSERT_TRUE(RunUntil([&] { return blender->GetCommonStatus() == CommonStatus::Valid; }, 6.0f));
        // Compares pointers to the drink's table data: the fruits must have led to the very drink
        // ordered, otherwise the pour below would fail for a reason hard to see.
        ASSERT_EQ(blender->CurrentDrinkData(), item->Drinks[0]);
        // The cup's aim point, inside its guest's collider.
        t.DragWorld(blender->transform()->position(), cup->transform()->position() + Vector3{0, 0.35f, 0});
        // Leaves time for the pour and the flight home, so the caller can read the finished item
        // and the emptied blender.
        RunFor(1.5f);
    }

    // Owns the application and its world; the object pointers used in the tests are borrowed from
    // it.
    platform::TestApplication t;
    GameLayer* layer = nullptr;
};

// Collects the names of the fields left empty.
struct Missing {
    // Holds paths of empty fields and also whole phrases, such as a wrong count or a reference to
    // the wrong object. An empty list means that the checks passed.
    std::vector<std::string> names;
    // Works for raw and smart pointers alike, as it needs nothing but a test for null.
    template <class T>
    void Check(const std::string& where, const T& field) {
        if (!field) names.push_back(where);
    }
    // A wrong size gives one entry and the elements that do exist are still tested. With 2 guests
    // where 3 are wanted and the second one null, the list gets "m_guests count 2" and
    // "m_guests[1]". An empty list gives just the count entry.
    template <class T>
    void CheckAll(const std::string& where, const std::vector<T>& fields, size_t count) {
        if (fields.size() != count) names.push_back(where + " count " + std::to_string(fields.size()));
        for (size_t i = 0; i < fields.size(); ++i) Check(where + "[" + std::to_string(i) + "]", fields[i]);
    }
};

// `at` is the path of the cup so far and becomes the prefix of each entry, as in
// "Guest0.cup1.cup2.PourTransform": the guest, its second counter holder, and that holder's third
// cup view.
void CheckCup(Missing& m, const std::string& at, const CupUI& cup) {
    m.Check(at + ".PourTransform", cup.PourTransform);
    // The number of fills depends on the cup: one fill per drink layer, so a cup with Layer 2
    // needs two.
    m.CheckAll(at + ".m_growingSpriteHeights", cup.m_growingSpriteHeights, static_cast<size_t>(cup.Layer));
    // A null fill has been reported by CheckAll just above, so here it is skipped rather than
    // followed. The entries below carry no fill index, so two faulty fills give the same text
    // twice.
    for (size_t k = 0; k < cup.m_growingSpriteHeights.size(); ++k)
        if (const GrowingSpriteHeight* fill = cup.m_growingSpriteHeights[k].get()) {
            m.Check(at + ".fill.m_bottomSpriteRenderer", fill->m_bottomSpriteRenderer);
            m.Check(at + ".fill.m_topSpriteRenderer", fill->m_topSpriteRenderer);
            m.Check(at + ".fill.m_cupLineObject", fill->m_cupLineObject);
        }
    m.CheckAll(at + ".m_elementalObjects", cup.m_elementalObjects, 2);
    m.Check(at + ".m_cupBackSprite", cup.m_cupBackSprite);
    m.Check(at + ".m_strawSprite", cup.m_strawSprite);
    m.Check(at + ".m_jellyCenterSprite", cup.m_jellyCenterSprite);
    m.Check(at + ".m_jellyTopSprite", cup.m_jellyTopSprite);
    // The collider is a component and not a field, so it is looked up on the object and its entry
    // is written by hand.
    if (!cup.sceneObject()->GetComponent<platform::BoxCollider2D>()) m.names.push_back(at + " collider");
}

// Serves both for the counter cups and for the items on the order sheet, since the two are the
// same type and need the same parts: three cup views and three side dish views, of which
// GetSelectFoodUI picks what to show.
void CheckHolder(Missing& m, const std::string& at, const OrderObject& item) {
    m.Check(at + ".m_vyDragScriptUpdate", item.m_vyDragScriptUpdate);
    // The driver's own tween is reached through the driver, so it is tested only when the driver
    // is there.
    if (item.m_vyDragScriptUpdate)
        m.Check(at + ".driver.m_tweenPosition", item.m_vyDragScriptUpdate->m_tweenPosition);
    m.Check(at + ".m_completeObject", item.m_completeObject);
    m.CheckAll(at + ".m_cups", item.m_cups, 3);
    for (size_t i = 0; i < item.m_cups.size(); ++i)
        if (item.m_cups[i]) CheckCup(m, at + ".cup" + std::to_string(i), *item.m_cups[i]);
    m.CheckAll(at + ".m_sideDishUIs", item.m_sideDishUIs, 3);
    for (const auto& dish : item.m_sideDishUIs)
        if (dish) {
            m.Check(at + ".dish.m_mainSprite", dish->m_mainSprite);
            m.Check(at + ".dish.m_jellyCenterSprite", dish->m_jellyCenterSprite);
            m.Check(at + ".dish.m_jellyTopSprite", dish->m_jellyTopSprite);
        }
}

// Used for the three ordinary guests and for the boss, which must be wired alike. Parts held by a
// null part are not visited, so one missing sheet gives one entry instead of a long tail of them.
void CheckGuest(Missing& m, const std::string& at, const GuestObject& guest) {
    m.Check(at + ".m_characterSkeleton", guest.m_characterSkeleton);
    m.Check(at + ".m_characterTween", guest.m_characterTween);
    m.Check(at + ".m_characterWaitTrans", guest.m_characterWaitTrans);
    m.Check(at + ".m_characterLeftTrans", guest.m_characterLeftTrans);
    m.Check(at + ".m_characterRightTrans", guest.m_characterRightTrans);
    m.Check(at + ".m_candyParticle", guest.m_candyParticle);
    m.CheckAll(at + ".m_pickupOrderObjects", guest.m_pickupOrderObjects, 2);
    for (size_t i = 0; i < guest.m_pickupOrderObjects.size(); ++i)
        if (guest.m_pickupOrderObjects[i])
            CheckHolder(m, at + ".cup" + std::to_string(i), *guest.m_pickupOrderObjects[i]);
    m.Check(at + ".m_orderSheetObject", guest.m_orderSheetObject);
    if (const OrderSheetObject* sheet = guest.m_orderSheetObject.get()) {
        m.Check(at + ".sheet.m_vipFrameObject", sheet->m_vipFrameObject);
        m.Check(at + ".sheet.m_vyGaugeTimer", sheet->m_vyGaugeTimer);
        m.Check(at + ".sheet.m_gaugeBarSprite", sheet->m_gaugeBarSprite);
        m.Check(at + ".sheet.m_debugTextMesh", sheet->m_debugTextMesh);
        // The gauge is a component with fields of its own, so a sheet that has a gauge may still
        // have one that can draw nothing.
        if (const vyGaugeTimerTypeB* gauge = sheet->m_vyGaugeTimer.get()) {
            m.Check(at + ".gauge.m_progressBar", gauge->m_progressBar);
            m.Check(at + ".gauge.m_textMesh", gauge->m_textMesh);
            // Both references can be filled and yet point at different sprites, which a null test
            // would not notice. If both are null this comparison passes, but the sheet's empty
            // gauge sprite has been reported above.
            if (gauge->m_progressBar && gauge->m_progressBar->m_sprite != sheet->m_gaugeBarSprite)
                m.names.push_back(at + ".gauge bar is not the sheet's gauge sprite");
        }
        // Five slots, one for each item a sheet can show; a slot left null is reported here and
        // then not descended into.
        m.CheckAll(at + ".sheet.m_orderObjects", sheet->m_orderObjects, 5);
        for (size_t i = 0; i < sheet->m_orderObjects.size(); ++i)
            if (sheet->m_orderObjects[i])
                CheckHolder(m, at + ".item" + std::to_string(i), *sheet->m_orderObjects[i]);
    }
    m.Check(at + ".m_guestRewardCoinObject", guest.m_guestRewardCoinObject);
    // The pile needs five gold and five silver coins and a single gem, and each coin is a tweener
    // that must be set.
    if (const GuestRewardCoinObject* pile = guest.m_guestRewardCoinObject.get()) {
        m.CheckAll(at + ".pile.m_goldCoinTweeners", pile->m_goldCoinTweeners, 5);
        m.CheckAll(at + ".pile.m_silverCoinTweeners", pile->m_silverCoinTweeners, 5);
        m.Check(at + ".pile.m_starGemTweener", pile->m_starGemTweener);
    }
}

// Takes a pointer so that the absence of the whole refill part can be reported here as well; in
// that case the parts inside are not listed.
void CheckRefill(Missing& m, const std::string& at, const RefillObject* refill) {
    m.Check(at + ".m_refillObject", refill);
    if (!refill) return;
    m.Check(at + ".refill.m_waitObject", refill->m_waitObject);
    m.Check(at + ".refill.m_refillingObject", refill->m_refillingObject);
    m.Check(at + ".refill.m_coverSprite", refill->m_coverSprite);
}

// Covers baskets, blenders, elemental stations and bowls. Each list is first tested for its size
// and for null entries, and the loops then skip the nulls, so a gap is listed once and never
// dereferenced.
void CheckStations(Missing& m, const GameLayer& layer) {
    m.CheckAll("m_basketObjects", layer.m_basketObjects, 6);
    for (size_t i = 0; i < layer.m_basketObjects.size(); ++i) {
        const BasketObject* b = layer.m_basketObjects[i].get();
        if (!b) continue;
        const std::string at = "basket" + std::to_string(i);
        m.Check(at + ".m_vyDragScriptUpdate", b->m_vyDragScriptUpdate);
        m.Check(at + ".m_pourAnimationTweener", b->m_pourAnimationTweener);
        m.Check(at + ".m_backSprite", b->m_backSprite);
        m.Check(at + ".m_frontSprite", b->m_frontSprite);
        m.Check(at + ".m_materialSprite", b->m_materialSprite);
        CheckRefill(m, at, b->m_refillObject.get());
        m.Check(at + ".m_shadowObject", b->m_shadowObject);
        m.Check(at + ".m_otherObject", b->m_otherObject);
        m.Check(at + ".m_debugTextMesh", b->m_debugTextMesh);
    }
    m.CheckAll("m_blenderObjects", layer.m_blenderObjects, 3);
    for (size_t i = 0; i < layer.m_blenderObjects.size(); ++i) {
        const BlenderObject* b = layer.m_blenderObjects[i].get();
        if (!b) continue;
        const std::string at = "blender" + std::to_string(i);
        m.Check(at + ".m_vyDragScriptUpdate", b->m_vyDragScriptUpdate);
        m.Check(at + ".m_rootObject", b->m_rootObject);
        m.Check(at + ".BasketPourTransform", b->BasketPourTransform);
        m.Check(at + ".m_growingSpriteHeight", b->m_growingSpriteHeight);
        m.Check(at + ".m_blendingSprite", b->m_blendingSprite);
        m.Check(at + ".m_blendingTweenColor", b->m_blendingTweenColor);
        m.Check(at + ".m_blendingTweenRoatation", b->m_blendingTweenRoatation);
        m.Check(at + ".m_dropFruitSprite", b->m_dropFruitSprite);
        m.Check(at + ".m_dropFruitTweenPosition", b->m_dropFruitTweenPosition);
        m.Check(at + ".m_pourAnimationTweener", b->m_pourAnimationTweener);
        m.Check(at + ".m_completeParticle", b->m_completeParticle);
        m.Check(at + ".m_debugText", b->m_debugText);
        // Compares with the object the component sits on: a root that is set but belongs to
        // another blender would pass the null test above.
        if (b->m_rootObject.get() != b->sceneObject())
            m.names.push_back(at + ".m_rootObject is not its own object");
    }
    m.CheckAll("m_elementalObjects", layer.m_elementalObjects, 2);
    for (size_t i = 0; i < layer.m_elementalObjects.size(); ++i) {
        const ElementalObject* e = layer.m_elementalObjects[i].get();
        if (!e) continue;
        const std::string at = "element" + std::to_string(i);
        m.Check(at + ".m_vyDragScriptUpdate", e->m_vyDragScriptUpdate);
        m.Check(at + ".m_progressBar", e->m_progressBar);
        if (e->m_progressBar) m.Check(at + ".bar.m_sprite", e->m_progressBar->m_sprite);
        m.Check(at + ".m_debugTextMesh", e->m_debugTextMesh);
    }
    // Straw, topping and candy bowls are one type in three fields, so they are gathered as named
    // pointers and tested by one loop: straw0, straw1, topping0, topping1, candy. The pointers are
    // borrowed from the layer.
    std::vector<std::pair<std::string, const DecorationBowlObject*>> bowls;
    m.CheckAll("m_strawBowlObjects", layer.m_strawBowlObjects, 2);
    m.CheckAll("m_toppingBowlObjects", layer.m_toppingBowlObjects, 2);
    m.Check("m_candyBowlObject", layer.m_candyBowlObject);
    for (size_t i = 0; i < layer.m_strawBowlObjects.size(); ++i)
        bowls.emplace_back("straw" + std::to_string(i), layer.m_strawBowlObjects[i].get());
    for (size_t i = 0; i < layer.m_toppingBowlObjects.size(); ++i)
        bowls.emplace_back("topping" + std::to_string(i), layer.m_toppingBowlObjects[i].get());
    bowls.emplace_back("candy", layer.m_candyBowlObject.get());
    for (const auto& [at, bowl] : bowls) {
        // Null bowls were put on the list by the three checks above the gathering loops.
        if (!bowl) continue;
        m.Check(at + ".m_decorationDragObject", bowl->m_decorationDragObject);
        if (const DecorationDragObject* deco = bowl->m_decorationDragObject.get()) {
            m.Check(at + ".floating.m_vyDragScriptUpdate", deco->m_vyDragScriptUpdate);
            m.Check(at + ".floating.m_sprite", deco->m_sprite);
        }
        CheckRefill(m, at, bowl->m_refillObject.get());
        m.Check(at + ".m_countTextMesh", bowl->m_countTextMesh);
        m.Check(at + ".m_backBowlSprite", bowl->m_backBowlSprite);
        m.Check(at + ".m_frontBowlSprite", bowl->m_frontBowlSprite);
        // A bowl has both a set of six material sprites and a single one, and both must be wired
        // whichever of them the current decoration shows.
        m.CheckAll(at + ".m_multiMaterialSprites", bowl->m_multiMaterialSprites, 6);
        m.Check(at + ".m_singleMaterialSprite", bowl->m_singleMaterialSprite);
        m.Check(at + ".m_debugTextMesh", bowl->m_debugTextMesh);
    }
}

// Reads the HUD through the managers' instances instead of through the layer, so the scene must
// have been loaded and stepped before this is called.
void CheckHud(Missing& m) {
    const GameUI* ui = GameUI::Instance();
    m.Check("GameUI.m_townNameLabel", ui->m_townNameLabel);
    m.Check("GameUI.m_dayLabel", ui->m_dayLabel);
    m.Check("GameUI.m_timer", ui->m_timer);
    // The timer holds two bars, the running one and a second one that starts hidden; a hidden bar
    // must be wired too.
    if (ui->m_timer) {
        m.Check("timer.m_progressBar", ui->m_timer->m_progressBar);
        m.Check("timer.m_otherProgressBar", ui->m_timer->m_otherProgressBar);
    }
    m.Check("GameUI.m_timerClosedObject", ui->m_timerClosedObject);
    m.Check("GameUI.m_goldValueLabel", ui->m_goldValueLabel);
    if (ui->m_goldValueLabel) m.Check("gold.m_label", ui->m_goldValueLabel->m_label);
    m.CheckAll("GameUI.m_cells", ui->m_cells, 3);
    for (size_t i = 0; i < ui->m_cells.size(); ++i)
        if (ui->m_cells[i]) {
            m.Check("cell" + std::to_string(i) + ".m_failObject", ui->m_cells[i]->m_failObject);
            m.Check("cell" + std::to_string(i) + ".m_valueLabel", ui->m_cells[i]->m_valueLabel);
        }
    m.CheckAll("GameUI.m_boosterIconSprites", ui->m_boosterIconSprites, 4);
    m.CheckAll("GameUI.m_boosterEffects", ui->m_boosterEffects, 4);
    m.Check("GameUI.m_touchAreaObject", ui->m_touchAreaObject);
    m.Check("GameUI.m_timeDebugLabel", ui->m_timeDebugLabel);
    m.Check("GameUI.m_timeDebugLabel2", ui->m_timeDebugLabel2);

    const CoinEffectManager* coins = CoinEffectManager::Instance();
    // Eight cells make up the pool of coin flights. The entries for a cell carry no index, so
    // several faulty cells repeat the same text.
    m.CheckAll("CoinEffectManager.m_effectCells", coins->m_effectCells, 8);
    for (const auto& cell : coins->m_effectCells)
        if (cell) m.Check("coin cell.m_goldTrans", cell->m_goldTrans);
    const GameWealthEffectManager* wealth = GameWealthEffectManager::Instance();
    m.Check("GameWealthEffectManager.m_itemObject", wealth->m_itemObject);
    m.Check("GameWealthEffectManager.m_parent", wealth->m_parent);
    // These objects are not laid out one by one but made when the manager wakes, so this also
    // shows that the wake-up ran and filled the pool to five.
    m.CheckAll("GameWealthEffectManager.m_objects", wealth->m_objects, 5);
    for (const auto& item : wealth->m_objects)
        if (item) {
            m.Check("amount.m_alignTools", item->m_alignTools);
            m.CheckAll("amount.m_tweener", item->m_tweener, 2);
            m.Check("amount.m_tweenPosition", item->m_tweenPosition);
            m.Check("amount.m_label", item->m_label);
            m.Check("amount.m_sprite", item->m_sprite);
        }
    const CandyAlertManager* alerts = CandyAlertManager::Instance();
    m.CheckAll("CandyAlertManager.m_objects", alerts->m_objects, 4);
    for (const auto& alert : alerts->m_objects)
        if (alert) {
            m.CheckAll("alert.m_tweenAlphas", alert->m_tweenAlphas, 1);
            m.Check("alert.m_tweenPosition", alert->m_tweenPosition);
            m.Check("alert.m_timeValue", alert->m_timeValue);
        }
    const TutorialGameManger* tutorial = TutorialGameManger::Instance();
    m.Check("TutorialGameManger.m_stencilTrans", tutorial->m_stencilTrans);
    m.Check("TutorialGameManger.m_speechObject", tutorial->m_speechObject);
    const AlertManager* toast = AlertManager::Instance();
    m.Check("AlertManager.m_object", toast->m_object);
    m.Check("AlertManager.m_label", toast->m_label);
    // The root and the camera are needed for presses on the UI: the tap tests turn button
    // positions into screen points with the UI camera.
    const UIManager* root = UIManager::Instance();
    m.Check("UIManager.uiRoot", root->uiRoot);
    m.Check("UIManager.uiCamera", root->uiCamera);
}

// Walks the wiring from the layer downwards. Nothing but a null layer stops it early, so one
// failure message names all the gaps found.
TEST_F(GameSceneTest, LoadsWithEveryPartTheControllerAndItsPartsRead) {
    Load();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->sceneObject()->name(), "Game");
    Missing m;
    m.Check("m_gameBgManger", layer->m_gameBgManger);
    m.Check("m_interiorTableSprite", layer->m_interiorTableSprite);
    m.Check("m_interiorCounterSprite", layer->m_interiorCounterSprite);
    m.Check("m_orderManager", layer->m_orderManager);
    m.Check("m_cookieMachineObject", layer->m_cookieMachineObject);
    m.Check("m_tanghuruMachineObject", layer->m_tanghuruMachineObject);
    m.Check("m_icecreamMachineObject", layer->m_icecreamMachineObject);
    m.Check("m_trashCanTrans", layer->m_trashCanTrans);
    if (const GameBgManager* bg = layer->m_gameBgManger.get()) {
        m.CheckAll("m_townBgObjects", bg->m_townBgObjects, 7);
        for (size_t i = 0; i < bg->m_townBgObjects.size(); ++i)
            if (const TownBgObject* town = bg->m_townBgObjects[i].get()) {
                const std::string at = "town" + std::to_string(i);
                // Town IDs count from 1 while the list counts from 0, so slot 0 must hold town 1.
                // An object in the wrong slot would be wired completely and still show another
                // town's background.
                if (town->ID != static_cast<int>(i) + 1)
                    m.names.push_back(at + " ID " + std::to_string(town->ID));
                m.Check(at + ".m_garlandObject", town->m_garlandObject);
                m.Check(at + ".m_chairObject", town->m_chairObject);
                m.Check(at + ".m_tableObject", town->m_tableObject);
                m.Check(at + ".m_signObject", town->m_signObject);
            }
    }
    if (const OrderManager* orders = layer->m_orderManager.get()) {
        m.CheckAll("m_guests", orders->m_guests, 3);
        for (size_t i = 0; i < orders->m_guests.size(); ++i)
            if (orders->m_guests[i]) CheckGuest(m, "Guest" + std::to_string(i), *orders->m_guests[i]);
        m.Check("m_bossGuestObject", orders->m_bossGuestObject);
        if (orders->m_bossGuestObject) CheckGuest(m, "Boss", *orders->m_bossGuestObject);
    }
    CheckStations(m, *layer);
    CheckHud(m);
    // Printing the list gives the paths of the empty fields; a bare true or false would not tell
    // which one to mend in the layout.
    EXPECT_TRUE(m.names.empty()) << ::testing::PrintToString(m.names);
}

// Pins world positions one frame after the load, before a guest has come in, so the character is
// still at its starting place at x -7.0 and not at its slot.
TEST_F(GameSceneTest, ObjectsStandAtTheirNamedPathsAndPlaces) {
    Load();
    struct Case {
        std::string path;
        Vector3 at;
    };
    // The values hang together: guest slots are 2.6 apart, from -3.9 to 3.9, and the cups of
    // Guest1 stand 0.45 to either side of its x of -1.3, at -1.75 and -0.85. Guest0's sheet lies
    // 1.05 to the right of its guest, the boss's 1.55 to the left. Moving a group in the layout
    // changes several rows here.
    const std::vector<Case> cases = {
        {"Game/Guests/Guest0", {-3.9f, 1.0f, 0}},
        {"Game/Guests/Guest1", {-1.3f, 1.0f, 0}},
        {"Game/Guests/Guest2", {1.3f, 1.0f, 0}},
        {"Game/Guests/Boss", {3.9f, 1.0f, 0}},
        {"Game/Guests/Guest0/Sheet", {-2.85f, 2.4f, 0}},
        {"Game/Guests/Boss/Sheet", {2.35f, 2.4f, 0}},
        {"Game/Guests/Guest1/Cup0", {-1.75f, -0.45f, 0}},
        {"Game/Guests/Guest1/Cup1", {-0.85f, -0.45f, 0}},
        {"Game/Guests/Guest0/Character", {-7.0f, -0.9f, 0}},
        {"Game/Guests/Guest0/Coins", {-3.9f, -0.2f, 0}},
        {"Game/Stations/Basket0", {-5.35f, -2.5f, 0}},
        {"Game/Stations/Basket5", {-2.35f, -2.5f, 0}},
        {"Game/Stations/Blender0", {-1.6f, -2.4f, 0}},
        {"Game/Stations/Blender2", {0.4f, -2.4f, 0}},
        {"Game/Stations/Ice", {1.45f, -2.45f, 0}},
        {"Game/Stations/Heat", {2.25f, -2.45f, 0}},
        {"Game/Stations/StrawBowl1", {2.25f, -1.3f, 0}},
        {"Game/Stations/ToppingBowl0", {3.15f, -1.3f, 0}},
        {"Game/Stations/CandyBowl", {3.15f, -2.5f, 0}},
        {"Game/Stations/Remove", {4.85f, -2.3f, 0}},
        {"Game/Machines/IcecreamMachine/BananaLever", {-5.0f, -0.8f, 0}},
        {"Game/Machines/IcecreamMachine/ChocoLever", {-3.5f, -0.8f, 0}},
        {"UIRoot/HUD/PauseButton", {5.32f, 2.86f, 0}},
        {"UIRoot/HUD/GoldIcon", {3.92f, 2.92f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Follows the full path and not just the name, because names such as "Sheet" or "Cup0"
        // occur under several guests.
        SceneObject* obj = Path(c.path);
        ASSERT_NE(obj, nullptr);
        const Vector3 p = obj->transform()->position();
        EXPECT_NEAR(p.x, c.at.x, 1e-4f);
        EXPECT_NEAR(p.y, c.at.y, 1e-4f);
        EXPECT_NEAR(p.z, c.at.z, 1e-4f);
    }
    // The trash is the one object the code looks up by name.
    SceneObject* trash = Find("Remove");
    ASSERT_NE(trash, nullptr);
    EXPECT_NE(trash->GetComponent<CleanManager>(), nullptr);
    EXPECT_EQ(layer->m_trashCanTrans.get(), trash->transform());
}

// One stage and what must be seen after entering it. The two lists need not name every station; an
// object in neither is simply not tested.
struct StageCase {
    int stage;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    // The first straw bowl's decoration, 0 for none.
    int strawBowl;
};

// Recipe rows 1001 (fruits 1, 2), 1002 (and straw 11), 1003 (fruits 1 to 3, straw 11, ice); one blender at
// the first upgrade level; the town's ice-cream machine.
const StageCase kStageCases[] = {
    {1,
     {"Basket0", "Basket1", "Blender0", "CandyBowl", "IcecreamMachine"},
     {"Basket2", "Basket3", "Basket4", "Basket5", "Blender1", "Blender2", "Ice", "Heat", "StrawBowl0",
      "StrawBowl1", "ToppingBowl0", "ToppingBowl1", "CookieMachine", "TanghuruMachine"},
     0},
    {2,
     {"Basket0", "Basket1", "StrawBowl0", "CandyBowl"},
     {"Basket2", "Ice", "Heat", "StrawBowl1", "ToppingBowl0"},
     11},
    {3,
     {"Basket0", "Basket1", "Basket2", "Ice", "StrawBowl0", "CandyBowl"},
     {"Basket3", "Basket5", "Heat", "StrawBowl1", "ToppingBowl0", "ToppingBowl1"},
     11},
};

// The test framework finds this by argument-dependent lookup, so it has to stay in the namespace
// of StageCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const StageCase& c, std::ostream* os) {
    *os << "stage " << c.stage;
}

// Adds the stage parameter to the scene fixture, so Load and the lookups work as in the plain
// tests.
class GameSceneStageTest : public GameSceneTest, public ::testing::WithParamInterface<StageCase> {};

// The same layout serves for all stages and the controller switches stations on or off, so the
// hidden ones must exist too. The lookup also finds inactive objects, which lets a missing object
// fail apart from one shown by mistake.
TEST_P(GameSceneStageTest, TheControllerSetsOutTheStationsAndMachineOfTheStage) {
    const StageCase& c = GetParam();
    Load(c.stage);
    ASSERT_NE(layer, nullptr);
    for (const std::string& name : c.shown) {
        SCOPED_TRACE(name);
        SceneObject* obj = Named(name);
        ASSERT_NE(obj, nullptr);
        // Tested in the hierarchy and not on the object alone: a station that is on under a parent
        // that is off would not be seen.
        EXPECT_TRUE(obj->activeInHierarchy());
    }
    for (const std::string& name : c.hidden) {
        SCOPED_TRACE(name);
        SceneObject* obj = Named(name);
        ASSERT_NE(obj, nullptr);
        EXPECT_FALSE(obj->activeInHierarchy());
    }
    const DecorationBowlObject* straw = layer->m_strawBowlObjects[0].get();
    // A bowl without a decoration has null data, which is turned into 0 to match the table's
    // "none". Stage 1 expects 0, stages 2 and 3 expect 11.
    EXPECT_EQ(straw->Data() ? straw->Data()->id() : 0, c.strawBowl);
    ASSERT_NE(layer->m_candyBowlObject->Data(), nullptr);
    EXPECT_EQ(layer->m_candyBowlObject->Data()->id(), 1000);
}

// Makes test names that end in Stage1, Stage2 and Stage3. Each name must be unique and made of
// letters, digits and underscores, which holds as long as no stage is listed twice.
INSTANTIATE_TEST_SUITE_P(SampleStages, GameSceneStageTest, ::testing::ValuesIn(kStageCases),
                         [](const ::testing::TestParamInfo<StageCase>& paramInfo) {
                             return "Stage" + std::to_string(paramInfo.param.stage);
                         });

// The tagged colliders at a world point, in query order.
std::vector<SceneObject*> TargetsAt(Vector3 p) {
    std::vector<SceneObject*> out;
    // An object appears once per collider that covers the point, so an object with two colliders
    // there would be listed twice and break the tests that want exactly one hit.
    for (platform::Collider2D* hit : platform::Physics2D::OverlapPointAll({p.x, p.y}))
        if (hit->sceneObject()->CompareTag(vyDragScriptUpdate::kDropTargetTag))
            out.push_back(hit->sceneObject());
    return out;
}

// Disregards the tag, so it also answers for stations that can be picked up but take no drops.
bool OwnColliderAt(const SceneObject& obj, Vector3 p) {
    for (platform::Collider2D* hit : platform::Physics2D::OverlapPointAll({p.x, p.y}))
        if (hit->sceneObject() == &obj) return true;
    return false;
}

// A drop is decided by the tagged colliders under a point, so two of them overlapping would make
// the target depend on query order. This brings the stations out together and tests that the
// points are unambiguous.
TEST_F(GameSceneTest, EachDropPointHitsExactlyItsTargetAndNoUICollider) {
    Load();
    // Past the start popup, whose dimming covers the screen, and before the first guest.
    RunFor(1.7f);
    // Load's one frame and the 102 run here make 103, still short of the 120 frames before which
    // no guest sits down. A popup left on the stack would cover the points tested below.
    ASSERT_TRUE(PopupUI::popupStack().empty());
    // Every slot and blender shown at once, as a full day can have them.
    for (const auto& guest : layer->m_orderManager->m_guests) guest->sceneObject()->SetActive(true);
    layer->m_orderManager->m_bossGuestObject->sceneObject()->SetActive(true);
    // On an ordinary day some blenders, baskets and stations are hidden, and the lookups below
    // assert that the object is active, so they are brought out by hand.
    for (const auto& blender : layer->m_blenderObjects) blender->SetVisible(true);
    for (const auto& basket : layer->m_basketObjects) basket->Show();
    for (const auto& station : layer->m_elementalObjects) station->Show();

    struct Case {
        std::string object;
        Vector3 point;
        // The one tagged object the point must hit; empty: none (a station that is only picked up).
        std::string target;
    };
    // The cup points come from the layout: Guest0's left cup stands at x -3.9 - 0.45 = -4.35, and
    // its aim point at y -0.45 + 0.35 = -0.1. If a guest's collider shrinks or a cup moves, these
    // rows show that pours would no longer land on the guest.
    const std::vector<Case> cases = {
        {"Guest0", {-3.9f, 1.0f, 0}, "Guest0"},
        {"Guest1", {-1.3f, 1.0f, 0}, "Guest1"},
        {"Guest2", {1.3f, 1.0f, 0}, "Guest2"},
        {"Boss", {3.9f, 1.0f, 0}, "Boss"},
        // A cup's aim point lies in its guest's collider.
        {"Guest0", {-4.35f, -0.1f, 0}, "Guest0"},
        {"Guest2", {1.75f, -0.1f, 0}, "Guest2"},
        {"Boss", {4.35f, -0.1f, 0}, "Boss"},
        {"Blender0", {-1.6f, -2.4f, 0}, "Blender0"},
        {"Blender1", {-0.6f, -2.4f, 0}, "Blender1"},
        {"Blender2", {0.4f, -2.4f, 0}, "Blender2"},
        {"Remove", {4.85f, -2.3f, 0}, "Remove"},
        {"Basket0", {-5.35f, -2.5f, 0}, ""},
        {"Basket5", {-2.35f, -2.5f, 0}, ""},
        {"Ice", {1.45f, -2.45f, 0}, ""},
        {"Heat", {2.25f, -2.45f, 0}, ""},
        {"CandyBowl", {3.15f, -2.5f, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object + (c.target.empty() ? "" : " -> " + c.target));
        SceneObject* obj = Named(c.object);
        ASSERT_NE(obj, nullptr);
        ASSERT_TRUE(obj->activeInHierarchy());
        // Counting the object's own colliders rules out a second one, which would widen the drop
        // area or count the object twice.
        std::vector<platform::Collider2D*> own;
        obj->GetComponents(own);
        EXPECT_EQ(own.size(), 1u);
        EXPECT_TRUE(OwnColliderAt(*obj, c.point));
        const std::vector<SceneObject*> hits = TargetsAt(c.point);
        // A station that is only picked up must not be a target: if it were tagged, dropping
        // something over it would find it.
        if (c.target.empty()) {
            EXPECT_TRUE(hits.empty());
            EXPECT_FALSE(obj->CompareTag(vyDragScriptUpdate::kDropTargetTag));
        } else {
            // Asserted, not merely expected, as the next line reads the first element.
            ASSERT_EQ(hits.size(), 1u);
            EXPECT_EQ(hits[0], obj);
        }
        // Nothing on the UI layer lies over the play field: a press there would be the UI's.
        EXPECT_EQ(
            platform::Physics2D::OverlapPoint({c.point.x, c.point.y}, platform::Physics2D::kUILayerMask),
            nullptr);
    }
    // The drop targets hold the component the stations look up on the hit object.
    for (const auto& guest : layer->m_orderManager->m_guests)
        EXPECT_EQ(Named(guest->sceneObject()->name())->GetComponent<GuestObject>(), guest.get());
    // Having the tag is not enough: a blender or the trash without its component would be hit by a
    // drop and then have nothing to receive it.
    EXPECT_NE(Named("Blender0")->GetComponent<BlenderObject>(), nullptr);
    EXPECT_NE(Named("Remove")->GetComponent<CleanManager>(), nullptr);
}

// The cookie and tanghuru machines are not the ones this town shows, so they are switched on by
// hand and tested in turn.
TEST_F(GameSceneTest, MachineFramesAreTaggedTargetsOfTheirOwnMachine) {
    Load();
    RunFor(1.7f);
    // The town's own machine is switched off, so that none of its colliders can answer at a
    // frame's position.
    layer->m_icecreamMachineObject->sceneObject()->SetActive(false);
    const std::vector<SceneObject*> machines = {layer->m_cookieMachineObject->sceneObject(),
                                                layer->m_tanghuruMachineObject->sceneObject()};
    for (SceneObject* machine : machines) {
        SCOPED_TRACE(machine->name());
        // Leaves exactly one machine on per round. With both on, frames lying over each other
        // would give two hits at a point.
        for (SceneObject* other : machines) other->SetActive(other == machine);
        int frames = 0;
        for (platform::Transform* child : machine->transform()->children()) {
            SceneObject* frame = child->sceneObject();
            // Either frame type counts; the machine's other children are passed over.
            const bool isFrame =
                frame->GetComponent<CookieFrameObject>() || frame->GetComponent<TanghuruFrameObject>();
            if (!isFrame) continue;
            ++frames;
            SCOPED_TRACE(frame->name());
            const std::vector<SceneObject*> hits = TargetsAt(frame->transform()->position());
            ASSERT_EQ(hits.size(), 1u);
            EXPECT_EQ(hits[0], frame);
        }
        // Guards the loop itself: if the frames were renamed into deeper objects or lost their
        // component, the checks above would run zero times and pass.
        EXPECT_EQ(frames, 3);
    }
}

// Follows the first guest from an empty slot to a full order, which is the timing the later tests
// lean on when they wait 3.5 seconds.
TEST_F(GameSceneTest, TheFirstGuestSitsInGuest0NoSoonerThanTwoSecondsAndShowsItsSheet) {
    Load();
    GuestObject* first = layer->m_orderManager->m_guests[0].get();
    // Starts at 1 because Load has already run a frame. The wait ends at 240 frames, so a guest
    // that does not come fails the assertion below and does not hang the test.
    int frames = 1;
    while (!first->sceneObject()->activeSelf() && frames < 4 * 60) {
        t.Step();
        ++frames;
    }
    ASSERT_TRUE(first->sceneObject()->activeSelf());
    // Arriving before frame 120 would be too soon: tests that run 1.7 seconds count on slots that
    // are still empty.
    EXPECT_GE(frames, 2 * 60);
    EXPECT_EQ(first->Status, CommonStatus::Play);
    // The other slots stay off, so they are no targets.
    for (size_t i = 1; i < layer->m_orderManager->m_guests.size(); ++i)
        EXPECT_FALSE(layer->m_orderManager->m_guests[i]->sceneObject()->activeSelf());
    EXPECT_FALSE(layer->m_orderManager->m_bossGuestObject->sceneObject()->activeSelf());

    // It walks in, then orders: the sheet shows its items and one empty counter cup per drink.
    OrderSheetObject* sheet = first->m_orderSheetObject.get();
    EXPECT_FALSE(sheet->sceneObject()->activeSelf());
    // Time for the walk from the starting place to the waiting place; the sheet is off until the
    // character has arrived.
    RunFor(1.5f);
    ASSERT_TRUE(sheet->sceneObject()->activeInHierarchy());
    EXPECT_EQ(first->characterStatus(), GuestObject::CharacterStatus::Order);
    const Vector3 character = first->m_characterSkeleton->sceneObject()->transform()->position();
    EXPECT_NEAR(character.x, first->m_characterWaitTrans->position().x, 1e-3f);
    ASSERT_TRUE(first->recipes());
    const auto& items = first->recipes()->recipes();
    ASSERT_FALSE(items.empty());
    int drinks = 0;
    for (size_t i = 0; i < sheet->m_orderObjects.size(); ++i) {
        SCOPED_TRACE(i);
        OrderObject* slot = sheet->m_orderObjects[i].get();
        // Slots are filled from the front. With 2 items, slots 0 and 1 are on and 2 to 4 are off,
        // and a slot that is on must hold the very recipe at its index.
        EXPECT_EQ(slot->sceneObject()->activeSelf(), i < items.size());
        if (i >= items.size()) continue;
        EXPECT_EQ(slot->Recipe(), items[i]);
        ASSERT_NE(slot->GetSelectFoodUI(), nullptr);
        EXPECT_TRUE(slot->GetSelectFoodUI()->sceneObject()->activeSelf());
        // The comparison counts as 1 or 0, so this adds up the drinks. Side dishes are left out
        // because they get no cup on the counter.
        drinks += items[i]->FoodType() == FoodType::Drink;
    }
    int cups = 0;
    // Counts the cups in play, to be equal to the drinks ordered and not to the items: one drink
    // and one cookie give one cup.
    for (const auto& cup : first->m_pickupOrderObjects) cups += cup->CommonStatus == CommonStatus::Play;
    EXPECT_EQ(cups, drinks);
}

TEST_F(GameSceneTest, DraggingBasketZeroOntoABlenderStartsItsDrink) {
    Load();
    RunFor(1.7f);
    BasketObject* basket = layer->m_basketObjects[0].get();
    BlenderObject* blender = layer->m_blenderObjects[0].get();
    ASSERT_EQ(basket->GetCommonStatus(), CommonStatus::Valid);
    ASSERT_EQ(blender->GetCommonStatus(), CommonStatus::Valid);
    // Kept as a number before the drag, since the basket's stock goes down by one when a fruit is
    // dropped.
    const int before = basket->Basket()->Value();
    const Vector3 home = basket->transform()->position();

    // The results are read straight after the call, without another step: the drop takes effect
    // within the drag.
    t.DragWorld(home, blender->transform()->position());
    ASSERT_NE(blender->CurrentDrinkData(), nullptr);
    // Basket 0 carries fruit 1, and fruit 1 alone leads to row 1 of the drink table.
    EXPECT_EQ(blender->CurrentDrinkData(), DrinkTable::GetData(1));
    EXPECT_EQ(blender->GetCommonStatus(), CommonStatus::Use);
    EXPECT_EQ(basket->Basket()->Value(), before - 1);

    // The basket tilts over the pour point, flies home and is ready again; the drink mixes.
    RunFor(1.5f);
    EXPECT_EQ(basket->GetCommonStatus(), CommonStatus::Valid);
    const Vector3 back = basket->transform()->position();
    EXPECT_NEAR(back.x, home.x, 1e-3f);
    EXPECT_NEAR(back.y, home.y, 1e-3f);
    RunFor(3.0f);
    // Valid is the state of an empty blender ready for fruit and also of one whose drink is mixed,
    // so the drink has to be read as well to tell them apart. Between the two the state is Use.
    EXPECT_EQ(blender->GetCommonStatus(), CommonStatus::Valid);
    EXPECT_EQ(blender->CurrentDrinkData(), DrinkTable::GetData(1));
    // A drag still selected would mean that the drop was not finished, and the next press would
    // start from a wrong state.
    EXPECT_FALSE(vyDragScriptUpdate::SelectDragScript);
}

TEST_F(GameSceneTest, ThePauseButtonOpensThePausePopupAndItsResumeClosesIt) {
    Load();
    RunFor(1.7f);
    ASSERT_TRUE(PopupUI::popupStack().empty());
    // Buttons are placed in UI space, so the UI camera must make the screen point; the play
    // field's camera would give another one. An ASSERT in here leaves only the lambda, and the
    // step afterwards lets the tap take effect.
    auto tap = [&](SceneObject* button) {
        ASSERT_NE(button, nullptr);
        t.Tap(t.ScreenOf(button->transform()->position(), platform::Camera::ui()));
        t.Step();
    };
    tap(Path("UIRoot/HUD/PauseButton"));
    ASSERT_FALSE(PopupUI::popupStack().empty());
    EXPECT_EQ(PopupUI::popupStack().back()->popupType(), PopupType::PausePopup);
    // The HUD must hold the same popup that lies on top of the stack, not a second one of the same
    // type.
    EXPECT_EQ(GameUI::Instance()->PausePopup(), PopupUI::popupStack().back().get());
    RunFor(0.5f);
    // Frames go on being stepped while the time scale is 0, so the test can still wait and tap.
    // Exactly 0 and 1 are expected, as the values are set and not approached.
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);

    tap(Named("ResumeButton"));
    RunFor(0.5f);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // The HUD has to let go of the closed popup.
    EXPECT_EQ(GameUI::Instance()->PausePopup(), nullptr);
}

// Checks the state one frame after loading: pools free and hidden, guests away, the start popup
// up. A pooled object that began visible or in another status would be shown too early or be taken
// for one in use.
TEST_F(GameSceneTest, ThePoolsAndStartingStatesAreAsTheDayNeedsThem) {
    Load();
    const OrderManager& orders = *layer->m_orderManager;
    // The boss is added to the three ordinary slots so that it has to meet the same starting
    // conditions.
    std::vector<const GuestObject*> slots;
    for (const auto& guest : orders.m_guests) slots.push_back(guest.get());
    slots.push_back(orders.m_bossGuestObject.get());
    EXPECT_EQ(orders.m_guests.size(), 3u);
    for (const GuestObject* slot : slots) {
        SCOPED_TRACE(slot->sceneObject()->name());
        EXPECT_FALSE(slot->sceneObject()->activeSelf());
        EXPECT_EQ(slot->Status, CommonStatus::Cache);
        EXPECT_FALSE(slot->m_orderSheetObject->sceneObject()->activeSelf());
        EXPECT_FALSE(slot->m_guestRewardCoinObject->sceneObject()->activeSelf());
        EXPECT_EQ(slot->m_orderSheetObject->PositionResetCount, 2);
        std::vector<const OrderObject*> holders;
        for (const auto& cup : slot->m_pickupOrderObjects) {
            EXPECT_FALSE(cup->sceneObject()->activeSelf());
            // Cups on the counter carry a button because they can be picked up.
            EXPECT_NE(cup->sceneObject()->GetComponent<vyButton>(), nullptr);
            holders.push_back(cup.get());
        }
        for (const auto& item : slot->m_orderSheetObject->m_orderObjects) {
            // Sheet items are never picked up.
            EXPECT_EQ(item->sceneObject()->GetComponent<vyButton>(), nullptr);
            holders.push_back(item.get());
        }
        for (const OrderObject* holder : holders) {
            // The index of a cup view gives its layer count: index 0 is the one-layer cup, index 2
            // the three-layer one. A different order would show a cup with the wrong number of
            // fills.
            for (size_t i = 0; i < holder->m_cups.size(); ++i)
                EXPECT_EQ(holder->m_cups[i]->Layer, static_cast<int>(i) + 1);
            EXPECT_NE(dynamic_cast<const SideDishUI*>(holder->m_sideDishUIs[0].get()), nullptr);
            // The order of the dishes is fixed as ice cream, cookie, tanghuru, so code that picks
            // one by index depends on it.
            EXPECT_EQ(holder->m_sideDishUIs[0]->sceneObject()->name(), "Icecream");
            EXPECT_EQ(holder->m_sideDishUIs[1]->sceneObject()->name(), "Cookie");
            EXPECT_EQ(holder->m_sideDishUIs[2]->sceneObject()->name(), "Tanghuru");
            EXPECT_FALSE(holder->m_completeObject->activeSelf());
        }
    }
    // Coin flights: all eight cells free and hidden; floating amounts: five made at wake-up, hidden.
    for (const auto& cell : CoinEffectManager::Instance()->m_effectCells) {
        EXPECT_EQ(cell->Status, CommonStatus::Cache);
        EXPECT_FALSE(cell->sceneObject()->activeSelf());
    }
    for (const auto& item : GameWealthEffectManager::Instance()->m_objects) {
        EXPECT_EQ(item->Status, CommonStatus::Cache);
        EXPECT_FALSE(item->sceneObject()->activeSelf());
        // The amounts must hang under the manager's parent; made at run time, they could otherwise
        // end up outside the HUD.
        EXPECT_EQ(item->transform()->parent(), GameWealthEffectManager::Instance()->m_parent.get());
    }
    for (const auto& alert : CandyAlertManager::Instance()->m_objects) {
        EXPECT_EQ(alert->Status, CommonStatus::Cache);
        EXPECT_FALSE(alert->sceneObject()->activeSelf());
    }
    // The baskets carry the fruits 1 to 6; the one blender shown is ready for fruit.
    for (size_t i = 0; i < layer->m_basketObjects.size(); ++i)
        EXPECT_EQ(layer->m_basketObjects[i]->MaterialID, static_cast<int>(i) + 1);
    EXPECT_EQ(layer->m_blenderObjects[0]->GetCommonStatus(), CommonStatus::Valid);
    for (const auto& bowl : layer->m_strawBowlObjects)
        EXPECT_FALSE(bowl->m_decorationDragObject->sceneObject()->activeSelf());
    EXPECT_FALSE(layer->m_candyBowlObject->m_decorationDragObject->sceneObject()->activeSelf());
    // The HUD: no closed sign, no warning bar, touches allowed, the overlay hidden, the start popup on top.
    const GameUI& ui = *GameUI::Instance();
    EXPECT_FALSE(ui.m_timerClosedObject->activeSelf());
    EXPECT_FALSE(ui.m_timer->m_otherProgressBar->sceneObject()->activeSelf());
    EXPECT_TRUE(ui.IsTouch());
    EXPECT_FALSE(TutorialGameManger::Instance()->m_stencilTrans->sceneObject()->activeSelf());
    EXPECT_FALSE(TutorialGameManger::Instance()->m_speechObject->activeSelf());
    // One frame has run, so the start popup has not closed yet. Tests that play first run 1.7
    // seconds to get past it.
    ASSERT_FALSE(PopupUI::popupStack().empty());
    EXPECT_EQ(PopupUI::popupStack().back()->popupType(), PopupType::StageQuestStartPopup);
    EXPECT_TRUE(QBUser::IsPlayGame());
}

TEST_F(GameSceneTest, TheHudShowsTheEnteredTownAndDay) {
    Load();
    // Six more frames, which gives the labels time to be written after the start.
    RunFor(0.1f);
    const GameUI& ui = *GameUI::Instance();
    EXPECT_EQ(ui.m_townNameLabel->text(), QBUser::EnterTown->TownData()->name_eng());
    EXPECT_FALSE(ui.m_dayLabel->text().empty());
    // The text is compared with its bracket tags, so a change of colour in the HUD breaks this
    // line too. For a quest of 5 guests it reads "[7ee915]0[-][e7d9bf]/5[-]": none served out of
    // five.
    EXPECT_EQ(ui.m_cells[0]->m_valueLabel->text(),
              "[7ee915]0[-][e7d9bf]/" + std::to_string(QBUser::EnterStageData->QuestGuestCount()) + "[-]");
    EXPECT_EQ(ui.m_goldValueLabel->m_label->text(), "0");
    // The coins fly to the gold counter.
    for (const auto& cell : CoinEffectManager::Instance()->m_effectCells)
        EXPECT_EQ(cell->m_goldTrans.get(), Path("UIRoot/HUD/GoldIcon")->transform());
}

TEST_F(GameSceneTest, ADrinkMixedAndPouredOnTheFirstGuestsCupServesItsItem) {
    Load();
    GuestObject* guest = layer->m_orderManager->m_guests[0].get();
    // The guest comes no sooner than 2 seconds and takes up to 1.5 to walk in and order, so 3.5
    // seconds suffice; the assertion on the sheet catches a change in that timing.
    RunFor(3.5f);
    ASSERT_TRUE(guest->m_orderSheetObject->sceneObject()->activeInHierarchy());
    // Holds the recipe by shared pointer, so it stays valid for the checks after serving.
    const std::shared_ptr<Recipe> item = guest->recipes()->recipes()[0];
    ASSERT_EQ(item->FoodType(), FoodType::Drink);
    Serve(*guest, item);
    // Looks up the sheet's line for the recipe just served, whose tick must now show. The tick and
    // the recipe's status are separate, so both are tested.
    const OrderObject* line = guest->m_orderSheetObject->GetEquals(item.get());
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->m_completeObject->activeSelf());
    EXPECT_EQ(item->Status, CommonStatus::Complete);
    // The blender is home and empty again.
    BlenderObject* blender = layer->m_blenderObjects[0].get();
    EXPECT_EQ(blender->GetCommonStatus(), CommonStatus::Valid);
    // A null drink together with Valid means empty; Valid alone would also fit a blender that
    // still holds its drink.
    EXPECT_EQ(blender->CurrentDrinkData(), nullptr);
}

// Plays an order to its end: serve the items, wait for the pile, tap it and follow the coin to the
// counter.
TEST_F(GameSceneTest, AServedGuestsPileTappedFliesItsGoldToTheCounter) {
    Load();
    GuestObject* guest = layer->m_orderManager->m_guests[0].get();
    RunFor(3.5f);
    ASSERT_TRUE(guest->m_orderSheetObject->sceneObject()->activeInHierarchy());
    // A copy of the list, so the loop does not depend on what the guest does with its own list
    // while items are completed.
    const std::vector<std::shared_ptr<Recipe>> items = guest->recipes()->recipes();
    for (const auto& item : items) {
        SCOPED_TRACE(item->ToListString());
        Serve(*guest, item);
        EXPECT_EQ(item->Status, CommonStatus::Complete);
    }
    // The reward comes some time after the last item, so the status is awaited for up to 2
    // seconds.
    ASSERT_TRUE(RunUntil([&] { return guest->Status == CommonStatus::ValidReward; }, 2.0f));
    EXPECT_TRUE(guest->m_guestRewardCoinObject->sceneObject()->activeSelf());
    const int64_t payment = guest->totalCompletePrice();
    // With a payment of 0 the comparison at the end would hold even if no gold had been booked.
    ASSERT_GT(payment, 0);
    const int64_t before = StageRecordManager::Instance()->StageGold();

    // The press goes to the guest's position and not to the pile's, through the default camera of
    // the play field.
    const Vector2 slot = t.ScreenOf(guest->transform()->position());
    t.Tap(slot);
    t.Step();
    EXPECT_FALSE(guest->m_guestRewardCoinObject->sceneObject()->activeSelf());
    int flying = 0;
    for (const auto& cell : CoinEffectManager::Instance()->m_effectCells)
        flying += cell->sceneObject()->activeSelf();
    // A single coin carries the whole payment, whatever its amount.
    EXPECT_EQ(flying, 1);
    // The gold is booked when the coin lands on the counter.
    EXPECT_EQ(StageRecordManager::Instance()->StageGold(), before);
    RunFor(2.0f);
    // Two seconds are enough for the flight. The sum must rise by exactly the payment, and the
    // cell must be hidden again so the pool can reuse it.
    EXPECT_EQ(StageRecordManager::Instance()->StageGold(), before + payment);
    for (const auto& cell : CoinEffectManager::Instance()->m_effectCells)
        EXPECT_FALSE(cell->sceneObject()->activeSelf());
}

// Does the same drag twice, first with touches blocked and then with touches allowed.
TEST_F(GameSceneTest, TheRaisedBlockerKeepsPressesOffTheStations) {
    Load();
    RunFor(1.7f);
    BasketObject* basket = layer->m_basketObjects[0].get();
    BlenderObject* blender = layer->m_blenderObjects[0].get();
    const int before = basket->Basket()->Value();
    GameUI::Instance()->SetTouchValid(false);
    ASSERT_FALSE(GameUI::Instance()->IsTouch());
    t.DragWorld(basket->transform()->position(), blender->transform()->position());
    // Waits a second, so that an effect which came late would be seen too.
    RunFor(1.0f);
    EXPECT_EQ(blender->CurrentDrinkData(), nullptr);
    EXPECT_EQ(basket->Basket()->Value(), before);

    // The counter-check: without it the first half would also pass if the drag missed the basket
    // for some other reason.
    GameUI::Instance()->SetTouchValid(true);
    t.DragWorld(basket->transform()->position(), blender->transform()->position());
    EXPECT_NE(blender->CurrentDrinkData(), nullptr);
}

TEST_F(GameSceneTest, AStrawFromItsBowlAndTheIceStationGoOnTheNearestCup) {
    // Stage 3 sets out straw 11 in the first straw bowl and the ice station.
    Load(3);
    GuestObject* guest = layer->m_orderManager->m_guests[0].get();
    RunFor(3.5f);
    ASSERT_TRUE(guest->m_orderSheetObject->sceneObject()->activeInHierarchy());
    OrderObject* cup = guest->GetFirstPickupOrderObject(0);
    ASSERT_NE(cup, nullptr);
    ASSERT_EQ(cup->CommonStatus, CommonStatus::Play);
    // The aim is taken a little above the cup's origin, where the guest's collider lies; it is
    // computed once because the cup stays in place.
    const Vector3 aim = cup->transform()->position() + Vector3{0, 0.35f, 0};
    struct Case {
        std::string station;
        int decoration;
    };
    // The number is the decoration's ID that must appear on the cup: 11 for the straw, 1 for ice.
    // The two are dropped in turn on the same cup, so the second must work on a cup that already
    // has one.
    const std::vector<Case> cases = {{"StrawBowl0", 11}, {"Ice", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        SceneObject* station = Named(c.station);
        ASSERT_NE(station, nullptr);
        ASSERT_TRUE(station->activeInHierarchy());
        t.DragWorld(station->transform()->position(), aim);
        RunFor(0.6f);
        // Fetched anew after each drop, so the check reads the view the cup shows at that moment.
        const FoodUI* view = cup->GetSelectFoodUI();
        ASSERT_NE(view, nullptr);
        bool added = false;
        for (const DecorationData* deco : view->Decorations()) added = added || deco->id() == c.decoration;
        EXPECT_TRUE(added);
    }
    // The floating straw is gone and the ice station is home.
    EXPECT_FALSE(layer->m_strawBowlObjects[0]->m_decorationDragObject->sceneObject()->activeSelf());
    // The ice station itself is dragged and has to fly back to its place in the layout, x 1.45 and
    // y -2.45, whereas a straw is a floating copy that is just hidden.
    const Vector3 ice = layer->GetElementalObject(1)->transform()->position();
    EXPECT_NEAR(ice.x, 1.45f, 1e-3f);
    EXPECT_NEAR(ice.y, -2.45f, 1e-3f);
}

// Sprites are drawn by sorting order, so each shown view gets a range of its own and views that
// overlap do not mix.
TEST_F(GameSceneTest, ShownViewsDrawInTheirBands) {
    Load();
    GuestObject* guest = layer->m_orderManager->m_guests[0].get();
    RunFor(3.5f);
    ASSERT_TRUE(guest->m_orderSheetObject->sceneObject()->activeInHierarchy());
    struct Band {
        const FoodUI* view;
        int low;
    };
    std::vector<Band> bands;
    const auto& items = guest->m_orderSheetObject->m_orderObjects;
    // Sheet slot i owns the hundred above 500 + 100 * i: slot 0 uses 501 to 599, slot 1 uses 601
    // to 699. The counter cups share 201 to 299.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->sceneObject()->activeSelf() && items[i]->GetSelectFoodUI())
            bands.push_back({items[i]->GetSelectFoodUI(), 500 + 100 * static_cast<int>(i)});
    for (const auto& cup : guest->m_pickupOrderObjects)
        if (cup->CommonStatus == CommonStatus::Play && cup->GetSelectFoodUI())
            bands.push_back({cup->GetSelectFoodUI(), 200});
    // An order with a drink gives at least one sheet item and one counter cup. Fewer bands would
    // mean that the loop below tests too little.
    ASSERT_GE(bands.size(), 2u);
    for (const Band& band : bands) {
        SCOPED_TRACE(band.low);
        ASSERT_FALSE(band.view->m_renderers.empty());
        for (const auto& renderer : band.view->m_renderers) {
            // Both limits are excluded, so a renderer at exactly 500 or 600 belongs to no band and
            // fails.
            EXPECT_GT(renderer->sortingOrder(), band.low);
            EXPECT_LT(renderer->sortingOrder(), band.low + 100);
        }
    }
    // Above the counter and table, below a dragged object and the floating decoration.
    EXPECT_LT(layer->m_interiorCounterSprite->sortingOrder(), 200);
    EXPECT_LT(layer->m_interiorTableSprite->sortingOrder(), 100);
    // The fifth sheet slot reaches up to 999, so an order above 1000 keeps the dragged decoration
    // in front of all the bands.
    EXPECT_GT(layer->m_candyBowlObject->m_decorationDragObject->m_sprite->sortingOrder(), 1000);
}

TEST_F(GameSceneTest, ThePausesRecipeButtonOpensTheBookAndItsCloseButtonShutsIt) {
    Load();
    RunFor(1.7f);
    // Looks in the scene first and then through the open popups, from the bottom of the stack
    // upwards, and takes the first match. A button name used in two open popups would therefore
    // give the lower one.
    auto tap = [&](std::string_view name) {
        SceneObject* button = Named(name);
        if (!button)
            for (const auto& popup : PopupUI::popupStack())
                if (!button && popup) button = Below(*popup->sceneObject(), name);
        ASSERT_NE(button, nullptr) << name;
        t.Tap(t.ScreenOf(button->transform()->position(), platform::Camera::ui()));
        t.Step();
    };
    // From here on the game is paused, yet popups still open and close, so the waits of half a
    // second work as usual.
    tap("PauseButton");
    RunFor(0.5f);
    tap("RecipeButton");
    RunFor(0.5f);
    ASSERT_FALSE(PopupUI::popupStack().empty());
    EXPECT_EQ(PopupUI::popupStack().back()->popupType(), PopupType::CollectPopup);
    tap("CloseButton");
    // The book lies on top of the pause popup and does not replace it, so closing it must bring
    // the pause popup back to the top with the game still paused behind it.
    RunFor(1.0f);
    ASSERT_FALSE(PopupUI::popupStack().empty());
    EXPECT_EQ(PopupUI::popupStack().back()->popupType(), PopupType::PausePopup);
}

}  // namespace
}  // namespace Tollbrook
