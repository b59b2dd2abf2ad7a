/*
 * Sets up an application in which the quest start and result popups can be opened, without any
 * shipped content. The constructor writes small files to a temporary folder, starts the
 * application over it, fills the tables and the managers that read them, registers builders for
 * the popups and the overlay, and then runs the first scene for one frame. A test calls Enter to
 * choose the town and day, opens a popup, and moves time on with Step or RunFor. Tables, managers
 * and the entered town are process-wide, so they are reset before the setup and again after the
 * application is gone.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenTransform.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "progression/AdvertisementManager.h"
#include "progression/AnalyticsManager.h"
#include "progression/QBUser.h"
#include "progression/SkillType.h"
#include "progression/StageRecordManager.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/TownQuestManager.h"
#include "progression/Wealth.h"
#include "progression/tables/AchievementTable.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TownBuffTable.h"
#include "progression/tables/TownQuestTable.h"
#include "progression/tables/TownTable.h"
#include "progression/tables/TutorialTable.h"
#include "services/CommonIndicatorManager.h"
#include "services/ConfigTable.h"
#include "services/LangPack.h"
#include "services/ParticleSystems.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "services/SceneTransitionManager.h"
#include "services/SoundManager.h"
#include "services/SoundObject.h"
#include "services/UIManager.h"
#include "services_testing/SoundTemplates.h"
#include "shift/BoosterThumbnailUI.h"
#include "shift/StageQuestStartCell.h"
#include "shift/StageQuestStartPopup.h"
#include "shift/StageResultPopup.h"
#include "shift/StageResultQuestCell.h"
#include "shift/TutorialManager.h"

namespace Tollbrook::testing {

// The ended shift the two day popups open over: a scene "Shift" with the UI root, the scenes "Game" and
// "Main" to leave for, the loading overlay, the sound service, and over a temporary content folder:
//   town 1 (stage 1, then stage 2 for ever), town 2 (its stage has no row); each with the four boosters,
//   stopped: the price booster x1.5 and the tip booster x2 among them;
//   stage 1: ten guests for the quest, no tutorial; stage 2: twelve guests, tutorial step 5;
//   quest reward rates 10 %, 20 %, 50 %; English texts of the day lines.
// Built by hand, not loaded: the popups' layouts live in content, above the layer these tests link; the
// popups' own layouts are checked on the real ones in tests/content.
class ShiftPopupTestScene {
public:
    // Town 1 starts on stage 1 and then draws stage 2 from both random columns, so its later days
    // are predictable. Town 2 names stage 40 in all three columns, an ID kStages does not hold.
    static constexpr std::string_view kTowns =
        "ID\tName_ENG\tLockType\tStartStageID\tRandomStageID\tRandomBossStageID\tBossIntervalDays\n"
        "1\tMaple Green\tDefault\t1\t2\t2\t0\n"
        "2\tSandy Cove\tDefault\t40\t40\t40\t0\n";
    static constexpr std::string_view kTownBuffs =
        "ID\tName_ENG\tSkillType\tValue\tPrice\n"
        "21\tLong hours\tBusinessIncrease\t0.5\t10\n"
        "22\tBusy street\tGuestArrivalDecrease\t0.8\t10\n"
        "23\tFair price\tPriceIncrease\t1.5\t10\n"
        "24\tGood tips\tTipIncrease\t2\t10\n";
    // The guest counts differ, 10 against 12, so a quest text shows which stage row it was made
    // from. The 5 in TutorialID must match the ID of the row in kTutorials; stage 1 has 0 there
    // for no tutorial.
    static constexpr std::string_view kStages =
        "ID\tName_ENG\tNormalGuestRecipeID\tBossRecipeID\tQuestGuestCount\tTutorialID\tGuestDelaySec\t"
        "BaseWaitOrderSec\n"
        "1\tFirst day\t1\t0\t10\t0\t10\t30\n"
        "2\tSecond day\t1\t0\t12\t5\t10\t30\n";
    static constexpr std::string_view kTutorials =
        "ID\tTutorialType\tFoodType\tTutorialEvent\tRecipeID\tNextTutorialID\tObjectType\tObjectIndex\t"
        "DescPositionType\tAnalyticsText\tFillDrink\tValidTouch\n"
        "5\tOrder\tDrink\tNone\t1\t0\tGuest\t0\tCenter\t\t0\t0\n";
    static constexpr std::string_view kClips =
        R"({"effect/result_popup": 1, "effect/result_fail": 1, "effect/all_clear": 1, "effect/result": 1,
            "effect/loading": 0.5})";
    // Used in two forms that must agree: the constructor adds ".json" to write the file, and
    // BuildResultPopup hands the bare path to each stamp's skeleton.
    static constexpr std::string_view kQuestSkeleton = "Ingame/StageResult/skeleton_SkeletonData";
    // "start" lasts 0.8 s and "idle" 1.2 s, so a test that waits for the first to end must run for
    // more than 0.8 s.
    static constexpr std::string_view kQuestSkeletonData =
        R"({"animations": {"start": {"duration": 0.8}, "idle": {"duration": 1.2}}, "skins": ["default"]})";
    // Where the sales and tip labels sit in the box, and their font size (a digit prints half of it).
    static constexpr float kSalesX = 100;
    static constexpr float kTipX = 100;
    // Label gives this size to every label, not only the two amounts. A digit is then 12 wide, and
    // a four-digit amount 4 x 12 = 48.
    static constexpr int kAmountFontSize = 24;

    // The order matters: old state goes first, the files exist before the application opens the
    // folder, the tables are filled before the managers read them, and the templates and scenes
    // are registered before Start names one.
    ShiftPopupTestScene() {
        ResetState();
        m_content.Write("Sound/clips.json", kClips);
        m_content.Write(std::string(kQuestSkeleton) + ".json", kQuestSkeletonData);
        m_app = std::make_unique<platform::TestApplication>(
            platform::TestOptions{.contentRoot = m_content.path()});
        ResourcesManager::CleanCached(AssetBundleType::None);
        // These two get no text of their own, so they are emptied directly instead of through
        // Load, and TownQuestManager below loads from an empty quest table.
        TownQuestTable::Clear();
        AchievementTable::Clear();
        Load<TownTable>(kTowns);
        Load<TownBuffTable>(kTownBuffs);
        Load<StageTable>(kStages);
        Load<TutorialTable>(kTutorials);
        TownManager::Instance()->LoadDatas();
        TownQuestManager::Instance()->LoadDatas();
        // Fractions, one for each of the three quests: 0.1 is 10 %. This override is not a table
        // row, so ResetState has to take it back separately.
        ConfigTable::StageQuestRewards(std::vector<float>{0.1f, 0.2f, 0.5f});
        LangPack::dictionary(LangPack::Dictionary{
            {"IngameBusinessDaysDesc", "DAY {0}"},
            {"StageQuestStartPopupTitle", "DAY {0} QUESTS"},
            {"StageQuestStartPopup_NumberOfGuests", "Serve {0} guests"},
            {"StageQuestStartPopup_Satisfaction", "Keep every guest happy"},
            {"StageQuestStartPopup_MaterialWaste", "Waste no fruit"},
        });
        RegisterTemplates();
        platform::World& w = world();
        w.RegisterScene("Shift", [this] { BuildUIRoot(); });
        // The two scenes to leave for hold one plain object each and no UI root or UIManager, so a
        // test can look for the scene's name or its object after the change.
        w.RegisterScene("Game", [] { platform::SceneObject::Create("NextShift"); });
        w.RegisterScene("Main", [] { platform::SceneObject::Create("Lobby"); });
        m_app->app().Start("Shift");
        // One frame passes here, so a test begins after the scene's first frame.
        m_app->Step();
        // Set by hand, because the "Shift" builder creates only the UI root, its camera and the
        // UIManager.
        QBUser::Scene = Scene::Game;
        StageRecordManager::Instance()->Load();
    }
    // The application goes first, while the state its objects may still use is in place; only then
    // is that state reset. The content folder is a member, so it outlives both steps.
    ~ShiftPopupTestScene() {
        m_app.reset();
        ResetState();
    }
    // The builder of "Shift" captures `this`, so the fixture has to stay at one address. Deleting
    // the copies rules out moves as well.
    ShiftPopupTestScene(const ShiftPopupTestScene&) = delete;
    ShiftPopupTestScene& operator=(const ShiftPopupTestScene&) = delete;

    platform::TestApplication& app() { return *m_app; }
    platform::World& world() { return m_app->app().world(); }
    void Step(int frames = 1) { m_app->Step(frames); }
    void RunFor(double seconds) { m_app->RunFor(seconds); }

    // Enters the town at the day after `businessDays` finished ones, as the end of the day leaves it.
    static std::shared_ptr<Town> Enter(int townID, int businessDays) {
        std::shared_ptr<Town> town = TownManager::Instance()->Get(townID);
        town->BusinessDays(businessDays);
        QBUser::EnterTown = town;
        // Always the row of stage 1, whichever town and day are asked for: Enter(1, 3) gives a
        // town with three finished days whose ended shift was still the ten-guest one. The town's
        // next stage is not worked out here.
        QBUser::EnterStageData = StageTable::GetData(1);
        return town;
    }
    // Enter has to come first, since the booster is looked up in the entered town. The type must
    // be one of the four in kTownBuffs; the result of the lookup is used without a check.
    static void SetBoosterDays(SkillType type, int days) { QBUser::EnterTown->GetTownBuff(type)->Day(days); }

    int Plays(std::string_view clip) { return m_app->app().System<platform::AudioSystem>().playCount(clip); }
    static std::string SceneName() { return platform::SceneManager::activeSceneName(); }

    // Replaces the whole content of a table, and can be called again during a test with other
    // text. The file takes its name from the table, and unused resources are released before the
    // read so that text loaded earlier is not kept for it. The rows belong to the table type and
    // not to an object, which is why a temporary can load them.
    template <class Table>
    void Load(std::string_view text) const {
        m_content.Write(std::string(Table::tableName) + ".txt", text);
        m_app->app().resources().ReleaseUnused();
        Table::Clear();
        Table().loadDatas();
    }

private:
    // Runs at both ends of the fixture's life, so nothing from an earlier test enters this one and
    // nothing from this one reaches the next.
    static void ResetState() {
        platform::ProcessState::ResetAll();
        // A test's override of the shipped rates, not loaded state.
        ConfigTable::StageQuestRewards(std::nullopt);
    }

    // The position is relative to the parent, and the UI layer is given to each object explicitly.
    // Without x and y the child sits on its parent's origin.
    static platform::SceneObject* Child(platform::SceneObject& parent, std::string_view name, float x = 0,
                                        float y = 0) {
        platform::SceneObject* obj =
            platform::SceneObject::Create(name, parent.transform(), platform::SceneObject::kUILayer);
        obj->transform()->localPosition({x, y, 0});
        return obj;
    }
    // The text "laid out" marks a label nobody has written yet, so a test can tell an untouched
    // label from one the popup filled. The label resizes freely, so its width follows the text it
    // is given.
    static platform::UILabel* Label(platform::SceneObject& parent, std::string_view name, float x = 0,
                                    float y = 0) {
        platform::UILabel* label = Child(parent, name, x, y)->AddComponent<platform::UILabel>();
        label->fontSize(kAmountFontSize);
        label->overflowMethod(platform::UILabelOverflow::ResizeFreely);
        label->text("laid out");
        return label;
    }
    // Carries the same "laid out" mark as the labels, here as the sprite name.
    static platform::UISprite* Sprite(platform::SceneObject& parent, std::string_view name) {
        platform::UISprite* sprite = Child(parent, name)->AddComponent<platform::UISprite>();
        sprite->spriteName("laid out");
        return sprite;
    }
    // The dimming and the box every popup needs, grown on real time.
    static platform::SceneObject* Frame(platform::SceneObject& root, PopupUI& popup) {
        root.layer(platform::SceneObject::kUILayer);
        auto* dim = Child(root, "BackGround")->AddComponent<platform::UITexture>();
        dim->SetDimensions(1136, 640);
        popup.backGround = dim;
        platform::SceneObject* box = Child(root, "Box");
        popup.boxArea = box->transform();
        // The builders hang their content under the returned box, the same object the popup holds
        // as its boxArea.
        return box;
    }

    // Fills by hand the fields a layout would bind. The cells go into the list in order, so Quest0
    // is the first quest's cell.
    static void BuildStartPopup(platform::SceneObject& root) {
        auto* popup = root.AddComponent<StageQuestStartPopup>();
        platform::SceneObject* box = Frame(root, *popup);
        popup->m_townNameLabel = Label(*box, "TownName");
        popup->m_titleLabel = Label(*box, "Title");
        for (int i = 0; i < 3; ++i) {
            auto* cell = Child(*box, "Quest" + std::to_string(i))->AddComponent<StageQuestStartCell>();
            cell->m_textLabel = Label(*cell->sceneObject(), "Text");
            popup->m_cells.emplace_back(cell);
        }
        auto* thumbnail = Child(*box, "Boosters")->AddComponent<BoosterThumbnailUI>();
        // The two lists run in parallel: the frame and the day label at one index belong to the
        // same booster, so both must grow in the same pass. Four passes match the four rows of
        // kTownBuffs.
        for (int i = 0; i < 4; ++i) {
            thumbnail->m_bgSprites.emplace_back(
                Sprite(*thumbnail->sceneObject(), "Frame" + std::to_string(i)));
            thumbnail->m_dayLabels.emplace_back(Label(*thumbnail->sceneObject(), "Days" + std::to_string(i)));
        }
        popup->m_boosterThumbnailUI = thumbnail;
    }

    static void BuildResultPopup(platform::SceneObject& root) {
        auto* popup = root.AddComponent<StageResultPopup>();
        // Bound in code, as there is no layout here to do it: when the popup raises the end of its
        // opening animation, the action calls the popup's own FinishedOpen.
        popup->EndShowAnimate = PopupAction(popup, [popup] { popup->FinishedOpen(); });
        platform::SceneObject* box = Frame(root, *popup);
        popup->m_townNameLabel = Label(*box, "TownName");
        for (int i = 0; i < 3; ++i) {
            auto* cell = Child(*box, "Quest" + std::to_string(i))->AddComponent<StageResultQuestCell>();
            platform::SceneObject& obj = *cell->sceneObject();
            cell->ICON_ON_NAME = "icon_star_on";
            cell->ICON_OFF_NAME = "icon_star_off";
            cell->m_bgSprite = Sprite(obj, "Bg");
            cell->m_iconSprite = Sprite(obj, "Icon");
            cell->m_textLabel = Label(obj, "Text");
            // Makes both stamps of a cell: the first pass creates "Fail" and stores it in
            // m_failSkeleton, the second "Success" in m_successSkeleton. Each is switched off once
            // its skeleton is attached, so a new cell shows neither.
            for (const bool success : {false, true}) {
                platform::SceneObject* stamp = Child(obj, success ? "Success" : "Fail");
                auto* skeleton = stamp->AddComponent<platform::SkeletonAnimation>(kQuestSkeleton);
                stamp->SetActive(false);
                (success ? cell->m_successSkeleton : cell->m_failSkeleton) = skeleton;
            }
            popup->m_questCells.emplace_back(cell);
        }
        for (int i = 0; i < 8; ++i) popup->m_infoLabels.emplace_back(Label(*box, "Info" + std::to_string(i)));
        popup->m_dayLabel = Label(*box, "Day");
        popup->m_salesLabel = Label(*box, "Sales", kSalesX, 40);
        // Both booster marks start at the box's origin, away from the labels at x = 100, so an
        // offset found later was set after the layout.
        popup->m_salesBoosterTrans = Child(*box, "SalesBooster")->transform();
        popup->m_tipLabel = Label(*box, "Tip", kTipX, 0);
        popup->m_tipBoosterTrans = Child(*box, "TipBooster")->transform();
        popup->m_refillMaterialLabel = Label(*box, "Refill");
        popup->m_questRewardLabel = Label(*box, "QuestReward");
        popup->m_starGemLabel = Label(*box, "StarGem");
        popup->m_totalSalesLabel = Label(*box, "TotalSales");
        popup->m_totalStarGemLabel = Label(*box, "TotalStarGem");
        popup->m_starGemAdObject = Child(*box, "StarGemAD");
        platform::SceneObject* clear = Child(*box, "AllClear");
        auto* group = clear->AddComponent<ParticleSystems>();
        auto* particles = Child(*clear, "Confetti")->AddComponent<platform::ParticleSystem>();
        // Two seconds of unscaled time, so the confetti runs its length even while game time is
        // stopped.
        particles->duration(2);
        particles->useUnscaledTime(true);
        group->m_particles.emplace_back(particles);
        // Off until the popup shows it, so an active group after opening means the all-clear
        // effect was started.
        clear->SetActive(false);
        popup->m_allClearQuestParticle = group;
    }

    // The loading overlay with a short drive, both tweens on real time.
    static void BuildOverlay(platform::SceneObject& root) {
        using platform::SceneObject;
        auto* manager = root.AddComponent<SceneTransitionManager>();
        SceneObject* overlay = SceneObject::Create("Overlay", root.transform());
        // Starts fully transparent, matching the fade's `from` of 0, so the overlay covers nothing
        // before a transition.
        overlay->AddComponent<platform::UIPanel>()->alpha(0);
        auto* fade = overlay->AddComponent<platform::TweenAlpha>();
        fade->from(0);
        fade->to(1);
        fade->duration(0.1f);
        fade->ignoreTimeScale(true);
        // Both tweens are built disabled, so neither moves until the manager starts it. The fade's
        // 0.1 s is about 6 frames at 60 a second, and the drive's 0.2 s about 12.
        fade->enabled(false);
        manager->m_tweenAlpha = fade;
        manager->m_right = SceneObject::Create("Right", overlay->transform())->transform();
        manager->m_center = SceneObject::Create("Center", overlay->transform())->transform();
        manager->m_left = SceneObject::Create("Left", overlay->transform())->transform();
        auto* drive =
            SceneObject::Create("Car", overlay->transform())->AddComponent<platform::TweenTransform>();
        // The drive gets no end points here; the manager holds the right, center and left stops it
        // can run between.
        drive->duration(0.2f);
        drive->ignoreTimeScale(true);
        drive->enabled(false);
        manager->m_tweenTransform = drive;
    }

    void RegisterTemplates() {
        platform::World& w = world();
        RegisterGameSoundTemplates(w);
        w.RegisterTemplate(std::string(SceneTransitionManager::kTemplatePath), BuildOverlay);
        // The path is built from the enum's name, so the template follows a renamed popup type.
        // Registering only stores the builder; it gets the root object of the popup when one is
        // made.
        w.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::StageQuestStartPopup)),
                           BuildStartPopup);
        w.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::StageResultPopup)),
                           BuildResultPopup);
    }

    static void BuildUIRoot() {
        using platform::SceneObject;
        // The root has no parent and the camera hangs under it. The UIManager comes last because
        // it is handed that camera.
        SceneObject* root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        root->AddComponent<platform::UIRoot>();
        SceneObject* cam = SceneObject::Create("UICamera", root->transform(), SceneObject::kUILayer);
        auto* camera = cam->AddComponent<platform::Camera>();
        camera->isUICamera(true);
        root->AddComponent<UIManager>()->uiCamera = camera;
    }

    // Declared before m_app so that the folder exists before the application and is removed after
    // it.
    platform::TempFolder m_content{"kw-shift-popups"};
    std::unique_ptr<platform::TestApplication> m_app;
};

}  // namespace Tollbrook::testing
