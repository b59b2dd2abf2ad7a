/*
 * Pins down how a UINumberLabel turns an int into a row of textured quads. Building the scene
 * already draws the first frame; a test then sets a value or an alpha, steps the app and reads
 * back position, texture offset, scale and tint per quad. Quad 0 holds the units and higher
 * indices go left. A new value is drawn in the next step, so a check made before stepping sees the
 * old picture. Later tests cover the material copies, a changed set of quads and teardown.
 */
#include "widgets/UINumberLabel.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "QuadLabelScene.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "widgets/UINumberUVLabel.h"

namespace Tollbrook {
namespace {

using platform::Color;
using platform::Vector2;
using platform::Vector3;
using Align = UINumberLabel::LabelAlign;
using Scene = testing::QuadLabelScene<UINumberLabel>;

// Two more than the ten digits an int can have, so even the longest value leaves quads that must
// be scaled away.
constexpr size_t kQuads = 12;
const Vector3 kDigitScale{28, 32, 32};

// Default digit cells: four per row, 0.21875 apart, rows at 0.75, 0.5 and 0.25.
const std::vector<Vector2> kCell = {{0, 0.75f}, {0.21875f, 0.75f}, {0.4375f, 0.75f}, {0.65625f, 0.75f},
                                    {0, 0.5f},  {0.21875f, 0.5f},  {0.4375f, 0.5f},  {0.65625f, 0.5f},
                                    {0, 0.25f}, {0.21875f, 0.25f}};

// With the default advance 32 and trims -4, -9, -4, -5, -4, -4, -5, -3, -7, -2.
TEST(UINumberLabel, PlacesDigitsByAlignmentWithTheirTrims) {
    // Going left from the units at 0, x' = x - t[d] - 32 - t[d'], and the units digit ignores its
    // own trim. For 305 the 0 is at 0 + 4 - 32 + 4 = -24 and the 3 at -24 + 4 - 32 + 5 = -47.
    struct Case {
        Align align;
        int value;
        std::vector<float> x;  // child order, units first
        std::vector<int> digit;
        // Right rests at (4 - 32) / 2 = -14 and left at 14 whatever the value. Centre adds half
        // the run: for 305 the run is 47 - 5 + 32 = 74, so -14 + 37 = 23.
        float ownX;
    };
    // Left alignment puts the leading digit at its own trim: for 305 the 3 is at -5, the 0 at -5 -
    // 5 + 32 - 4 = 18 and the 5 at 18 - 4 + 32 = 46.
    const std::vector<Case> cases = {
        {Align::Right, 10, {0, -19}, {0, 1}, -14},
        {Align::Left, 10, {14, -9}, {0, 1}, 14},
        {Align::Center, 10, {0, -19}, {0, 1}, 7},  // -14 - (-42) / 2
        {Align::Right, 305, {0, -24, -47}, {5, 0, 3}, -14},
        {Align::Center, 305, {0, -24, -47}, {5, 0, 3}, 23},
        {Align::Left, 305, {46, 18, -5}, {5, 0, 3}, 14},
        {Align::Right, 0, {0}, {0}, -14},
        {Align::Left, 0, {0}, {0}, 14},
        {Align::Center, 0, {0}, {0}, 0},
        {Align::Right,
         1234567890,
         {0, -26, -49, -71, -95, -118, -142, -165, -188, -207},
         {0, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         -14},
        {Align::Center,
         1234567890,
         {0, -26, -49, -71, -95, -118, -142, -165, -188, -207},
         {0, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         101},
        {Align::Left,
         1234567890,
         {202, 172, 149, 127, 103, 80, 56, 33, 10, -9},
         {0, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << EnumName(c.align) << " " << c.value);
        Scene s(kQuads, [&](UINumberLabel& l) {
            l.labelAlign = c.align;
            // Eight digits are drawn first, so a shorter value has to clear quads that were in use
            // and a ten-digit one has to bring back quads scaled to zero.
            l.value = 88888888;
        });
        s.label->SetValue(c.value);
        s.app.Step();
        for (size_t i = 0; i < kQuads; ++i) {
            SCOPED_TRACE(::testing::Message() << "quad " << i);
            if (i < c.x.size()) {
                EXPECT_EQ(s.Position(i), Vector3(c.x[i], 0, 0));
                EXPECT_EQ(s.Offset(i), kCell[static_cast<size_t>(c.digit[i])]);
                EXPECT_EQ(s.Scale(i), kDigitScale);
            } else {
                EXPECT_EQ(s.Scale(i), Vector3()) << "an unused quad is scaled away";
            }
        }
        EXPECT_EQ(s.root->transform()->localPosition(), Vector3(c.ownX, 0, 0));
    }
}

TEST(UINumberLabel, TemplateAdvanceTrimsScaleAndCellsAreUsed) {
    Scene s(4, [](UINumberLabel& l) {
        l.fontDefWidth = 20;
        // With a trim on digit 1 alone, 121 shows that a trim acts on both sides of its digit,
        // once as the units and once as the hundreds.
        l.fontDefWidthPrefix = {0, -6, 0, 0, 0, 0, 0, 0, 0, 0};
        l.fontSize = {10, 12};
        for (size_t d = 0; d < 10; ++d) l.offsets[d] = {0.1f * static_cast<float>(d), 0.5f};
        l.value = 121;
    });
    // Units at 0; s = 6 - 20 = -14 for the tens (0 trim); then -34 for the hundreds, 6 closer.
    const std::vector<float> x = {0, -14, -28};
    const std::vector<float> cellX = {0.1f, 0.2f, 0.1f};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.Position(i), Vector3(x[i], 0, 0));
        EXPECT_EQ(s.Offset(i), Vector2(cellX[i], 0.5f));
        EXPECT_EQ(s.Scale(i), Vector3(10, 12, 12));
    }
    EXPECT_EQ(s.Scale(3), Vector3());
    // The resting x uses the trim of digit 0 although 121 contains no zero: (0 - 20) / 2 = -10.
    EXPECT_EQ(s.root->transform()->localPosition(), Vector3(-10, 0, 0)) << "(-t[0] - W) / 2";
}

TEST(UINumberLabel, DefaultValueIsDrawnAtTheFirstFrame) {
    Scene s(kQuads);
    const std::vector<int> digits = {0, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    for (size_t i = 0; i < digits.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.Offset(i), kCell[static_cast<size_t>(digits[i])]);
        EXPECT_EQ(s.Scale(i), kDigitScale);
    }
    EXPECT_EQ(s.Scale(10), Vector3());
    EXPECT_EQ(s.Scale(11), Vector3());
}

TEST(UINumberLabel, NegativeValuesAreDrawnAndStoredAsZero) {
    // INT_MIN has no positive int counterpart, so negating the value would not cover it; clamping
    // to 0 does.
    for (int v : {-1, -305, INT_MIN}) {
        SCOPED_TRACE(v);
        Scene s(3);
        s.label->SetValue(v);
        s.app.Step();
        EXPECT_EQ(s.label->value, 0);
        EXPECT_EQ(s.Offset(0), kCell[0]);
        EXPECT_EQ(s.Position(0), Vector3(0, 0, 0));
        EXPECT_EQ(s.Scale(0), kDigitScale);
        EXPECT_EQ(s.Scale(1), Vector3());
        EXPECT_EQ(s.Scale(2), Vector3());
    }
}

TEST(UINumberLabel, NewValueShowsAtTheNextFrame) {
    Scene s(kQuads);
    s.label->SetValue(42);
    // The picture is still the default 1234567890, whose units digit is 0 and whose sixth digit
    // occupies quad 5.
    EXPECT_EQ(s.Offset(0), kCell[0]) << "nothing drawn inside SetValue";
    EXPECT_EQ(s.Scale(5), kDigitScale);
    s.app.Step();
    EXPECT_EQ(s.Offset(0), kCell[2]);
    EXPECT_EQ(s.Offset(1), kCell[4]);
    EXPECT_EQ(s.Scale(1), kDigitScale);
    EXPECT_EQ(s.Scale(2), Vector3());

    // The template value itself is followed every frame too.
    s.label->value = 7;
    s.app.Step();
    EXPECT_EQ(s.Offset(0), kCell[7]);
    EXPECT_EQ(s.Scale(1), Vector3());
}

TEST(UINumberLabel, QuadsDrawWithPrivateMaterialCopies) {
    Scene s(3);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The texture offset that selects a digit lives in the material, so quads sharing one
        // material would show the same digit.
        EXPECT_TRUE(s.quads[i]->hasMaterialCopy());
        EXPECT_EQ(s.quads[i]->sharedMaterial()->mainTexture(), "Font/digits");
    }
    EXPECT_NE(s.quads[0]->sharedMaterial(), s.quads[1]->sharedMaterial());
    EXPECT_EQ(s.digits->mainTextureOffset(), Vector2(0, 0)) << "the shared material is left alone";
    EXPECT_EQ(s.digits->color(), Color::white());
}

TEST(UINumberLabel, AlphaReachesEveryMaterialOnlyWhenItChanges) {
    Scene s(4);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(s.Tint(i), Color(1, 1, 1, 0)) << "a template without alpha draws with 0";

    s.label->SetAlpha(0.5f);
    s.app.Step();
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(s.Tint(i), Color(1, 1, 1, 0.5f)) << i;

    // Red written past the label is the probe: a label that rewrote the colour each frame would
    // turn it white again within the three steps.
    s.quads[3]->material()->color({1, 0, 0, 1});
    s.app.Step(3);
    EXPECT_EQ(s.Tint(3), Color(1, 0, 0, 1)) << "an unchanged alpha leaves the colours alone";

    // A changed alpha writes the whole colour, so the red of quad 3 is lost as well.
    s.label->SetAlpha(0.25f);
    s.app.Step();
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(s.Tint(i), Color(1, 1, 1, 0.25f)) << i;
    EXPECT_EQ(s.digits->color(), Color::white());
}

TEST(UINumberLabel, MoreDigitsThanQuadsDrawsTheQuadsThereAre) {
    // The quads run out at the tens, so the leading 3 is dropped. The resting x stays -14 because
    // right alignment does not depend on the digit count.
    Scene s(2, [](UINumberLabel& l) { l.value = 305; });
    EXPECT_EQ(s.Position(0), Vector3(0, 0, 0));
    EXPECT_EQ(s.Position(1), Vector3(-24, 0, 0));
    EXPECT_EQ(s.Offset(1), kCell[0]);
    EXPECT_EQ(s.root->transform()->localPosition(), Vector3(-14, 0, 0));
}

TEST(UINumberLabel, QuadsAddedOrRemovedAfterSetUpAreHandled) {
    Scene s(3, [](UINumberLabel& l) { l.value = 305; });
    // This leaves a gap at the tens, which 99 needs: the label has to pass over the dead quad and
    // still draw the units.
    platform::DestroyImmediate(s.quads[1]->sceneObject());
    platform::SceneObject* late = platform::SceneObject::Create("late", s.root->transform());
    s.label->SetValue(99);
    s.app.Step();
    EXPECT_EQ(s.Offset(0), kCell[9]);
    EXPECT_EQ(s.Position(0), Vector3(0, 0, 0));
    EXPECT_EQ(s.Scale(2), Vector3()) << "the third quad of set-up is unused now";
    EXPECT_EQ(late->transform()->localScale(), Vector3::one()) << "quads are taken once, at set-up";
}

TEST(UINumberLabel, DestroyFreesTheMaterialCopiesAtOnce) {
    Scene s(5);
    const int withCopies = platform::Material::liveCount();
    // Destroying just the component keeps the quads, so they can be seen back on the shared
    // material. No step comes before the count, so the copies must not wait for the end of the
    // frame.
    platform::DestroyImmediate(s.label);
    EXPECT_EQ(platform::Material::liveCount(), withCopies - 5);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(s.quads[i]->hasMaterialCopy());
        EXPECT_EQ(s.quads[i]->sharedMaterial(), s.digits.get());
    }
}

TEST(UINumberLabel, DestroyingTheWholeLabelObjectIsSafe) {
    Scene s(5);
    const int withCopies = platform::Material::liveCount();
    // Label and quads go in one call here; the step afterwards would show an update that still
    // reaches a dead object.
    platform::DestroyImmediate(s.root);
    EXPECT_EQ(platform::Material::liveCount(), withCopies - 5);
    s.app.Step();
}

TEST(UINumberLabel, IntLenCountsDecimalDigits) {
    struct Case {
        int value;
        int digits;
    };
    // Powers of ten and their neighbours catch an off-by-one: 999999 gives 6 and 1000000 gives 7.
    // A negative counts as the single 0 it is drawn as.
    const std::vector<Case> cases = {{0, 1},         {1, 1},           {9, 1},        {10, 2},
                                     {99, 2},        {100, 3},         {999999, 6},   {1000000, 7},
                                     {999999999, 9}, {1000000000, 10}, {INT_MAX, 10}, {-5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(UINumberLabel::intLen(c.value), c.digits);
        EXPECT_EQ(UINumberUVLabel::intLen(c.value), c.digits);
    }
}

}  // namespace
}  // namespace Tollbrook
