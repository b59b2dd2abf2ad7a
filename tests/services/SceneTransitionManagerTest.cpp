/*
 * Runs whole scene transitions against a simulated application and checks when the loading car
 * moves, when the scene switches and when touches, music and clocks are affected. The fixture
 * registers an overlay template, wires its marks, tweens and text into SceneTransitionManager, and
 * leaves it to Instance() to create it on first use. A test then calls TransScene and steps frames
 * until the car status reaches MoveIn, Wait, MoveOut or Complete. The overlay instance and the
 * time scale are static state shared by all tests, so the fixture resets both before and after
 * each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundTestScene.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenTransform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "services/SceneTransitionManager.h"

using namespace Tollbrook;

namespace {

constexpr std::string_view kClips = R"({"bgm/bgm_main": 60, "effect/loading": 0.6, "effect/btn_main": 0.3})";
constexpr float kFadeSeconds = 0.3f;

// Counts the clicks its button sends.
class ClickCounter : public platform::Behaviour {
public:
    // Registers the method under a string, because the button's onClick entry further down finds
    // its target by the name "Clicked".
    ClickCounter() { Method("Clicked", &ClickCounter::Clicked); }
    void Clicked() { ++clicks; }
    int clicks = 0;
};

// The overlay template as the layouts build it (both tweens on real time), with a car that needs
// `carSeconds` to cross, a scene "Next" to go to, and the sound service.
struct TransitionScene : SoundTestScene {
    // Clears whatever a previous test left in the static instance and the time scale before
    // anything here can ask for the overlay.
    explicit TransitionScene(float carSeconds) : SoundTestScene(kClips) {
        SceneTransitionManager::ResetForTest();
        platform::Time::timeScale(1);
        // The builder runs later, when the template is instantiated, so it captures carSeconds by
        // value; a reference to the constructor's parameter would dangle by then.
        world().RegisterTemplate(std::string(SceneTransitionManager::kTemplatePath),
                                 [carSeconds](platform::SceneObject& r) { Build(r, carSeconds); });
        // The scene builds no objects; the tests recognise the switch by the active scene name
        // alone.
        world().RegisterScene("Next", [] {});
    }
    // This body runs before the base class is torn down, so the overlay is reset while the
    // application that owns it still exists.
    ~TransitionScene() {
        platform::Time::timeScale(1);
        SceneTransitionManager::ResetForTest();
    }

    static void Build(platform::SceneObject& r, float carSeconds) {
        using namespace platform;
        auto* manager = r.AddComponent<SceneTransitionManager>();
        SceneObject* overlay = SceneObject::Create("Overlay", r.transform());
        // The overlay starts transparent, matching the fade's starting value of 0.
        overlay->AddComponent<UIPanel>()->alpha(0);
        auto* fade = overlay->AddComponent<TweenAlpha>();
        fade->from(0);
        fade->to(1);
        fade->duration(kFadeSeconds);
        // Real time lets the fade finish even when a test sets the time scale to 0 or 0.5.
        fade->ignoreTimeScale(true);
        // Both tweens start disabled, so building the overlay sets nothing moving by itself.
        fade->enabled(false);
        manager->m_tweenAlpha = fade;
        // Makes an empty child of the overlay at the given x. The car starts on the right mark at
        // 8 and has to stop at the centre mark, 0.
        auto mark = [&](std::string_view name, float x) {
            SceneObject* m = SceneObject::Create(name, overlay->transform());
            m->transform()->localPosition({x, 0, 0});
            return m->transform();
        };
        manager->m_right = mark("Right", 8);
        manager->m_center = mark("Center", 0);
        manager->m_left = mark("Left", -8);
        SceneObject* car = SceneObject::Create("Car", overlay->transform());
        car->transform()->localPosition({8, 0, 0});
        auto* drive = car->AddComponent<TweenTransform>();
        drive->duration(carSeconds);
        drive->ignoreTimeScale(true);
        drive->enabled(false);
        manager->m_tweenTransform = drive;
        SceneObject* text = SceneObject::Create("LoadingText", overlay->transform());
        text->SetActive(false);
        manager->m_textObject = text;
    }

    platform::World& world() { return app->app().world(); }
    platform::TestApplication& t() { return *app; }
    SceneTransitionManager& Overlay() { return *SceneTransitionManager::Instance(); }
    std::string Scene() const { return platform::SceneManager::activeSceneName(); }
    platform::Vector3 CarPosition() { return Overlay().m_tweenTransform->transform()->position(); }
    // True while a load has come as far as it can without activation: progress has reached
    // kLoadReady, yet the operation is not done. Before the load begins there is no operation, and
    // the answer is false.
    bool Held() {
        const auto& op = Overlay().asyncOper;
        return op && op->progress() >= SceneTransitionManager::kLoadReady && !op->isDone();
    }
};

}  // namespace

TEST(SceneTransitionManager, AFastLoadWaitsAtNinetyPercentForTheCar) {
    // Three seconds of driving outlast the load, so here the load has to wait for the car.
    TransitionScene s(3.0f);
    const double start = platform::Time::realtimeExact();
    s.Overlay().TransScene("Next");

    ASSERT_TRUE(s.t().RunUntil([&] { return s.Overlay().isLoadSceneComplete(); }));
    EXPECT_EQ(s.Overlay().carStatus(), CarStatus::MoveIn);
    EXPECT_FALSE(s.Overlay().asyncOper->allowSceneActivation());

    // Held while the car drives on.
    s.t().RunFor(0.5);
    EXPECT_TRUE(s.Held());
    EXPECT_EQ(s.Overlay().carStatus(), CarStatus::MoveIn);
    EXPECT_NE(s.Scene(), "Next");

    ASSERT_TRUE(s.t().RunUntil([&] { return s.Scene() == "Next"; }));
    // The switch may not come before the full 3 s drive. The tiny tolerance absorbs rounding in
    // the summed frame times.
    EXPECT_GE(platform::Time::realtimeExact() - start, 3.0 - 1e-9);
    EXPECT_EQ(s.Overlay().carStatus(), CarStatus::MoveOut);
    // Compared exactly: at the switch the car must stand on the centre mark, with no overshoot
    // from the last frame.
    EXPECT_EQ(s.CarPosition().x, s.Overlay().m_center->position().x);
}

TEST(SceneTransitionManager, ASlowLoadKeepsTheCarWaitingUntilTheFrameItIsReady) {
    // The car needs 0.2 s, but the load begins only after the fade and the delay, so the car
    // reaches the centre first.
    TransitionScene s(0.2f);
    const double start = platform::Time::realtimeExact();
    s.Overlay().TransScene("Next");

    ASSERT_TRUE(s.t().RunUntil([&] { return s.Overlay().carStatus() == CarStatus::Wait; }));
    EXPECT_FALSE(s.Overlay().isLoadSceneComplete());
    EXPECT_EQ(s.CarPosition().x, s.Overlay().m_center->position().x);

    int frames = 0;
    // The condition is tested before each step, so the body sees only frames in which the load is
    // not ready. The count of 600 ends the loop if the load never gets there.
    while (!s.Overlay().isLoadSceneComplete() && frames++ < 600) {
        EXPECT_EQ(s.Overlay().carStatus(), CarStatus::Wait);
        s.t().Step();
    }
    // The same frame that reached 90 % allowed the switch and sent the car on.
    EXPECT_EQ(s.Overlay().carStatus(), CarStatus::MoveOut);
    EXPECT_TRUE(s.Overlay().asyncOper->allowSceneActivation());
    // Fade-in, then the second of waiting, before the load even began.
    EXPECT_GE(platform::Time::realtimeExact() - start, kFadeSeconds + SceneTransitionManager::kLoadDelay);

    ASSERT_TRUE(s.t().RunUntil([&] { return s.Overlay().carStatus() == CarStatus::Complete; }));
    EXPECT_EQ(s.Scene(), "Next");
    EXPECT_FALSE(s.Overlay().sceneObject()->activeSelf());
}

TEST(SceneTransitionManager, TouchesStayOffUntilTheDriveOut) {
    // Two seconds of driving leave many frames in which a tap could slip through.
    TransitionScene s(2.0f);
    // A kept UI root with one button, so the same button can be tapped before and after the switch.
    using namespace platform;
    SceneObject* root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
    root->AddComponent<UIRoot>();
    SceneObject* cam = SceneObject::Create("Camera", root->transform(), SceneObject::kUILayer);
    cam->AddComponent<Camera>()->isUICamera(true);
    SceneObject* button = SceneObject::Create("Button", root->transform(), SceneObject::kUILayer);
    button->AddComponent<BoxCollider2D>()->size({200, 100});
    button->AddComponent<UISprite>()->depth(1);
    auto* counter = button->AddComponent<ClickCounter>();
    button->AddComponent<UIButton>()->onClick.emplace_back(counter, "Clicked");
    // Without this the button would go with the old scene, and the taps after the switch would
    // have nothing to hit.
    KeepAcrossScenes(root);
    const Vector2 point = platform::TestApplication::ScreenOf(button->transform()->position(), Camera::ui());
    // Proves that the point really hits the button; otherwise the missing clicks later would prove
    // nothing.
    s.t().Tap(point);
    ASSERT_EQ(counter->clicks, 1);

    s.Overlay().TransScene("Next");
    EXPECT_FALSE(UIEventSystem::IsTouchEnabled());
    // Tapping is also what advances the frames here, so the loop needs no step of its own. The
    // clock check ends it if the drive out never comes.
    while (s.Overlay().carStatus() != CarStatus::MoveOut) {
        s.t().Tap(point);
        ASSERT_LT(Time::realtimeExact(), 10.0);
    }
    // Still the one click from before the transition: no tap made during it was delivered.
    EXPECT_EQ(counter->clicks, 1);

    EXPECT_TRUE(UIEventSystem::IsTouchEnabled());
    s.t().Tap(point);
    EXPECT_EQ(counter->clicks, 2);
}

TEST(SceneTransitionManager, TheMusicStopsAndTheLoadingSoundPlays) {
    TransitionScene s(0.5f);
    // Stored before the first call to Sound(), because the service reads its switches when it
    // starts.
    s.Set("MusicOn", 1);
    s.Sound().PlayBgm(SoundType::bgm, "bgm_main", 1);
    ASSERT_TRUE(s.Music().isPlaying());

    s.Overlay().TransScene("Next");

    // No frame has run since TransScene, so the music stops and the loading sound starts within
    // the call itself.
    EXPECT_FALSE(s.Music().isPlaying());
    EXPECT_EQ(s.Plays("effect/loading"), 1);
    ASSERT_TRUE(s.t().RunUntil([&] { return s.Overlay().carStatus() == CarStatus::Complete; }));
    EXPECT_FALSE(s.Music().isPlaying());
}

TEST(SceneTransitionManager, StartedAtTimeScaleZeroItStillEnds) {
    TransitionScene s(0.5f);
    // Game time stands still from here on, as in a paused game.
    platform::Time::timeScale(0);

    s.Overlay().TransScene("Next");

    ASSERT_TRUE(s.t().RunUntil([&] { return s.Overlay().carStatus() == CarStatus::Complete; }, 600));
    EXPECT_EQ(s.Scene(), "Next");
    EXPECT_TRUE(platform::UIEventSystem::IsTouchEnabled());
    // The transition must leave the caller's time scale as it found it.
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
}

TEST(SceneTransitionManager, TheOneSecondWaitRunsOnGameTime) {
    TransitionScene s(0.2f);
    platform::Time::timeScale(0.5f);
    s.Overlay().TransScene("Next");
    // The fade takes 0.3 s of real time, which leaves 1.5 s for the delay. At half speed a delay
    // of one game second needs 2 s, so no load may exist yet.
    s.t().RunFor(kFadeSeconds + 1.5);
    // Half speed: 0.75 game seconds so far.
    EXPECT_FALSE(s.Overlay().asyncOper);

    ASSERT_TRUE(s.t().RunUntil([&] { return s.Overlay().asyncOper != nullptr; }));
}

TEST(SceneTransitionManager, AnUnknownSceneEndsTheTransitionWhereItIs) {
    TransitionScene s(0.2f);
    const std::string before = s.Scene();

    // No scene of this name is registered, so there is nothing to load.
    s.Overlay().TransScene("Nowhere");

    ASSERT_TRUE(s.t().RunUntil([&] { return s.Overlay().carStatus() == CarStatus::Complete; }));
    EXPECT_EQ(s.Scene(), before);
    // Touches are turned off at the start, so the failed path has to turn them on again too, or
    // the game would stay deaf to input.
    EXPECT_TRUE(platform::UIEventSystem::IsTouchEnabled());
}

TEST(SceneTransitionManager, TheOverlayIsMadeOnceKeptAcrossScenesAndRunsAgain) {
    TransitionScene s(0.2f);
    SceneTransitionManager* overlay = SceneTransitionManager::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->sceneObject()->name(), SceneTransitionManager::kObjectName);

    overlay->TransScene("Next");
    ASSERT_TRUE(s.t().RunUntil([&] { return overlay->carStatus() == CarStatus::Complete; }));
    // The pointer taken before the switch is still the instance, so the overlay outlived the scene
    // change.
    EXPECT_EQ(SceneTransitionManager::Instance(), overlay);
    EXPECT_FALSE(overlay->sceneObject()->activeSelf());

    // A second target is needed because "Next" is already the active scene.
    s.world().RegisterScene("Again", [] {});
    overlay->TransScene("Again");
    EXPECT_TRUE(overlay->sceneObject()->activeSelf());
    EXPECT_EQ(overlay->carStatus(), CarStatus::MoveIn);
    ASSERT_TRUE(s.t().RunUntil([&] { return overlay->carStatus() == CarStatus::Complete; }));
    EXPECT_EQ(s.Scene(), "Again");
    std::vector<SceneTransitionManager*> all;
    s.world().FindAllActive(all);
    // The finished overlay has deactivated itself, so an empty list also shows that no second,
    // active copy was made.
    EXPECT_TRUE(all.empty());
}

TEST(SceneTransitionManager, AnOverlayAlreadyInTheSceneIsUsedAndNoCopyMade) {
    TransitionScene s(0.2f);
    platform::SceneObject* placed = s.world().Instantiate(SceneTransitionManager::kTemplatePath);
    // Renamed so that the search below can only find a newly made overlay, which would carry
    // kObjectName.
    placed->name("Placed");

    SceneTransitionManager* overlay = SceneTransitionManager::Instance();

    EXPECT_EQ(overlay, placed->GetComponent<SceneTransitionManager>());
    EXPECT_EQ(s.world().Find(SceneTransitionManager::kObjectName), nullptr);
}
