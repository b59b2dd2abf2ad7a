#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "platform/base/ProcessState.h"
#include "platform/core/Application.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Message.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"

namespace Tollbrook {

// A scene manager names its object as the game spells the class:
//   class GameUI : public UI_Singleton<GameUI> { public: static constexpr std::string_view kTypeName =
//   "GameUI"; };
template <class T>
concept NamedSceneSingleton = requires {
    { T::kTypeName } -> std::convertible_to<std::string_view>;
};

// Base of the scene managers that exist once per scene. Instance finds the registered T, else the first
// active T of the loaded scenes, else makes a new object carrying a T. The registration and the quitting
// flag exist once per T; the first T made registers their reset with ProcessState. Main loop only.
template <class T>
class UI_Singleton : public platform::Behaviour {
public:
    // Nothing once the quit notice reached a T; otherwise the T of the current scene, found or created.
    static T* Instance() {
        static_assert(NamedSceneSingleton<T>, "a scene singleton must supply static kTypeName");
        if (applicationIsQuitting) return nullptr;
        if (!_instance) {
            _instance = platform::World::current().FindFirstActive<T>();
            if (!_instance) {
                platform::SceneObject* obj = platform::SceneObject::Create("");
                _instance = obj->AddComponent<T>();
                obj->name(std::string_view(T::kTypeName));
            }
        }
        return _instance.get();
    }

    static bool HasInstance() { return static_cast<bool>(_instance); }
    static bool IsDestroyed() { return !HasInstance(); }

    // The registered instance's transform (not necessarily this object's); may be nothing or stale when
    // no instance is registered.
    platform::Transform* cachedTransform() {
        if (HasInstance() && !_cachedTransform) _cachedTransform = _instance->transform();
        return _cachedTransform.get();
    }

    platform::SceneObject* cacheSceneObject() const {
        if (!m_cacheSceneObject) m_cacheSceneObject = sceneObject();
        return m_cacheSceneObject.get();
    }
    void cacheSceneObject(platform::Ref<platform::SceneObject> obj) { m_cacheSceneObject = std::move(obj); }

    // Activates this component's object; the values are for subclasses and ignored here.
    virtual void ShowUI(const std::vector<platform::MessageArg>& values = {}) {
        (void)values;
        sceneObject()->SetActive(true);
    }
    // Destroys the registered instance's object (at the end of the frame).
    virtual void HideUI() {
        if (_instance) platform::Destroy(_instance->sceneObject());
    }
    virtual void Refresh() {}

    // Tests only: forgets the registration and the quitting flag of T. The game never calls it.
    static void ResetForTest() {
        _instance.reset();
        applicationIsQuitting = false;
    }

protected:
    UI_Singleton() {
        static const bool registered = (platform::ProcessState::Register(&UI_Singleton::ResetForTest), true);
        (void)registered;
    }

    // Runs at every destruction of a T, registered or not, so a scene change always clears the
    // registration and the next read searches again.
    void OnDestroy() override {
        _instance.reset();
        _cachedTransform.reset();
        // A scene singleton dies in bulk at scene changes, where a pause is acceptable: trim the
        // resource cache. The runtime's forced memory collection has no counterpart here.
        if (platform::Application* app = platform::Application::currentOrNull())
            app->resources().ReleaseUnused();
    }

    void OnApplicationQuit() override {
        _instance.reset();
        _cachedTransform.reset();
        applicationIsQuitting = true;
    }

    inline static platform::Ref<T> _instance;
    inline static bool applicationIsQuitting = false;

private:
    platform::Ref<platform::Transform> _cachedTransform;
    mutable platform::Ref<platform::SceneObject> m_cacheSceneObject;
};

}  // namespace Tollbrook
