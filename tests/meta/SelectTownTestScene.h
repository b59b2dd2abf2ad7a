/*
 * Builds a running scene with the town ring and its info panel for tests to drive. The constructor
 * resets the process-wide state, writes the towns table to a temporary content folder, loads the
 * managers and starts the scene, whose builder sets ring and panel. Tests then act on those two,
 * advance time with Step or RunFor, and read positions, scales and the reported ids. The managers
 * are process-wide singletons, so keep one such scene alive at a time.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "meta/SelectTownInfoUI.h"
#include "meta/SelectTownObject.h"
#include "meta/SelectTownUI.h"
#include "platform/base/ProcessState.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "progression/TownManager.h"
#include "progression/TownQuestManager.h"
#include "progression/tables/TownQuestTable.h"
#include "progression/tables/TownTable.h"
#include "services/LangPack.h"

namespace Tollbrook::testing {

// A scene "Lobby" holding the ring of seven towns, as the lobby lays it out, over a small towns table:
//   town 1 owned from the start; town 2 buyable after 3 days of town 1 for 100 gold and 2 diamonds;
//   towns 3 to 7 each after 5 days of the one before, for gold.
// Each item's move takes kMoveSeconds; its finish is bound to FinishTweenPosition.
class SelectTownTestScene {
public:
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr std::string_view kTowns =
        "ID\tName\tDesc\tTownFileName\tLockType\tLockTownID\tLockTownProgressDay\tPriceTypes\tPrices\t"
        "StartStageID\n"
        "1\tMaple Green\tLeafy\ttown_1\tDefault\t0\t0\tGold\t0\t1\n"
        "2\tSandy Cove\tSunny\ttown_2\tPurchase\t1\t3\tGold/Diamond\t100/2\t1\n"
        "3\tHill Top\tHigh\ttown_3\tPurchase\t2\t5\tGold\t300\t1\n"
        "4\tRiver Bend\tWet\ttown_4\tPurchase\t3\t5\tGold\t400\t1\n"
        "5\tPine Hollow\tCool\ttown_5\tPurchase\t4\t5\tGold\t500\t1\n"
        "6\tStone Bridge\tOld\ttown_6\tPurchase\t5\t5\tGold\t600\t1\n"
        "7\tStar Harbour\tBright\ttown_7\tPurchase\t6\t5\tGold\t700\t1\n";

    // The order matters: Load needs the app's resources, the managers read the loaded tables, and
    // the scene starts last. Until Build has run, ring and panel are null.
    SelectTownTestScene() {
        platform::ProcessState::ResetAll();
        m_app = std::make_unique<platform::TestApplication>(
            platform::TestOptions{.contentRoot = m_content.path()});
        // No quest table is written here, so it is cleared rather than loaded before the quest
        // manager reads its data.
        TownQuestTable::Clear();
        Load<TownTable>(kTowns);
        TownManager::Instance()->LoadDatas();
        TownQuestManager::Instance()->LoadDatas();
        // The placeholders are numbered, not taken in the order they appear: the lock text gets
        // the town's name as {0} and the days as {1}, so town 2 reads "Open after 3 days in Maple
        // Green".
        LangPack::dictionary(LangPack::Dictionary{
            {"SelectTownObjectLockDesc", "Open after {1} days in {0}"},
            {"SelectTownProgressDaysText", "Day {0}"},
        });
        m_app->app().world().RegisterScene("Lobby", [this] { Build(); });
        m_app->app().Start("Lobby");
        m_app->Step();
    }
    ~SelectTownTestScene() {
        // The app and its objects go while the process-wide state still exists; the reset follows.
        m_app.reset();
        platform::ProcessState::ResetAll();
    }
    // The scene builder and the ring's listener hold this, so a copy would leave them writing to
    // the first object.
    SelectTownTestScene(const SelectTownTestScene&) = delete;
    SelectTownTestScene& operator=(const SelectTownTestScene&) = delete;

    platform::TestApplication& app() { return *m_app; }
    void Step(int frames = 1) { m_app->Step(frames); }
    void RunFor(double seconds) { m_app->RunFor(seconds); }

    // Replaces one table's rows while the app runs: the file takes the table's own name, and Clear
    // drops the old rows before the new ones are read. The managers are not reloaded; the
    // constructor does that as a separate step.
    template <class Table>
    void Load(std::string_view text) const {
        m_content.Write(std::string(Table::tableName) + ".txt", text);
        m_app->app().resources().ReleaseUnused();
        Table::Clear();
        Table().loadDatas();
    }

    // Both point at components of the app's world, so they are usable only while the app lives.
    SelectTownUI* ring = nullptr;
    SelectTownInfoUI* panel = nullptr;
    // The towns the ring reported, in order.
    std::vector<int> reported;

    SelectTownObject* Item(int id) const { return ring->GetSelectTownObject(id); }
    // Measured from the ring's own origin, so the centred item is at 0.
    float X(int id) const { return Item(id)->cacheTransform()->localPosition().x; }
    float Scale(int id) const { return Item(id)->cacheTransform()->localScale().x; }
    // Every item's x in town-id order.
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (int id = 1; id <= SelectTownUI::kCount; ++id) xs.push_back(X(id));
        return xs;
    }

private:
    static platform::SceneObject* Child(platform::SceneObject& parent, std::string_view name) {
        return platform::SceneObject::Create(name, parent.transform(), platform::SceneObject::kUILayer);
    }

    void Build() {
        platform::SceneObject* root =
            platform::SceneObject::Create("Ring", nullptr, platform::SceneObject::kUILayer);
        ring = root->AddComponent<SelectTownUI>();
        for (int i = 0; i < SelectTownUI::kCount; ++i) {
            platform::SceneObject* obj = Child(*root, "Town" + std::to_string(i + 1));
            // Every item starts at x 0. Init has to spread them along x and keep this y of 40.
            obj->transform()->localPosition({0, 40, 0});
            auto* item = obj->AddComponent<SelectTownObject>();
            item->m_townSprite = Child(*obj, "Picture")->AddComponent<platform::UISprite>();
            auto* move = obj->AddComponent<platform::TweenPosition>();
            move->duration(kMoveSeconds);
            // Both tweens start switched off, so an item rests until something turns them on.
            move->enabled(false);
            // The handler is named by a string, so renaming the method in SelectTownObject would
            // still compile here.
            move->AddOnFinished(platform::Ref<platform::Behaviour>(item), "FinishTweenPosition");
            item->m_tweenPosition = move;
            auto* scale = obj->AddComponent<platform::TweenScale>();
            scale->duration(0.2f);
            scale->enabled(false);
            item->m_tweenScale = scale;
            item->m_openPriceWealthListUI = Child(*obj, "Price")->AddComponent<WealthListUI>();
            item->m_lockObject = Child(*obj, "Lock");
            item->m_lockDescLabel = Child(*obj, "LockDesc")->AddComponent<platform::UILabel>();
            item->m_boosterObject = Child(*obj, "Booster");
            // Items go in by id, so index 0 is town 1 and Init(0) centres it.
            ring->m_objects.emplace_back(item);
        }
        // A missing town is recorded as 0, an id the table does not use.
        ring->OnSelectTown.Add(
            [this](std::shared_ptr<Town> town) { reported.push_back(town ? town->ID() : 0); });

        platform::SceneObject* info =
            platform::SceneObject::Create("Panel", nullptr, platform::SceneObject::kUILayer);
        panel = info->AddComponent<SelectTownInfoUI>();
        panel->m_townNameLabel = Child(*info, "Name")->AddComponent<platform::UILabel>();
        panel->m_townDescLabel = Child(*info, "Desc")->AddComponent<platform::UILabel>();
        panel->m_progressObject = Child(*info, "Progress");
        panel->m_progressDayLabel =
            Child(*panel->m_progressObject, "Days")->AddComponent<platform::UILabel>();
        panel->m_badgeObject = Child(*info, "Badge");
    }

    // Declared before m_app, so the folder outlives the app that reads from it.
    platform::TempFolder m_content;
    std::unique_ptr<platform::TestApplication> m_app;
};

}  // namespace Tollbrook::testing
