/*
 * Owns the scene objects and drives their behaviours from creation to release. A new behaviour is
 * woken at once, or when the outermost builder returns, and is then queued for Start; once started
 * it joins the sorted live list that the update walks follow. Activity and enabled changes keep
 * that list current. Destruction runs the callbacks first, then unlists the behaviours and moves
 * the memory to graveyards, which ReleaseDestroyed empties. Callbacks may re-enter nearly every
 * method, so flags are set before calls and many loops go by index.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Scheduler.h"

namespace platform {
namespace {
World* g_current = nullptr;

// One behaviour's error must not stop the frame for every other object: it is logged and the frame
// goes on, as the engine the game was written for does.
template <class F>
void Guarded(Behaviour* b, const char* stage, F&& call) {
    // Start, Update and LateUpdate go through this guard. Exceptions from Awake, OnEnable,
    // OnDisable and OnDestroy are not caught here and travel on to whoever caused the call.
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(stage) + " of " + b->sceneObject()->name() + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(stage) + " of " + b->sceneObject()->name() + " failed");
    }
}
}  // namespace

World::World(Scheduler& scheduler) : m_scheduler(scheduler) {
    m_persistent = std::make_unique<Scene>();
    m_persistent->m_name = "KeepAcrossScenes";
    m_persistent->m_persistent = true;
    m_persistent->m_handle = -1;
    m_scene = std::make_unique<Scene>();
    m_scene->m_handle = m_nextSceneHandle++;
    m_active = m_scene.get();
    m_objects.reserve(256);
    m_behaviours.reserve(256);
    m_live.reserve(256);
    // The newest world becomes the current one, and the destructor clears the pointer only if it
    // still refers to this world.
    g_current = this;
}

World::~World() {
    if (!m_quitting) Quit();
    if (g_current == this) g_current = nullptr;
}

World& World::current() {
    return *g_current;
}
World* World::currentOrNull() {
    return g_current;
}

SceneObject* World::CreateObject(std::string_view name, Transform* parent, int layer) {
    // Only a root is given the active scene. SwitchScene selects by root, so children go wherever
    // their root goes.
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(name, parent ? nullptr : m_active));
    SceneObject* obj = owned.get();
    obj->m_layer = layer;
    m_objects.push_back(std::move(owned));
    if (parent) {
        // The local pose is left as it is, so a new child sits relative to its parent instead of
        // keeping a world position.
        obj->m_transform->SetParent(parent, false);
    }
    return obj;
}

void World::OnComponentAdded(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    m_behaviours.push_back(b);
    b->m_updateListed = true;
    // Add orders only grow and are not reused, which lets them serve as the sort key of the live
    // list and as the cut-off for a walk.
    b->m_addOrder = m_nextAddOrder++;
    b->m_world = this;
    if (m_buildDepth > 0) {
        m_builtComponents.push_back(b);
    } else if (c->sceneObject()->activeInHierarchy()) {
        Activate(b);
    }
}

void World::Activate(Behaviour* b) {
    SceneObject* obj = b->sceneObject();
    // Awake waits until the object is first active in the hierarchy; OnActiveChanged calls here
    // again at that point.
    if (!b->alive() || !obj->activeInHierarchy()) return;
    if (!b->m_awake) {
        // Set before the call, so an Awake that toggles its own object and comes back through here
        // does not run twice.
        b->m_awake = true;
        b->Awake();
        // Awake may have destroyed the behaviour or switched its object off, and then OnEnable
        // must not follow.
        if (!b->alive() || !obj->activeInHierarchy()) return;
    }
    if (b->m_enabled && !b->m_onEnableCalled) {
        b->m_onEnableCalled = true;
        b->OnEnable();
        if (!b->alive()) return;
    }
    // A disabled behaviour still gets Awake, but neither OnEnable nor Start until it is enabled.
    if (b->m_enabled && !b->m_started) QueueStart(b);
}

void World::QueueStart(Behaviour* b) {
    if (b->m_startQueued) return;
    b->m_startQueued = true;
    m_pendingStart.push_back(b);
}

void World::BeginBuild() {
    ++m_buildDepth;
}

void World::EndBuild() {
    // Only the outermost build wakes anything. A template instantiated inside a scene builder
    // takes the depth from 2 to 1 here, so its behaviours wait for the scene to be complete.
    if (--m_buildDepth > 0) return;
    // Every object the builder made is in place: wake them as one tree, in creation order.
    std::vector<Component*> built;
    // The list is taken out first because an Awake may instantiate a template, whose own build
    // fills and drains the member list during this loop.
    built.swap(m_builtComponents);
    for (Component* c : built) {
        auto* b = static_cast<Behaviour*>(c);
        if (b->alive() && b->sceneObject()->activeInHierarchy()) Activate(b);
    }
}

void World::OnActiveChanged(SceneObject* obj, bool nowActive) {
    auto& comps = obj->m_components;
    // The frame's list follows the flag at once, before any callback can run a walk's next step.
    for (size_t i = 0; i < comps.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(comps[i].get()); b && !b->m_destroyed) RefreshLive(b);
    // The size is read again at each step, since a callback may add components to this object.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c->m_destroyed) continue;
        c->OnHierarchyActiveChanged(nowActive);
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!b) continue;
        if (nowActive) {
            // A behaviour made by a builder that is still running wakes when the builder returns.
            if (m_buildDepth > 0 && !b->m_awake) continue;
            Activate(b);
        } else {
            if (b->m_onEnableCalled) {
                // Cleared before the call, so OnDisable runs once for each OnEnable even if the
                // callback changes the state again.
                b->m_onEnableCalled = false;
                b->OnDisable();
            }
            // Deactivating the object stops the behaviour's routines. Disabling only the
            // behaviour, in OnBehaviourEnabledChanged, leaves them running.
            m_scheduler.StopAll(b);
        }
        // A callback may have destroyed the object, in which case its remaining components need no
        // more notices.
        if (!obj->alive()) return;
    }
}

void World::OnBehaviourEnabledChanged(Behaviour* b) {
    RefreshLive(b);
    if (!b->sceneObject()->activeInHierarchy()) return;
    if (b->m_enabled) {
        if (m_buildDepth > 0 && !b->m_awake) return;
        Activate(b);
    } else if (b->m_onEnableCalled) {
        b->m_onEnableCalled = false;
        b->OnDisable();
    }
}

void World::RunPendingStarts() {
    // Start may activate or create other behaviours. They are appended to this list and start in
    // the same pass, so the loop goes by index and rereads the size.
    for (size_t i = 0; i < m_pendingStart.size(); ++i) {
        Behaviour* b = m_pendingStart[i];
        if (!b) continue;
        // Cleared even when the behaviour is skipped below, so that Activate can queue it again
        // once it is enabled and active.
        b->m_startQueued = false;
        if (!b->alive() || b->m_started || !b->m_enabled || !b->sceneObject()->activeInHierarchy()) continue;
        b->m_started = true;
        // The behaviour goes live before Start runs, so it gets its updates even if Start throws.
        RefreshLive(b);
        Guarded(b, "Start", [b] { b->Start(); });
    }
    m_pendingStart.clear();
}

void World::RefreshLive(Behaviour* b) {
    // This is the whole rule for being in the live list. Code that changes one of these four
    // conditions must call here afterwards, or the list goes stale.
    const bool live = b->m_started && b->m_enabled && !b->m_destroyed && b->m_owner->m_activeInHierarchy;
    if (live == b->m_live) return;
    b->m_live = live;
    World& world = b->m_world ? *b->m_world : *this;
    // Each insertion or removal raises the counter, which tells a running WalkLive that its index
    // may no longer be right.
    ++world.m_liveChanges;
    std::vector<Behaviour*>& list = world.m_live;
    // The binary search keeps the list sorted by add order: with 3, 8 and 9 live, a behaviour of
    // order 5 goes in before 8.
    auto at = std::lower_bound(list.begin(), list.end(), b->m_addOrder,
                               [](const Behaviour* x, uint64_t order) { return x->m_addOrder < order; });
    if (live)
        list.insert(at, b);
    else if (at != list.end() && *at == b)
        list.erase(at);
}

// Calls the live behaviours added before the walk began, in add order. A behaviour enabled, disabled,
// destroyed or (de)activated by an earlier call is taken or skipped when the walk reaches its place.
template <class Call>
void World::WalkLive(Call call) {
    // Behaviours added during the walk get an order at or above this limit, so they wait for the
    // next walk.
    const uint64_t end = m_nextAddOrder;
    size_t i = 0;
    while (i < m_live.size()) {
        Behaviour* b = m_live[i];
        // Copied before the call, because the behaviour may leave the list during it and the order
        // is what finds the place again.
        const uint64_t order = b->m_addOrder;
        if (order >= end) break;
        const uint64_t changes = m_liveChanges;
        call(b);
        if (changes == m_liveChanges) {
            ++i;
        } else {
            // Resumes at the first order above the one just called. With 2, 5 and 7 live, if the
            // call on 5 removes 2, the list is 5 and 7 and the search gives index 1, which is 7; a
            // plain increment would give 2 and skip it.
            i = static_cast<size_t>(
                std::upper_bound(m_live.begin(), m_live.end(), order,
                                 [](uint64_t o, const Behaviour* x) { return o < x->m_addOrder; }) -
                m_live.begin());
        }
    }
}

void World::RunUpdates() {
    WalkLive([](Behaviour* b) { Guarded(b, "Update", [b] { b->Update(); }); });
}

void World::RunLateUpdates() {
    WalkLive([](Behaviour* b) { Guarded(b, "LateUpdate", [b] { b->LateUpdate(); }); });
}

void World::Destroy(Object* target) {
    if (!target || !target->alive()) return;
    if (auto* obj = dynamic_cast<SceneObject*>(target)) {
        // An object is queued once however often Destroy is called on it before the queue runs.
        if (obj->m_destroyQueued) return;
        obj->m_destroyQueued = true;
    } else if (dynamic_cast<Transform*>(target)) {
        Log::Warning("Destroy: a transform goes only with its object");
        return;
    }
    m_destroyQueue.emplace_back(target);
}

void World::RunDeferredDestroys() {
    // An OnDestroy callback may queue more targets. They are handled in this same pass, since the
    // size is read again at each step.
    for (size_t i = 0; i < m_destroyQueue.size(); ++i) {
        Object* target = m_destroyQueue[i].get();
        if (target) DestroyImmediate(target);
    }
    m_destroyQueue.clear();
}

void World::DestroyImmediate(Object* target) {
    if (!target || !target->alive()) return;
    if (auto* obj = dynamic_cast<SceneObject*>(target)) {
        DestroyObjectNow(obj);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Warning("DestroyImmediate: a transform goes only with its object");
            return;
        }
        DestroyComponentNow(c);
    }
}

void World::CollectSubtree(SceneObject* obj, std::vector<SceneObject*>& out) const {
    // A parent is listed before its children, so the callbacks in DestroyObjectNow run from the
    // top down.
    out.push_back(obj);
    for (Transform* child : obj->m_transform->children()) CollectSubtree(child->sceneObject(), out);
}

void World::DestroyObjectNow(SceneObject* root) {
    if (root->m_destroyed) return;
    root->m_destroyed = true;
    std::vector<SceneObject*> subtree;
    CollectSubtree(root, subtree);
    // The whole subtree is marked before the first callback, so that Find and similar searches no
    // longer return any of it and a nested destroy of a member returns early.
    for (SceneObject* obj : subtree) obj->m_destroyed = true;

    // OnDisable for the whole subtree, then OnDestroy, before anything is released.
    for (SceneObject* obj : subtree) {
        for (size_t i = 0; i < obj->m_components.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(obj->m_components[i].get());
            // Only behaviours with an open OnEnable get OnDisable, and only those that woke get
            // OnDestroy. One whose object was never active gets neither.
            if (b && b->m_onEnableCalled) {
                b->m_onEnableCalled = false;
                b->OnDisable();
            }
        }
    }
    for (SceneObject* obj : subtree) {
        for (size_t i = 0; i < obj->m_components.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(obj->m_components[i].get());
            if (b && b->m_awake) b->OnDestroy();
        }
    }

    // The callbacks may have added children; whatever hangs below the root now goes with it.
    subtree.clear();
    CollectSubtree(root, subtree);
    // Only the root is cut from its parent; links inside the subtree stay as they are.
    RemoveFromHierarchy(root);
    for (SceneObject* obj : subtree) {
        obj->m_destroyed = true;
        for (auto& c : obj->m_components) {
            if (c->m_destroyed) continue;
            c->m_destroyed = true;
            c->OnComponentDestroyed();
            // Must come after the destroyed flag is set, because RefreshLive takes the behaviour
            // off the live list on the strength of that flag.
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) Unlist(b);
            c->Kill();
        }
        obj->Kill();
        for (auto& slot : m_objects) {
            if (slot.get() == obj) {
                // Ownership moves to the graveyard, so pointers still held by callers further up
                // the stack stay valid until ReleaseDestroyed. The empty slot stays in place,
                // which keeps the indices of other objects unchanged.
                m_graveyard.push_back(std::move(slot));
                ++m_deadObjects;
                break;
            }
        }
    }
}

void World::DestroyComponentNow(Component* c) {
    if (c->m_destroyed) return;
    auto* b = dynamic_cast<Behaviour*>(c);
    if (b && b->m_onEnableCalled) {
        b->m_onEnableCalled = false;
        b->OnDisable();
    }
    if (b && b->m_awake) b->OnDestroy();
    c->m_destroyed = true;
    c->OnComponentDestroyed();
    if (b) Unlist(b);
    c->Kill();
    auto& comps = c->m_owner->m_components;
    for (auto& slot : comps) {
        if (slot.get() == c) {
            // The component may be destroying itself from one of its own methods, so its memory is
            // kept until ReleaseDestroyed.
            m_componentGraveyard.push_back(std::move(slot));
            break;
        }
    }
    std::erase(comps, nullptr);
}

// A dying behaviour leaves every list: routines, delayed calls, connections, updates and pending starts.
void World::Unlist(Behaviour* b) {
    m_scheduler.StopAll(b);
    m_scheduler.CancelAllInvokes(b);
    b->m_connections.clear();
    RefreshLive(b);
    // Entries here and in the pending starts become null instead of being erased, so that
    // BroadcastPause, Quit and RunPendingStarts can go on by index when a callback destroys a
    // behaviour.
    auto it = std::find(m_behaviours.begin(), m_behaviours.end(), b);
    if (it != m_behaviours.end()) {
        *it = nullptr;
        ++m_deadBehaviours;
    }
    std::replace(m_pendingStart.begin(), m_pendingStart.end(), b, static_cast<Behaviour*>(nullptr));
}

void World::RemoveFromHierarchy(SceneObject* obj) {
    Transform* t = obj->m_transform;
    if (Transform* p = t->m_parent) {
        std::erase(p->m_children, t);
        t->m_parent = nullptr;
    }
}

// Frees the memory of everything destroyed so far, so it must not run while a callback or caller
// still uses such an object.
void World::ReleaseDestroyed() {
    m_graveyard.clear();
    m_componentGraveyard.clear();
    CompactIfNeeded();
}

void World::CompactIfNeeded() {
    if (m_deadObjects > 0) {
        std::erase(m_objects, nullptr);
        m_deadObjects = 0;
    }
    if (m_deadBehaviours > 0) {
        std::erase(m_behaviours, nullptr);
        m_deadBehaviours = 0;
    }
}

void World::KeepAcrossScenes(SceneObject* obj) {
    if (!obj || !obj->alive()) return;
    Transform* root = obj->m_transform->root();
    if (root != obj->m_transform)
        Log::Warning("KeepAcrossScenes: only root objects can be kept; keeping its root");
    // Marking the root is enough, because SwitchScene looks at the scene of root objects only and
    // destroys whole subtrees.
    root->sceneObject()->m_scene = m_persistent.get();
}

SceneObject* World::Find(std::string_view name) const {
    for (const auto& obj : m_objects)
        if (obj && !obj->m_destroyed && obj->activeInHierarchy() && obj->name() == name) return obj.get();
    return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& obj : m_objects)
        if (obj && !obj->m_destroyed && obj->activeInHierarchy() && obj->tag() == tag) return obj.get();
    return nullptr;
}

void World::Roots(std::vector<SceneObject*>& out) const {
    for (const auto& obj : m_objects)
        if (obj && !obj->m_destroyed && !obj->m_transform->parent()) out.push_back(obj.get());
}

size_t World::objectCount() const {
    return static_cast<size_t>(std::count_if(m_objects.begin(), m_objects.end(),
                                             [](const auto& o) { return o && !o->m_destroyed; }));
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
    // Registering a known name replaces its builder in place, so each name has one entry.
    for (NamedScene& s : m_sceneBuilders) {
        if (s.name == name) {
            s.builder = std::move(builder);
            return;
        }
    }
    m_sceneBuilders.push_back({std::move(name), std::move(builder)});
}

bool World::HasScene(std::string_view name) const {
    return std::any_of(m_sceneBuilders.begin(), m_sceneBuilders.end(),
                       [&](const NamedScene& s) { return s.name == name; });
}

void World::SwitchScene(std::string_view name) {
    auto it = std::find_if(m_sceneBuilders.begin(), m_sceneBuilders.end(),
                           [&](const NamedScene& s) { return s.name == name; });
    if (it == m_sceneBuilders.end()) throw UnknownAssetError("no scene named '" + std::string(name) + "'");
    SceneBuilder builder = it->builder;  // a builder may register scenes

    m_unloading = true;
    // The roots are collected first because teardown callbacks may create objects and so
    // reallocate the object list. Roots moved to the persistent scene do not match and survive.
    std::vector<SceneObject*> roots;
    for (const auto& obj : m_objects)
        if (obj && !obj->m_destroyed && !obj->m_transform->parent() && obj->m_scene == m_scene.get())
            roots.push_back(obj.get());
    for (SceneObject* r : roots) DestroyObjectNow(r);
    m_unloading = false;

    m_scene->m_name.assign(name);
    // The same Scene object is reused, so pointers to it stay valid and the handle tells one load
    // from the next. The constructor takes handle 1, so the first switch gets 2.
    m_scene->m_handle = m_nextSceneHandle++;
    m_active = m_scene.get();
    BeginBuild();
    try {
        builder();
    } catch (...) {
        // Ends the build on failure too; otherwise the depth would stay above zero and later
        // behaviours would never wake.
        EndBuild();
        throw;
    }
    EndBuild();
}

void World::RegisterTemplate(std::string path, TemplateBuilder builder) {
    for (NamedTemplate& t : m_templates) {
        if (t.path == path) {
            t.builder = std::move(builder);
            return;
        }
    }
    m_templates.push_back({std::move(path), std::move(builder)});
}

bool World::HasTemplate(std::string_view path) const {
    return std::any_of(m_templates.begin(), m_templates.end(),
                       [&](const NamedTemplate& t) { return t.path == path; });
}

SceneObject* World::Instantiate(std::string_view path, Transform* parent) {
    auto it = std::find_if(m_templates.begin(), m_templates.end(),
                           [&](const NamedTemplate& t) { return t.path == path; });
    if (it == m_templates.end()) {
        Log::Error("no template at '" + std::string(path) + "'");
        return nullptr;
    }
    const size_t slash = path.rfind('/');
    // The object is named after the last part of the path: "ui/Panel" gives "Panel", and a path
    // without a slash is used whole.
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Copied because the builder may register templates itself, which can replace this entry or
    // reallocate the list while it runs.
    TemplateBuilder builder = it->builder;
    return Instantiate(builder, name, parent);
}

SceneObject* World::Instantiate(const TemplateBuilder& builder, std::string_view name, Transform* parent) {
    // The root's pose as the builder sets it is local to the parent, or world without one.
    SceneObject* root = CreateObject(name, parent, SceneObject::kDefaultLayer);
    BeginBuild();
    try {
        builder(*root);
    } catch (...) {
        EndBuild();
        throw;
    }
    EndBuild();
    // The builder or an Awake may have destroyed the root. Reading it is still possible because
    // the graveyard holds it, and the caller gets null.
    return root->alive() ? root : nullptr;
}

void World::BroadcastPause(bool paused) {
    // The count is fixed up front, so behaviours added by a callback are not told about this
    // pause.
    const size_t count = m_behaviours.size();
    for (size_t i = 0; i < count; ++i)
        if (Behaviour* b = m_behaviours[i]) b->OnApplicationPause(paused);
}

void World::Quit() {
    if (m_quitting) return;
    // Set first, so a nested call returns at once and callbacks can see that the application is
    // quitting.
    m_quitting = true;
    const size_t count = m_behaviours.size();
    for (size_t i = 0; i < count; ++i)
        if (Behaviour* b = m_behaviours[i]) b->OnApplicationQuit();
    std::vector<SceneObject*> roots;
    // Takes roots of both scenes, so objects kept across scenes are destroyed here as well, after
    // every listed behaviour has had OnApplicationQuit.
    Roots(roots);
    for (SceneObject* r : roots) DestroyObjectNow(r);
    m_destroyQueue.clear();
    ReleaseDestroyed();
}

}  // namespace platform
