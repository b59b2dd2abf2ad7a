/*
 * Builds a two-lever ice-cream machine, a camera and a trash target inside a test application, so
 * that tests can play the machine with taps, drags and stepped frames. The constructor resets
 * process state, writes clips and tables to a temporary folder, loads the managers and only then
 * creates the scene objects. Tests act through Tap, Drag, Pour and RunFor, and read the outcome
 * from the machine's pooled items through Item and Waiting. Table texts, positions and durations
 * depend on one another, so a changed row usually needs its constant changed too.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenRotation.h"
#include "platform/tween/UITweener.h"
#include "progression/DecorationManager.h"
#include "progression/EnchantManager.h"
#include "progression/StageRecordManager.h"
#include "progression/TownManager.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/EnchantEntityTable.h"
#include "progression/tables/SideDishTable.h"
#include "progression/tables/TownTable.h"
#include "progression/tables/TutorialTable.h"
#include "services_testing/SoundTemplates.h"
#include "shift/CleanManager.h"
#include "shift/GameWealthEffectManager.h"
#include "shift/SideDishUI.h"
#include "shift/TutorialManager.h"
#include "shift/stations/IcecreamObject.h"
#include "shift/stations/SideDishGameManager.h"
#include "widgets/vyButton.h"
#include "widgets/vyDragScriptUpdate.h"

namespace Tollbrook::testing {

// The ice-cream machine as the scene's layout builds it, over small tables in a temporary content folder:
//   banana (side dish 1): 2.5 slots (so two), pours in 2 s, 5 gold each;
//   chocolate (side dish 2): 3 slots, pours in 1 s, free.
// Levers at (-5.0, -0.8) and (-3.5, -0.8), pour points 0.2 below them, waiting slots at y -1.65, six
// pooled ice creams (0.1 s flight home once poured), the trash "Remove". Decorations: cream (Top),
// jelly (Center), and a straw no side dish lists.
// Built by hand, not loaded: the real layout lives in content, above the layer these tests link; the
// shipped machine is played in tests/content.
class IcecreamTestScene {
public:
    // The rows join the enchant table by ID: banana takes its slot count from 3101 and its pour
    // time from 3102, chocolate from 3201 and 3202. Both list decoration 21 alone.
    static constexpr std::string_view kSideDishs =
        "ID\tName_ENG\tSideDishType\tEnchantIdQuantity\tEnchantIdRefillTime\tLockTownID\t"
        "LockTownBusinessDays\tPurchasePrice\tFileName\tValidDecoIDs\n"
        "1\tBanana ice cream\tIcecream\t3101\t3102\t1\t0\t5\ticecream_banana\t21\n"
        "2\tChocolate ice cream\tIcecream\t3201\t3202\t1\t0\t0\ticecream_choco\t21\n";
    // 3102 and 3202 must agree with kBananaPourSec and kChocoPourSec, because Pour waits by those
    // constants and not by the table. The fractional 2.5 lets tests see a quantity cut down to
    // whole slots.
    static constexpr std::string_view kEnchantEntitys =
        "ID\tName_ENG\tValues\tEnchantWealthTypes\tEnchantPrices\n"
        "3101\tBanana slots\t2.5\tGold\t10\n"
        "3102\tBanana time\t2\tGold\t10\n"
        "3201\tChocolate slots\t3\tGold\t10\n"
        "3202\tChocolate time\t1\tGold\t10\n";
    static constexpr std::string_view kTowns =
        "ID\tName_ENG\tLockType\tStartStageID\tRandomStageID\tMachineID\n"
        "1\tMaple\tDefault\t1\t1\t1\n"
        "2\tFar away\tPurchase\t1\t1\t1\n";
    // Only 21 appears in the side dishes' ValidDecoIDs; 23 and 30 serve as decorations outside
    // both lists.
    static constexpr std::string_view kDecorations =
        "ID\tName_ENG\tDecoType\tFileName\tPositionType\tBowlInnerImageType\n"
        "21\tCream\tTopping\ttopping_cream\tTop\tSingle\n"
        "23\tJelly\tTopping\ttopping_jelly\tCenter\tMulti\n"
        "30\tRed straw\tStraw\tstraw_red\tCenter\tSingle\n";
    static constexpr std::string_view kClips =
        R"({"effect/icecream_ing": 1, "effect/icecream_on": 1, "effect/success": 0.3, "effect/fail": 0.3,
            "effect/waste_icecream": 0.5})";

    static constexpr platform::Vector3 kBananaLever{-5.0f, -0.8f, 0};
    static constexpr platform::Vector3 kChocoLever{-3.5f, -0.8f, 0};
    // Slots 0 to 2 are centred on the banana lever and 3 to 5 on the chocolate one, 0.45 apart:
    // -5.0 - 0.45 = -5.45 and -3.5 - 0.45 = -3.95.
    static constexpr std::array<float, 6> kWaitX = {-5.45f, -5.0f, -4.55f, -3.95f, -3.5f, -3.05f};
    static constexpr float kWaitY = -1.65f;
    static constexpr platform::Vector3 kTrashAt{4.85f, -2.3f, 0};
    // Lies outside the lever and trash colliders, so a drop here meets none of them.
    static constexpr platform::Vector3 kNeutralPoint{0, 1.0f, 0};
    static constexpr float kBananaPourSec = 2.0f;
    static constexpr float kChocoPourSec = 1.0f;
    static constexpr float kLeverSec = 0.2f;

    // The order matters. Old process state goes before the application exists, clips.json is on
    // disk before the application takes the folder as its content root, and the tables are filled
    // before the managers load.
    IcecreamTestScene() : m_content("kw-icecream") {
        ResetState();
        m_content.Write("Sound/clips.json", kClips);
        m_app = std::make_unique<platform::TestApplication>(
            platform::TestOptions{.contentRoot = m_content.path()});
        ResourcesManager::CleanCached(AssetBundleType::None);
        RegisterGameSoundTemplates(m_app->app().world());
        Load<EnchantEntityTable>(kEnchantEntitys);
        Load<SideDishTable>(kSideDishs);
        Load<TownTable>(kTowns);
        Load<DecorationTable>(kDecorations);
        EnchantManager::Instance()->LoadDatas();
        TownManager::Instance()->LoadDatas();
        StageRecordManager::Instance()->Load();

        // The camera stands ten units off the z = 0 plane that holds the levers, the slots and the
        // trash.
        platform::SceneObject* cam = platform::SceneObject::Create("MainCamera");
        cam->tag("MainCamera");
        cam->transform()->position({0, 0, -10});
        cam->AddComponent<platform::Camera>();
        BuildMachine();
        BuildTrash();
    }
    // The application goes first, so its objects are torn down before the process-wide state they
    // may use is reset.
    ~IcecreamTestScene() {
        m_app.reset();
        ResetState();
    }
    IcecreamTestScene(const IcecreamTestScene&) = delete;
    IcecreamTestScene& operator=(const IcecreamTestScene&) = delete;

    // Set by BuildMachine and not owned here. The machine's object is left inactive, and nothing
    // in this scene switches it on; that is up to the test.
    SideDishGameManager* machine = nullptr;
    platform::SceneObject* bananaLever = nullptr;
    platform::SceneObject* chocoLever = nullptr;

    // Replaces a table's content, also in the middle of a test. ReleaseUnused sits between writing
    // and reading so that an earlier text of the same file is not served again, and Clear removes
    // the old rows before the new ones arrive.
    template <class Table>
    void Load(std::string_view text) {
        m_content.Write(std::string(Table::tableName) + ".txt", text);
        if (m_app) m_app->app().resources().ReleaseUnused();
        Table::Clear();
        // The table object is a temporary; the rows stay in the static storage that Clear empties
        // and GetData reads.
        Table().loadDatas();
    }

    void Step(int frames = 1) { m_app->Step(frames); }
    // Rounds to the nearest whole frame at 60 per second: 2.1 s gives 126.5, cut to 126 frames.
    // Anything under half a frame, such as 0.005 s, steps no frame at all.
    void RunFor(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    void Tap(platform::Vector3 at) { m_app->TapWorld(at); }
    void Drag(platform::Vector3 from, platform::Vector3 to) { m_app->DragWorld(from, to); }
    int Plays(std::string_view clip) { return m_app->app().System<platform::AudioSystem>().playCount(clip); }
    static int64_t RefillGold() { return StageRecordManager::Instance()->RefillMaterialGold(); }

    // Takes a pool index from 0 to 5, unchecked. This is not the waiting slot, which an ice cream
    // carries in its own Index.
    IcecreamObject* Item(size_t i) const { return machine->m_icecreamObjects[i].get(); }
    static platform::Vector3 WaitPoint(int slot) { return {kWaitX[static_cast<size_t>(slot)], kWaitY, 0}; }
    // The ice cream parked in `slot` and waiting there, or nullptr.
    IcecreamObject* Waiting(int slot) const {
        // A matching Index alone does not make an ice cream ready, so one with another status or a
        // running animation is passed over. Callers must allow for nullptr.
        for (const auto& item : machine->m_icecreamObjects)
            if (item->Index == slot && item->GetCommonStatus() == CommonStatus::Valid &&
                item->m_icecreamAnimationStatus == IcecreamAnimationStatus::None)
                return item.get();
        return nullptr;
    }
    // Pulls the lever and waits out its pour.
    void Pour(IcecreamType type) {
        // Any type other than Banana pulls the chocolate lever.
        Tap(type == IcecreamType::Banana ? kBananaLever : kChocoLever);
        // The extra 0.1 s gives six frames of margin beyond the pour: 126 frames for banana, 66
        // for chocolate.
        RunFor((type == IcecreamType::Banana ? kBananaPourSec : kChocoPourSec) + 0.1f);
    }

    // A tagged drop target with a collider at `at`; `guest` adds a guest that orders nothing.
    static platform::SceneObject* Target(std::string_view name, platform::Vector3 at,
                                         platform::Vector2 size) {
        // Only the tag and the collider make this a target. Behaviour is added by the caller, as
        // BuildTrash does with CleanManager.
        platform::SceneObject* obj = platform::SceneObject::Create(name);
        obj->tag(vyDragScriptUpdate::kDropTargetTag);
        obj->transform()->position(at);
        obj->AddComponent<platform::BoxCollider2D>()->size(size);
        return obj;
    }

    // A tutorial at that step.
    void PlayTutorial(std::string_view steps, int stepID) {
        // The table must be loaded first, because GetData looks the step up in it. The manager is
        // then reset, so the step is set on one that carries nothing over from an earlier
        // tutorial.
        Load<TutorialTable>(steps);
        TutorialManager::ResetForTest();
        TutorialManager::Instance()->SetTutorial(TutorialTable::GetData(stepID));
    }

private:
    void BuildMachine() {
        platform::SceneObject* obj = platform::SceneObject::Create("IcecreamMachine");
        // Stays inactive while its parts are wired, so that start-up code does not meet
        // half-filled lists.
        obj->SetActive(false);
        // Must be set before Lever runs, which uses it as the click target, as the tween's owner
        // and for its lists.
        machine = obj->AddComponent<SideDishGameManager>();
        // Banana comes first in the lever, button and pour point lists alike, so one index means
        // the same flavour in each of them.
        bananaLever = Lever(*obj, "BananaLever", kBananaLever, "onClickBanana");
        chocoLever = Lever(*obj, "ChocoLever", kChocoLever, "onClickChoco");
        platform::SceneObject* pour = platform::SceneObject::Create("Pour", obj->transform());
        for (const platform::Vector3& lever : {kBananaLever, kChocoLever}) {
            platform::SceneObject* point = platform::SceneObject::Create("PourPoint", pour->transform());
            // Puts the points at (-5.0, -1.0) and (-3.5, -1.0).
            point->transform()->position(lever - platform::Vector3{0, 0.2f, 0});
            machine->m_pourTransforms.emplace_back(point->transform());
        }
        for (int i = 0; i < 6; ++i) machine->m_icecreamObjects.emplace_back(Icecream(*pour, i));
        // Wait points and covers are added in step, so index i names the same slot in both lists.
        for (int i = 0; i < 6; ++i) {
            platform::SceneObject* wait =
                platform::SceneObject::Create("Wait" + std::to_string(i), obj->transform());
            wait->transform()->position(WaitPoint(i));
            machine->m_waitTansforms.emplace_back(wait->transform());
            machine->m_covers.emplace_back(platform::SceneObject::Create("Cover", obj->transform()));
        }
        machine->m_bananaDebugText = platform::SceneObject::Create("BananaDebug", obj->transform())
                                         ->AddComponent<platform::TextMesh>();
        machine->m_chocoDebugText =
            platform::SceneObject::Create("ChocoDebug", obj->transform())->AddComponent<platform::TextMesh>();
    }

    platform::SceneObject* Lever(platform::SceneObject& parent, std::string_view name, platform::Vector3 at,
                                 std::string_view handler) {
        platform::SceneObject* obj = platform::SceneObject::Create(name, parent.transform());
        obj->transform()->position(at);
        obj->AddComponent<platform::BoxCollider2D>()->size({0.6f, 0.5f});
        // The handler is bound by name, so the text must match one that SideDishGameManager
        // answers to.
        obj->AddComponent<vyButton>()->OnClickEvent.emplace_back(machine, std::string(handler));
        auto* tilt = obj->AddComponent<platform::TweenRotation>();
        // Disabled at first, so the lever keeps still until the tween is played.
        tilt->enabled(false);
        tilt->duration(kLeverSec);
        tilt->to({0, 0, -35});
        SideDishGameManager* owner = machine;
        // Captures the machine pointer by value rather than the scene. The cast is needed because
        // the callback hands over the base tween type while FinishedTween takes a rotation.
        tilt->AddOnFinished(owner, [owner](platform::UITweener& tween) {
            owner->FinishedTween(dynamic_cast<platform::TweenRotation*>(&tween));
        });
        machine->m_leverTweens.emplace_back(tilt);
        machine->m_buttonTrans.emplace_back(obj->transform());
        return obj;
    }

    static IcecreamObject* Icecream(platform::SceneObject& pour, int index) {
        platform::SceneObject* obj =
            platform::SceneObject::Create("Icecream" + std::to_string(index), pour.transform());
        obj->tag(vyDragScriptUpdate::kDropTargetTag);
        // Pool items 0 to 2 start at the banana lever and 3 to 5 at the chocolate lever, matching
        // the split of the waiting slots.
        obj->transform()->position(index < 3 ? kBananaLever : kChocoLever);
        obj->AddComponent<platform::BoxCollider2D>()->size({0.4f, 0.5f});
        obj->AddComponent<vyButton>();
        auto* flight = obj->AddComponent<platform::TweenPosition>();
        flight->enabled(false);
        flight->duration(0.25f);
        auto* driver = obj->AddComponent<vyDragScriptUpdate>();
        driver->m_tweenPosition = flight;
        auto* item = obj->AddComponent<IcecreamObject>();
        item->m_vyDragScriptUpdate = driver;
        // The sprites hang on a child object, so the wobble moves the picture while the collider
        // and the flight home stay with the parent.
        platform::SceneObject* viewObj = platform::SceneObject::Create("View", obj->transform());
        auto* view = viewObj->AddComponent<SideDishUI>();
        view->m_mainSprite = Sprite(*viewObj, "Main", 1, *item);
        view->m_jellyCenterSprite = Sprite(*viewObj, "JellyCenter", 12, *item);
        view->m_jellyTopSprite = Sprite(*viewObj, "JellyTop", 13, *item);
        item->m_sideDishUI = view;
        auto* wobble = viewObj->AddComponent<platform::TweenPosition>();
        wobble->enabled(false);
        wobble->duration(0.3f);
        item->m_widthTweenPosition = wobble;
        obj->SetActive(false);
        return item;
    }

    static platform::SpriteRenderer* Sprite(platform::SceneObject& parent, std::string_view name, int order,
                                            IcecreamObject& owner) {
        auto* sprite =
            platform::SceneObject::Create(name, parent.transform())->AddComponent<platform::SpriteRenderer>();
        sprite->sortingOrder(order);
        // Registers the sprite with the ice cream as well as returning it for the view, so both
        // refer to the same renderer.
        owner.m_renderers.emplace_back(sprite);
        return sprite;
    }

    static void BuildTrash() {
        platform::SceneObject* obj = Target("Remove", kTrashAt, {1.2f, 1.3f});
        auto* clean = obj->AddComponent<CleanManager>();
        clean->m_particleObject = platform::SceneObject::Create("Particle", obj->transform());
        // Starts switched off, so finding it active tells a test that a clean-up has begun.
        clean->m_particleObject->SetActive(false);
    }

    // Runs before and after each scene. The selected drag script is cleared too, or a drag left
    // unfinished by one test could reach the next.
    static void ResetState() {
        platform::ProcessState::ResetAll();
        vyDragScriptUpdate::SelectDragScript.reset();
    }

    // Declared before the application, so the folder exists when the application opens it and is
    // removed only after the application is gone.
    platform::TempFolder m_content;
    std::unique_ptr<platform::TestApplication> m_app;
};

}  // namespace Tollbrook::testing
