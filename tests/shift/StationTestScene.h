/*
 * Provides a hand-built kitchen scene for station tests: it writes small tables into a temporary
 * folder, starts a test application on them and creates wired stations on request. The constructor
 * resets shared state, loads the tables, then lets the managers read them, and finally places a
 * camera; the Add methods may be called after that. Stations find each other through tagged
 * colliders, while fills and costs live in shared managers. Tests act through Tap, Drag and game
 * time, then read the results through Plays, Fill and RefillGold.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenColor.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenRotation.h"
#include "progression/AchievementManager.h"
#include "progression/BasketManager.h"
#include "progression/EnchantManager.h"
#include "progression/MaterialManager.h"
#include "progression/QBUser.h"
#include "progression/RecordManager.h"
#include "progression/StageRecordManager.h"
#include "progression/TownRecordManager.h"
#include "progression/Wealth.h"
#include "progression/tables/BasketTable.h"
#include "progression/tables/CupTable.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/EnchantEntityTable.h"
#include "progression/tables/MaterialTable.h"
#include "progression/tables/SideDishMachineTable.h"
#include "progression/tables/SideDishTable.h"
#include "progression/tables/TutorialTable.h"
#include "services/PopupUI.h"
#include "services/SoundManager.h"
#include "services/SoundObject.h"
#include "services_testing/SoundTemplates.h"
#include "shift/CleanManager.h"
#include "shift/CoinEffectManager.h"
#include "shift/CupUI.h"
#include "shift/GameLayer.h"
#include "shift/GameUI.h"
#include "shift/GameWealthEffectManager.h"
#include "shift/GuestObject.h"
#include "shift/OrderObject.h"
#include "shift/Recipe.h"
#include "shift/TutorialGameManger.h"
#include "shift/TutorialManager.h"
#include "shift/stations/BasketObject.h"
#include "shift/stations/BlenderObject.h"
#include "shift/stations/CookieFrameObject.h"
#include "shift/stations/RefillObject.h"
#include "shift/stations/TanghuruFrameObject.h"
#include "shift_testing/CounterGuest.h"
#include "widgets/GrowingSpriteHeight.h"
#include "widgets/vyButton.h"
#include "widgets/vyDragScriptUpdate.h"

namespace Tollbrook::testing {

// The work table of the "Game" scene as its layout builds it, for the station tests: baskets, blenders,
// skewer and cookie frames at their layout places, over a small kitchen in a temporary content folder:
//   fruit 1 strawberry: basket of 8, refill 2 s, mixing 1 s, 10 gold a fruit, sale 12.5;
//   fruit 2 banana: basket of 8, refill 3 s, mixing 0 s; fruit 3 kiwi: basket of 8, makes skewer 31;
//   fruit 4 grape: a row without any upgrade; fruit 5 melon: a basket of 8 whose fruit makes
//   no drink and has no refill-time upgrade.
//   drinks 1 (fruit 1), 2 (fruit 2), 3 (fruits 1 and 2; cookie 41 hot, none ice), 4 (fruit 3; cookie 42
//   ice, none hot).
//   machines 2 (hot cookies: 2.9 moulds, baking 1.5 s), 3 (ice cookies: 3 moulds, 2 s), 4 (skewers:
//   3 frames, 1 s), 5 (other skewers: 1 frame, 5 s), 6 (cookies without upgrades).
//   side dishes 41 (hot cookie), 42 (ice cookie), 31 (kiwi skewer), all taking topping 20 only.
// Input goes through the player's taps and drags at world points (TestApplication::TapWorld, DragWorld).
// Built by hand, not loaded: the real layout lives in content, above the layer these tests link, and the
// fills, timings and prices asserted are this kitchen's, not the shipped tables'.
class StationTestScene {
public:
    // Tab-separated text. Adjacent literals are joined by the compiler, so "Name_" and "ENG" form
    // one column name. The EnchantId columns point into kEnchantEntitys, and 0 means no such
    // upgrade: strawberry's sale price is row 103, hence 12.5, while banana has none. Change both
    // tables together.
    static constexpr std::string_view kMaterials =
        "ID\tName_"
        "ENG\tPurchasePrice\tTanghuruID\tEnchantIdQuantity\tEnchantIdRefillTime\tEnchantIdPriceSale\t"
        "EnchantIdMixTime\tDropFruitFileName\tFileNameHalf\tFileNameFull\n"
        "1\tStrawberry\t10\t0\t101\t102\t103\t104\tdrop_strawberry\tstrawberry_half\tstrawberry_full\n"
        "2\tBanana\t10\t0\t201\t202\t0\t204\tdrop_banana\tbanana_half\tbanana_full\n"
        "3\tKiwi\t10\t31\t301\t302\t0\t304\tdrop_kiwi\tkiwi_half\tkiwi_full\n"
        "4\tGrape\t10\t0\t0\t0\t0\t0\tdrop_grape\tgrape_half\tgrape_full\n"
        "5\tMelon\t10\t0\t501\t0\t0\t504\tdrop_melon\tmelon_half\tmelon_full\n";
    // ID and MaterialID are the same number in each row, so a basket can be named by its fruit.
    // Fruit 4 has no basket.
    static constexpr std::string_view kBaskets =
        "ID\tMaterialID\tBackFileName\tFrontFileName\tMaxValue\tShadowRate\tEnchant\n"
        "1\t1\tbasket_back_1\tbasket_front_1\t8\t1\t0\n"
        "2\t2\tbasket_back_2\tbasket_front_2\t8\t1\t0\n"
        "3\t3\tbasket_back_3\tbasket_front_3\t8\t1\t0\n"
        "5\t5\tbasket_back_5\tbasket_front_5\t8\t1\t0\n";
    // The leading digit follows the fruit for fruits 1, 2, 3 and 5, and the rows from 901 on
    // belong to the machines. One value is given per row, so the numbers a test expects can be
    // read straight from here: 102 holds the 2 s of the strawberry refill, 902 the 1.5 s of hot
    // baking.
    static constexpr std::string_view kEnchantEntitys =
        "ID\tName_ENG\tValues\tEnchantWealthTypes\tEnchantPrices\n"
        "101\tStrawberry basket\t8\tGold\t10\n"
        "102\tStrawberry refill\t2\tGold\t10\n"
        "103\tStrawberry price\t12.5\tGold\t10\n"
        "104\tStrawberry mixing\t1\tGold\t10\n"
        "201\tBanana basket\t8\tGold\t10\n"
        "202\tBanana refill\t3\tGold\t10\n"
        "204\tBanana mixing\t0\tGold\t10\n"
        "301\tKiwi basket\t8\tGold\t10\n"
        "302\tKiwi refill\t2\tGold\t10\n"
        "304\tKiwi mixing\t1\tGold\t10\n"
        "501\tMelon basket\t8\tGold\t10\n"
        "504\tMelon mixing\t1\tGold\t10\n"
        "901\tHot moulds\t2.9\tGold\t10\n"
        "902\tHot baking\t1.5\tGold\t10\n"
        "911\tIce moulds\t3\tGold\t10\n"
        "912\tIce baking\t2\tGold\t10\n"
        "921\tSkewer frames\t3\tGold\t10\n"
        "922\tSkewer cooking\t1\tGold\t10\n"
        "931\tOther frames\t1\tGold\t10\n"
        "932\tOther cooking\t5\tGold\t10\n";
    // Materials lists fruit IDs split by a slash, so "1/2" needs strawberry and banana. The two
    // cookie columns hold side-dish IDs, with 0 for none. Melon, fruit 5, appears in no row.
    static constexpr std::string_view kDrinks =
        "ID\tName_ENG\tMaterials\tColorTop\tColorBottom\tLevel\tCookieHotID\tCookieIceID\n"
        "1\tStrawberry juice\t1\tff0000\t800000\t1\t0\t0\n"
        "2\tBanana juice\t2\tffff00\t808000\t1\t0\t0\n"
        "3\tMixed juice\t1/2\tff8000\t804000\t2\t41\t0\n"
        "4\tKiwi juice\t3\t33ff33\t338033\t1\t0\t42\n";
    static constexpr std::string_view kCups =
        "ID\tName_ENG\tLayer\tOrderScale\n1\tSmall\t1\t0.6\n2\tTall\t2\t0.7\n3\tTower\t3\t0.8\n";
    // Machines 4 and 5 share elemental and type and differ in their upgrades: 3 frames at 1 s
    // against 1 frame at 5 s. A wrong row therefore shows up in the numbers.
    static constexpr std::string_view kSideDishMachines =
        "ID\tName_ENG\tEnchantIdQuantity\tEnchantIdRefillTime\tElemental\tSideDishType\n"
        "2\tHot cookies\t901\t902\tHot\tCookie\n"
        "3\tIce cookies\t911\t912\tIce\tCookie\n"
        "4\tSkewers\t921\t922\tNone\tTanghuru\n"
        "5\tOther skewers\t931\t932\tNone\tTanghuru\n"
        "6\tPlain cookies\t0\t0\tHot\tCookie\n";
    // These IDs are used from other tables: 41 and 42 by the cookie columns of kDrinks, 31 by the
    // TanghuruID of kiwi. Renumber them together.
    static constexpr std::string_view kSideDishs =
        "ID\tName_ENG\tFileName\tSideDishType\tValidDecoIDs\n"
        "41\tHot cookie\tcookie_hot_mix\tCookie\t20\n"
        "42\tIce cookie\tcookie_ice_kiwi\tCookie\t20\n"
        "31\tKiwi skewer\ttanghuru_kiwi\tTanghuru\t20\n";
    static constexpr std::string_view kClips =
        R"({"effect/mix_ing": 1, "effect/pour_drink": 1, "effect/waste_basket": 1,
            "effect/cookie_ready": 1, "effect/tanghulu_ready": 1, "effect/item_purchase": 1,
            "effect/refill": 1, "effect/mix_complete": 1, "effect/cookie_cooking": 1,
            "effect/tanghulu_cooking": 1, "effect/cookie_finish": 1, "effect/success": 1, "effect/fail": 1,
            "effect/waste_icecream": 1, "effect/btn_main": 1})";

    // Layout places and timings (game-scene layout).
    static constexpr platform::Vector3 kBasketHome{-5.1f, -2.5f, 0};
    static constexpr platform::Vector3 kBlenderHome{-1.6f, -2.4f, 0};
    static constexpr platform::Vector3 kFrameHome{-4.2f, -0.85f, 0};
    // Lies outside the colliders of basket, blender, frame and trash at their default places. The
    // frame comes closest in height and reaches only to -0.85 + 0.3 = -0.55, well below 1, so a
    // drop here hits none of them.
    static constexpr platform::Vector3 kNeutralPoint{0, 1.0f, 0};
    // Set on the position tween of each basket and blender by AddDriver.
    static constexpr float kFlightSec = 0.3f;
    // RunFor turns this into 0.35 x 60 + 0.5 = 21.5, cut to 21 frames, which is the length of the
    // tilt with nothing to spare.
    static constexpr float kTiltSec = 0.35f;

    // The order matters. Shared state is reset before an application exists, so nothing from an
    // earlier test is carried in; the clip list is written before the application starts on the
    // folder; and the application must be there before sounds, tables and scene objects.
    StationTestScene() : m_content("kw-stations") {
        ResetState();
        m_content.Write("Sound/clips.json", kClips);
        m_app = std::make_unique<platform::TestApplication>(
            platform::TestOptions{.contentRoot = m_content.path()});
        ResourcesManager::CleanCached(AssetBundleType::None);
        RegisterSoundTemplates();
        Load<MaterialTable>(kMaterials);
        Load<BasketTable>(kBaskets);
        Load<EnchantEntityTable>(kEnchantEntitys);
        Load<DrinkTable>(kDrinks);
        Load<CupTable>(kCups);
        Load<SideDishMachineTable>(kSideDishMachines);
        Load<SideDishTable>(kSideDishs);
        // The managers come after all the tables, since they build on the rows: a basket's
        // capacity, for instance, is an upgrade value found through the fruit's row.
        EnchantManager::Instance()->LoadDatas();
        MaterialManager::Instance()->LoadDatas();
        BasketManager::Instance()->LoadDatas();
        StageRecordManager::Instance()->Load();

        platform::SceneObject* cam = platform::SceneObject::Create("MainCamera");
        cam->tag("MainCamera");
        // Ten units in front of the z 0 plane on which the stations stand. The tag marks it as the
        // main camera for input given as world points.
        cam->transform()->position({0, 0, -10});
        cam->AddComponent<platform::Camera>();
    }
    // The application goes first, while the shared state its objects may still use is intact.
    // Resetting afterwards leaves nothing behind for the next test.
    ~StationTestScene() {
        m_app.reset();
        ResetState();
    }
    StationTestScene(const StationTestScene&) = delete;
    StationTestScene& operator=(const StationTestScene&) = delete;

    platform::TestApplication& app() { return *m_app; }
    void Step(int frames = 1) { m_app->Step(frames); }
    // Whole frames for `seconds` of game time at the fixed step.
    void RunFor(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Writes the text under the table's own file name and reads it back through the normal loader.
    // It can be called again for another version of a table, but only that table is reloaded; the
    // managers' LoadDatas calls made by the constructor are not repeated.
    template <class Table>
    void Load(std::string_view text) {
        m_content.Write(std::string(Table::tableName) + ".txt", text);
        // Released between writing and reading, so that an unused copy of the same path loaded
        // earlier does not stand in for the new text.
        if (m_app) m_app->app().resources().ReleaseUnused();
        // Rows are kept per table type and not per object, which is why a temporary can load them.
        // Clearing first keeps rows of an earlier text from staying among the new ones.
        Table::Clear();
        Table().loadDatas();
    }

    // A tutorial shift at that step, with `select` as the object the guarded drops must hit.
    void PlayTutorial(std::string_view steps, int stepID, platform::SceneObject* select) {
        Load<TutorialTable>(steps);
        // The table must be loaded before GetData can find the step, and the reset comes before
        // both settings, so nothing of an earlier tutorial is mixed in.
        TutorialManager::ResetForTest();
        TutorialManager::Instance()->SetTutorial(TutorialTable::GetData(stepID));
        TutorialManager::Instance()->SelectObject = select;
    }

    void Tap(platform::Vector3 at) { m_app->TapWorld(at); }
    void Drag(platform::Vector3 from, platform::Vector3 to) { m_app->DragWorld(from, to); }

    int Plays(std::string_view clip) { return m_app->app().System<platform::AudioSystem>().playCount(clip); }

    // A basket as the layout builds it: detector, 0.3 s flight home, 45 degree pour tilt of 0.35 s bound
    // to FinishedTweeenRotation, back, fruit and front sprites, the refill prompt, shadow and companion.
    BasketObject* AddBasket(int materialID, platform::Vector3 at = kBasketHome) {
        platform::SceneObject* obj = platform::SceneObject::Create("Basket" + std::to_string(materialID));
        // Kept inactive while it is put together, so that activation at the end finds colliders,
        // tweens, sprites and fields already in place.
        obj->SetActive(false);
        obj->transform()->position(at);
        obj->AddComponent<platform::BoxCollider2D>()->size({0.7f, 0.7f});
        auto* button = obj->AddComponent<vyButton>();
        vyDragScriptUpdate* driver = AddDriver(*obj);
        auto* tilt = obj->AddComponent<platform::TweenRotation>();
        // Switched off, or the tilt would run on its own once the object is active; the basket
        // starts it when it pours.
        tilt->enabled(false);
        tilt->duration(kTiltSec);
        tilt->to({0, 0, 45});
        auto* basket = obj->AddComponent<BasketObject>();
        basket->MaterialID = materialID;
        basket->m_vyDragScriptUpdate = driver;
        basket->m_pourAnimationTweener = tilt;
        // Bound by a string, so the spelling with three e's has to match the method exactly, and
        // the compiler does not check it. Without this call the basket would not learn that its
        // tilt is over.
        tilt->AddOnFinished(platform::Ref<platform::Behaviour>(basket), "FinishedTweeenRotation");
        button->OnClickEvent.emplace_back(basket, "onClick");
        // The sorting orders put the fruit between back and front, 100 < 101 < 102, so it appears
        // to lie inside the basket. The blender's sprites start at 110 and come above these.
        basket->m_backSprite = AddSprite(*basket, "Back", 100);
        basket->m_materialSprite = AddSprite(*basket, "Fruit", 101);
        basket->m_frontSprite = AddSprite(*basket, "Front", 102);

        platform::SceneObject* prompt = platform::SceneObject::Create("Refill", obj->transform());
        auto* refill = prompt->AddComponent<RefillObject>();
        refill->m_waitObject = platform::SceneObject::Create("Wait", prompt->transform());
        refill->m_refillingObject = platform::SceneObject::Create("Refilling", prompt->transform());
        refill->m_coverSprite = platform::SceneObject::Create("Cover", prompt->transform())
                                    ->AddComponent<platform::SpriteRenderer>();
        // The prompt starts hidden, with its children already wired, so a test that finds it
        // active knows the basket has raised it.
        prompt->SetActive(false);
        basket->m_refillObject = refill;
        basket->m_shadowObject = platform::SceneObject::Create("Shadow", obj->transform());
        // Created without a parent, unlike the shadow, so it does not travel or tilt with the
        // basket.
        basket->m_otherObject = platform::SceneObject::Create("Companion " + std::to_string(materialID));
        basket->m_debugTextMesh =
            platform::SceneObject::Create("Debug", obj->transform())->AddComponent<platform::TextMesh>();
        obj->SetActive(true);
        // Comes after the three sprites have been registered in m_renderers by AddSprite.
        basket->SetOriginDepth(0);
        return basket;
    }

    // A blender as the layout builds it, its driver set Valid: pour point 0.85 above it, the level, the
    // swirl with its colour and (disabled) spin tweens, the falling fruit (0.3 s, bound to
    // FinishedDropFruit), the 60 degree pour tilt bound to FinishedTweeenRotation, the completion burst.
    BlenderObject* AddBlender(platform::Vector3 at = kBlenderHome) {
        // The counter gives each blender its own name, Blender0, Blender1 and so on, so several
        // can stand in one scene.
        platform::SceneObject* obj = platform::SceneObject::Create("Blender" + std::to_string(m_blenders++));
        obj->SetActive(false);
        // A blender is both dragged and dropped on: it has a driver like the basket and also this
        // tag, which the basket lacks.
        obj->tag(vyDragScriptUpdate::kDropTargetTag);
        obj->transform()->position(at);
        obj->AddComponent<platform::BoxCollider2D>()->size({0.8f, 1.1f});
        obj->AddComponent<vyButton>();
        vyDragScriptUpdate* driver = AddDriver(*obj);
        auto* tilt = obj->AddComponent<platform::TweenRotation>();
        tilt->enabled(false);
        tilt->duration(kTiltSec);
        tilt->to({0, 0, 60});
        auto* blender = obj->AddComponent<BlenderObject>();
        blender->m_vyDragScriptUpdate = driver;
        blender->m_rootObject = obj;
        blender->m_pourAnimationTweener = tilt;
        tilt->AddOnFinished(platform::Ref<platform::Behaviour>(blender), "FinishedTweeenRotation");

        platform::SceneObject* pourPoint = platform::SceneObject::Create("BasketPour", obj->transform());
        // At the default place this is y -2.4 + 0.85 = -1.55, which is 0.3 above the top edge of
        // the collider at -2.4 + 0.55 = -1.85.
        pourPoint->transform()->localPosition({0, 0.85f, 0});
        blender->BasketPourTransform = pourPoint->transform();

        platform::SceneObject* level = platform::SceneObject::Create("Level", obj->transform());
        auto* fill = level->AddComponent<GrowingSpriteHeight>();
        // The blender is the owner and the level only the parent: the sprite moves and hides with
        // the level, but its depth is managed with the blender's other sprites.
        fill->m_bottomSpriteRenderer = AddSprite(*blender, "Body", 110, level);
        // Sliced drawing lets the body change its height through its size without scaling the
        // object.
        fill->m_bottomSpriteRenderer->drawMode(platform::SpriteDrawMode::Sliced);
        fill->m_topSpriteRenderer = AddSprite(*blender, "Surface", 111, level);
        fill->MaxHeight = 0.6f;
        level->SetActive(false);
        blender->m_growingSpriteHeight = fill;

        platform::SpriteRenderer* swirl = AddSprite(*blender, "Swirl", 112);
        auto* tint = swirl->sceneObject()->AddComponent<platform::TweenColor>();
        tint->enabled(false);
        tint->duration(0.5f);
        auto* spin = swirl->sceneObject()->AddComponent<platform::TweenRotation>();
        spin->enabled(false);
        spin->duration(0.6f);
        spin->to({0, 0, 360});
        // A full turn ends where it began, so the loop runs on without a jump every 0.6 s. The
        // colour tween beside it has no loop set here.
        spin->style(platform::UITweener::Style::Loop);
        swirl->sceneObject()->SetActive(false);
        blender->m_blendingSprite = swirl;
        blender->m_blendingTweenColor = tint;
        blender->m_blendingTweenRoatation = spin;

        platform::SpriteRenderer* fruit = AddSprite(*blender, "DropFruit", 113);
        auto* fall = fruit->sceneObject()->AddComponent<platform::TweenPosition>();
        fall->enabled(false);
        fall->duration(0.3f);
        fall->from({0, 0.6f, 0});
        fall->to({0, 0.1f, 0});
        // Tells the blender that the fruit has landed, 0.3 s after the fall starts. The name is a
        // string and must stay equal to the method's.
        fall->AddOnFinished(platform::Ref<platform::Behaviour>(blender), "FinishedDropFruit");
        // Hidden until a fruit falls, like the swirl and the level, so an empty blender shows none
        // of them.
        fruit->sceneObject()->SetActive(false);
        blender->m_dropFruitSprite = fruit;
        blender->m_dropFruitTweenPosition = fall;

        platform::SceneObject* burst = platform::SceneObject::Create("Burst", obj->transform());
        burst->SetActive(false);
        blender->m_completeParticle = burst->AddComponent<platform::ParticleSystem>();
        blender->m_debugText =
            platform::SceneObject::Create("Debug", obj->transform())->AddComponent<platform::TextMesh>();
        obj->SetActive(true);
        blender->SetOriginDepth(0);
        // Runs last, on a blender that is active and has all its parts, so each test starts from
        // the cleared state.
        blender->Clear();
        return blender;
    }

    // A tagged skewer frame, free, with its pour point above it.
    TanghuruFrameObject* AddSkewerFrame(platform::Vector3 at = kFrameHome) {
        platform::SceneObject* obj = Target("SkewerFrame", at, {0.75f, 0.6f});
        auto* frame = obj->AddComponent<TanghuruFrameObject>();
        frame->PourTransform = PourPoint(*obj);
        // Cache is the state of a free frame; the cookie frame below is put in the same state.
        frame->CookieStatus = CookieStatus::Cache;
        // A frame takes fruit only when something places its skewer.
        frame->OnCookie = [](std::shared_ptr<Recipe>, TanghuruFrameObject*) {};
        return frame;
    }
    // A tagged cookie frame of that machine row, free, with its pour point above it.
    CookieFrameObject* AddCookieFrame(int machineID, platform::Vector3 at = kFrameHome) {
        platform::SceneObject* obj = Target("CookieFrame", at, {0.75f, 0.6f});
        auto* frame = obj->AddComponent<CookieFrameObject>();
        frame->PourTransform = PourPoint(*obj);
        // The row decides what this frame bakes, hot or ice. The skewer frame above gets no
        // machine row, so a test that needs one has to set it.
        frame->SetSideDishMachineData(SideDishMachineTable::GetData(machineID));
        frame->CookieStatus = CookieStatus::Cache;
        // An empty handler is enough for the frame to have one; a test interested in the recipe
        // puts its own in place.
        frame->OnCookie = [](std::shared_ptr<Recipe>, CookieFrameObject*) {};
        return frame;
    }
    // A drop needs both parts made here: the collider to be hit at the point and the tag to count
    // as a target. The size is in world units, centred on the given place.
    static platform::SceneObject* Target(std::string_view name, platform::Vector3 at,
                                         platform::Vector2 size) {
        platform::SceneObject* obj = platform::SceneObject::Create(name);
        obj->tag(vyDragScriptUpdate::kDropTargetTag);
        obj->transform()->position(at);
        obj->AddComponent<platform::BoxCollider2D>()->size(size);
        return obj;
    }

    // The trash can "Remove" with the cleaning manager and its effect.
    CleanManager* AddTrash() {
        // Spans x 4.25 to 5.45 and y -2.95 to -1.65, far to the right of the other stations'
        // default places.
        platform::SceneObject* obj = Target("Remove", {4.85f, -2.3f, 0}, {1.2f, 1.3f});
        auto* clean = obj->AddComponent<CleanManager>();
        clean->m_particleObject = platform::SceneObject::Create("Particle", obj->transform());
        // Hidden at first, so that finding it active shows that the trash has played its effect.
        clean->m_particleObject->SetActive(false);
        return clean;
    }

    // Sets the fill of fruit `id`'s basket (written, as a drag or refill would).
    static void SetFill(int id, int value) { BasketManager::Instance()->Get(id)->Value(value); }
    // Like SetFill, this uses what Get returns without a check, so id must be a fruit with a
    // basket row; fruit 4 has none.
    static int Fill(int id) { return BasketManager::Instance()->Get(id)->Value(); }
    static int64_t RefillGold() { return StageRecordManager::Instance()->RefillMaterialGold(); }

private:
    // Shared by baskets and blenders. The flight tween starts disabled, or it would move the
    // station as soon as the object is active, and it is handed to the driver directly.
    static vyDragScriptUpdate* AddDriver(platform::SceneObject& obj) {
        auto* flight = obj.AddComponent<platform::TweenPosition>();
        flight->enabled(false);
        flight->duration(kFlightSec);
        vyDragScriptUpdate* driver = obj.AddComponent<vyDragScriptUpdate>();
        driver->m_tweenPosition = flight;
        return driver;
    }

    // Separates depth from placement: the sprite is listed in the owner's m_renderers, while it
    // hangs under parent if one is given and under the owner otherwise. A sprite created without
    // this helper would be missing from that list.
    static platform::SpriteRenderer* AddSprite(DepthObject& owner, std::string_view name, int order,
                                               platform::SceneObject* parent = nullptr) {
        platform::SceneObject* obj =
            platform::SceneObject::Create(name, (parent ? parent : owner.sceneObject())->transform());
        auto* sprite = obj->AddComponent<platform::SpriteRenderer>();
        sprite->sortingOrder(order);
        owner.m_renderers.emplace_back(sprite);
        return sprite;
    }

    // Used by both frame kinds. At the default place the point is at y -0.85 + 0.55 = -0.3, a
    // quarter unit above the top edge of the frame's collider at -0.55.
    static platform::Ref<platform::Transform> PourPoint(platform::SceneObject& obj) {
        platform::SceneObject* point = platform::SceneObject::Create("Pour", obj.transform());
        point->transform()->localPosition({0, 0.55f, 0});
        return point->transform();
    }

    void RegisterSoundTemplates() {
        platform::World& w = m_app->app().world();
        RegisterGameSoundTemplates(w);
    }

    // Runs before the application is built and again after it is gone. The selected drag script is
    // a static of its own and is cleared here as well, so a drag left unfinished by one test does
    // not point into the next.
    static void ResetState() {
        platform::ProcessState::ResetAll();
        vyDragScriptUpdate::SelectDragScript.reset();
    }

    // Declared before the application, so it is created first and destroyed last; the files are
    // there for as long as the application may read them.
    platform::TempFolder m_content;
    // Held by pointer because it can only be built once the state is reset and the clip file
    // written, and must be destroyed before the final reset.
    std::unique_ptr<platform::TestApplication> m_app;
    int m_blenders = 0;
};

}  // namespace Tollbrook::testing
