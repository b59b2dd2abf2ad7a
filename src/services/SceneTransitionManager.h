#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/TBBehaviour.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenTransform.h"

namespace Tollbrook {

// Where the car is in its drive across the loading overlay.
enum class CarStatus { Cache = 0, MoveIn = 1, Wait = 2, MoveOut = 3, Complete = 4 };

template <>
struct EnumNames<CarStatus> {
    static constexpr std::pair<CarStatus, std::string_view> members[] = {{CarStatus::Cache, "Cache"},
                                                                         {CarStatus::MoveIn, "MoveIn"},
                                                                         {CarStatus::Wait, "Wait"},
                                                                         {CarStatus::MoveOut, "MoveOut"},
                                                                         {CarStatus::Complete, "Complete"}};
};

// The loading overlay of the heavy scene changes: touches off, music off, the overlay fades in while a
// car drives in, the next scene loads in the background held at 90 %, and only once the car has arrived
// and the scene is ready does the scene switch, while the car drives out and the overlay fades out.
// One persistent object, made from its template on first use; inactive between transitions.
class SceneTransitionManager : public TBBehaviour {
public:
    static constexpr std::string_view kTemplatePath = "QB/SceneTransitionManager";
    static constexpr std::string_view kObjectName = "SceneTransitionManager";
    static constexpr std::string_view kLoadingSound = "loading";
    // Seconds of game time between the end of the fade-in and the start of the background load.
    static constexpr float kLoadDelay = 1.0f;
    // The background load holds here until activation is allowed.
    static constexpr float kLoadReady = 0.9f;

    // The first overlay made registers ResetForTest with ProcessState.
    SceneTransitionManager();

    // The overlay: the one held, else the first in the loaded scenes, else a new copy of the template;
    // nullptr while the application quits or the template is missing.
    static SceneTransitionManager* Instance();
    inline static bool applicationIsQuitting = false;

    // Set by the template; both tweens are required, as they drive the sequence.
    platform::Ref<platform::SkeletonAnimation> m_carSkeleton;
    platform::Ref<platform::TweenAlpha> m_tweenAlpha;
    platform::Ref<platform::SceneObject> m_textObject;
    platform::Ref<platform::TweenTransform> m_tweenTransform;
    platform::Ref<platform::Transform> m_left;
    platform::Ref<platform::Transform> m_center;
    platform::Ref<platform::Transform> m_right;

    // The whole transition to the named scene.
    void TransScene(std::string scene);
    // The entry half: touches and music off, fade in, car in; `finishedCallback` runs when the fade-in ends.
    void Show(std::function<void()> finishedCallback);
    // The exit half of the overlay: touches on, fade out; `finishedCallback` runs when the fade-out ends.
    void Hide(std::function<void()> finishedCallback);
    // The background load alone, after the one-second wait; `finishedCallback` runs at 90 %.
    void LoadScene(std::string scene, std::function<void()> finishedCallback);
    // Lets the held scene switch in.
    void AllowSceneActivation();

    CarStatus carStatus() const { return m_carStatus; }
    bool isLoadSceneComplete() const { return m_isLoadSceneComplete; }
    // The load in progress, with its progress and its activation switch.
    std::shared_ptr<platform::AsyncOperation> asyncOper;

    // Tests only: forgets the overlay and the quitting flag.
    static void ResetForTest();

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    void OnFadeFinished();
    void OnCarFinished();
    void _outCar();
    void DriveCar(const platform::Ref<platform::Transform>& from,
                  const platform::Ref<platform::Transform>& to);
    platform::Routine LoadSceneRoutine(std::string scene, std::function<void()> finishedCallback);

    inline static platform::Ref<SceneTransitionManager> _instance;

    std::function<void()> m_callback;
    CarStatus m_carStatus = CarStatus::Cache;
    bool m_isLoadSceneComplete = false;
};

}  // namespace Tollbrook
