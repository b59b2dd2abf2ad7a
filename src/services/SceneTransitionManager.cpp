#include "services/SceneTransitionManager.h"

#include "foundation/Asset.h"
#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/base/Vector.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/UIEventSystem.h"
#include "services/SoundManager.h"

namespace Tollbrook {

SceneTransitionManager::SceneTransitionManager() {
    static const bool registered = (platform::ProcessState::Register(&ResetForTest), true);
    (void)registered;
}

SceneTransitionManager* SceneTransitionManager::Instance() {
    // Nothing is made while the application quits: the copy would outlive the teardown.
    if (applicationIsQuitting) return nullptr;
    platform::World& world = platform::World::current();
    if (world.isQuitting()) return nullptr;
    if (_instance) return _instance.get();
    _instance = world.FindFirstActive<SceneTransitionManager>();
    if (_instance) return _instance.get();

    const auto asset = ResourcesManager::LoadAsset<TemplateAsset>(AssetBundleType::Template, kTemplatePath);
    if (!asset) return nullptr;
    platform::SceneObject* copy = asset->Instantiate();
    if (!copy) return nullptr;
    copy->transform()->localPosition(platform::Vector3::zero());
    copy->transform()->localScale(platform::Vector3::one());
    copy->name(kObjectName);
    _instance = copy->GetComponent<SceneTransitionManager>();
    if (!_instance) {
        // A copy that could never be found again would be made anew on every transition.
        platform::Log::Error("'" + std::string(kTemplatePath) + "' carries no SceneTransitionManager");
        platform::DestroyImmediate(copy);
        return nullptr;
    }
    return _instance.get();
}

void SceneTransitionManager::ResetForTest() {
    _instance.reset();
    applicationIsQuitting = false;
}

void SceneTransitionManager::Awake() {
    platform::KeepAcrossScenes(cacheSceneObject());
    if (m_tweenAlpha) m_tweenAlpha->AddOnFinished(this, [this] { OnFadeFinished(); });
    if (m_tweenTransform) m_tweenTransform->AddOnFinished(this, [this] { OnCarFinished(); });
}

void SceneTransitionManager::OnApplicationQuit() {
    applicationIsQuitting = true;
}

void SceneTransitionManager::OnFadeFinished() {
    std::function<void()> callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback) callback();
}

void SceneTransitionManager::OnCarFinished() {
    const CarStatus s = m_carStatus;
    if (s != CarStatus::Complete) m_carStatus = static_cast<CarStatus>(static_cast<int>(s) + 1);
    if (s == CarStatus::MoveOut) cacheSceneObject()->SetActive(false);
    if (s == CarStatus::MoveIn && m_isLoadSceneComplete) _outCar();
}

void SceneTransitionManager::TransScene(std::string scene) {
    Show([this, scene = std::move(scene)] {
        LoadScene(scene, [this] {
            // The car may still be on its way in; its arrival starts the drive-out then.
            if (m_carStatus == CarStatus::Wait) _outCar();
        });
    });
}

void SceneTransitionManager::Show(std::function<void()> finishedCallback) {
    cacheSceneObject()->SetActive(true);
    platform::UIEventSystem::SetTouchEnabled(false);
    m_callback = std::move(finishedCallback);
    m_carStatus = CarStatus::MoveIn;
    if (SoundManager* sound = SoundManager::instance()) {
        sound->StopBgm();
        sound->PlaySound(SoundManager::SoundType::effect, kLoadingSound, false);
    }
    if (m_tweenAlpha) m_tweenAlpha->PlayForward();
    DriveCar(m_right, m_center);
    if (m_textObject) m_textObject->SetActive(true);
}

void SceneTransitionManager::Hide(std::function<void()> finishedCallback) {
    platform::UIEventSystem::SetTouchEnabled(true);
    m_callback = std::move(finishedCallback);
    if (m_tweenAlpha) m_tweenAlpha->PlayReverse();
    if (m_textObject) m_textObject->SetActive(false);
}

void SceneTransitionManager::LoadScene(std::string scene, std::function<void()> finishedCallback) {
    m_isLoadSceneComplete = false;
    StartCoroutine(LoadSceneRoutine(std::move(scene), std::move(finishedCallback)));
}

void SceneTransitionManager::AllowSceneActivation() {
    if (asyncOper) asyncOper->allowSceneActivation(true);
}

void SceneTransitionManager::DriveCar(const platform::Ref<platform::Transform>& from,
                                      const platform::Ref<platform::Transform>& to) {
    if (!m_tweenTransform) return;
    // The ends first, so the reset places the car on the new start mark rather than the old one.
    m_tweenTransform->from(from);
    m_tweenTransform->to(to);
    m_tweenTransform->ResetToBeginning();
    m_tweenTransform->PlayForward();
}

void SceneTransitionManager::_outCar() {
    AllowSceneActivation();
    m_carStatus = CarStatus::MoveOut;
    DriveCar(m_center, m_left);
    Hide(nullptr);
}

platform::Routine SceneTransitionManager::LoadSceneRoutine(std::string scene,
                                                           std::function<void()> finishedCallback) {
    // The wait runs on game time, but frames at time scale 0 count their real time, so a transition
    // started while the game stands still is never stranded.
    double left = kLoadDelay;
    double lastGame = platform::Time::timeExact();
    double lastReal = platform::Time::realtimeExact();
    while (left > 0) {
        co_await platform::NextFrame();
        const double game = platform::Time::timeExact() - lastGame;
        const double real = platform::Time::realtimeExact() - lastReal;
        lastGame = platform::Time::timeExact();
        lastReal = platform::Time::realtimeExact();
        left -= game > 0 ? game : real;
    }

    asyncOper = platform::SceneManager::LoadSceneAsync(scene);
    if (asyncOper) {
        asyncOper->allowSceneActivation(false);
        while (asyncOper->progress() < kLoadReady) co_await platform::NextFrame();
    } else {
        // The engine refused the name (and logged it): end the transition in the current scene rather
        // than leave the overlay up with every touch off.
        platform::Log::Error("SceneTransitionManager: scene '" + scene + "' cannot be loaded");
    }
    m_isLoadSceneComplete = true;
    if (finishedCallback) finishedCallback();
}

}  // namespace Tollbrook
