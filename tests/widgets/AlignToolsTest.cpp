/*
 * Checks how AlignTools lays out a list of AlignItems along a row, a column or both. RowFixture
 * owns a scene and a row object with the tools on it, and AddFixed adds children of known size.
 * Layout is deferred: enabling the tools or calling SetAllign asks for it, and positions change
 * when the scene steps to the end of the frame. Most tests therefore step once to get the enable's
 * layout out of the way, then make a request and step again.
 */
#include "widgets/AlignTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutTestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"

namespace Tollbrook {
namespace {

using testing::LayoutScene;

// A row object carrying the tools, with its items as children.
struct RowFixture {
    // Members are initialised in the order they are declared, so the scene must stay above row,
    // whose initialiser already creates a scene object.
    LayoutScene scene;
    platform::SceneObject* row = platform::SceneObject::Create("row");
    AlignTools* tools = nullptr;

    // The active flag is set before the tools are added, so with false they start on an inactive
    // object and get no enable until the test activates the row.
    explicit RowFixture(bool active = true) {
        row->SetActive(active);
        tools = row->AddComponent<AlignTools>();
    }
    // The default position has a nonzero y and z, so a layout that wrongly cleared the other axes
    // would show. Items are placed in the order they are added.
    AlignItem* AddFixed(float w, float h, platform::Vector3 at = {0, 7, 3}) {
        platform::SceneObject* obj = platform::SceneObject::Create("item", row->transform());
        obj->transform()->localPosition(at);
        auto* item = obj->AddComponent<AlignItem>();
        item->Type = AlignItem::ItemType::Fixed;
        item->FixedSize = {w, h};
        tools->AlignItems.emplace_back(item);
        return item;
    }
    static platform::Vector3 At(const AlignItem* item) { return item->transform()->localPosition(); }
};

TEST(AlignTools, PlacesItemsByTheirCentresForEachAlignmentKeepingTheOtherAxes) {
    struct Case {
        AlignTools::Align align;
        std::vector<float> x;
    };
    // Widths 100, 50 and 100 with gaps of 30 make 310 in total. From the left the centres are 50,
    // then 50 + 75 + 30 = 155, then 260. Right is the same row ending at 0, and Center starts it
    // at -155, which puts the first centre at -105.
    const std::vector<Case> cases = {
        {AlignTools::Align::Left, {50, 155, 260}},
        {AlignTools::Align::Right, {-260, -155, -50}},
        {AlignTools::Align::Center, {-105, 0, 105}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.align));
        RowFixture f;
        const std::vector<AlignItem*> items = {f.AddFixed(100, 10), f.AddFixed(50, 10), f.AddFixed(100, 10)};
        f.scene.Step();  // the layout of the enable
        f.tools->SetAllign(c.align);
        for (size_t i = 0; i < items.size(); ++i) {
            // SetAllign has been called but no frame has ended, so the items still stand where the
            // enable's Left layout put them, whatever alignment this case asks for.
            EXPECT_FLOAT_EQ(RowFixture::At(items[i]).x, cases[0].x[i]) << "before the frame ends";
        }
        f.scene.Step();
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(RowFixture::At(items[i]).x, c.x[i]);
            EXPECT_FLOAT_EQ(RowFixture::At(items[i]).y, 7);
            EXPECT_FLOAT_EQ(RowFixture::At(items[i]).z, 3);
        }
    }
}

TEST(AlignTools, MeasuresMixedItemsWithTheSizesTheyHaveAtTheEndOfTheFrame) {
    RowFixture f;
    f.tools->margin = 10;
    platform::Transform* row = f.row->transform();

    platform::SceneObject* labelObj = platform::SceneObject::Create("label", row);
    auto* label = labelObj->AddComponent<platform::UILabel>();
    label->overflowMethod(platform::UILabelOverflow::ResizeFreely);
    auto* labelItem = labelObj->AddComponent<AlignItem>();
    labelItem->Type = AlignItem::ItemType::Label;

    platform::SceneObject* spriteObj = platform::SceneObject::Create("sprite", row);
    spriteObj->AddComponent<platform::UISprite>()->SetDimensions(10, 10);
    auto* spriteItem = spriteObj->AddComponent<AlignItem>();
    spriteItem->Type = AlignItem::ItemType::Sprite;
    // The sprite is only 10 wide, so the floor of 40 is the width the row must use for it.
    spriteItem->FixedSize = {40, 0};

    platform::SceneObject* textureObj = platform::SceneObject::Create("texture", row);
    textureObj->AddComponent<platform::UITexture>()->SetDimensions(60, 30);
    // The scale doubles the texture's width of 60, so it takes up 120 in the row.
    textureObj->transform()->localScale({2, 2, 1});
    auto* textureItem = textureObj->AddComponent<AlignItem>();
    textureItem->Type = AlignItem::ItemType::Texture;

    f.tools->AlignItems = {labelItem, spriteItem, textureItem};
    // This step uses up the layout from the enable while the label is still empty, so the
    // positions checked below must come from the later request.
    f.scene.Step();

    f.tools->SetAllign(AlignTools::Align::Left);
    label->fontSize(20);
    label->text("abcd");  // set after the request, in the same frame: 40 wide
    f.scene.Step();

    // With widths 40, 40 and 120 and a margin of 10 the centres are 20, 70 and 160. Had the label
    // been measured at the time of the request, before its text was set, the positions would
    // differ.
    EXPECT_FLOAT_EQ(RowFixture::At(labelItem).x, 20);
    EXPECT_FLOAT_EQ(RowFixture::At(spriteItem).x, 20 + 10 + (40 + 40) / 2.0f);
    EXPECT_FLOAT_EQ(RowFixture::At(textureItem).x, 70 + 10 + (40 + 120) / 2.0f);
}

TEST(AlignTools, SkipsInactiveItemsWithoutAGapAndMarksEveryItem) {
    RowFixture f;
    AlignItem* first = f.AddFixed(100, 10);
    // The odd starting position makes it plain if the layout ever moves the hidden item.
    AlignItem* hidden = f.AddFixed(50, 10, {-999, 0, 0});
    AlignItem* last = f.AddFixed(100, 10);
    hidden->IsActive(false);
    f.scene.Step();

    EXPECT_FLOAT_EQ(RowFixture::At(first).x, 50);
    // The hidden item takes neither its width nor a margin: 50 + 100 + 30 = 180. Counting it would
    // put the last item at 260.
    EXPECT_FLOAT_EQ(RowFixture::At(last).x, 180);
    EXPECT_FLOAT_EQ(RowFixture::At(hidden).x, -999);
    ASSERT_EQ(f.tools->m_activeAlignItems.size(), 2u);
    EXPECT_EQ(f.tools->m_activeAlignItems[0].get(), first);
    EXPECT_EQ(f.tools->m_activeAlignItems[1].get(), last);
    // The back reference to the tools is set on the hidden item too, although it is left out of
    // m_activeAlignItems.
    for (const AlignItem* item : {first, hidden, last}) EXPECT_EQ(item->alignTools.get(), f.tools);
}

TEST(AlignTools, OnAnInactiveObjectWaitsForTheEnableAndThenUsesTheDefaultAlignment) {
    RowFixture f(false);
    f.tools->defaultAlign = AlignTools::Align::Right;
    AlignItem* a = f.AddFixed(100, 10, {1, 0, 0});
    AlignItem* b = f.AddFixed(50, 10, {2, 0, 0});
    // A request made while the object is inactive is not kept for later: the layout after the
    // enable follows defaultAlign, Right, and not this Left.
    f.tools->SetAllign(AlignTools::Align::Left);
    f.scene.Step(2);
    EXPECT_FLOAT_EQ(RowFixture::At(a).x, 1);
    EXPECT_FLOAT_EQ(RowFixture::At(b).x, 2);

    f.row->SetActive(true);
    f.scene.Step();
    // The row ends at 0, so b, 50 wide, is centred at -25. One gap of 30 and half of both widths,
    // 75, put a at -130.
    EXPECT_FLOAT_EQ(RowFixture::At(a).x, -25 - 30 - 75);
    EXPECT_FLOAT_EQ(RowFixture::At(b).x, -25);
}

TEST(AlignTools, LaysOutAColumnAloneOrBothAxesXFirst) {
    struct Case {
        const char* name;
        bool horizontal;
        AlignTools::Align align;
        platform::Vector2 a, b;  // centres of the two items
    };
    // Up the column the heights 20 and 40 with a gap of 30 give centres 10 and 70 from the start.
    // Centred, the total of 90 starts at -45, so they become -35 and 25. With alignHorizontal off,
    // x stays at 0.
    const std::vector<Case> cases = {
        {"both axes, left", true, AlignTools::Align::Left, {50, 10}, {155, 70}},
        {"column, centred", false, AlignTools::Align::Center, {0, -35}, {0, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowFixture f;
        f.tools->alignHorizontal = c.horizontal;
        f.tools->alignVerticle = true;
        AlignItem* a = f.AddFixed(100, 20, {0, 0, 0});
        AlignItem* b = f.AddFixed(50, 40, {0, 0, 0});
        f.scene.Step();  // the enable lays out by the default, Left
        f.tools->SetAllign(c.align);
        f.scene.Step();
        // The conversion to Vector2 drops z, so this compares x and y only.
        EXPECT_EQ(platform::Vector2(RowFixture::At(a)), c.a);
        EXPECT_EQ(platform::Vector2(RowFixture::At(b)), c.b);
    }
}

}  // namespace
}  // namespace Tollbrook
