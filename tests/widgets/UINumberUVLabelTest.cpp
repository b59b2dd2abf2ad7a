/*
 * Checks a label that draws a number, with optional back and front icons, from a texture atlas.
 * Set-up hands out cells to the styles, moving prefixCnt along, and gives the quads their material
 * copies. SetValue then draws at once, but only when the clamped value or the style number differs
 * from the stored one. A redraw also applies the process-wide visibility, so a change made through
 * the static SetAlpha reaches a label at its next redraw. Tests that need known offsets bypass the
 * atlas through HandMadeStyles.
 */
#include "widgets/UINumberUVLabel.h"

#include <gtest/gtest.h>

#include <vector>

#include "QuadLabelScene.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"

namespace Tollbrook {
namespace {

using platform::Vector2;
using platform::Vector3;

// The visibility value is shared by every label in the process, so each scene starts and ends at 1.
struct SharedAlphaReset {
    SharedAlphaReset() { UINumberUVLabel::SetAlpha(1); }
    ~SharedAlphaReset() { UINumberUVLabel::SetAlpha(1); }
};

// The reset is the first base, so it is built before the label scene and destroyed after it. In
// the other order a label would be set up under whatever value was left behind.
struct Scene : SharedAlphaReset, testing::QuadLabelScene<UINumberUVLabel> {
    // With activate false the object stays inactive until the test activates it, which leaves room
    // for a SetValue before that.
    template <class F>
    Scene(int quadCount, F configure, bool activate = true)
        : testing::QuadLabelScene<UINumberUVLabel>(quadCount, configure, activate) {}
    explicit Scene(int quadCount) : Scene(quadCount, [](UINumberUVLabel&) {}) {}

    bool Untouched(size_t i) const { return Position(i) == kUntouched && Scale(i) == Vector3::one(); }
    // Looks at the active flag alone: a quad scaled to zero for lack of a digit still counts as
    // shown.
    bool AllShown() const {
        for (const auto* q : quads)
            if (!q->sceneObject()->activeSelf()) return false;
        return true;
    }
    bool AllHidden() const {
        for (const auto* q : quads)
            if (q->sceneObject()->activeSelf()) return false;
        return true;
    }
};

// Template offsets kept (no atlas styles): digit d shows (d, style), the back icon (20, style) and the
// front icon (30, style); digit quads are (10 + d) x 40, the back icon 20 x 30 and the front icon 24 x 30.
void HandMadeStyles(UINumberUVLabel& l) {
    // With zero styles the set-up fills no cells, so the offsets written below survive it.
    l.typeCnt = 0;
    for (size_t d = 0; d < 10; ++d) {
        const float digit = static_cast<float>(d);
        l.offsets[d] = {digit, 0};
        l.offsets_type2[d] = {digit, 1};
        l.offsets_type3[d] = {digit, 2};
        l.size[d] = {10 + digit, 40};
    }
    l.backFontOffsets = {20, 0};
    l.backFontOffsets_type2 = {20, 1};
    l.backFontOffsets_type3 = {20, 2};
    l.frontFontOffsets = {30, 0};
    l.frontFontOffsets_type2 = {30, 1};
    l.frontFontOffsets_type3 = {30, 2};
    l.backFontSize = {20, 30};
    l.frontFontSize = {24, 30};
    // Positive where the digit trims are negative: these push the neighbouring quad away, the
    // trims pull it closer.
    l.backFontDefWidthPrefix = 2;
    l.frontFontDefWidthPrefix = 3;
}

// With the default advance 38 and trims -4, -9, -4, -5, -4, -4, -5, -3, -7, -2.
TEST(UINumberUVLabel, LaysOutDigitsAndIconsFromTheRightEnd) {
    // x' = x - t - 38 - t', with an icon's prefix in place of the trim; the first quad ignores its
    // own. For 10 with both icons the back icon is at 0, the 0 at 0 - 2 - 38 + 4 = -36, the 1 at
    // -36 + 4 - 38 + 9 = -61 and the front icon at -61 + 9 - 38 - 3 = -93.
    struct Quad {
        float x;
        Vector2 offset;
        Vector2 size;
    };
    const Vector2 back{20, 0}, front{30, 0}, backSize{20, 30}, frontSize{24, 30};
    const auto digit = [](int d) { return Vector2(static_cast<float>(d), 0); };
    const auto digitSize = [](int d) { return Vector2(10.0f + static_cast<float>(d), 40); };
    struct Case {
        const char* name;
        int value;
        bool back;
        bool front;
        bool rightAlign;
        std::vector<Quad> quads;
        // Half the distance to the leftmost quad's position, with the fraction dropped: 93 / 2
        // gives 46 and 25 / 2 gives 12.
        float ownX;  // centred labels only
    };
    const std::vector<Case> cases = {
        {"units at the anchor",
         10,
         false,
         false,
         true,
         {{0, digit(0), digitSize(0)}, {-25, digit(1), digitSize(1)}},
         7},
        {"centred, halved towards zero",
         10,
         false,
         false,
         false,
         {{0, digit(0), digitSize(0)}, {-25, digit(1), digitSize(1)}},
         12},
        {"three digits",
         305,
         false,
         false,
         false,
         {{0, digit(5), digitSize(5)}, {-30, digit(0), digitSize(0)}, {-59, digit(3), digitSize(3)}},
         29},
        {"zero", 0, false, false, false, {{0, digit(0), digitSize(0)}}, 0},
        {"both icons",
         10,
         true,
         true,
         false,
         {{0, back, backSize},
          {-36, digit(0), digitSize(0)},
          {-61, digit(1), digitSize(1)},
          {-93, front, frontSize}},
         46},
        {"back icon",
         10,
         true,
         false,
         false,
         {{0, back, backSize}, {-36, digit(0), digitSize(0)}, {-61, digit(1), digitSize(1)}},
         30},
        {"front icon",
         10,
         false,
         true,
         false,
         {{0, digit(0), digitSize(0)}, {-25, digit(1), digitSize(1)}, {-57, front, frontSize}},
         28},
        {"both icons, right end",
         7,
         true,
         true,
         true,
         {{0, back, backSize}, {-37, digit(7), digitSize(7)}, {-75, front, frontSize}},
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(6, [&](UINumberUVLabel& l) {
            HandMadeStyles(l);
            l.IsUseBackIcon = c.back;
            l.IsUseFrontIcon = c.front;
            l.rightAlign = c.rightAlign;
        });
        s.label->SetValue(c.value, 0);
        for (size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(::testing::Message() << "quad " << i);
            if (i < c.quads.size()) {
                EXPECT_EQ(s.Position(i), Vector3(c.quads[i].x, 0, 0));
                EXPECT_EQ(s.Offset(i), c.quads[i].offset);
                EXPECT_EQ(s.Scale(i), Vector3(c.quads[i].size.x, c.quads[i].size.y, 0));
            } else {
                EXPECT_EQ(s.Scale(i), Vector3()) << "an unused quad is scaled away";
            }
        }
        // Centring also sets y and z to 0, while an anchored root keeps all three coordinates.
        const Vector3 own = s.root->transform()->localPosition();
        if (c.rightAlign)
            EXPECT_EQ(own, Vector3(7, 5, 3)) << "an anchored label stays where the template put it";
        else
            EXPECT_EQ(own, Vector3(c.ownX, 0, 0));
    }
}

// An 8 x 5 atlas, styles from cell 3 in blocks of 12: back icon, ten digits, front icon. Cell c sits at
// ((c mod 8) / 8, (4 - floor(c / 8)) / 5).
TEST(UINumberUVLabel, AtlasBlocksFillEveryStyleWithBothIcons) {
    Scene s(6, [](UINumberUVLabel& l) {
        l.colCnt = 8;
        l.rowCnt = 5;
        l.prefixCnt = 3;
        l.typeCnt = 3;
        l.IsUseBackIcon = true;
        l.IsUseFrontIcon = true;
    });
    const UINumberUVLabel& l = *s.label;
    struct Case {
        const char* name;
        Vector2 actual;
        Vector2 expected;
    };
    // The blocks start at cells 3, 15 and 27. Digit 9 of style 1 is therefore cell 15 + 1 + 9 =
    // 25, in column 25 mod 8 = 1 and row 3 counted from 0, which gives (0.125, 0.2).
    const std::vector<Case> cases = {
        {"back icon of style 0 (cell 3)", l.backFontOffsets, {0.375f, 0.8f}},
        {"digit 0 of style 0 (cell 4)", l.offsets[0], {0.5f, 0.8f}},
        {"digit 9 of style 0 (cell 13)", l.offsets[9], {0.625f, 0.6f}},
        {"front icon of style 0 (cell 14)", l.frontFontOffsets, {0.75f, 0.6f}},
        {"back icon of style 1 (cell 15)", l.backFontOffsets_type2, {0.875f, 0.6f}},
        {"digit 0 of style 1 (cell 16)", l.offsets_type2[0], {0, 0.4f}},
        {"digit 9 of style 1 (cell 25)", l.offsets_type2[9], {0.125f, 0.2f}},
        {"front icon of style 1 (cell 26)", l.frontFontOffsets_type2, {0.25f, 0.2f}},
        {"back icon of style 2 (cell 27)", l.backFontOffsets_type3, {0.375f, 0.2f}},
        {"digit 0 of style 2 (cell 28)", l.offsets_type3[0], {0.5f, 0.2f}},
        {"digit 9 of style 2 (cell 37)", l.offsets_type3[9], {0.625f, 0}},
        {"front icon of style 2 (cell 38)", l.frontFontOffsets_type3, {0.75f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
    EXPECT_EQ(l.prefixCnt, 39) << "the cell after the last block";

    s.label->SetValue(90, 2);
    EXPECT_EQ(s.Offset(0), Vector2(0.375f, 0.2f));
    EXPECT_EQ(s.Offset(1), Vector2(0.5f, 0.2f));
    EXPECT_EQ(s.Offset(2), Vector2(0.625f, 0));
    EXPECT_EQ(s.Offset(3), Vector2(0.75f, 0));
}

// The default 7 x 7 atlas from cell 0, two styles.
TEST(UINumberUVLabel, ASingleIconTakesTheCellItReserves) {
    // Integer division picks the row. Rows count from the top while the second coordinate grows
    // upwards, so cell 12, row 1 and column 5, is (5/7, 5/7).
    const auto cell = [](int c) {
        return Vector2(static_cast<float>(c % 7) / 7.0f, static_cast<float>(6 - c / 7) / 7.0f);
    };
    // Lies outside the 0 to 1 range of the cells, so no atlas cell can be mistaken for it.
    const Vector2 untouched{9, 9};
    struct Case {
        const char* name;
        bool front;
        bool back;
        int digit0, digit9, front0, back0;  // cells of style 0; -1 for an icon left as the template set it
        int digit0Style2, icon2;            // style 1: digit 0 and its icon's cell
        int prefixAfter;
    };
    // A lone front icon comes before its digits and a lone back icon after them, the reverse of
    // the order used when both are on. Either way a block takes 11 cells, so style 1 starts at 11
    // and prefixCnt ends at 22; without icons a block takes 10.
    const std::vector<Case> cases = {
        {"front icon first", true, false, 1, 10, 0, -1, 12, 11, 22},
        {"back icon last", false, true, 0, 9, -1, 10, 11, 21, 22},
        {"no icons", false, false, 0, 9, -1, -1, 10, -1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(4, [&](UINumberUVLabel& l) {
            l.typeCnt = 2;
            l.IsUseFrontIcon = c.front;
            l.IsUseBackIcon = c.back;
            l.frontFontOffsets = l.backFontOffsets = untouched;
            l.frontFontOffsets_type2 = l.backFontOffsets_type2 = untouched;
        });
        const UINumberUVLabel& l = *s.label;
        EXPECT_EQ(l.offsets[0], cell(c.digit0));
        EXPECT_EQ(l.offsets[9], cell(c.digit9));
        EXPECT_EQ(l.frontFontOffsets, c.front0 < 0 ? untouched : cell(c.front0));
        EXPECT_EQ(l.backFontOffsets, c.back0 < 0 ? untouched : cell(c.back0));
        EXPECT_EQ(l.offsets_type2[0], cell(c.digit0Style2));
        // Without icons this reads the back icon's offset, which must then still be untouched.
        const Vector2 icon2 = c.front ? l.frontFontOffsets_type2 : l.backFontOffsets_type2;
        EXPECT_EQ(icon2, c.icon2 < 0 ? untouched : cell(c.icon2));
        EXPECT_EQ(l.prefixCnt, c.prefixAfter);
    }
}

TEST(UINumberUVLabel, StylesBeyondTheThirdFillNothingButTakeTheirCells) {
    Scene s(2, [](UINumberUVLabel& l) {
        // Offsets are kept for three styles, yet prefixCnt moves past all five blocks of ten, to
        // 50.
        l.typeCnt = 5;
        for (auto& o : l.offsets_type3) o = {9, 9};
    });
    EXPECT_EQ(s.label->offsets_type3[0], Vector2(6.0f / 7.0f, 4.0f / 7.0f)) << "style 2 starts at cell 20";
    EXPECT_EQ(s.label->prefixCnt, 50);
}

TEST(UINumberUVLabel, DrawsNothingBeforeItsFirstValue) {
    // Centred on purpose: a redraw would move the root away from (7, 5, 3), so its position tells
    // whether one took place.
    Scene s(4, [](UINumberUVLabel& l) { l.rightAlign = false; });
    s.app.Step(3);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(s.Untouched(i));
        EXPECT_TRUE(s.quads[i]->hasMaterialCopy()) << "the copies are made at set-up";
    }
    // The label starts with 1234567890 and style 0 already stored, so this call finds nothing new
    // and does not draw.
    s.label->SetValue(1234567890, 0);
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(s.Untouched(i)) << "the default value and style are current";
    EXPECT_EQ(s.root->transform()->localPosition(), Vector3(7, 5, 3));

    s.label->SetValue(5, 0);
    EXPECT_EQ(s.Position(0), Vector3(0, 0, 0)) << "drawn at once, not at the next frame";
    EXPECT_EQ(s.Offset(0), Vector2(5.0f / 7.0f, 6.0f / 7.0f));
    EXPECT_EQ(s.Scale(1), Vector3());
}

TEST(UINumberUVLabel, StyleSelectsItsOffsetsAndAnUnknownStyleKeepsThePrevious) {
    Scene s(3, [](UINumberUVLabel& l) {
        HandMadeStyles(l);
        l.IsUseFrontIcon = true;
    });
    struct Step {
        int value;
        int type;
        float style;  // second coordinate of every drawn offset
    };
    // 9 and -1 are not styles. Value 8 with type 9 is still redrawn, with the offsets that type 1
    // selected two steps earlier, so the order of the steps matters.
    const std::vector<Step> steps = {
        {7, 1, 1}, {7, 9, 1},  // unknown style: kept
        {8, 9, 1}, {8, 2, 2},  // a new style alone redraws
        {8, 0, 0}, {6, -1, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << step.value << " in style " << step.type);
        s.label->SetValue(step.value, step.type);
        EXPECT_EQ(s.Offset(0), Vector2(static_cast<float>(step.value), step.style));
        EXPECT_EQ(s.Offset(1), Vector2(30, step.style)) << "the front icon of the style";
    }
}

TEST(UINumberUVLabel, FirstValueInAnUnknownStyleDrawsTheFirstStyle) {
    Scene s(2, HandMadeStyles);
    // No style was chosen before, so type 4 falls back on the offsets of style 0.
    s.label->SetValue(3, 4);
    EXPECT_EQ(s.Offset(0), Vector2(3, 0));
    EXPECT_EQ(s.Position(0), Vector3(0, 0, 0));
}

TEST(UINumberUVLabel, SharedVisibilityShowsQuadsOnlyAtExactlyOne) {
    // The comparison is for equality with 1: 0.999 hides the quads just as 0 does, and so does 2.
    for (float alpha : {0.5f, 0.0f, 0.999f, 2.0f}) {
        SCOPED_TRACE(alpha);
        Scene s(5);
        UINumberUVLabel::SetAlpha(alpha);
        EXPECT_TRUE(s.AllShown()) << "taken over only at the next redraw";
        // The label still holds 1234567890, so 0 is a change and forces the redraw that picks up
        // the alpha; 12 does the same further down.
        s.label->SetValue(0, 0);
        EXPECT_TRUE(s.AllHidden()) << "unused quads too";
        EXPECT_EQ(s.Offset(0), Vector2(0, 6.0f / 7.0f)) << "the digit is still drawn";
        UINumberUVLabel::SetAlpha(1);
        s.label->SetValue(12, 0);
        EXPECT_TRUE(s.AllShown());
    }
}

TEST(UINumberUVLabel, VisibilityIsSharedByEveryLabel) {
    // Both scenes are built before SetAlpha is called, because building one sets the shared value
    // back to 1.
    Scene a(3);
    Scene b(3);
    UINumberUVLabel::SetAlpha(0.5f);
    a.label->SetValue(1, 0);
    EXPECT_TRUE(a.AllHidden());
    // The value is shared, but a label applies it in its own SetValue, and b has not had one yet.
    EXPECT_TRUE(b.AllShown());
    b.label->SetValue(2, 0);
    EXPECT_TRUE(b.AllHidden());
}

TEST(UINumberUVLabel, SameValueAndStyleChangeNothingNotEvenVisibility) {
    Scene s(3);
    s.label->SetValue(42, 0);
    // Serves as a marker: a redraw would put quad 0 back at x = 0.
    s.quads[0]->transform()->localPosition({55, 0, 0});
    UINumberUVLabel::SetAlpha(0.5f);
    s.label->SetValue(42, 0);
    EXPECT_TRUE(s.AllShown());
    EXPECT_EQ(s.Position(0), Vector3(55, 0, 0));

    // 7 is not a style and selects no new offsets, but the comparison uses the number passed, so
    // it counts as a change.
    s.label->SetValue(42, 7);
    EXPECT_TRUE(s.AllHidden()) << "a new style number is a redraw";
}

TEST(UINumberUVLabel, NegativeValueIsDrawnAndStoredAsZero) {
    Scene s(3);
    s.label->SetValue(-7, 0);
    EXPECT_EQ(s.Position(0), Vector3(0, 0, 0));
    EXPECT_EQ(s.Offset(0), Vector2(0, 6.0f / 7.0f));
    EXPECT_EQ(s.Scale(1), Vector3());
    // The alpha reveals whether the next call redraws: had -7 been stored as passed, 0 would
    // differ from it and the quads would hide.
    UINumberUVLabel::SetAlpha(0.5f);
    s.label->SetValue(0, 0);
    EXPECT_TRUE(s.AllShown()) << "0 is already the stored value, so nothing is redrawn";
}

TEST(UINumberUVLabel, ValueSetBeforeTheFirstActivationUsesTheAtlas) {
    Scene s(
        3,
        [](UINumberUVLabel& l) {
            l.IsUseFrontIcon = true;
            l.frontFontOffsets = {9, 9};
        },
        false);
    // The object is still inactive, so the set-up has to happen within SetValue before anything is
    // drawn. With one digit the front icon lands on quad 1.
    s.label->SetValue(5, 0);
    EXPECT_EQ(s.Offset(0), Vector2(6.0f / 7.0f, 6.0f / 7.0f)) << "digit 5 is cell 6 behind the front icon";
    EXPECT_EQ(s.Offset(1), Vector2(0, 6.0f / 7.0f)) << "the front icon is cell 0";
    // Activation must not repeat the set-up: a second run would start from cell 11, leave
    // prefixCnt at 22 and move digit 5 to cell 17.
    s.root->SetActive(true);
    s.app.Step();
    EXPECT_EQ(s.label->prefixCnt, 11) << "set up once";
    EXPECT_EQ(s.Offset(0), Vector2(6.0f / 7.0f, 6.0f / 7.0f));
}

TEST(UINumberUVLabel, FewerQuadsThanDigitsAndIconsDrawsTheQuadsThereAre) {
    Scene s(2, [](UINumberUVLabel& l) {
        HandMadeStyles(l);
        l.IsUseBackIcon = true;
        l.IsUseFrontIcon = true;
        l.rightAlign = false;
    });
    // The full row is five quads: back icon, 5, 0, 3 and front icon. The two that exist take the
    // back icon and the units, while centring still uses the whole width.
    s.label->SetValue(305, 0);
    EXPECT_EQ(s.Offset(0), Vector2(20, 0));
    EXPECT_EQ(s.Position(1), Vector3(-36, 0, 0));
    EXPECT_EQ(s.Offset(1), Vector2(5, 0));
    // The unseen digits and icon still advance: -40 after the back icon, the digits' trims and advances
    // to -128, the front icon at -131, halved towards zero.
    EXPECT_EQ(s.root->transform()->localPosition(), Vector3(65, 0, 0));
}

TEST(UINumberUVLabel, DestroyFreesTheMaterialCopies) {
    Scene s(4);
    const int withCopies = platform::Material::liveCount();
    // Destroys the component and keeps the quads, so their return to the shared material can be
    // checked.
    platform::DestroyImmediate(s.label);
    EXPECT_EQ(platform::Material::liveCount(), withCopies - 4);
    for (const auto* q : s.quads) EXPECT_EQ(q->sharedMaterial(), s.digits.get());
}

}  // namespace
}  // namespace Tollbrook
