// The order in which a frame calls Update and LateUpdate, and how changes made during the walk show in
// the same frame. Game code leans on this order, so it must not move.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"

using namespace platform;

namespace {

// Shared by all probes and cleared by Frame before each step. An update adds the probe's letter in
// lower case and a late update adds it in upper case, so a full frame of a and b reads "abAB".
std::string g_walk;  // "U:" and "L:" entries, one letter per call

// Writes down its own calls and can make one change to the world in the middle of the update walk.
class Probe : public Behaviour {
public:
    explicit Probe(char letter) : id(letter) {}
    char id;
    std::function<void()> onUpdate;  // runs once, in the next Update

protected:
    void Update() override {
        g_walk += id;
        // The action is moved out and the field cleared before it runs, because the action may
        // destroy this very probe. A moved-from std::function has no promised state, so it is set
        // to null explicitly. The letter is added first, so a probe that removes itself still
        // shows in that frame.
        if (auto act = std::move(onUpdate)) {
            onUpdate = nullptr;
            act();
        }
    }
    // Shifts the letter to upper case: 'c' is 2 past 'a', which gives 'C'.
    void LateUpdate() override { g_walk += static_cast<char>(id - 'a' + 'A'); }
};

// a, b, then c and d on the two children of `group`, then e: added in that order.
struct Stage {
    SceneObject* group = nullptr;
    SceneObject* hidden = nullptr;  // an inactive object with no behaviours
    std::vector<SceneObject*> objects;
    std::vector<Probe*> probes;

    Stage() {
        group = SceneObject::Create("group");
        hidden = SceneObject::Create("hidden");
        hidden->SetActive(false);
        // Objects and probes are added in step, so a letter's distance from 'a' finds both. The
        // group and the hidden object carry no probe and never show in the walk.
        for (char c = 'a'; c <= 'e'; ++c) {
            Transform* parent = (c == 'c' || c == 'd') ? group->transform() : nullptr;
            SceneObject* obj = SceneObject::Create(std::string(1, c), parent);
            objects.push_back(obj);
            probes.push_back(obj->AddComponent<Probe>(c));
        }
    }
    // Takes only 'a' to 'e'. The pointers are not cleared when a probe is destroyed, so a case
    // must not use one after that.
    Probe* operator[](char c) const { return probes[static_cast<size_t>(c - 'a')]; }
    SceneObject* object(char c) const { return objects[static_cast<size_t>(c - 'a')]; }
};

std::string Frame(TestApplication& t) {
    g_walk.clear();
    t.Step();
    return g_walk;
}

// One change made during a walk, with the letters expected for that frame and for the one after
// it.
struct WalkCase {
    const char* name;
    // Runs after the warm-up frame: sets up state and the actions taken during the next Update walk.
    std::function<void(Stage&, TestApplication&)> arrange;
    const char* frame;  // updates (lower case) then late updates (upper case)
    const char* next;   // the frame after
};

// A change shows from the moment it is made. If b disables d, d has not had its turn and drops out
// of both halves, giving "abceABCE". If c enables a, whose turn has passed, a gets only its late
// update, giving "bcdeABCDE".
const WalkCase kCases[] = {
    {"nothing changes", [](Stage&, TestApplication&) {}, "abcdeABCDE", "abcdeABCDE"},
    {"a later one disabled before its turn",
     [](Stage& s, TestApplication&) { s['b']->onUpdate = [&s] { s['d']->enabled(false); }; }, "abceABCE",
     "abceABCE"},
    {"a later one disabled and enabled again before its turn",
     [](Stage& s, TestApplication&) {
         // Both actions run before the walk comes to d, so d misses nothing.
         s['a']->onUpdate = [&s] { s['d']->enabled(false); };
         s['b']->onUpdate = [&s] { s['d']->enabled(true); };
     },
     "abcdeABCDE", "abcdeABCDE"},
    {"a later one enabled before its turn",
     [](Stage& s, TestApplication& t) {
         s['d']->enabled(false);
         // Lets a whole frame pass without d, so that the enabling is tested on a probe the last
         // walk left out.
         t.Step();
         s['b']->onUpdate = [&s] { s['d']->enabled(true); };
     },
     "abcdeABCDE", "abcdeABCDE"},
    {"an earlier one enabled after its turn keeps its place",
     [](Stage& s, TestApplication& t) {
         s['a']->enabled(false);
         t.Step();
         // The turn of a has passed, so it joins only the late updates. In the next frame it must
         // be first again, not last.
         s['c']->onUpdate = [&s] { s['a']->enabled(true); };
     },
     "bcdeABCDE", "abcdeABCDE"},
    {"one disables itself",
     [](Stage& s, TestApplication&) { s['c']->onUpdate = [&s] { s['c']->enabled(false); }; }, "abcdeABDE",
     "abdeABDE"},
    {"an earlier one disabled misses its late update",
     [](Stage& s, TestApplication&) { s['d']->onUpdate = [&s] { s['a']->enabled(false); }; }, "abcdeBCDE",
     "bcdeBCDE"},
    {"a later one destroyed at once",
     [](Stage& s, TestApplication&) { s['b']->onUpdate = [&s] { DestroyImmediate(s.object('d')); }; },
     "abceABCE", "abceABCE"},
    {"one destroys itself at once",
     [](Stage& s, TestApplication&) { s['b']->onUpdate = [&s] { DestroyImmediate(s.object('b')); }; },
     "abcdeACDE", "acdeACDE"},
    {"an earlier one destroyed at once",
     [](Stage& s, TestApplication&) { s['c']->onUpdate = [&s] { DestroyImmediate(s['a']); }; }, "abcdeBCDE",
     "bcdeBCDE"},
    {"a destroy at frame end runs the rest of the frame",
     [](Stage& s, TestApplication&) { s['b']->onUpdate = [&s] { Destroy(s.object('d')); }; }, "abcdeABCDE",
     "abceABCE"},
    {"a group deactivated before its turn",
     [](Stage& s, TestApplication&) { s['a']->onUpdate = [&s] { s.group->SetActive(false); }; }, "abeABE",
     "abeABE"},
    {"a group deactivated from inside it",
     [](Stage& s, TestApplication&) { s['c']->onUpdate = [&s] { s.group->SetActive(false); }; }, "abceABE",
     "abeABE"},
    {"a group deactivated and activated again in one call",
     [](Stage& s, TestApplication&) {
         // Switching the group off and on in one go must cost c and d neither their turn nor their
         // place.
         s['a']->onUpdate = [&s] {
             s.group->SetActive(false);
             s.group->SetActive(true);
         };
     },
     "abcdeABCDE", "abcdeABCDE"},
    {"a group activated before its turn",
     [](Stage& s, TestApplication& t) {
         s.group->SetActive(false);
         t.Step();
         // Comes just before the turns of c and d, so they run in this same frame.
         s['b']->onUpdate = [&s] { s.group->SetActive(true); };
     },
     "abcdeABCDE", "abcdeABCDE"},
    {"a group activated after its turn",
     [](Stage& s, TestApplication& t) {
         s.group->SetActive(false);
         t.Step();
         // By the time e acts, the turns of c and d have passed, so they get only late updates:
         // "abe", then "ABCDE".
         s['e']->onUpdate = [&s] { s.group->SetActive(true); };
     },
     "abeABCDE", "abcdeABCDE"},
    {"a child deactivated on its own",
     [](Stage& s, TestApplication&) { s['a']->onUpdate = [&s] { s.object('c')->SetActive(false); }; },
     "abdeABDE", "abdeABDE"},
    {"moved under an inactive object",
     [](Stage& s, TestApplication&) {
         // An inactive parent is enough to stop e, though e itself is never switched off.
         s['a']->onUpdate = [&s] { s.object('e')->transform()->SetParent(s.hidden->transform(), false); };
     },
     "abcdABCD", "abcdABCD"},
    {"moved out from under an inactive object",
     [](Stage& s, TestApplication& t) {
         s.object('b')->transform()->SetParent(s.hidden->transform(), false);
         t.Step();
         // Back under no parent, b must return to second place, although it was out of the walk
         // for a frame.
         s['a']->onUpdate = [&s] { s.object('b')->transform()->SetParent(nullptr, false); };
     },
     "abcdeABCDE", "abcdeABCDE"},
    {"behaviours added during the walk start next frame, last",
     [](Stage& s, TestApplication&) {
         // Order follows when a behaviour was added, not which object it sits on: f is on the
         // object of a, yet it runs after e. Neither f nor g gets a late update in the frame that
         // adds it.
         s['b']->onUpdate = [&s] {
             s.object('a')->AddComponent<Probe>('f');
             SceneObject::Create("g")->AddComponent<Probe>('g');
         };
     },
     "abcdeABCDE", "abcdefgABCDEFG"},
    {"a disabled one added during the walk and enabled later in it",
     [](Stage& s, TestApplication&) {
         s['a']->onUpdate = [&s] {
             Probe* f = SceneObject::Create("f")->AddComponent<Probe>('f');
             f->enabled(false);
             // Works within the same frame because c has not had its turn yet. Enabling f then
             // still does not let it in early, since it was added during this walk.
             s['c']->onUpdate = [f] { f->enabled(true); };
         };
     },
     "abcdeABCDE", "abcdefABCDEF"},
};

// Makes GoogleTest print the case name instead of raw bytes. It is found through the type of its
// argument, so it must stay in the same namespace as WalkCase.
void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameWalkTest : public ::testing::TestWithParam<WalkCase> {};

}  // namespace

TEST_P(FrameWalkTest, CallsLiveBehavioursInAddOrder) {
    // Must come before the stage, whose objects are created in the current application.
    TestApplication t;
    Stage stage;
    EXPECT_EQ(Frame(t), "abcdeABCDE");  // starts, then the first walk
    // Some cases step a frame of their own in here. Frame clears the letters first, so only the
    // step after it is compared.
    GetParam().arrange(stage, t);
    EXPECT_EQ(Frame(t), GetParam().frame);
    EXPECT_EQ(Frame(t), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Changes, FrameWalkTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WalkCase>& paramInfo) {
                             // Test names may hold only letters, digits and underscores, so "one
                             // disables itself" becomes "one_disables_itself". Case names must
                             // still differ after this.
                             std::string name;
                             for (const char* p = paramInfo.param.name; *p; ++p)
                                 name += (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') ? *p : '_';
                             return name;
                         });

TEST(FrameWalk, ReenabledBehavioursKeepTheirPlaceAcrossManyChanges) {
    // Toggle a shifting subset every frame; whatever is live must still run in add order.
    TestApplication t;
    std::vector<Probe*> probes;
    for (char c = 'a'; c <= 'p'; ++c)
        probes.push_back(SceneObject::Create(std::string(1, c))->AddComponent<Probe>(c));
    t.Step();
    for (int frame = 0; frame < 12; ++frame) {
        std::string want;
        for (size_t i = 0; i < probes.size(); ++i) {
            // Turns on three in five, shifted with each frame. In frame 0 the first five give 0,
            // 2, 4, 1 and 3, so a, b and d are on while c and e are off.
            const bool on = (i * 7 + static_cast<size_t>(frame) * 3) % 5 < 3;
            // Every third probe is switched through its object and the rest directly, so both ways
            // mix in one frame. A probe keeps to one way, so the other cannot hold it off.
            if (i % 3 == 0)
                probes[i]->sceneObject()->SetActive(on);
            else
                probes[i]->enabled(on);
            // Built in the order of adding, so a probe that came back at the end of the walk would
            // fail the comparison.
            if (on) want += probes[i]->id;
        }
        std::string late;
        for (char c : want) late += static_cast<char>(c - 'a' + 'A');
        EXPECT_EQ(Frame(t), want + late) << "frame " << frame;
    }
}

TEST(FrameWalk, AnObjectSwitchedWhileAnotherApplicationIsCurrentLeavesItsOwnWorldsWalk) {
    TestApplication first;
    SceneObject* obj = SceneObject::Create("a");
    obj->AddComponent<Probe>('a');
    EXPECT_EQ(Frame(first), "aA");

    // The newest application is the current one; the object still belongs to the first.
    TestApplication second;
    // The change has to reach the world that holds the object. Going by the current application
    // would leave the probe running in the first.
    obj->SetActive(false);
    EXPECT_EQ(Frame(first), "");
    EXPECT_EQ(Frame(second), "");
    // Switching it on again must likewise not enter the probe into the second world's walk.
    obj->SetActive(true);
    EXPECT_EQ(Frame(first), "aA");
    EXPECT_EQ(Frame(second), "");
}
