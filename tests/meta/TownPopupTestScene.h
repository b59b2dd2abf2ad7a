/*
 * Prepares the town upgrade and quest popups so that tests can open them and read their parts. The
 * constructor loads the static tables and the player's data, redirects the shop prompt, builds the
 * UI root with its panel, registers both popup templates and runs one step. OpenUpgrade and
 * OpenQuests then go through PopupUI with the data a popup needs. Results are read from the popup,
 * the panel, the recorded prompts, the refresh count and the keys of the last settings commit.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Config.h"
#include "foundation/ObjectTemplate.h"
#include "meta/SelectTownInfoUI.h"
#include "meta/TownPopupDatas.h"
#include "meta/TownQuestCell.h"
#include "meta/TownQuestPopup.h"
#include "meta/TownUpgradeCell.h"
#include "meta/TownUpgradePopup.h"
#include "meta/WealthListUI.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "progression/EnchantManager.h"
#include "progression/QBUser.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/TownQuestManager.h"
#include "progression/TownRecordManager.h"
#include "progression/Wealth.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"
#include "widgets/ScrollViewGrid.h"
#include "widgets/StarListUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::testing {

// The sample content's tables and a new player's state, a UI root holding the lobby's town panel (with
// its quest badge), and the two town popups laid out with just the parts their classes read. The shop
// prompt is recorded instead of opened.
class TownPopupTestScene {
public:
    static constexpr int kTown = 1;
    // Sample content: Maple Green's garland, chair, table and sign, five levels each.
    static constexpr int kGarland = 8101;
    // Levels count from 0, so the last of five is 4.
    static constexpr int kLastLevel = 4;

    TownPopupTestScene() : t(Options()) {
        // Static tables come before the player's data, and both before BuildRoot, which already
        // asks TownManager for a town.
        QBUser::LoadStaticDatas();
        QBUser::LoadDatas();
        // The hook is process-wide and holds this, so it must not be called once the scene is
        // gone.
        QBUser::hooks().showShopInducePopup = [this](WealthType type) { prompts.push_back(type); };
        BuildRoot();
        Register();
        // Lets the new components start before a test opens a popup.
        t.Step();
    }
    ~TownPopupTestScene() { platform::ProcessState::ResetAll(); }
    // The prompt hook and the quest callback hold this, so a copy would still record into the
    // first object.
    TownPopupTestScene(const TownPopupTestScene&) = delete;
    TownPopupTestScene& operator=(const TownPopupTestScene&) = delete;

    // Returns default options, but resets the process-wide state on the way. It is called in the
    // initialiser of t, so the reset comes before the app is built and not after it.
    static platform::TestOptions Options() {
        platform::ProcessState::ResetAll();
        return {};
    }

    static std::shared_ptr<Town> TownOf(int id) { return TownManager::Instance()->Get(id); }
    static std::shared_ptr<EnchantEntity> Item(int id) { return EnchantManager::Instance()->Get(id); }
    static int Upgrades(int town) {
        const auto record = TownRecordManager::Instance()->Get(town);
        // -1 means the town has no record, which keeps it apart from a record that counts 0
        // upgrades.
        return record ? record->Get(AchievementType::TownUpgrade) : -1;
    }

    // The cast is checked at run time: the result is null when no popup was shown or it is of
    // another class, so test it before use.
    TownUpgradePopup* OpenUpgrade(std::shared_ptr<Town> town) {
        return dynamic_cast<TownUpgradePopup*>(
            PopupUI::ShowPopup(PopupType::TownUpgradePopup, std::make_shared<TownUpgradePopupData>(town)));
    }
    // The popup receives a callback that adds to refreshed. It holds this, so the popup must not
    // call it after the scene is destroyed.
    TownQuestPopup* OpenQuests(std::shared_ptr<Town> town) {
        return dynamic_cast<TownQuestPopup*>(PopupUI::ShowPopup(
            PopupType::TownQuestPopup, std::make_shared<TownQuestPopupData>(town, [this] { ++refreshed; })));
    }

    // Stars shown by a row: its visible star sprites.
    static int StarsShown(const StarListUI& row) {
        // An entry without a sprite counts as hidden and is not dereferenced. Five entries with
        // three sprites switched on and one unset give 3.
        return static_cast<int>(std::count_if(row.m_sprites.begin(), row.m_sprites.end(), [](const auto& s) {
            return s && s->sceneObject()->activeSelf();
        }));
    }
    // A step, so the frame's writes are committed.
    const std::vector<std::string>& CommitKeys() {
        t.Step();
        // A reference, not a snapshot: a later commit may change what it shows, so check or copy
        // the keys before the next step.
        return t.settings().lastCommitKeys();
    }
    static bool Has(const std::vector<std::string>& keys, std::string_view key) {
        // Compares whole keys, so a prefix of a stored key is not found.
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    // Past the show animation.
    void Settle() { t.RunFor(1.0); }

    platform::TestApplication t;
    // A component of the app's world, usable only while t lives. It shows kTown from the start.
    SelectTownInfoUI* panel = nullptr;
    // One entry for each call of the prompt hook, in call order, so an empty list means the shop
    // was not offered.
    std::vector<WealthType> prompts;
    // Goes up by one each time a quest popup runs the callback from OpenQuests.
    int refreshed = 0;

private:
    static platform::SceneObject* Child(platform::SceneObject& parent, std::string_view name) {
        return platform::SceneObject::Create(name, parent.transform(), platform::SceneObject::kUILayer);
    }
    static platform::UILabel* Label(platform::SceneObject& parent, std::string_view name) {
        return Child(parent, name)->AddComponent<platform::UILabel>();
    }
    static StarListUI* Stars(platform::SceneObject& parent, int count) {
        platform::SceneObject* obj = Child(parent, "Stars");
        auto* stars = obj->AddComponent<StarListUI>();
        for (int i = 0; i < count; ++i)
            stars->m_sprites.emplace_back(
                Child(*obj, "Star" + std::to_string(i))->AddComponent<platform::UISprite>());
        // Called after the sprites are added, so the row already has its full count of entries
        // when the maximum is set.
        stars->SetMax(count);
        return stars;
    }
    // A vyUIButton with its collider and the click bound to `method` of `target`.
    static vyUIButton* Button(platform::SceneObject& parent, std::string_view name,
                              platform::Behaviour* target, std::string_view method) {
        platform::SceneObject* obj = Child(parent, name);
        obj->AddComponent<platform::UISprite>()->SetDimensions(100, 40);
        auto* collider = obj->AddComponent<platform::BoxCollider2D>();
        // The same 100 by 40 as the sprite, so the area that takes a press matches the picture.
        collider->size({100, 40});
        // The method is given by name, so a wrong name compiles and shows up only when the button
        // is clicked.
        obj->AddComponent<platform::UIButton>()->onClick.emplace_back(target, method);
        auto* button = obj->AddComponent<vyUIButton>();
        button->m_collider = collider;
        button->m_iconSprite = Child(*obj, "Icon")->AddComponent<platform::UISprite>();
        button->m_valueLabel = Label(*obj, "Value");
        button->m_onObject = Child(*obj, "On");
        button->m_offObject = Child(*obj, "Off");
        return button;
    }
    static WealthListUI* Price(platform::SceneObject& parent) {
        platform::SceneObject* obj = Child(parent, "Price");
        auto* list = obj->AddComponent<WealthListUI>();
        // All three labels are set, so an amount in gold, diamonds or gems finds its label
        // whichever the list shows.
        list->m_goldValueLabel = Label(*obj, "Gold");
        list->m_diaValueLabel = Label(*obj, "Dia");
        list->m_gemValueLabel = Label(*obj, "Gem");
        return list;
    }
    static platform::SkeletonAnimation* Effect(platform::SceneObject& parent, std::string_view path) {
        platform::SceneObject* obj = Child(parent, "Effect");
        auto* skeleton = obj->AddComponent<platform::SkeletonAnimation>();
        skeleton->skeletonDataAsset(path);
        // Hidden after set-up, so an effect seen active later was switched on by the code under
        // test.
        obj->SetActive(false);
        return skeleton;
    }

    void BuildRoot() {
        using platform::SceneObject;
        SceneObject* root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        root->AddComponent<platform::UIRoot>();
        SceneObject* cam = SceneObject::Create("Camera", root->transform(), SceneObject::kUILayer);
        platform::Camera* camera = cam->AddComponent<platform::Camera>();
        camera->isUICamera(true);
        // The manager gets its camera by hand, which is why the camera is created first.
        root->AddComponent<UIManager>()->uiCamera = camera;
        SceneObject* info = Child(*cam, "Panel");
        panel = info->AddComponent<SelectTownInfoUI>();
        // Of the panel's parts only the badge is set. The name, description and progress fields
        // stay empty, so the Show call below runs without them.
        panel->m_badgeObject = Child(*info, "Badge");
        panel->Show(TownOf(kTown));
    }

    void Register() {
        platform::World& world = t.app().world();
        // The function is a recipe that runs when a popup is made, not here. It captures nothing
        // and builds through its root argument, so one popup shares no parts with another.
        world.RegisterTemplate("QB/Popup/TownUpgradePopup", [](platform::SceneObject& root) {
            root.layer(platform::SceneObject::kUILayer);
            auto* popup = root.AddComponent<TownUpgradePopup>();
            platform::SceneObject* box = Child(root, "Box");
            popup->boxArea = box->transform();
            popup->m_titleLabel = Label(*box, "Title");
            popup->m_stars = Stars(*box, 5);
            // Four cells, one each for the garland, chair, table and sign of the sample town.
            for (int i = 0; i < 4; ++i) {
                platform::SceneObject* obj = Child(*box, "Item" + std::to_string(i));
                auto* cell = obj->AddComponent<TownUpgradeCell>();
                // Four sprites for five levels, since level 0 is the state before the first
                // upgrade.
                cell->m_stars = Stars(*obj, 4);
                cell->m_rewardWealthListUI = Price(*obj);
                // The target is the cell made in this round of the loop, so a click reaches the
                // row its button belongs to.
                cell->m_button = Button(*obj, "UpgradeButton", cell, "onClickUpgrade");
                cell->m_effectSkeleton = Effect(*obj, "Farm/GainEffect/skeleton_SkeletonData");
                // Kept in layout order, so m_cells[0] is the row named Item0.
                popup->m_cells.emplace_back(cell);
            }
            platform::SceneObject* character = Child(*box, "Character");
            popup->m_characterSkeleton = character->AddComponent<platform::SkeletonAnimation>();
            popup->m_characterSkeleton->skeletonDataAsset("Lobby/Guide/skeleton_SkeletonData");
        });
        world.RegisterTemplate("QB/Popup/TownQuestPopup", [](platform::SceneObject& root) {
            root.layer(platform::SceneObject::kUILayer);
            auto* popup = root.AddComponent<TownQuestPopup>();
            platform::SceneObject* box = Child(root, "Box");
            popup->boxArea = box->transform();
            popup->m_townNameLabel = Label(*box, "Name");
            popup->m_highScoreLabel = Label(*box, "HighScore");
            popup->m_businessDaysLabel = Label(*box, "Days");
            popup->m_totalGuestLabel = Label(*box, "Guests");
            popup->m_gainGoldLabel = Label(*box, "Gold");
            platform::SceneObject* list = Child(*box, "List");
            auto* grid = list->AddComponent<ScrollViewGrid>();
            grid->m_grid = Child(*list, "Grid")->AddComponent<platform::UIGrid>();
            // A template inside a template: the grid builds a cell from it when it needs a row.
            // The cell must therefore get all its parts from its own argument and not from the
            // popup around it.
            grid->scrollViewItem = ObjectTemplate("QuestCell", [](platform::SceneObject& cell) {
                cell.layer(platform::SceneObject::kUILayer);
                auto* c = cell.AddComponent<TownQuestCell>();
                c->m_textLabel = Label(cell, "Text");
                // Bound to this cell's own onClick, so the reward claimed belongs to the row that
                // was pressed.
                c->m_button = Button(cell, "RewardButton", c, "onClick");
                c->m_effectSkeleton = Effect(cell, "Farm/GainEffect/skeleton_SkeletonData");
                c->m_completeCoverObject = Child(cell, "Cover");
            });
            popup->m_grid = grid;
        });
    }
};

}  // namespace Tollbrook::testing
