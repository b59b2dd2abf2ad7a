/*
 * Checks a sprite animation by what it shows: the sprite's name and width, the current index and
 * whether it plays. Each test builds a fixture, may change some fields, then steps the scene at
 * sixty frames a second. The first step starts the component, so what it reads at its start must
 * be set before that. Auto then plays by itself, while Loop and Once wait for Play.
 */
#include "widgets/AutoUiSpriteAnim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpriteAtlasScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UISprite.h"

namespace Tollbrook {
namespace {

using Mode = AutoUiSpriteAnim::PlayMode;
using testing::SpriteAtlasScene;

// Three digit frames of 90 ms each: six frames of the test step.
struct AnimFixture {
    SpriteAtlasScene scene;
    platform::UISprite* sprite = nullptr;
    AutoUiSpriteAnim* anim = nullptr;

    // No step is run here, so a test can still change fields before the component starts. Prefix
    // and list entry together give the sprite name.
    AnimFixture(Mode mode, int loopCount) {
        sprite = SpriteAtlasScene::Sprite("digit", nullptr);
        anim = sprite->sceneObject()->AddComponent<AutoUiSpriteAnim>();
        anim->prefix = "score_num_";
        anim->spriteList = {"1", "2", "7"};
        anim->speed = 90;
        anim->m_playMode = mode;
        anim->LoopCount = loopCount;
    }

    // Frames run until the animation stops (at most `frames`), counting its returns to the first frame.
    int PassesWithin(int frames) {
        // A pass is counted when the index drops, as from 2 to 0. Stopping also sets the index to
        // 0, so the last pass counts too: Once gives 1, a loop count of 2 gives 3.
        int passes = 0;
        int last = anim->currentIndex;
        for (int i = 0; i < frames && anim->IsPlaying(); ++i) {
            scene.Step();
            if (anim->currentIndex < last) ++passes;
            last = anim->currentIndex;
        }
        return passes;
    }
};

TEST(AutoUiSpriteAnim, LoopsAsItsModeAndLoopCountSay) {
    struct Case {
        const char* name;
        Mode mode;
        int loopCount;
        bool stops;
        int passes;  // returns to the first frame within ten seconds
    };
    // Three frames of six steps make a pass of 18, so 600 steps hold about 33 passes; asking the
    // endless cases for at least 30 leaves some room. Auto does not stop even with a loop count of
    // 2.
    const std::vector<Case> cases = {
        {"loop twice more plays three passes", Mode::Loop, 2, true, 3},
        {"loop once more plays two passes", Mode::Loop, 1, true, 2},
        {"loop count -1 never stops", Mode::Loop, -1, false, 30},
        {"loop count 0 never stops", Mode::Loop, 0, false, 30},
        {"auto never stops", Mode::Auto, 2, false, 30},
        {"once plays one pass", Mode::Once, -1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimFixture f(c.mode, c.loopCount);
        f.scene.Step();  // starts
        if (c.mode != Mode::Auto) f.anim->Play();
        const int passes = f.PassesWithin(600);
        EXPECT_EQ(f.anim->IsPlaying(), !c.stops);
        if (c.stops)
            EXPECT_EQ(passes, c.passes);
        else
            EXPECT_GE(passes, c.passes);
    }
}

TEST(AutoUiSpriteAnim, ShowsEachFrameForItsTimeAtItsNaturalSize) {
    AnimFixture f(Mode::Auto, -1);
    f.scene.Step();
    EXPECT_TRUE(f.anim->IsPlaying());
    std::vector<std::string> shown;
    // A new name comes at steps 1, 7, 13, 19, 25, 31 and 37, so forty steps end inside the seventh
    // entry. The five steps further down lead to step 45, past the change at 43.
    for (int i = 0; i < 40; ++i) {
        f.scene.Step();
        if (shown.empty() || shown.back() != f.sprite->spriteName()) shown.push_back(f.sprite->spriteName());
    }
    // The first frame passes at once, then each lasts six steps.
    const std::vector<std::string> expected = {"score_num_2", "score_num_7", "score_num_1", "score_num_2",
                                               "score_num_7", "score_num_1", "score_num_2"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(f.sprite->width(), 20);

    f.scene.Step(5);  // on to "score_num_7", 24 wide plus padding
    EXPECT_EQ(f.sprite->spriteName(), "score_num_7");
    EXPECT_EQ(f.sprite->width(), 28);
}

TEST(AutoUiSpriteAnim, RunsOnGameTime) {
    AnimFixture f(Mode::Auto, -1);
    f.scene.Step(2);
    const std::string before = f.sprite->spriteName();
    platform::Time::timeScale(0);
    f.scene.Step(30);
    EXPECT_EQ(f.sprite->spriteName(), before);
    platform::Time::timeScale(1);
    // Seven steps are more than the six a frame lasts but fewer than the 18 of a pass, so the name
    // cannot have come round again.
    f.scene.Step(7);
    EXPECT_NE(f.sprite->spriteName(), before);
}

TEST(AutoUiSpriteAnim, DefaultSpriteAndHidingFramePlayAndStop) {
    AnimFixture f(Mode::Once, -1);
    f.anim->defaultSpriteName = "idle";
    f.anim->isHide = true;
    f.scene.Step();
    EXPECT_EQ(f.sprite->spriteName(), "idle") << "shown when it starts";
    EXPECT_EQ(f.sprite->width(), 50);
    EXPECT_FALSE(f.anim->IsPlaying()) << "only Auto plays by itself";

    f.anim->Play();
    // The first step after Play already moves on to the second frame; three are too few to reach
    // the third.
    f.scene.Step(3);
    EXPECT_EQ(f.sprite->spriteName(), "score_num_2");
    f.anim->Stop();
    EXPECT_EQ(f.sprite->spriteName(), "idle");
    EXPECT_EQ(f.anim->currentIndex, 0);
    EXPECT_FALSE(f.sprite->sceneObject()->activeSelf());
    f.anim->Play();
    EXPECT_TRUE(f.sprite->sceneObject()->activeSelf());

    f.anim->isHide = false;
    f.PassesWithin(600);  // the end of the pass stops it as Stop does
    EXPECT_FALSE(f.anim->IsPlaying());
    EXPECT_EQ(f.sprite->spriteName(), "idle");
}

TEST(AutoUiSpriteAnim, WithoutFramesShowsNothingAndKeepsTime) {
    AnimFixture f(Mode::Auto, -1);
    f.anim->spriteList.clear();
    // A known name is set first, so finding it unchanged shows that an empty list writes nothing
    // to the sprite.
    f.sprite->spriteName("score_num_1");
    f.scene.Step(30);
    EXPECT_TRUE(f.anim->IsPlaying());
    EXPECT_EQ(f.sprite->spriteName(), "score_num_1");
    EXPECT_EQ(f.anim->currentIndex, 0);
}

}  // namespace
}  // namespace Tollbrook
