/*
 * Checks two controls that pass a value on to another widget: a progress bar that sizes or fills
 * its foreground, and an input field that writes to a label. Both must report a change through
 * onChange only when the stored value really differs, which the tests check with counters.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"

using namespace platform;

// The foreground's width when it is assigned, 200, is the full length, and it survives a value of
// 0: the next case brings back 200. A value of 0.0125 gives 2.5, which ends as 2.
TEST(UIProgressBar, ValueIsClampedNaNReadsAsZeroAndTheForegroundFollows) {
    TestApplication t;
    SceneObject* obj = SceneObject::Create("bar", nullptr, SceneObject::kUILayer);
    auto* fg = SceneObject::Create("fg", obj->transform(), SceneObject::kUILayer)->AddComponent<UISprite>();
    fg->SetDimensions(200, 20);
    auto* bar = obj->AddComponent<UIProgressBar>();
    bar->foregroundWidget(fg);
    int changes = 0;
    bar->onChange = [&] { ++changes; };
    struct Case {
        float in;
        float value;
        int width;
    };
    const std::vector<Case> cases = {
        {0.5f, 0.5f, 100}, {0.25f, 0.25f, 50}, {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0},
        {2.0f, 1.0f, 200}, {-1.0f, 0.0f, 0},   {0.0125f, 0.0125f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        bar->value(c.in);
        EXPECT_EQ(bar->value(), c.value);
        EXPECT_EQ(fg->width(), c.width);
        EXPECT_EQ(fg->height(), 20);
    }
    // Each of the six cases differs from the value stored before it, so each one counts.
    EXPECT_EQ(changes, 6);
    bar->value(0.0125f);
    EXPECT_EQ(changes, 6) << "no change, no callback";

    fg->type(UISpriteType::Filled);
    bar->value(0.75f);
    EXPECT_EQ(fg->fillAmount(), 0.75f);
}

// The label's text becomes the default text when the label is assigned, so it has to be set first.
// The limit counts code points: "ab" and two accented letters make 4, though they take six bytes,
// and "xyz" is cut off. That shortened insert is still a single change.
TEST(UIInput, ValueShowsOnTheLabelOrTheDefaultTextWithinTheLimit) {
    TestApplication t;
    SceneObject* obj = SceneObject::Create("input", nullptr, SceneObject::kUILayer);
    auto* label =
        SceneObject::Create("label", obj->transform(), SceneObject::kUILayer)->AddComponent<UILabel>();
    label->text("Enter a code");
    auto* input = obj->AddComponent<UIInput>();
    input->label(label);
    EXPECT_EQ(input->defaultText(), "Enter a code");
    int changes = 0, submits = 0;
    input->onChange = [&] { ++changes; };
    input->onSubmit = [&] { ++submits; };
    input->characterLimit(4);

    input->Insert("ab");
    EXPECT_EQ(label->text(), "ab");
    input->Insert("\xC3\xA9\xC3\xA9xyz");
    EXPECT_EQ(input->value(), "ab\xC3\xA9\xC3\xA9");
    EXPECT_EQ(changes, 2);
    input->Insert("q");
    EXPECT_EQ(changes, 2) << "full: nothing changes";
    input->value("");
    EXPECT_EQ(label->text(), "Enter a code");
    obj->SendMessage("OnClick");
    EXPECT_TRUE(input->isSelected());
    input->Submit();
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(input->isSelected());
}
