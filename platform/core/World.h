#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Behaviour;
class Scheduler;

// Builds a scene's objects; runs after the old scene's objects are gone.
using SceneBuilder = std::function<void()>;
// Builds a template's content on its root object (already placed under the parent, if any).
using TemplateBuilder = std::function<void(SceneObject& root)>;

// Thrown when a scene or template name has no builder.
class UnknownAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Owns every scene object and runs the lifecycle: creation, activation, per-frame calls and destruction.
class World {
public:
    explicit World(Scheduler& scheduler);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static World* currentOrNull();

    Scene* activeScene() const { return m_active; }
    Scene* persistentScene() const { return m_persistent.get(); }

    SceneObject* CreateObject(std::string_view name, Transform* parent, int layer);

    // Destroy acts at the end of the frame; the target stays alive until then.
    void Destroy(Object* target);
    // Runs OnDisable then OnDestroy for the whole subtree at once; the handles read false on return.
    void DestroyImmediate(Object* target);
    // Keeps a root object (and its subtree) across scene loads.
    void KeepAcrossScenes(SceneObject* obj);

    // True while a scene is being torn down or the application is quitting, so teardown work that only
    // makes sense in a living scene can be skipped.
    bool isUnloadingScene() const { return m_unloading; }
    bool isQuitting() const { return m_quitting; }

    // The earliest created T on an object active in the hierarchy, in any loaded scene.
    template <class T>
    T* FindFirstActive() const {
        for (const auto& obj : m_objects) {
            if (!obj || obj->m_destroyed || !obj->activeInHierarchy()) continue;
            if (T* t = obj->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    void FindAllActive(std::vector<T*>& out) const {
        for (const auto& obj : m_objects) {
            if (!obj || obj->m_destroyed || !obj->activeInHierarchy()) continue;
            obj->GetComponents(out);
        }
    }
    // The first active object with this name, in creation order.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    // Root objects of loaded scenes, in creation order.
    void Roots(std::vector<SceneObject*>& out) const;
    size_t objectCount() const;

    // Hooks of builders: components added while a builder runs get Awake/OnEnable when it returns.
    void BeginBuild();
    void EndBuild();
    bool building() const { return m_buildDepth > 0; }

    // Scenes.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Replaces the current scene right now (the application calls this at the end of a frame).
    void SwitchScene(std::string_view name);

    // Templates.
    void RegisterTemplate(std::string path, TemplateBuilder builder);
    bool HasTemplate(std::string_view path) const;
    // A miss is logged and gives nullptr.
    SceneObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    SceneObject* Instantiate(const TemplateBuilder& builder, std::string_view name,
                             Transform* parent = nullptr);

    // Frame stages, called by the application in its frame order.
    void RunPendingStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDeferredDestroys();
    void ReleaseDestroyed();
    void BroadcastPause(bool paused);
    void Quit();

    // Internal: lifecycle notifications from SceneObject and Behaviour.
    void OnComponentAdded(Component* c);
    void OnActiveChanged(SceneObject* obj, bool nowActive);
    void OnBehaviourEnabledChanged(Behaviour* b);

private:
    void Activate(Behaviour* b);
    void QueueStart(Behaviour* b);
    void DestroyObjectNow(SceneObject* obj);
    void DestroyComponentNow(Component* c);
    void CollectSubtree(SceneObject* obj, std::vector<SceneObject*>& out) const;
    void RemoveFromHierarchy(SceneObject* obj);
    void Unlist(Behaviour* b);
    void RefreshLive(Behaviour* b);
    template <class Call>
    void WalkLive(Call call);
    void CompactIfNeeded();
    std::string NextSceneName(std::string_view) const;

    Scheduler& m_scheduler;
    std::unique_ptr<Scene> m_persistent;
    std::unique_ptr<Scene> m_scene;
    Scene* m_active = nullptr;
    int m_nextSceneHandle = 1;

    std::vector<std::unique_ptr<SceneObject>> m_objects;  // creation order; null once destroyed
    std::vector<Behaviour*> m_behaviours;                 // add order; null once destroyed
    // The started, enabled behaviours on active objects, in add order: all the frame needs to call.
    std::vector<Behaviour*> m_live;
    uint64_t m_nextAddOrder = 0;
    uint64_t m_liveChanges = 0;  // tells a walk its list moved under it
    std::vector<Behaviour*> m_pendingStart;
    std::vector<Component*> m_builtComponents;  // waiting for the builder to return
    std::vector<Ref<Object>> m_destroyQueue;
    std::vector<std::unique_ptr<SceneObject>> m_graveyard;
    std::vector<std::unique_ptr<Component>> m_componentGraveyard;
    std::vector<SceneObject*> m_scratch;
    size_t m_deadObjects = 0;
    size_t m_deadBehaviours = 0;
    int m_buildDepth = 0;
    bool m_unloading = false;
    bool m_quitting = false;

    struct NamedScene {
        std::string name;
        SceneBuilder builder;
    };
    struct NamedTemplate {
        std::string path;
        TemplateBuilder builder;
    };
    std::vector<NamedScene> m_sceneBuilders;
    std::vector<NamedTemplate> m_templates;
};

// Shorthands used by game code.
inline void Destroy(Object* target) {
    World::current().Destroy(target);
}
template <class T>
void Destroy(const Ref<T>& target) {
    if (target) World::current().Destroy(target.get());
}
inline void DestroyImmediate(Object* target) {
    World::current().DestroyImmediate(target);
}
template <class T>
void DestroyImmediate(const Ref<T>& target) {
    if (target) World::current().DestroyImmediate(target.get());
}
inline void KeepAcrossScenes(SceneObject* obj) {
    World::current().KeepAcrossScenes(obj);
}

}  // namespace platform
