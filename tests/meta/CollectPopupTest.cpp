/*
 * Builds the collection book and the guest profile popup from templates written in code, opens
 * them on sample content and checks which tabs, layers and cells they show. BookScene registers
 * the templates; Open and Profile show a popup and run a frame so its cells can be created, and
 * CellsOf, Marked and Shown read the result. The templates start out with marker text, a tilted
 * icon and a tab 2 look, so a value the popup set can be told from one it left alone. Tests that
 * change a table or the configured ids do so before opening, because a layer builds its cells when
 * first shown.
 */
#include "meta/CollectPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SampleTableText.h"
#include "foundation/ObjectTemplate.h"
#include "meta/CollectCells.h"
#include "meta/CollectLayers.h"
#include "meta/GuestProfilePopup.h"
#include "meta/GuestProfilePopupData.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "progression/QBUser.h"
#include "progression/tables/CupTable.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/GuestTable.h"
#include "progression/tables/TownTable.h"
#include "services/ConfigTable.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"
#include "shift/CollectPopupData.h"
#include "widgets/ScrollViewGrid.h"
#include "widgets/vyToggleButtonsB.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {
namespace {

using platform::SceneObject;

constexpr int kTabs = 5;
// More cells than the first sample town needs: it lists two guests, so the third cell of its block
// stays empty.
constexpr int kGuestsPerTown = 3;
// The checked towns list three decorations each, which leaves a fourth cell to be hidden.
constexpr int kDecosPerTown = 4;
// Has to stay above the number of sample cups, so that at least one label is left over; the cup
// test asserts this.
constexpr int kCupLabels = 5;
// Marks what the template supplied. A label or sprite still reading this was not written by the
// popup.
constexpr std::string_view kTemplateText = "laid out";
// The tilt, in degrees, given to each decoration icon. It is not zero, so an icon turned upright
// differs from one left alone.
constexpr float kStrawTilt = 30;

SceneObject* MakeChild(SceneObject& parent, std::string_view name) {
    return SceneObject::Create(name, parent.transform(), SceneObject::kUILayer);
}
platform::UILabel* MakeLabel(SceneObject& parent, std::string_view name) {
    platform::UILabel* label = MakeChild(parent, name)->AddComponent<platform::UILabel>();
    label->text(kTemplateText);
    return label;
}
platform::UISprite* MakeSprite(SceneObject& parent, std::string_view name) {
    platform::UISprite* sprite = MakeChild(parent, name)->AddComponent<platform::UISprite>();
    sprite->spriteName(kTemplateText);
    return sprite;
}

// Shared by the basic guest's cell and the cells inside a town's block. It leaves the guest unset,
// since the popup's code has to fill that in.
void GuestCellParts(SceneObject& obj, CollectGuestCell& cell) {
    cell.m_bgSprite = MakeSprite(obj, "Bg");
    cell.m_sprite = MakeSprite(obj, "Icon");
    cell.m_nameLabel = MakeLabel(obj, "Name");
}

void BuildGuestCell(SceneObject& root) {
    GuestCellParts(root, *root.AddComponent<CollectGuestCell>());
}

void BuildSpecialCell(SceneObject& root) {
    auto* cell = root.AddComponent<CollectSpecialGuestCell>();
    cell->m_townNameLabel = MakeLabel(root, "Town");
    // These cells sit below the block rather than directly under the grid, and the block reaches
    // them through m_cells.
    for (int i = 0; i < kGuestsPerTown; ++i) {
        SceneObject* obj = MakeChild(root, "Guest");
        auto* guest = obj->AddComponent<CollectGuestCell>();
        GuestCellParts(*obj, *guest);
        cell->m_cells.emplace_back(guest);
    }
}

void BuildDecoCell(SceneObject& root) {
    auto* cell = root.AddComponent<CollectTownDecoCell>();
    cell->m_townNameLabel = MakeLabel(root, "Town");
    for (int i = 0; i < kDecosPerTown; ++i) {
        SceneObject* obj = MakeChild(root, "Deco");
        auto* deco = obj->AddComponent<CollectTownDecoDetailCell>();
        deco->m_iconSprite = MakeSprite(*obj, "Icon");
        // Tilts all icons, whatever they will show, so the popup must turn the ones that are not
        // straws back to 0.
        deco->m_iconSprite->transform()->localEulerAngles({0, 0, kStrawTilt});
        deco->m_nameLabel = MakeLabel(*obj, "Name");
        cell->m_cells.emplace_back(deco);
    }
}

// Adds one scrolling tab page. Each call appends to both m_scrollViews and m_layers, so the order
// of the calls decides which tab index shows the page. The cell template is moved into the holder,
// which makes the cells later; none exist yet when this returns.
template <class Layer>
Layer* BuildLayer(SceneObject& box, CollectPopup& popup, ObjectTemplate cell) {
    SceneObject* obj = MakeChild(box, "Layer");
    auto* layer = obj->AddComponent<Layer>();
    // CellsOf finds the grid by this name, so the two have to change together.
    SceneObject* gridObj = MakeChild(*obj, "Grid");
    auto* holder = gridObj->AddComponent<ScrollViewGrid>();
    holder->m_grid = gridObj->AddComponent<platform::UIGrid>();
    holder->scrollViewItem = std::move(cell);
    layer->m_grid = holder;
    popup.m_scrollViews.emplace_back(gridObj->AddComponent<platform::UIPanel>());
    popup.m_layers.emplace_back(obj);
    return layer;
}

// The book: tabs 0 basic guests, 1 special guests, 2 decorations, 3 the farm's page, 4 cups; only
// layer 2 shown and the customer and farm buttons hidden, so an opening that keeps the template state
// can be told from one that sets it.
void BuildBook(SceneObject& root) {
    root.layer(SceneObject::kUILayer);
    auto* popup = root.AddComponent<CollectPopup>();
    SceneObject* box = MakeChild(root, "Box");
    popup->boxArea = box->transform();
    // These three calls fill layers 0, 1 and 2. The farm and cup pages are appended after them as
    // plain objects without a scroll view, so the popup ends up with five layers but three scroll
    // panels.
    BuildLayer<CollectCustomerLeftLayer>(*box, *popup, ObjectTemplate("Guest", BuildGuestCell));
    BuildLayer<CollectCustomerRightLayer>(*box, *popup, ObjectTemplate("Special", BuildSpecialCell));
    BuildLayer<CollectRecipeLeftLayer>(*box, *popup, ObjectTemplate("Deco", BuildDecoCell));
    popup->m_layers.emplace_back(MakeChild(*box, "FarmLayer"));
    SceneObject* cups = MakeChild(*box, "CupLayer");
    popup->m_layers.emplace_back(cups);
    for (int i = 0; i < kCupLabels; ++i) popup->m_cupNameLabels.emplace_back(MakeLabel(*cups, "Cup"));
    // Runs once all five layers are in the list; a layer appended later would miss its starting
    // state.
    for (size_t i = 0; i < popup->m_layers.size(); ++i) popup->m_layers[i]->SetActive(i == 2);

    SceneObject* tabs = MakeChild(*box, "Tabs");
    auto* menu = tabs->AddComponent<vyToggleButtonsB>();
    for (int i = 0; i < kTabs; ++i) {
        auto* tab = MakeChild(*tabs, "Tab")->AddComponent<vyUIButton>();
        // The tap handler keeps a Ref instead of a raw pointer, and checks it on each tap, so a
        // tap that comes after the bar is gone does nothing.
        const platform::Ref<vyToggleButtonsB> bar(menu);
        tab->OnClick = [bar](vyUIButton* b) {
            if (vyToggleButtonsB* m = bar.get()) m->onClick(b);
        };
        menu->m_buttons.emplace_back(tab);
        // Marked in the template as if tab 2 were chosen.
        tab->Enabled(i == 2);
    }
    popup->m_menu = menu;
    popup->m_customerButtonObject = MakeChild(*box, "CustomerTab");
    popup->m_farmButtonObject = MakeChild(*box, "FarmTab");
    // Hidden here, so a popup that shows them must have done so itself.
    popup->m_customerButtonObject->SetActive(false);
    popup->m_farmButtonObject->SetActive(false);
}

// The description appears twice, once directly in the box and once under the special part, because
// the popup shows one or the other. The boss and special parts are left active, so a popup that
// skips its guest set-up can be recognised by them.
void BuildProfile(SceneObject& root) {
    root.layer(SceneObject::kUILayer);
    auto* popup = root.AddComponent<GuestProfilePopup>();
    SceneObject* box = MakeChild(root, "Box");
    popup->boxArea = box->transform();
    popup->m_nameLabel = MakeLabel(*box, "Name");
    popup->m_normalGuestDescLabel = MakeLabel(*box, "Desc");
    popup->m_skeleton = MakeChild(*box, "Figure")->AddComponent<platform::SkeletonAnimation>();
    popup->m_specialObject = MakeChild(*box, "Special");
    popup->m_specialDescLabel = MakeLabel(*popup->m_specialObject, "Desc");
    popup->m_specialTownLabel = MakeLabel(*popup->m_specialObject, "Town");
    popup->m_bossObject = MakeChild(*box, "Boss");
}

// The sample content with a UI root and the book's and profile's templates.
class BookScene {
public:
    // The process state is reset inside Options(), before the application is constructed, so
    // tables changed by an earlier test do not reach this one.
    BookScene() : t(Options()) {
        QBUser::LoadStaticDatas();
        QBUser::LoadDatas();
        SceneObject* root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        root->AddComponent<platform::UIRoot>();
        SceneObject* cam = SceneObject::Create("Camera", root->transform(), SceneObject::kUILayer);
        platform::Camera* camera = cam->AddComponent<platform::Camera>();
        camera->isUICamera(true);
        root->AddComponent<UIManager>()->uiCamera = camera;
        t.app().world().RegisterTemplate("QB/Popup/CollectPopup", BuildBook);
        t.app().world().RegisterTemplate("QB/Popup/GuestProfilePopup", BuildProfile);
        t.Step();
    }
    ~BookScene() { platform::ProcessState::ResetAll(); }
    BookScene(const BookScene&) = delete;
    BookScene& operator=(const BookScene&) = delete;

    // Returns default options; it is called for the reset it performs first.
    static platform::TestOptions Options() {
        platform::ProcessState::ResetAll();
        return {};
    }

    // Without an argument the popup gets null data, which is a case of its own: the template's
    // layers and buttons are kept. The step afterwards lets the shown layer create its cells.
    CollectPopup* Open(std::shared_ptr<PopupData> data = nullptr) {
        auto* book =
            dynamic_cast<CollectPopup*>(PopupUI::ShowPopup(PopupType::CollectPopup, std::move(data)));
        t.Step();
        return book;
    }
    // The guest may be null; the popup then opens with its template content.
    GuestProfilePopup* Profile(const GuestData* guest, bool special) {
        auto* popup = dynamic_cast<GuestProfilePopup*>(PopupUI::ShowPopup(
            PopupType::GuestProfilePopup, std::make_shared<GuestProfilePopupData>(guest, special)));
        t.Step();
        return popup;
    }

    platform::TestApplication t;
};

// Collects cells from the grid's direct children, in order, and skips children without the asked
// component. Guest cells nested in a town's block are therefore not counted. It needs a layer that
// has a "Grid" child, so it works for layers 0 to 2 and must not be called for the farm or cup
// page.
template <class Cell>
std::vector<Cell*> CellsOf(const CollectPopup& book, size_t layer) {
    std::vector<Cell*> cells;
    for (platform::Transform* child : book.m_layers[layer]->transform()->Find("Grid")->children())
        if (Cell* cell = child->sceneObject()->GetComponent<Cell>()) cells.push_back(cell);
    return cells;
}

// On this bar an enabled button is the chosen tab, so the result holds one true value when a
// single tab is marked.
std::vector<bool> Marked(const CollectPopup& book) {
    std::vector<bool> marked;
    for (const auto& tab : book.m_menu->m_buttons) marked.push_back(tab->Enabled());
    return marked;
}
// Reads each layer's own switch, not whether its parents are active too.
std::vector<bool> Shown(const CollectPopup& book) {
    std::vector<bool> shown;
    for (const auto& layer : book.m_layers) shown.push_back(layer->activeSelf());
    return shown;
}

TEST(CollectPopup, OpenedWithoutDataMarksTabZeroAndKeepsTheTemplatesLayersAndButtons) {
    BookScene s;
    CollectPopup* book = s.Open();
    ASSERT_NE(book, nullptr);
    // The marked tab moves from the template's 2 to 0 while layer 2 stays shown. Without data the
    // tab bar and the layers do not follow each other.
    EXPECT_EQ(Marked(*book), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(Shown(*book), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_FALSE(book->m_customerButtonObject->activeSelf());
    EXPECT_FALSE(book->m_farmButtonObject->activeSelf());
}

TEST(CollectPopup, ItsDataChoosesTheTabAndLayerAndShowsTheCustomerAndFarmButtonsWhenTrue) {
    struct Case {
        bool showCustomer;
        int index;
    };
    // A new scene for each case, since the popup and the process state would otherwise carry over.
    // Index 0 has a grid, while 3 and 4 are the pages without one.
    for (const Case c : {Case{false, 0}, Case{true, 3}, Case{false, 4}}) {
        SCOPED_TRACE(c.index);
        BookScene s;
        CollectPopup* book = s.Open(std::make_shared<CollectPopupData>(c.showCustomer, c.index));
        ASSERT_NE(book, nullptr);
        // Tabs and layers share their numbering, so one list serves both checks: index 3 expects
        // false, false, false, true, false.
        std::vector<bool> only(kTabs, false);
        only[static_cast<size_t>(c.index)] = true;
        EXPECT_EQ(Marked(*book), only);
        EXPECT_EQ(Shown(*book), only);
        EXPECT_EQ(book->m_customerButtonObject->activeSelf(), c.showCustomer);
        EXPECT_EQ(book->m_farmButtonObject->activeSelf(), c.showCustomer);
        // Holds for the three scroll panels whichever tab is open, hidden layers included: their
        // depth follows the popup's own LowDepth.
        for (const auto& panel : book->m_scrollViews)
            EXPECT_EQ(panel->depth(), book->LowDepth + CollectPopup::kScrollDepth);
    }
}

TEST(CollectPopup, ATabTapShowsItsLayerAndALayerBuildsItsCellsOnlyWhenFirstShown) {
    BookScene s;
    CollectPopup* book = s.Open(std::make_shared<CollectPopupData>(true, 0));
    ASSERT_NE(book, nullptr);
    // Layer 0 was shown at opening and has its cells; layer 1 has not been shown and is still
    // empty.
    EXPECT_FALSE(CellsOf<CollectGuestCell>(*book, 0).empty());
    EXPECT_TRUE(CellsOf<CollectSpecialGuestCell>(*book, 1).empty());
    // The handler takes the tapped button as its argument, and the bar works out the tab from it.
    book->m_menu->m_buttons[1]->OnClick(book->m_menu->m_buttons[1].get());
    s.t.Step();
    EXPECT_EQ(Shown(*book), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(CellsOf<CollectSpecialGuestCell>(*book, 1).size(), TownTable::Datas().size());
    // Back and forth again builds nothing twice.
    book->m_menu->m_buttons[0]->OnClick(book->m_menu->m_buttons[0].get());
    s.t.Step();
    book->m_menu->m_buttons[1]->OnClick(book->m_menu->m_buttons[1].get());
    s.t.Step();
    // Still one block per town. A layer that rebuilt on each showing would now hold twice as many.
    EXPECT_EQ(CellsOf<CollectSpecialGuestCell>(*book, 1).size(), TownTable::Datas().size());
}

TEST(CollectPopup, TheBasicLayerListsTheConfiguredGuestsInOrderAndSkipsAnIdWithoutARow) {
    BookScene s;
    // Neither sorted nor complete on purpose: 9999 has no row, so the expected cells are guest 2
    // and then guest 1, with no gap between them.
    const std::vector<int> ids = {2, 9999, 1};
    // Has to come before Open, because layer 0 reads the list when it builds its cells.
    ConfigTable::BasicGuestIDs(ids);
    CollectPopup* book = s.Open(std::make_shared<CollectPopupData>(false, 0));
    const std::vector<CollectGuestCell*> cells = CellsOf<CollectGuestCell>(*book, 0);
    ASSERT_EQ(cells.size(), 2u);
    for (size_t i = 0; i < cells.size(); ++i) {
        const GuestData* guest = GuestTable::GetData(i == 0 ? 2 : 1);
        EXPECT_EQ(cells[i]->m_data, guest);
        EXPECT_FALSE(cells[i]->isSpecial);
        EXPECT_EQ(cells[i]->m_nameLabel->text(), guest->name());
        EXPECT_EQ(cells[i]->m_sprite->spriteName(), guest->CollectIconFileName());
        // The background is template art.
        EXPECT_EQ(cells[i]->m_bgSprite->spriteName(), kTemplateText);
    }
}

TEST(CollectPopup, ATownsSpecialBlockShowsItsGuestsAndEmptyCellsKeepTheTemplateLook) {
    BookScene s;
    // The town's second guest has no row.
    GuestTable::Clear();
    // The last argument names the rows to leave out, so guest 102 is missing while the town still
    // lists it.
    GuestTable().LoadText(testing::SampleTableText("Guests", {}, {102}));
    CollectPopup* book = s.Open(std::make_shared<CollectPopupData>(true, 1));
    const std::vector<CollectSpecialGuestCell*> blocks = CellsOf<CollectSpecialGuestCell>(*book, 1);
    ASSERT_EQ(blocks.size(), TownTable::Datas().size());
    const TownData* town = TownTable::Datas()[0].get();
    // Pins the sample data this test relies on: cell 0 gets guest 101, cell 1 would get the
    // missing 102, and cell 2 lies past the end of the list.
    ASSERT_EQ(town->GuestIDs(), (std::vector<int>{101, 102}));
    CollectSpecialGuestCell* block = blocks[0];
    EXPECT_EQ(block->m_townNameLabel->text(), town->name());
    EXPECT_EQ(block->m_cells[0]->m_data, GuestTable::GetData(101));
    EXPECT_TRUE(block->m_cells[0]->isSpecial);
    EXPECT_EQ(block->m_cells[0]->m_nameLabel->text(), GuestTable::GetData(101)->name());
    // Two ways to be empty, a listed id without a row and no id at all, both of which leave the
    // guest null and the template's look in place.
    for (size_t i : {1u, 2u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(block->m_cells[i]->m_data, nullptr);
        EXPECT_EQ(block->m_cells[i]->m_nameLabel->text(), kTemplateText);
        EXPECT_EQ(block->m_cells[i]->m_sprite->spriteName(), kTemplateText);
    }
}

TEST(CollectPopup, ATownsDecorationsShowUprightExceptStrawsAndSpareCellsHide) {
    BookScene s;
    // Town 2 lists a straw, a topping and an elemental decoration; town 1's second straw has no row.
    DecorationTable::Clear();
    // Loads the decorations without row 12, which gives the first town a gap in the middle of its
    // list.
    DecorationTable().LoadText(testing::SampleTableText("Decorations", {}, {12}));
    CollectPopup* book = s.Open(std::make_shared<CollectPopupData>(true, 2));
    const std::vector<CollectTownDecoCell*> blocks = CellsOf<CollectTownDecoCell>(*book, 2);
    ASSERT_EQ(blocks.size(), TownTable::Datas().size());

    const TownData* second = TownTable::Datas()[1].get();
    ASSERT_EQ(second->DecorationIDs(), (std::vector<int>{11, 21, 2}));
    const CollectTownDecoCell* block = blocks[1];
    EXPECT_EQ(block->m_townNameLabel->text(), second->name());
    struct Expect {
        bool shown;
        float tilt;
        std::string name;
    };
    // In the order 11, 21, 2: the straw keeps its 30 degrees and the other two are turned to 0.
    // The fourth cell has no decoration, so it is hidden and otherwise untouched, with its tilt of
    // 30 and its marker text.
    const std::vector<Expect> expected = {{true, kStrawTilt, DecorationTable::GetData(11)->name()},
                                          {true, 0, DecorationTable::GetData(21)->name()},
                                          {true, 0, DecorationTable::GetData(2)->name()},
                                          {false, kStrawTilt, std::string(kTemplateText)}};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const CollectTownDecoDetailCell* cell = block->m_cells[i].get();
        EXPECT_EQ(cell->sceneObject()->activeSelf(), expected[i].shown);
        EXPECT_FLOAT_EQ(cell->m_iconSprite->transform()->localEulerAngles().z, expected[i].tilt);
        EXPECT_EQ(cell->m_nameLabel->text(), expected[i].name);
    }
    EXPECT_EQ(blocks[1]->m_cells[0]->m_iconSprite->spriteName(), DecorationTable::GetData(11)->FileName());

    // Town 1: 11, 12 (no row), 1.
    const CollectTownDecoCell* first = blocks[0];
    // The gap stays where it is. Cell 1 hides and decoration 1 still appears in cell 2, so later
    // entries do not move up.
    EXPECT_TRUE(first->m_cells[0]->sceneObject()->activeSelf());
    EXPECT_FALSE(first->m_cells[1]->sceneObject()->activeSelf());
    EXPECT_TRUE(first->m_cells[2]->sceneObject()->activeSelf());
    EXPECT_FALSE(first->m_cells[3]->sceneObject()->activeSelf());
}

TEST(CollectPopup, CupLabelsTakeTheCupNamesInOrderAndExtraLabelsKeepTheirText) {
    BookScene s;
    CollectPopup* book = s.Open(std::make_shared<CollectPopupData>(false, 4));
    const auto& cups = CupTable::Datas();
    // Without a spare label the second half of the check below would never run.
    ASSERT_LT(cups.size(), static_cast<size_t>(kCupLabels));
    for (size_t i = 0; i < book->m_cupNameLabels.size(); ++i) {
        SCOPED_TRACE(i);
        // Labels below the cup count take the name at the same index; the ones after it must still
        // read the marker text.
        EXPECT_EQ(book->m_cupNameLabels[i]->text(),
                  i < cups.size() ? cups[i]->name() : std::string(kTemplateText));
    }
}

TEST(CollectGuestCell, ATapOpensTheGuestsProfileAboveTheBook) {
    BookScene s;
    CollectPopup* book = s.Open(std::make_shared<CollectPopupData>(true, 1));
    CollectGuestCell* cell = CellsOf<CollectSpecialGuestCell>(*book, 1)[0]->m_cells[0].get();
    cell->onClickInfo();
    s.t.Step();
    const auto& stack = PopupUI::popupStack();
    // The book stays open under the profile, and the last entry of the stack is the popup opened
    // most recently.
    ASSERT_EQ(stack.size(), 2u);
    const auto* profile = dynamic_cast<const GuestProfilePopup*>(stack.back().get());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->m_nameLabel->text(), cell->m_data->name());
    EXPECT_TRUE(profile->m_specialObject->activeSelf());

    // A cell without a guest opens nothing.
    CollectGuestCell* empty = CellsOf<CollectSpecialGuestCell>(*book, 1)[0]->m_cells[2].get();
    empty->onClickInfo();
    s.t.Step();
    EXPECT_EQ(PopupUI::popupStack().size(), 2u);
}

TEST(GuestProfilePopup, ShowsTheGuestAsBasicOrSpecialWithItsTownAndBossMarking) {
    struct Case {
        int id;
        bool special;
        bool boss;
        int town;
    };
    // Guest 1 is basic, 101 is special in town 1, and 52 is a special boss in town 2. The basic
    // case has town 0, a placeholder that is not looked up.
    for (const Case c : {Case{1, false, false, 0}, Case{101, true, false, 1}, Case{52, true, true, 2}}) {
        SCOPED_TRACE(c.id);
        BookScene s;
        const GuestData* guest = GuestTable::GetData(c.id);
        ASSERT_NE(guest, nullptr);
        GuestProfilePopup* popup = s.Profile(guest, c.special);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_nameLabel->text(), guest->name());
        // Both description labels receive the text; which one the player sees depends on which
        // object is active.
        EXPECT_EQ(popup->m_normalGuestDescLabel->text(), guest->descript());
        EXPECT_EQ(popup->m_specialDescLabel->text(), guest->descript());
        EXPECT_EQ(popup->m_normalGuestDescLabel->sceneObject()->activeSelf(), !c.special);
        EXPECT_EQ(popup->m_specialObject->activeSelf(), c.special);
        EXPECT_EQ(popup->m_bossObject->activeSelf(), c.boss);
        // A basic guest has no town to name, so its town label keeps the marker text.
        EXPECT_EQ(popup->m_specialTownLabel->text(),
                  c.special ? TownTable::GetData(c.town)->name() : std::string(kTemplateText));
        // With nothing playing on track 0 the name compares as empty, so a missing animation fails
        // the check instead of dereferencing null.
        EXPECT_EQ(
            popup->m_skeleton->state().GetCurrent(0) ? popup->m_skeleton->state().GetCurrent(0)->animationName() : "",
            GuestProfilePopup::kIdle);
    }
}

TEST(GuestProfilePopup, TheFigureIsDrawnAtAHundredTimesTheRowsScale) {
    BookScene s;
    GuestTable::Clear();
    // Overrides one cell of the sample table, the CollectScale of row 3, and leaves the rest as it
    // is.
    GuestTable().LoadText(testing::SampleTableText("Guests", {{{3, "CollectScale"}, "0.5"}}));
    GuestProfilePopup* popup = s.Profile(GuestTable::GetData(3), false);
    ASSERT_NE(popup, nullptr);
    const platform::Vector3 scale = popup->m_skeleton->transform()->localScale();
    // 0.5 from the row times 100 gives 50, applied alike on all three axes.
    EXPECT_FLOAT_EQ(scale.x, 50);
    EXPECT_FLOAT_EQ(scale.y, 50);
    EXPECT_FLOAT_EQ(scale.z, 50);
    // The asset path is built from the row's Model, so a guest needs a matching folder under
    // Guest.
    EXPECT_EQ(popup->m_skeleton->skeletonDataAsset(),
              "Guest/" + GuestTable::GetData(3)->Model() + "/skeleton_SkeletonData");
}

TEST(GuestProfilePopup, WithoutAGuestOnlyTheBaseSetUpRuns) {
    BookScene s;
    // Passes special as true along with the null guest, so the missing guest has to be noticed
    // before the flag is of use.
    GuestProfilePopup* popup = s.Profile(nullptr, true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_nameLabel->text(), kTemplateText);
    // Still active as in the template: the boss marking was not evaluated. The popup nevertheless
    // opened and sits on the stack as usual.
    EXPECT_TRUE(popup->m_bossObject->activeSelf());
    EXPECT_EQ(PopupUI::popupStack().size(), 1u);
}

}  // namespace
}  // namespace Tollbrook
