/*
 * Checks how SpriteTable turns a number or an icon count into a row of atlas sprites, with its
 * width, alignment and rolling digits. Each test builds a TableFixture, calls Open to activate the
 * tree, then calls SetNumber or ShowIcon and reads the result through Shown, X and TotalWidth.
 * After SetNumber the scene must be stepped before visibility is read, whereas positions, width
 * and the root's shift are ready at once. The expected numbers are worked out by hand from the
 * sprite widths given in the first case table.
 */
#include "widgets/SpriteTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SpriteAtlasScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UISprite.h"
#include "widgets/AutoUiSpriteAnim.h"
#include "widgets/SpriteTableItem.h"

namespace Tollbrook {
namespace {

using platform::SceneObject;
using platform::Vector3;
using Item = SpriteTableItem::ItemType;
using testing::SpriteAtlasScene;

// A home away from zero lets the tests tell a shift measured from the home position from one that
// sets an absolute x.
constexpr Vector3 kHome{100, 5, 0};

// A table at kHome with one child per item, right end first, built inactive as a layout builds it.
struct TableFixture {
    // Held as a member, so the scene exists before the constructor body creates objects in it; the
    // pointers below own nothing.
    SpriteAtlasScene scene;
    SceneObject* root = nullptr;
    SpriteTable* table = nullptr;
    // Same order as spriteItemArray, so in a number layout index 0 is the units digit.
    std::vector<SpriteTableItem*> items;

    // Components and fields are filled in while the root is inactive, so a test can still change
    // the table or its items before Open. Number items start without a sprite name; commas and
    // icons get theirs here.
    explicit TableFixture(const std::vector<Item>& kinds, bool animated = false) {
        root = SceneObject::Create("table");
        root->SetActive(false);
        root->transform()->localPosition(kHome);
        table = root->AddComponent<SpriteTable>();
        int icon = 0;
        for (size_t i = 0; i < kinds.size(); ++i) {
            std::string sprite;
            if (kinds[i] == Item::Comma) sprite = "score_comma";
            // The counter advances for icon items alone, so icons alternate between icon_a and
            // icon_b wherever numbers and commas stand between them.
            if (kinds[i] == Item::Icon) sprite = icon++ % 2 == 0 ? "icon_a" : "icon_b";
            platform::UISprite* s =
                SpriteAtlasScene::Sprite("item" + std::to_string(i), root->transform(), sprite);
            // Nonzero y and z reveal a layout that overwrites more than x; the placement test
            // expects 7 and 1 back.
            s->transform()->localPosition({0, 7, 1});
            // The prefix plus a list entry gives the frame name: score_num_ and 7 give
            // score_num_7, the form that Shown takes apart.
            if (animated && kinds[i] == Item::Number) {
                auto* anim = s->sceneObject()->AddComponent<AutoUiSpriteAnim>();
                anim->prefix = "score_num_";
                anim->spriteList = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
                anim->speed = 40;
            }
            auto* item = s->sceneObject()->AddComponent<SpriteTableItem>();
            item->Type = kinds[i];
            items.push_back(item);
            table->spriteItemArray.emplace_back(item);
        }
        table->IsPlayAnimation = animated;
    }
    void Open() { root->SetActive(true); }

    // The visible items from left to right: digits, "," for commas, "A"/"B" for the two icons.
    std::string Shown() const {
        // Sorting by x instead of trusting the item order makes a wrong layout show up as wrong
        // text.
        std::vector<SpriteTableItem*> shown;
        for (SpriteTableItem* item : items)
            if (item->sceneObject()->activeSelf()) shown.push_back(item);
        std::sort(shown.begin(), shown.end(), [](SpriteTableItem* a, SpriteTableItem* b) {
            return a->transform()->localPosition().x < b->transform()->localPosition().x;
        });
        // A digit is what follows the ten characters of score_num_, so score_num_4 adds 4. A
        // visible item with any other name shorter than the prefix makes substr throw, which fails
        // the test.
        std::string text;
        for (SpriteTableItem* item : shown) {
            const std::string& name = item->SpriteImage()->spriteName();
            if (name == "score_comma")
                text += ",";
            else if (name == "icon_a")
                text += "A";
            else if (name == "icon_b")
                text += "B";
            else
                text += name.substr(std::string("score_num_").size());
        }
        return text;
    }
    float X(size_t i) const { return items[i]->transform()->localPosition().x; }
};

// The second comma comes right after the fourth digit, so 1234 has to show the first comma and
// hide the second, which has no digit to its left.
const std::vector<Item> kGrouped = {Item::Number, Item::Number, Item::Number, Item::Comma,
                                    Item::Number, Item::Comma,  Item::Number};

// Nine digits in groups of three; 7654321 fills seven of them and needs both commas.
const std::vector<Item> kLong = {Item::Number, Item::Number, Item::Number, Item::Comma,
                                 Item::Number, Item::Number, Item::Number, Item::Comma,
                                 Item::Number, Item::Number, Item::Number};
// Beyond the comma there is an icon but no digit, so the comma has to stay hidden even though the
// icon shows.
const std::vector<Item> kIconAfter = {Item::Number, Item::Number, Item::Comma, Item::Icon};

TEST(SpriteTable, ShowsTheDigitsThatExistWithCommasOnlyBetweenThem) {
    struct Case {
        const std::vector<Item>* kinds;
        int value;
        const char* shown;
        float totalWidth;
    };
    // Digits are 20 wide, "1" 10 and "7" 24, the comma 8; margins are half widths.
    const std::vector<Case> cases = {
        {&kGrouped, 1234, "1,234", 78},
        {&kGrouped, 0, "0", 20},
        {&kGrouped, 123, "123", 50},
        {&kGrouped, 1000, "1,000", 78},
        {&kLong, 7654321, "7,654,321", 150},
        {&kIconAfter, 5, "A5", 50},  // icons are laid out after the last digit too
    };
    // Worked sums: 1234 is 20 + 20 + 20 + 8 + 10 = 78, 7654321 is 10 + 20 + 20 + 8 + 20 + 20 + 20
    // + 8 + 24 = 150, and the icon case is a 20 wide digit plus a 30 wide icon. Zero still shows
    // one digit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TableFixture f(*c.kinds);
        f.Open();
        f.table->SetNumber(c.value);
        EXPECT_EQ(f.Shown(), "") << "the objects follow only in the next frame";
        f.scene.Step();
        EXPECT_EQ(f.Shown(), c.shown);
        EXPECT_EQ(f.table->Num(), c.value);
        EXPECT_FLOAT_EQ(f.table->TotalWidth(), c.totalWidth);
        EXPECT_FALSE(f.table->IsScoring());
    }
}

// Each item's centre lies half its own width left of the previous item's left edge. After 4 and 3
// that edge is at -40, so 7 goes to -40 - 12 = -52; its own edge at -64 puts the comma at -64 - 4
// = -68. The uneven widths expose a layout with a fixed pitch.
TEST(SpriteTable, PlacesItemsRightToLeftByAtlasWidthsAndSizesDigitsToTheirSprites) {
    TableFixture f(kGrouped);
    f.Open();
    f.table->SetNumber(1734);
    f.scene.Step();
    // 4 at -10, 3 at -30, 7 (24 wide) at -52, the comma at -68, 1 (10 wide) at -77.
    const std::vector<float> xs = {-10, -30, -52, -68, -77};
    for (size_t i = 0; i < xs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(f.X(i), xs[i]);
        EXPECT_EQ(f.items[i]->transform()->localPosition().y, 7) << "y and z are kept";
        EXPECT_EQ(f.items[i]->transform()->localPosition().z, 1);
    }
    // The sum 20 + 20 + 24 + 8 + 10; the hidden second comma and fifth digit add nothing.
    EXPECT_FLOAT_EQ(f.table->TotalWidth(), 82);
    // The digit sprite takes its natural size, padding included; the width counts the atlas entry only.
    EXPECT_EQ(f.items[2]->SpriteImage()->width(), 28);
    EXPECT_FLOAT_EQ(f.items[2]->Width(), 24);
    EXPECT_EQ(f.items[2]->SingleDigit(), 7);
}

// The block grows leftwards from the root, so the root moves right to bring it onto the home
// position. Center shifts by half the total, 39; Left by the total less half the leftmost item, 78
// - 5 = 73; Right by half the rightmost item, 10. xScale multiplies the shift, -2 * 39 = -78, and
// a width rate of 0.5 halves it to 19.5.
TEST(SpriteTable, AlignsTheBlockOnItsHomePosition) {
    struct Case {
        SpriteTable::Align align;
        float xScale;
        float widthRate;
        float x;
    };
    // 1234 measures 78 at width rate 1; its leftmost item is 10 wide and its rightmost 20.
    const std::vector<Case> cases = {
        {SpriteTable::Align::Center, 1, 1, 100 + 39},       {SpriteTable::Align::Left, 1, 1, 100 + 73},
        {SpriteTable::Align::Right, 1, 1, 100 + 10},        {SpriteTable::Align::Center, -2, 1, 100 - 78},
        {SpriteTable::Align::Center, 1, 0.5f, 100 + 19.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.align) + " " + std::to_string(c.xScale) + " " +
                     std::to_string(c.widthRate));
        TableFixture f(kGrouped);
        f.table->align = c.align;
        f.table->xScale = c.xScale;
        f.table->WidthRate = c.widthRate;
        f.Open();
        // No frame is stepped here, because SetNumber moves the root itself.
        f.table->SetNumber(1234);
        EXPECT_FLOAT_EQ(f.root->transform()->localPosition().x, c.x);
        EXPECT_EQ(f.root->transform()->localPosition().y, kHome.y);
        f.table->SetNumber(1234);  // the shift starts from the home position every time
        EXPECT_FLOAT_EQ(f.root->transform()->localPosition().x, c.x);
    }
}

// The first item sits at its right margin, -3, and the next at -3 - 5 - 3 = -11. The margins add
// up to 2 * (3 + 5) = 16, but the last digit really reaches 10 to the left of its centre, not 5,
// so the total becomes 21.
TEST(SpriteTable, FixedMarginsReplaceTheHalfWidthsAndCorrectTheLastItem) {
    TableFixture f({Item::Number, Item::Number});
    for (SpriteTableItem* item : f.items) {
        item->FixedMargin = true;
        item->RightMargin = 3;
        item->LeftMargin = 5;
    }
    f.table->align = SpriteTable::Align::Left;
    f.Open();
    f.table->SetNumber(42);
    EXPECT_FLOAT_EQ(f.X(0), -3);
    EXPECT_FLOAT_EQ(f.X(1), -11);
    // sum 16, less the last left margin, plus half the last width.
    EXPECT_FLOAT_EQ(f.table->TotalWidth(), 16 - 5 + 10);
    EXPECT_FLOAT_EQ(f.root->transform()->localPosition().x, 100 + 21 - 10);
}

// A negative value skips both layout and visibility: Num returns -5 while the digits, the shift
// and the width of 40 still belong to 56.
TEST(SpriteTable, NegativeValueIsOnlyStored) {
    TableFixture f(kGrouped);
    f.Open();
    f.table->SetNumber(56);
    f.scene.Step();
    const float x = f.root->transform()->localPosition().x;
    f.table->SetNumber(-5);
    f.scene.Step();
    EXPECT_EQ(f.table->Num(), -5);
    EXPECT_EQ(f.Shown(), "56");
    EXPECT_FLOAT_EQ(f.root->transform()->localPosition().x, x);
    EXPECT_FLOAT_EQ(f.table->TotalWidth(), 40);
}

// The object stays active and just the component is switched off. The number set meanwhile has to
// survive until the first frame after enabling, when its digits appear.
TEST(SpriteTable, ADisabledTableAppliesTheNumberOnceEnabledAgain) {
    TableFixture f(kGrouped);
    f.Open();
    f.table->enabled(false);
    f.table->SetNumber(12);
    f.scene.Step();
    EXPECT_EQ(f.Shown(), "");
    f.table->enabled(true);
    f.scene.Step();
    EXPECT_EQ(f.Shown(), "12");
}

// Icons need no frame: visibility, width and shift are ready when ShowIcon returns. Item 0 comes
// out leftmost, the reverse of the number layout. The count of 2 proves it, since ABA reads the
// same both ways.
TEST(SpriteTable, ShowIconShowsTheFirstIconsAtOnceWithIconZeroLeftmost) {
    const std::vector<Item> kinds = {Item::Icon, Item::Icon, Item::Icon};  // widths 30, 40, 30
    struct Case {
        int count;
        const char* shown;
        float totalWidth;
    };
    const std::vector<Case> cases = {{3, "ABA", 100}, {2, "AB", 70}, {0, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        TableFixture f(kinds);
        f.table->align = SpriteTable::Align::Center;
        f.Open();
        // Showing all three first makes the smaller counts prove that surplus icons are hidden
        // again and that the shift does not add up.
        f.table->ShowIcon(3);
        f.table->ShowIcon(c.count);
        EXPECT_EQ(f.Shown(), c.shown);
        EXPECT_FLOAT_EQ(f.table->TotalWidth(), c.totalWidth);
        EXPECT_FLOAT_EQ(f.root->transform()->localPosition().x, 100 + c.totalWidth / 2);
    }

    TableFixture f(kinds);
    f.Open();
    f.table->ShowIcon(2);
    // With three icons, 4 and -1 both lie outside 0 to 3, so the two from the first call stay.
    f.table->ShowIcon(4);
    f.table->ShowIcon(-1);
    EXPECT_EQ(f.Shown(), "AB") << "a count out of range changes nothing";
}

// The scene is stepped one frame at a time to record when each digit's animation stops. The units
// must stop on their final sprite while the tens still roll, and the unused hundreds digit stays
// hidden.
TEST(SpriteTable, RollingDigitsSettleOneAfterAnotherFromTheRight) {
    TableFixture f({Item::Number, Item::Number, Item::Number}, true);
    f.Open();
    f.scene.Step();
    f.table->SetNumber(52);
    f.scene.Step();
    ASSERT_TRUE(f.table->IsScoring());
    AutoUiSpriteAnim* units = f.items[0]->SpriteAnim();
    AutoUiSpriteAnim* tens = f.items[1]->SpriteAnim();
    EXPECT_FALSE(f.items[2]->sceneObject()->activeSelf());

    int unitsStopFrame = -1;
    int tensStopFrame = -1;
    // The cap of 240 frames makes a roll that does not end fail on IsScoring below instead of
    // hanging the run.
    for (int frame = 1; frame <= 240 && f.table->IsScoring(); ++frame) {
        f.scene.Step();
        if (unitsStopFrame < 0 && !units->IsPlaying()) {
            unitsStopFrame = frame;
            EXPECT_TRUE(tens->IsPlaying()) << "the tens still roll";
            EXPECT_EQ(f.items[0]->SpriteImage()->spriteName(), "score_num_2");
        }
        if (tensStopFrame < 0 && !tens->IsPlaying()) tensStopFrame = frame;
    }
    EXPECT_FALSE(f.table->IsScoring());
    // With frames of 1/60 s, 0.4 s is 24 frames; the bounds of 23 leave one frame of room.
    EXPECT_GE(unitsStopFrame, 23) << "each digit rolls at least 0.4 s";
    EXPECT_GE(tensStopFrame, unitsStopFrame + 23);
    EXPECT_EQ(f.Shown(), "52");
    // The roll lays out the digits by their current frames; settled on 5 and 2 both are 20 wide.
    EXPECT_FLOAT_EQ(f.X(0), -10);
    EXPECT_FLOAT_EQ(f.X(1), -30);
}

}  // namespace
}  // namespace Tollbrook
