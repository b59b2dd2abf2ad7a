/*
 * Starts a small application around the VIP popups so that tests can tap them and read their parts
 * without the real layouts. The constructor resets process-wide state, copies the content, loads
 * tables and player data, registers the popup templates and starts a scene whose builder makes the
 * UI root. Showing a popup afterwards goes through these templates, which create child objects and
 * assign them to the popup's fields. Time, random draws and videos are under the test's control,
 * and frames advance when the test asks for them. The static helpers read process-wide singletons
 * and the popup stack, so use them while a scene is alive, and keep one scene at a time.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "meta/VipCell.h"
#include "meta/VipGainCell.h"
#include "meta/VipGainPopup.h"
#include "meta/VipInfoUI.h"
#include "meta/VipLevelUI.h"
#include "meta/VipPopup.h"
#include "meta/VipRandomInvitePopup.h"
#include "meta/VipUpgradePopup.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/DateTime.h"
#include "platform/base/FixedClock.h"
#include "platform/base/ProcessState.h"
#include "platform/base/ScriptedRandom.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/net/LocalRewardedVideoService.h"
#include "platform/physics/Collider2D.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "progression/QBUser.h"
#include "progression/VipManager.h"
#include "progression/Wealth.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"
#include "services_testing/SoundTemplates.h"
#include "widgets/ScrollViewGrid.h"
#include "widgets/StarListUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::testing {

// The sample content copied into a folder the test may change, its tables and a fresh player state loaded,
// scripted draws, a scene "Meta" with the UI root and the sound service, the shop prompt recorded instead
// of shown, and the VIP popups laid out with just the parts their classes read.
class VipTestScene {
public:
    // A chest whose "open" animation raises an event, and one whose data has no "open" at all.
    static constexpr std::string_view kChest = "Lobby/VipGacha/Normal/skeleton_SkeletonData";
    static constexpr std::string_view kChestWithoutEvent = "Lobby/RandomAd/skeleton_SkeletonData";

    // The order matters: reset, content, application, settings of the clock and draws, data,
    // templates, scene start. The chest names are stored first because Register() copies them into
    // the invitation popup's template.
    explicit VipTestScene(std::string_view normalChest = kChest, std::string_view rareChest = kChest)
        : m_normalChest(normalChest), m_rareChest(rareChest) {
        // Clears what an earlier test in the same process may have left in the singletons, before
        // anything new is loaded.
        platform::ProcessState::ResetAll();
        // KW_CONTENT_ROOT names the sample content. When it is unset nothing is copied and the
        // folder stays as TempFolder made it.
        if (const char* sample = std::getenv("KW_CONTENT_ROOT"))
            std::filesystem::copy(
                sample, m_content.path(),
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // The content root is the copy, so Replace() can rewrite a table without touching the
        // sample or another test's content.
        m_app = std::make_unique<platform::TestApplication>(
            platform::TestOptions{.contentRoot = m_content.path(), .scriptedRandom = true});
        // Noon, so a few hours either way stay on the same day.
        m_app->clock().Set(*platform::DateTime::TryCreate(2024, 3, 10, 12, 0, 0));
        // With a single 0 pushed and the last value repeated, a test that scripts nothing gets 0
        // for its draws, so its guests are predictable.
        m_app->random().whenEmpty(platform::ScriptedRandom::WhenEmpty::RepeatLast);
        m_app->random().Push(0.0f);
        // Short enough for the waits in the tests, yet long enough to span many frames, so a test
        // can look at the popup while the video runs.
        m_app->video().options().videoSeconds = 0.5;
        QBUser::LoadStaticDatas();
        QBUser::LoadDatas();
        // The hook keeps a pointer to this scene, so the scene must stay at its address. The
        // deleted copy operations see to that, as they also rule out moving.
        QBUser::hooks().showShopInducePopup = [this](WealthType type) { prompts.push_back(type); };
        RegisterGameSoundTemplates(world());
        // Templates and the scene builder are registered before Start, which needs "Meta" and
        // leads to BuildUIRoot().
        Register();
        world().RegisterScene("Meta", [this] { BuildUIRoot(); });
        m_app->app().Start("Meta");
        m_app->Step();
    }
    ~VipTestScene() {
        // The application goes first, while the singletons its objects may use still exist. The
        // reset then leaves a clean process for the next scene.
        m_app.reset();
        platform::ProcessState::ResetAll();
    }
    VipTestScene(const VipTestScene&) = delete;
    VipTestScene& operator=(const VipTestScene&) = delete;

    platform::TestApplication& app() { return *m_app; }
    platform::World& world() { return m_app->app().world(); }
    void Step(int frames = 1) { m_app->Step(frames); }
    void RunFor(double seconds) { m_app->RunFor(seconds); }
    // Starts of the effect clip of that name.
    int Plays(std::string_view effect) {
        return m_app->app().System<platform::AudioSystem>().playCount("effect/" + std::string(effect));
    }

    // Replaces a table's text in the copied content and loads it again.
    template <class Table>
    void Replace(std::string_view text) const {
        // The file name is the table's own name plus ".txt", and the text replaces the whole
        // table, not single rows.
        m_content.Write(std::string(Table::tableName) + ".txt", text);
        // Drops the loaded text first, so that the load below reads the new file and not a cached
        // copy.
        m_app->app().resources().ReleaseUnused();
        // Rows are kept by the class and not by an object, so the old ones are cleared and a
        // temporary table is enough to load the new.
        Table::Clear();
        Table().loadDatas();
    }

    // The next draws of the shared random source, in order.
    void Draws(std::initializer_list<float> values) {
        // These go in after the 0 from the constructor. Once they run out the last one repeats:
        // after Draws({0.2f, 0.7f}) further draws give 0.7.
        for (float v : values) m_app->random().Push(v);
    }

    static VipManager& vips() { return *VipManager::Instance(); }
    static Wealth& wallet() { return *Wealth::Instance(); }
    static std::shared_ptr<Vip> Guest(int id) { return VipManager::Instance()->Get(id); }

    // Stores the given records and loads the VIP manager from them.
    void SaveVips(std::string_view json) {
        // Written before the load, because LoadDatas() would otherwise pick up the former records.
        // The text replaces the whole stored record.
        m_app->settings().SetString("SAVE_VIP_MANAGER_KEY", json);
        VipManager::Instance()->LoadDatas();
    }

    // The back of the stack is the popup on top. The pointer does not own it, so don't use it
    // after the popup is gone.
    static PopupUI* Top() {
        const auto& stack = PopupUI::popupStack();
        return stack.empty() ? nullptr : stack.back().get();
    }
    template <class P>
    static P* TopAs() {
        // Null for an empty stack as well as for a top popup of another type, so a test can use it
        // to ask whether P is showing.
        return dynamic_cast<P*>(Top());
    }
    // Counts through the whole stack, not just the top, which is how a second copy hidden
    // underneath is found.
    static int Open(PopupType kind) {
        int n = 0;
        for (const auto& p : PopupUI::popupStack())
            if (p && p->popupType() == kind) ++n;
        return n;
    }
    template <class P>
    static P* OpenAs(PopupType kind, std::shared_ptr<PopupData> data = nullptr) {
        // The popup opens even when P does not match its kind; the caller then gets null while it
        // stays on the stack.
        return dynamic_cast<P*>(PopupUI::ShowPopup(kind, std::move(data)));
    }

    // Reads the object's own switch and not its parents', so a child of a hidden object can still
    // count as shown. Null counts as hidden.
    static bool Shows(const platform::SceneObject* obj) { return obj && obj->activeSelf(); }
    // An unassigned label reads as an empty string, so a comparison fails with a message instead
    // of crashing the test.
    static std::string Text(const platform::Ref<platform::UILabel>& label) {
        return label ? label->text() : "";
    }

    // Filled by the shop hook in the order of the calls. Tests compare the whole list, so an extra
    // prompt fails them too.
    std::vector<WealthType> prompts;

private:
    // Objects made through here inherit nothing by themselves, so the UI layer is passed along
    // with the parent.
    static platform::SceneObject* Child(platform::SceneObject& parent, std::string_view name) {
        return platform::SceneObject::Create(name, parent.transform(), platform::SceneObject::kUILayer);
    }
    static platform::UILabel* Label(platform::SceneObject& parent, std::string_view name) {
        return Child(parent, name)->AddComponent<platform::UILabel>();
    }
    // The collider sits on the button's own object, while the icon and the value label are
    // children. Tests read prices from m_valueLabel.
    static vyUIButton* Button(platform::SceneObject& parent, std::string_view name) {
        platform::SceneObject* obj = Child(parent, name);
        auto* button = obj->AddComponent<vyUIButton>();
        button->m_collider = obj->AddComponent<platform::BoxCollider2D>();
        button->m_iconSprite = Child(*obj, "Icon")->AddComponent<platform::UISprite>();
        button->m_valueLabel = Label(*obj, "Value");
        button->EnabledIconSprite = false;
        return button;
    }

    // Shared by the cards, the upgrade popup and the gain cells, so a field added to VipInfoUI
    // needs wiring just here.
    static VipInfoUI* Info(platform::SceneObject& parent) {
        platform::SceneObject* obj = Child(parent, "Info");
        auto* info = obj->AddComponent<VipInfoUI>();
        info->m_bgSprite = Child(*obj, "Bg")->AddComponent<platform::UISprite>();
        info->m_characterSprite = Child(*obj, "Character")->AddComponent<platform::UISprite>();
        info->m_nameLabel = Label(*obj, "Name");
        info->m_descLabel = Label(*obj, "Desc");
        platform::SceneObject* starsObj = Child(*obj, "Stars");
        auto* stars = starsObj->AddComponent<StarListUI>();
        // The sprites are appended in order, so index 0 is the first star. The children share a
        // name, since they are reached through the list.
        for (int i = 0; i < 5; ++i)
            stars->m_sprites.emplace_back(Child(*starsObj, "Star")->AddComponent<platform::UISprite>());
        info->m_starListUI = stars;
        for (int i = 0; i < 2; ++i) info->m_gradeObjects.emplace_back(Child(*obj, "Mark"));
        platform::SceneObject* levelObj = Child(*obj, "Level");
        auto* level = levelObj->AddComponent<VipLevelUI>();
        level->m_levelLabel = Label(*levelObj, "LevelLabel");
        level->m_expLabel = Label(*levelObj, "ExpLabel");
        level->m_progressBar = Child(*levelObj, "Bar")->AddComponent<platform::UIProgressBar>();
        level->m_effectObject = Child(*levelObj, "Ready");
        info->m_vipLevelUI = level;
        info->m_currentTipLabel = Label(*obj, "CurrentTip");
        info->m_nextTipLabel = Label(*obj, "NextTip");
        info->m_currentAppearLabel = Label(*obj, "CurrentAppear");
        info->m_nextAppearLabel = Label(*obj, "NextAppear");
        info->m_currentDropGemLabel = Label(*obj, "CurrentDropGem");
        info->m_nextDropGemLabel = Label(*obj, "NextDropGem");
        return info;
    }

    // Unlike a chest, the guest's skeleton gets no data asset here.
    static VipGainCell* GainCell(platform::SceneObject& parent, std::string_view name) {
        platform::SceneObject* obj = Child(parent, name);
        auto* cell = obj->AddComponent<VipGainCell>();
        cell->m_newObject = Child(*obj, "New");
        cell->m_vipInfoUI = Info(*obj);
        cell->m_skeleton = Child(*obj, "Guest")->AddComponent<platform::SkeletonAnimation>();
        return cell;
    }

    // Fills the given root instead of making a child, because it serves as the builder of the
    // "VipCell" template and gets a fresh object for every card.
    static void Card(platform::SceneObject& root) {
        root.layer(platform::SceneObject::kUILayer);
        auto* cell = root.AddComponent<VipCell>();
        cell->m_vipInfoUI = Info(root);
        cell->m_upgradeButton = Button(root, "UpgradeButton");
        for (int i = 0; i < 3; ++i) cell->m_covers.emplace_back(Child(root, "Cover"));
        cell->m_emptyObject = Child(root, "Empty");
    }

    static platform::SkeletonAnimation* Chest(platform::SceneObject& parent, std::string_view name,
                                              std::string_view data) {
        auto* skeleton = Child(parent, name)->AddComponent<platform::SkeletonAnimation>();
        // The asset decides how an opening ends: kChest raises its event, while kChestWithoutEvent
        // leaves the popup to its time-out.
        skeleton->skeletonDataAsset(data);
        return skeleton;
    }

    // Registers a builder under "QB/Popup/" plus the name of the kind, the path by which the popup
    // is found. The builder adds the class P, gives it a box and lets `fill` add the rest inside
    // that box.
    template <class P, class Fill>
    void Template(PopupType kind, Fill fill) {
        world().RegisterTemplate("QB/Popup/" + std::string(EnumName(kind)),
                                 [fill](platform::SceneObject& root) {
                                     root.layer(platform::SceneObject::kUILayer);
                                     P* popup = root.AddComponent<P>();
                                     platform::SceneObject* box = Child(root, "Box");
                                     popup->boxArea = box->transform();
                                     fill(*popup, *box);
                                 });
    }

    void Register() {
        Template<VipPopup>(PopupType::VipPopup, [](VipPopup& p, platform::SceneObject& box) {
            platform::SceneObject* gridObj = Child(box, "Cards");
            auto* grid = gridObj->AddComponent<ScrollViewGrid>();
            // Both grid components share one object, and the cards are made from the template
            // assigned next.
            grid->m_grid = gridObj->AddComponent<platform::UIGrid>();
            grid->scrollViewItem = ObjectTemplate("VipCell", Card);
            p.m_grid = grid;
        });
        Template<VipUpgradePopup>(
            PopupType::VipUpgradePopup, [](VipUpgradePopup& p, platform::SceneObject& box) {
                p.m_vipInfoUI = Info(box);
                p.m_upgradeButton = Button(box, "UpgradeButton");
                platform::SceneObject* effect = Child(box, "Effect");
                p.m_effectSkeleton = effect->AddComponent<platform::SkeletonAnimation>();
                // Starts switched off, so a test that finds it active knows that an upgrade turned
                // it on.
                effect->SetActive(false);
            });
        // Local copies let the builder own its chest names and not depend on the scene object.
        const std::string normal = m_normalChest, rare = m_rareChest;
        Template<VipRandomInvitePopup>(PopupType::VipRandomInvitePopup,
                                       [normal, rare](VipRandomInvitePopup& p, platform::SceneObject& box) {
                                           p.m_normalButton_1 = Button(box, "NormalSingle");
                                           p.m_normalButton_10 = Button(box, "NormalMulti");
                                           p.m_rareButton_1 = Button(box, "RareSingle");
                                           p.m_rareButton_10 = Button(box, "RareMulti");
                                           p.m_rareSingleButtonAdObject = Child(box, "AdMark");
                                           p.m_rareSingleButtonDiaObject = Child(box, "DiaMark");
                                           p.m_normalSingleCountLabel = Label(box, "NormalCount");
                                           p.m_rareSingleCountLabel = Label(box, "RareCount");
                                           p.m_normalSkeleton = Chest(box, "NormalChest", normal);
                                           p.m_rareSkeleton = Chest(box, "RareChest", rare);
                                       });
        Template<VipGainPopup>(PopupType::VipGainPopup, [](VipGainPopup& p, platform::SceneObject& box) {
            p.m_effectSprite = Child(box, "Glow")->AddComponent<platform::UISprite>();
            p.m_singleCell = GainCell(box, "Single");
            platform::SceneObject* multi = Child(box, "Multi");
            // The number of cells comes from the popup's own constant, so the layout follows if
            // that changes. Both the single cell and the group exist, and the group starts hidden.
            for (int i = 0; i < VipGainPopup::kMultiCount; ++i)
                p.m_multiCells.emplace_back(GainCell(*multi, "Cell"));
            multi->SetActive(false);
            p.m_multiObject = multi;
            p.m_okButtonObject = Child(box, "OK");
            p.m_regachaButton = Button(box, "Regacha");
            p.m_nextButtonObject = Child(box, "Next");
            p.m_skipButton = Child(box, "Skip");
        });
        // These two are only ever opened here, so a plain PopupUI with an empty box will do.
        for (PopupType kind : {PopupType::VipHelpPopup, PopupType::VipGachaRatePopup})
            Template<PopupUI>(kind, [](PopupUI&, platform::SceneObject&) {});
    }

    // Runs as the builder of the "Meta" scene. The camera is marked as the UI camera before the
    // manager receives it.
    void BuildUIRoot() {
        using platform::SceneObject;
        SceneObject* root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        root->AddComponent<platform::UIRoot>();
        SceneObject* cam = SceneObject::Create("UICamera", root->transform(), SceneObject::kUILayer);
        auto* camera = cam->AddComponent<platform::Camera>();
        camera->isUICamera(true);
        root->AddComponent<UIManager>()->uiCamera = camera;
    }

    // Declared before the application, so the folder exists when the application is built and
    // outlives it on destruction.
    platform::TempFolder m_content{"kw-vip"};
    std::string m_normalChest;
    std::string m_rareChest;
    std::unique_ptr<platform::TestApplication> m_app;
};

}  // namespace Tollbrook::testing
