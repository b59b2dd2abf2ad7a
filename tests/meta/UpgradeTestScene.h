/*
 * Gives each upgrade popup test its own application, with small tables written as text and a popup
 * assembled in code. The constructor resets process-wide state, loads the tables, lets the
 * managers read them, registers the popup template and starts the scene; Open then asks PopupUI
 * for the popup, which is built from that template. The static helpers go through singletons such
 * as TownManager and Wealth, so they act on whatever scene is alive, and two scenes must not
 * overlap. The destructor undoes the setup in an order that matters: hook, application, then
 * process state.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "meta/UpgradeCell.h"
#include "meta/UpgradeIconUI.h"
#include "meta/UpgradeListCell.h"
#include "meta/UpgradePopup.h"
#include "meta/UpgradeSelecTownButton.h"
#include "meta/UpgradeSelectTownUI.h"
#include "meta/WealthListUI.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "progression/EnchantManager.h"
#include "progression/QBUser.h"
#include "progression/TownManager.h"
#include "progression/Wealth.h"
#include "progression/tables/EnchantEntityTable.h"
#include "progression/tables/TownTable.h"
#include "progression/tables/UpgradeTable.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"
#include "widgets/StarListUI.h"
#include "widgets/vyToggleButtonsB.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::testing {

// A scene "Meta" with a UI root, small upgrade tables and the upgrade popup laid out with just the parts its
// classes read: three rows, five stars per star row, three town tabs. Short payments are recorded, not
// prompted.
//   Towns: 1 owned; 2 and 3 for sale.
//   Upgrades (table order): 1 "Fruit" Direct 101/999/102 (999 has no record); 2 "Empty" Direct without
//   ids; 3 "Machines" Link 11/12 (sub-items for towns 1 and 2); 4 "Mixer" Direct 103 locked to town 2 with
//   3 days; 5 None; 11, 12 the sub-items (None, never listed); 21 to 24 unlisted icons of the other kinds
//   (straw, single and multi topping, interior), all on upgrade 101.
//   EnchantEntitys: 101 six values, 10 gold a level; 102 three values, level 0 costs 100 gold and
//   5 diamonds, level 1 costs 200 gold; 103 six values; 104 two values, its one level-up priced 60 gold
//   twice; 201, 202 three values.
class UpgradeTestScene {
public:
    // Upgrade 1 names three enchants for these rows, but 999 has no record in kEnchants, so at
    // most two of them can be backed by data.
    static constexpr int kRows = 3;
    // One tab for each town in kTowns; change the two together.
    static constexpr int kTabs = 3;

    // Cells are separated by tabs and follow the order of the header line. Town 2 costs 100 gold
    // and names town 1 with 3 days as its lock; town 3 costs 300 gold and names town 2 with 5
    // days.
    static constexpr std::string_view kTowns =
        "ID\tName\tName_ENG\tDesc\tTownFileName\tLockType\tLockTownID\tLockTownProgressDay\tPriceTypes\t"
        "Prices\tStartStageID\n"
        "1\tMaple\tMaple Green\tLeafy\ttown_1\tDefault\t0\t0\tGold\t0\t1\n"
        "2\tSandy\tSandy Cove\tSunny\ttown_2\tPurchase\t1\t3\tGold\t100\t1\n"
        "3\tPine\tPine Hollow\tCool\ttown_3\tPurchase\t2\t5\tGold\t300\t1\n";
    // In the two price columns "|" separates level-ups and "/" separates the payments of one
    // level-up, and both columns must split the same way. For 102, "Gold/Diamond|Gold" against
    // "100/5|200" reads as 100 gold plus 5 diamonds, then 200 gold. There is one level-up fewer
    // than there are values: 101 has six values and five prices.
    static constexpr std::string_view kEnchants =
        "ID\tName\tDesc\tFileName\tIconFileName\tValues\tEnchantWealthTypes\tEnchantPrices\n"
        "101\tBasket\tBasket size\tf\ti\t8/10/12/15/20/25\tGold|Gold|Gold|Gold|Gold\t10|20|30|40|50\n"
        "102\tRefill\tRefill time\tf\ti\t6/5/2.5\tGold/Diamond|Gold\t100/5|200\n"
        "103\tMixers\tMixers\tf\ti\t1/2/3/4/5/6\tGold|Gold|Gold|Gold|Gold\t10|10|10|10|10\n"
        "104\tTwice\tTwice\tf\ti\t1/2\tGold/Gold\t60/60\n"
        "201\tSlotsA\tSlots A\tf\ti\t1/2/3\tGold|Gold\t50|60\n"
        "202\tSlotsB\tSlots B\tf\ti\t1/2/3\tGold|Gold\t70|80\n";
    // Kept apart from the rows because the constructor puts it in front of whatever rows a test
    // passes. Such rows need 13 cells in this order.
    static constexpr std::string_view kUpgradesHeader =
        "ID\tName\tUpgradeViewType\tEnchantEntitys\tContentFileName\tBackFileNames\tFrontFileNames\t"
        "ObjectType\tPositionX\tBowlInnerImageType\tLockTownID\tLockTownBusinessDays\tAnalyticsEventText\n";
    // Row 1 has six back names, one for each of the six values of 101, with "-" in the second
    // place, but just two front names. Row 2 leaves EnchantEntitys empty, so two tabs stand side
    // by side there; dropping one would shift the later cells into the wrong columns.
    static constexpr std::string_view kUpgradeRows =
        "1\tFruit\tDirect\t101/999/102\tfruit\tback_0/-/back_2/back_3/back_4/back_5\tfront_0/front_1\t"
        "Material\t0\tNone\t0\t0\tev_fruit\n"
        "2\tEmpty\tDirect\t\tempty\t-\t-\tElemental\t0\tNone\t0\t0\tev_empty\n"
        "3\tMachines\tLink\t11/12\tmachine\t-\t-\tSideDish\t0\tNone\t0\t0\tev_machine\n"
        "4\tMixer\tDirect\t103\tmixer\t-\t-\tBlender\t0\tNone\t2\t3\tev_mixer\n"
        "5\tHidden\tNone\t103\thidden\t-\t-\tNone\t0\tNone\t0\t0\tev_hidden\n"
        "11\tMachine A\tNone\t201\tmachine_a\t-\t-\tSideDish\t0\tNone\t1\t0\tev_machine_a\n"
        "12\tMachine B\tNone\t202\tmachine_b\t-\t-\tSideDish\t0\tNone\t2\t0\tev_machine_b\n"
        "21\tStraw\tNone\t101\tstraw\tsback_0\tsfront_0\tStraw\t-8\tNone\t0\t0\tev_straw\n"
        "22\tCream\tNone\t101\tcream\ttback_0\ttfront_0\tTopping\t0\tSingle\t0\t0\tev_cream\n"
        "23\tPearls\tNone\t101\tpearls\ttback_0\ttfront_0\tTopping\t0\tMulti\t0\t0\tev_pearls\n"
        "24\tCounter\tNone\t101\tcounter\tcback_0/cback_1\tcfront_0\tInterior\t0\tNone\t0\t0\tev_counter\n";

    // Pass other rows to test a different upgrade list; the town and enchant tables stay the same,
    // so ids in EnchantEntitys refer to kEnchants.
    explicit UpgradeTestScene(std::string_view upgradeRows = kUpgradeRows) {
        // Comes first so that state left by an earlier test in the same process cannot reach the
        // tables or managers set up below.
        platform::ProcessState::ResetAll();
        m_app = std::make_unique<platform::TestApplication>(
            platform::TestOptions{.contentRoot = m_content.path()});
        // The application has to exist by now, because Load uses its resources. The tables go in
        // before the managers load, so that the managers find these rows.
        Load<TownTable>(kTowns);
        Load<EnchantEntityTable>(kEnchants);
        // Both parts become std::string first, since two string_views cannot be joined with +.
        Load<UpgradeTable>(std::string(kUpgradesHeader) + std::string(upgradeRows));
        TownManager::Instance()->LoadDatas();
        EnchantManager::Instance()->LoadDatas();
        // Stands in for the shop prompt and notes which currency was short. It captures this, so
        // it must not stay installed once the scene is gone.
        QBUser::hooks().showShopInducePopup = [this](WealthType type) { prompted.push_back(type); };
        Register();
        // The scene has to be registered before Start, which asks for it by name. The lambda
        // captures nothing and builds the root with its camera and manager from scratch.
        world().RegisterScene("Meta", [] {
            using platform::SceneObject;
            SceneObject* root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
            root->AddComponent<platform::UIRoot>();
            SceneObject* cam = SceneObject::Create("UICamera", root->transform(), SceneObject::kUILayer);
            auto* camera = cam->AddComponent<platform::Camera>();
            camera->isUICamera(true);
            root->AddComponent<UIManager>()->uiCamera = camera;
        });
        m_app->app().Start("Meta");
        // Runs one frame, so a test body begins after the scene's first frame.
        m_app->Step();
    }
    ~UpgradeTestScene() {
        // Replaces the hook that points at this object with one that does nothing, so a later
        // short payment cannot write into a destroyed vector.
        QBUser::hooks().showShopInducePopup = [](WealthType) {};
        // The application goes before the process state is reset, so that its objects are torn
        // down while the singletons they may use still exist.
        m_app.reset();
        platform::ProcessState::ResetAll();
    }
    // Copying is ruled out because the payment hook holds the address of this one object.
    UpgradeTestScene(const UpgradeTestScene&) = delete;
    UpgradeTestScene& operator=(const UpgradeTestScene&) = delete;

    platform::TestApplication& app() { return *m_app; }
    platform::World& world() { return m_app->app().world(); }
    void Step(int frames = 1) { m_app->Step(frames); }

    // Can also be called by a test to swap a table midway. It does not rerun the managers, so
    // after reloading towns or enchants the test has to call LoadDatas on the manager itself if it
    // needs the new rows there.
    template <class Table>
    void Load(std::string_view text) const {
        m_content.Write(std::string(Table::tableName) + ".txt", text);
        // Lets go of text loaded earlier under the same name, so that a second Load of a table
        // reads the file just written.
        m_app->app().resources().ReleaseUnused();
        Table::Clear();
        // The rows outlive this temporary object because the table keeps them statically, which is
        // also why Clear has to drop the old ones first.
        Table().loadDatas();
    }

    // Opens the popup and runs its first frame, which fills the list.
    UpgradePopup* Open() {
        // Gives nullptr if the popup shown is not an UpgradePopup, so a test should check the
        // result before using it.
        auto* popup = dynamic_cast<UpgradePopup*>(PopupUI::ShowPopup(PopupType::UpgradePopup));
        Step();
        return popup;
    }
    static std::shared_ptr<EnchantEntity> Level(int id) { return EnchantManager::Instance()->Get(id); }
    // Marks the town as bought directly, with no payment and no lock check, and overwrites its
    // business days. Own(2, 3) gives exactly the town and days that upgrade 4 names as its lock.
    // The id must be one from kTowns, as the result of Get is used unchecked.
    static void Own(int town, int days = 0) {
        const std::shared_ptr<Town> t = TownManager::Instance()->Get(town);
        t->isPurchase(true);
        t->BusinessDays(days);
    }
    // Sets both balances outright instead of adding to them, so the result does not depend on what
    // the wallet held before.
    static void Wallet(int64_t gold, int64_t diamond) {
        Wealth::Instance()->Gold(gold);
        Wealth::Instance()->Diamond(diamond);
    }
    // The list cell showing the item with that id, or nullptr.
    static UpgradeListCell* CellOf(UpgradePopup& popup, int id) {
        // Cells without data are passed over, and the first match wins.
        for (const auto& cell : popup.m_listCells)
            if (cell && cell->UpgradeData() && cell->UpgradeData()->id() == id) return cell.get();
        return nullptr;
    }
    // Keeps the order of the popup's cells, so a test can compare both the content and the order
    // of the list in one go.
    static std::vector<int> ListedIds(const UpgradePopup& popup) {
        std::vector<int> ids;
        for (const auto& cell : popup.m_listCells)
            if (cell && cell->UpgradeData()) ids.push_back(cell->UpgradeData()->id());
        return ids;
    }
    // Looks at the object's own flag and not at its parents: a part that is switched on inside a
    // hidden parent still counts as active. A null component counts as inactive.
    static bool Active(const platform::Behaviour* b) { return b && b->sceneObject()->activeSelf(); }
    // Filled stars shown in a star row, and its slots.
    static int StarsShown(const StarListUI& stars) {
        // Counts switched-on stars without regard to position, so stars 0 and 4 alone would also
        // give 2.
        int n = 0;
        for (const auto& s : stars.m_sprites)
            if (s && s->sceneObject()->activeSelf()) ++n;
        return n;
    }
    static int SlotsShown(const StarListUI& stars) {
        // Slots are plain scene objects and not sprites, so their flag is read directly.
        int n = 0;
        for (const auto& s : stars.m_bgSprites)
            if (s && s->activeSelf()) ++n;
        return n;
    }

    // One entry per short payment, in the order they happened. Nothing here clears it, so a test
    // with several payments sees them add up.
    std::vector<WealthType> prompted;

    static platform::SceneObject* Child(platform::SceneObject& parent, std::string_view name) {
        return platform::SceneObject::Create(name, parent.transform(), platform::SceneObject::kUILayer);
    }
    static platform::UILabel* Label(platform::SceneObject& parent, std::string_view name) {
        return Child(parent, name)->AddComponent<platform::UILabel>();
    }
    static platform::UISprite* Sprite(platform::SceneObject& parent, std::string_view name) {
        platform::UISprite* s = Child(parent, name)->AddComponent<platform::UISprite>();
        // A starting name that no table row uses: a sprite still called "template" was not given
        // an image by the code under test.
        s->spriteName("template");
        return s;
    }
    static StarListUI* Stars(platform::SceneObject& parent, std::string_view name) {
        platform::SceneObject* obj = Child(parent, name);
        auto* stars = obj->AddComponent<StarListUI>();
        // Five stars cover the highest level of 101 and 103, whose six values run from level 0 to
        // level 5. Each pass adds a star and its slot together, so index i means the same position
        // in both lists.
        for (int i = 0; i < 5; ++i) {
            stars->m_sprites.emplace_back(Sprite(*obj, "Star" + std::to_string(i)));
            stars->m_bgSprites.emplace_back(Child(*obj, "Slot" + std::to_string(i)));
        }
        return stars;
    }
    // Builds the parts of every layout at once, since which one is shown depends on the item. List
    // cells pass true for isTab and the big icon in the popup passes false.
    static UpgradeIconUI* Icon(platform::SceneObject& parent, std::string_view name, bool isTab) {
        platform::SceneObject* obj = Child(parent, name);
        auto* icon = obj->AddComponent<UpgradeIconUI>();
        icon->IsTab = isTab;
        platform::SceneObject* layouts[UpgradeIconUI::kLayouts];
        // The position in m_objects is what identifies a layout, so the push order must stay 0, 1,
        // 2 and so on. The code below uses indices up to 5 and needs kLayouts to be at least 6.
        for (int i = 0; i < UpgradeIconUI::kLayouts; ++i) {
            layouts[i] = Child(*obj, "Layout" + std::to_string(i));
            icon->m_objects.emplace_back(layouts[i]);
        }
        icon->m_materialBackSprite = Sprite(*layouts[0], "Back");
        icon->m_materialContentSprite = Sprite(*layouts[0], "Content");
        icon->m_materialFrontSprite = Sprite(*layouts[0], "Front");
        icon->m_strawBackSprite = Sprite(*layouts[1], "Back");
        icon->m_strawFrontSprite = Sprite(*layouts[1], "Front");
        platform::SceneObject* straws = Child(*layouts[1], "Straws");
        // Three different non-zero coordinates make it visible which axis a move changes. The
        // straw row 21 has a PositionX of -8, which differs from the x given here.
        straws->transform()->localPosition({1, 2, 3});
        icon->m_objectTrans = straws->transform();
        for (int i = 0; i < 2; ++i)
            icon->m_strawSprites.emplace_back(Sprite(*straws, "Straw" + std::to_string(i)));
        icon->m_toppingBackSprite = Sprite(*layouts[2], "Back");
        icon->m_toppingContentSprite = Sprite(*layouts[2], "Content");
        icon->m_toppingFrontSprite = Sprite(*layouts[2], "Front");
        platform::SceneObject* toppings = Child(*layouts[2], "Toppings");
        icon->m_toppingListObject = toppings;
        for (int i = 0; i < 2; ++i)
            icon->m_toppingSprites.emplace_back(Sprite(*toppings, "Topping" + std::to_string(i)));
        icon->m_blenderObject = Child(*layouts[3], "Blenders");
        icon->m_interiorBottomSprite = Sprite(*layouts[4], "Bottom");
        icon->m_singleSprite = Sprite(*layouts[5], "Single");
        return icon;
    }

private:
    void Register() {
        // The key is the folder plus the enum's own name, and it has to match the path under which
        // ShowPopup looks for the template. Building the name from the enum keeps the two in step
        // if the value is renamed.
        world().RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::UpgradePopup)),
                                 [](platform::SceneObject& root) { BuildPopup(root); });
    }

    // Runs whenever the template is instantiated, so it keeps no state between popups. The
    // references must be wired here, before the popup's first frame fills the list from them.
    static void BuildPopup(platform::SceneObject& root) {
        root.layer(platform::SceneObject::kUILayer);
        auto* popup = root.AddComponent<UpgradePopup>();
        platform::SceneObject* box = Child(root, "Box");
        popup->boxArea = box->transform();

        platform::SceneObject* list = Child(*box, "List");
        auto* grid = list->AddComponent<ScrollViewGrid>();
        grid->m_grid = Child(*list, "Grid")->AddComponent<platform::UIGrid>();
        // This is a recipe and not a cell: the grid runs it for the cells it makes, so no list
        // cell exists until the popup fills the list.
        grid->scrollViewItem = ObjectTemplate("Cell", [](platform::SceneObject& cell) {
            cell.layer(platform::SceneObject::kUILayer);
            auto* c = cell.AddComponent<UpgradeListCell>();
            c->m_selectObject = Child(cell, "Select");
            // Starts hidden, so a visible mark means that the popup selected the cell.
            c->m_selectObject->SetActive(false);
            c->m_upgradeIconUI = Icon(cell, "Icon", true);
        });
        popup->m_listGrid = grid;

        popup->m_selectNameLabel = Label(*box, "Name");
        popup->m_selectStarListUI = Stars(*box, "Stars");
        popup->m_selectUpgradeIconUI = Icon(*box, "BigIcon", false);
        platform::SceneObject* bg = Child(*box, "RowsBack");
        popup->m_upgradeBgSprite = bg->AddComponent<platform::UISprite>();
        popup->m_upgradeCellGrid = Child(*box, "Rows")->AddComponent<platform::UIGrid>();

        platform::SceneObject* tabsObj = Child(*box, "Tabs");
        auto* tabs = tabsObj->AddComponent<UpgradeSelectTownUI>();
        // Sits on the same object as the tab UI. The loop below adds each tab to both components,
        // so index i is the same town tab in the menu and in m_townButtons.
        auto* menu = tabsObj->AddComponent<vyToggleButtonsB>();
        for (int i = 0; i < kTabs; ++i) {
            platform::SceneObject* tab = Child(*tabsObj, "Tab" + std::to_string(i));
            menu->m_buttons.emplace_back(tab->AddComponent<vyUIButton>());
            auto* button = tab->AddComponent<UpgradeSelecTownButton>();
            button->m_label = Label(*tab, "Name");
            tabs->m_townButtons.emplace_back(button);
        }
        tabs->m_townMenu = menu;
        popup->m_upgradeSelectTownUI = tabs;

        // The rows are created under the grid's own object, so that the grid has them as children
        // to lay out.
        platform::SceneObject* rows = popup->m_upgradeCellGrid->sceneObject();
        for (int i = 0; i < kRows; ++i) {
            platform::SceneObject* row = Child(*rows, "Row" + std::to_string(i));
            auto* cell = row->AddComponent<UpgradeCell>();
            cell->m_nameLabel = Label(*row, "Name");
            cell->m_valueLabel = Label(*row, "Value");
            cell->m_starListUI = Stars(*row, "Stars");
            platform::SceneObject* price = Child(*row, "Price");
            auto* wealth = price->AddComponent<WealthListUI>();
            wealth->m_goldValueLabel = Label(*price, "Gold");
            wealth->m_diaValueLabel = Label(*price, "Diamond");
            cell->m_wealthListUI = wealth;
            cell->m_button = Child(*row, "UpgradeButton")->AddComponent<vyUIButton>();
            cell->m_lineObject = Child(*row, "Line");
            // The order of these pushes is the order of the rows, so m_upgradeCells[0] is "Row0".
            popup->m_upgradeCells.emplace_back(cell);
        }
    }

    // Declared before m_app so that the folder is destroyed after the application that reads its
    // content from it.
    platform::TempFolder m_content;
    std::unique_ptr<platform::TestApplication> m_app;
};

}  // namespace Tollbrook::testing
