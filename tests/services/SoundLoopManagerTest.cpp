/*
 * Checks that looping sounds are counted by user: the first Play starts the loop, further ones
 * only raise the count, and the loop stops when the last user ends it. Each scenario drives the
 * shared SoundLoopManager instance, which plays through the sound service of a SoundTestScene, and
 * then compares how many voices sound with how many starts were made.
 */
#include "services/SoundLoopManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundTestScene.h"

using namespace Tollbrook;

namespace {

enum class Op { Play, End, WholeStop, Pause, Resume, AllStop, Wait };

// Applies the steps in order to the one clip "walk". Only Wait advances time; the other steps
// follow one another within the same frame.
void RunOps(SoundTestScene& s, const std::vector<Op>& ops) {
    SoundLoopManager& loops = *SoundLoopManager::Instance();
    for (Op op : ops) {
        switch (op) {
            case Op::Play:
                loops.Play("walk");
                break;
            case Op::End:
                loops.End("walk");
                break;
            case Op::WholeStop:
                loops.WholeStop("walk");
                break;
            case Op::Pause:
                loops.Pause();
                break;
            case Op::Resume:
                loops.Resume();
                break;
            case Op::AllStop:
                loops.AllStop();
                break;
            case Op::Wait:
                s.app->RunFor(1);
                break;  // longer than the clip: only a loop still sounds
        }
    }
}

}  // namespace

TEST(SoundLoopManager, CountsUsersOfALoop) {
    using enum Op;
    struct Case {
        const char* name;
        std::vector<Op> ops;
        // Voices still sounding at the end; `plays` counts the starts over the whole run, which
        // reveals needless restarts.
        int sounding;
        int plays;
    };
    // In the last case two plays give a count of 2, AllStop clears it, End finds no user, and the
    // next Play starts the loop a second time. Had the count survived, End would leave 1 and that
    // Play would start nothing.
    const std::vector<Case> cases = {
        {"one user", {Play, Wait}, 1, 1},
        {"second user does not restart it", {Play, Wait, Play, Wait}, 1, 1},
        {"two users, one ends", {Play, Play, Wait, End, Wait}, 1, 1},
        {"two users, both end", {Play, Play, Wait, End, End, Wait}, 0, 1},
        {"end without users", {End, Wait}, 0, 0},
        {"whole stop whatever the count", {Play, Play, Play, Wait, WholeStop, Wait}, 0, 1},
        {"after a whole stop it starts anew", {Play, Play, Wait, WholeStop, Wait, Play, Wait}, 1, 2},
        {"all stop forgets the counts", {Play, Play, Wait, AllStop, End, Play, Wait}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case keeps sounds and starts from carrying over.
        SoundTestScene s;
        RunOps(s, c.ops);
        EXPECT_EQ(s.Sounding("effect/walk"), c.sounding);
        EXPECT_EQ(s.Plays("effect/walk"), c.plays);
    }
}

TEST(SoundLoopManager, EndThenPlayWithinTheGuardStillSounds) {
    SoundTestScene s;
    SoundLoopManager::Instance()->Play("walk");
    s.app->Step(2);
    SoundLoopManager::Instance()->End("walk");
    // The second Play comes four frames after the first, about 0.07 s, which an ordinary play of
    // the same clip would have refused.
    s.app->Step(2);
    SoundLoopManager::Instance()->Play("walk");
    s.app->RunFor(1);
    EXPECT_EQ(s.Sounding("effect/walk"), 1);
    EXPECT_EQ(s.Plays("effect/walk"), 2);
}

TEST(SoundLoopManager, PauseStopsEveryLoopAndResumeRestartsThemWithTheirCounts) {
    SoundTestScene s;
    SoundLoopManager& loops = *SoundLoopManager::Instance();
    loops.Play("walk");
    // Two users of "walk", so its count is 2 when the pause comes.
    loops.Play("walk");
    loops.Play("last_5sec");
    s.app->Step(2);
    loops.Pause();
    EXPECT_EQ(s.Sounding("effect/walk"), 0);
    EXPECT_EQ(s.Sounding("effect/last_5sec"), 0);
    // Within 0.1 s of their start, so the restart must skip the re-trigger guard.
    loops.Resume();
    s.app->RunFor(2);
    EXPECT_EQ(s.Sounding("effect/walk"), 1);
    EXPECT_EQ(s.Sounding("effect/last_5sec"), 1);
    // One start from Play and one from Resume: the restart happens once per loop, not once per
    // user.
    EXPECT_EQ(s.Plays("effect/walk"), 2);
    EXPECT_TRUE(s.app->app().System<platform::AudioSystem>().plays().back().loop);
    // The count of 2 survived the pause, so the first End leaves the loop running and only the
    // second stops it.
    loops.End("walk");
    EXPECT_EQ(s.Sounding("effect/walk"), 1);
    loops.End("walk");
    EXPECT_EQ(s.Sounding("effect/walk"), 0);
    EXPECT_EQ(s.Sounding("effect/last_5sec"), 1);
}

TEST(SoundLoopManager, DoesNothingWithoutTheSoundService) {
    // With `false` the scene lacks the service's template, so there is no sound service to play
    // through.
    SoundTestScene s(kSoundClips, false);
    SoundLoopManager::Instance()->Play("walk");
    SoundLoopManager::Instance()->Pause();
    SoundLoopManager::Instance()->Resume();
    SoundLoopManager::Instance()->End("walk");
    EXPECT_TRUE(s.app->app().System<platform::AudioSystem>().plays().empty());
}
