/*
 * Steps a Typewriter frame by frame and compares the label with the part of the text that should
 * be typed by then. Show starts typing with a text, a finish callback and a delay per character.
 * The typed position survives into a later Show, and Reset puts it back to the start and empties
 * the label. With isStarting set, the writer waits for its Delay and then types the label's own
 * text.
 */
#include "widgets/Typewriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/TextUtil.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {
namespace {

// A typewriter over a label, counting its finishes.
struct TypewriterFixture {
    platform::TestApplication app;
    Typewriter* writer = nullptr;
    platform::UILabel* label = nullptr;
    int finished = 0;

    // The object is activated last, so the label, isStarting and Delay are in place before the
    // writer can start by itself.
    explicit TypewriterFixture(bool isStarting = false, std::string_view text = {}, float delay = 0) {
        platform::SceneObject* obj = platform::SceneObject::Create("line");
        obj->SetActive(false);
        label = obj->AddComponent<platform::UILabel>();
        label->text(text);
        writer = obj->AddComponent<Typewriter>();
        writer->m_label = label;
        writer->isStarting = isStarting;
        writer->Delay = delay;
        obj->SetActive(true);
    }
    std::function<void()> Count() {
        return [this] { ++finished; };
    }
};

TEST(Typewriter, TypesOneCodePointPerFrameAndCallsBackWithTheLastOne) {
    TypewriterFixture f;
    // The literal is broken before the letter a because a hex escape takes in every hex digit that
    // follows, and a is one. The text has 10 code points in 15 bytes, so typing by bytes would cut
    // characters apart.
    const std::string text =
        "D\xC3\xAD"
        "a: \xE6\x97\xA5\xE6\x9C\xAC"
        "ok!";
    ASSERT_EQ(platform::TextUtil::CodePointCount(text), 10u);
    // A delay of 0.01 s is shorter than a frame of 1/60 s, yet each frame types just one
    // character.
    f.writer->Show(text, f.Count(), 0.01f);
    for (size_t frame = 1; frame <= 10; ++frame) {
        SCOPED_TRACE(frame);
        f.app.Step(1);
        EXPECT_EQ(f.label->text(), platform::TextUtil::SubstringByCodePoints(text, 0, frame));
        EXPECT_EQ(f.finished, frame == 10 ? 1 : 0);
    }
    EXPECT_FALSE(f.writer->isPlay);
    f.app.Step(10);
    EXPECT_EQ(f.finished, 1);
    EXPECT_EQ(f.label->text(), text);
}

// Five frames make 0.083 s, less than the delay of 0.09 s, and the sixth reaches 0.1 s, so the
// first letter appears then. The 30 frames at time scale 0 count for nothing.
TEST(Typewriter, WaitsItsDelayPerCharacterOnGameTime) {
    TypewriterFixture f;
    f.writer->Show("abc", f.Count(), 0.09f);
    platform::Time::timeScale(0);
    f.app.Step(30);
    EXPECT_EQ(f.label->text(), "");
    platform::Time::timeScale(1);
    f.app.Step(5);
    EXPECT_EQ(f.label->text(), "");
    f.app.Step(1);
    EXPECT_EQ(f.label->text(), "a");
    f.app.Step(6);
    EXPECT_EQ(f.label->text(), "ab");
    EXPECT_EQ(f.finished, 0);
    f.app.Step(6);
    EXPECT_EQ(f.label->text(), "abc");
    EXPECT_EQ(f.finished, 1);
}

TEST(Typewriter, EmptyTextFinishesInItsFirstFrame) {
    TypewriterFixture f;
    f.writer->Show("", f.Count(), 0.05f);
    f.app.Step(1);
    EXPECT_EQ(f.finished, 1);
    EXPECT_FALSE(f.writer->isPlay);
}

// After the first text the position is 6, beyond the two characters of xy. The second Show
// therefore finishes in one frame and leaves the label alone; after Reset the same text is typed
// from its start.
TEST(Typewriter, NewShorterTextWithoutResetFinishesInsteadOfRunningPastItsEnd) {
    TypewriterFixture f;
    f.writer->Show("abcdef", nullptr, 0.01f);
    f.app.Step(6);
    ASSERT_EQ(f.label->text(), "abcdef");
    f.writer->Show("xy", f.Count(), 0.01f);
    f.app.Step(1);
    EXPECT_EQ(f.finished, 1);
    EXPECT_FALSE(f.writer->isPlay);
    EXPECT_EQ(f.label->text(), "abcdef");

    f.writer->Reset();
    EXPECT_EQ(f.label->text(), "");
    f.writer->Show("xy", f.Count(), 0.01f);
    f.app.Step(1);
    EXPECT_EQ(f.label->text(), "x");
    f.app.Step(1);
    EXPECT_EQ(f.label->text(), "xy");
    EXPECT_EQ(f.finished, 2);
}

TEST(Typewriter, StopKeepsTheTypedPartAndSkipShowsTheWholeTextAndEndsTheTyping) {
    TypewriterFixture f;
    f.writer->Show("hello", f.Count(), 0.01f);
    f.app.Step(2);
    f.writer->Stop();
    f.app.Step(10);
    EXPECT_EQ(f.label->text(), "he");
    EXPECT_EQ(f.finished, 0);

    // A skip of stopped typing only shows the text.
    f.writer->Skip();
    EXPECT_EQ(f.label->text(), "hello");
    EXPECT_EQ(f.finished, 0);

    // Reset rewinds the position, so world is typed from its first letter.
    f.writer->Reset();
    f.writer->Show("world", f.Count(), 0.01f);
    f.app.Step(2);
    f.writer->Skip();
    EXPECT_EQ(f.label->text(), "world");
    EXPECT_EQ(f.finished, 1);
    EXPECT_FALSE(f.writer->isPlay);
    // Further frames must neither type on nor call back a second time after the skip.
    f.app.Step(10);
    EXPECT_EQ(f.label->text(), "world");
    EXPECT_EQ(f.finished, 1);
}

// The start delay of 0.5 s is 30 frames, so 29 frames change nothing. Three frames later typing
// runs at 0.05 s per character, about 3 frames each, so at most one letter is there. Six
// characters need roughly 18 to 24 frames, well within the last 40.
TEST(Typewriter, AutomaticStartTypesTheLabelsOwnTextAfterItsDelay) {
    TypewriterFixture f(true, "Hi you", 0.5f);
    f.app.Step(29);
    EXPECT_EQ(f.label->text(), "Hi you");
    EXPECT_FALSE(f.writer->isPlay);
    f.app.Step(3);
    EXPECT_TRUE(f.writer->isPlay);
    EXPECT_FLOAT_EQ(f.writer->delayTime, 0.05f);
    EXPECT_LT(f.label->text().size(), 2u);
    f.app.Step(40);
    EXPECT_EQ(f.label->text(), "Hi you");
    EXPECT_FALSE(f.writer->isPlay);
}

// Without isStarting, play has no effect. In the second half the writer loses its label during the
// 0.1 s delay and does not start; g.label still points to the label, so its unchanged text can be
// checked.
TEST(Typewriter, PlayNeedsTheAutomaticStartAndALabel) {
    TypewriterFixture f(false, "Hi", 0);
    f.writer->play();
    f.app.Step(30);
    EXPECT_FALSE(f.writer->isPlay);
    EXPECT_EQ(f.label->text(), "Hi");

    TypewriterFixture g(true, "Hi", 0.1f);
    g.writer->m_label.reset();
    g.app.Step(30);
    EXPECT_FALSE(g.writer->isPlay);
    EXPECT_EQ(g.label->text(), "Hi");
}

// Progress depends on the stored text and not on the label, so three characters take three frames
// and end with the callback.
TEST(Typewriter, TypingWithoutALabelStillFinishes) {
    TypewriterFixture f;
    f.writer->m_label.reset();
    f.writer->Show("abc", f.Count(), 0.01f);
    f.app.Step(3);
    EXPECT_EQ(f.finished, 1);
    EXPECT_EQ(f.writer->typewriterText, "abc");
}

}  // namespace
}  // namespace Tollbrook
