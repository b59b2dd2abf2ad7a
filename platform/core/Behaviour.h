#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Message.h"
#include "platform/core/Routine.h"

namespace platform {

class World;

// A component with a lifecycle, named methods, delayed calls and routines.
//
// Awake and OnEnable run when the behaviour is added to an active object, or for objects made by a scene
// or template builder when the builder returns; inactive objects get them at their first activation.
// Start runs once before the first Update, never inside the call that created the behaviour.
class Behaviour : public Component {
public:
    bool enabled() const { return m_enabled; }
    void enabled(bool on);
    bool isActiveAndEnabled() const;

    // Named methods, registered once (usually in the constructor) so layouts, messages and delayed calls
    // can reach them by name.
    bool HasMethod(std::string_view name) const;
    // Calls a registered method; false when there is none by that name.
    bool CallMethod(std::string_view name, const MessageArg& arg = {});

    // Calls the named method after `seconds` of game time; several may be pending per name.
    void Invoke(std::string_view name, float seconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Runs the routine at once up to its first wait. On an object that is not active in the hierarchy it
    // does nothing (logged) and returns an empty handle.
    Coroutine StartCoroutine(Routine routine);
    Coroutine StartCoroutine(std::string_view name, Routine routine);
    void StopCoroutine(std::string_view name);
    void StopCoroutine(Coroutine c);
    void StopAllCoroutines();

    // Keeps a connection until this behaviour is destroyed.
    void Hold(Connection c) { m_connections.emplace_back(std::move(c)); }

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    template <class C>
    void Method(std::string name, void (C::*fn)()) {
        C* self = static_cast<C*>(this);
        AddMethod(std::move(name), [self, fn](const MessageArg&) { (self->*fn)(); });
    }
    template <class C, class A>
    void Method(std::string name, void (C::*fn)(A)) {
        C* self = static_cast<C*>(this);
        AddMethod(std::move(name),
                  [self, fn](const MessageArg& arg) { (self->*fn)(ArgAs<std::decay_t<A>>(arg)); });
    }
    void Method(std::string name, std::function<void(const MessageArg&)> fn) {
        AddMethod(std::move(name), std::move(fn));
    }

private:
    friend class World;
    friend class Scheduler;

    template <class T>
    static T ArgAs(const MessageArg& arg) {
        if constexpr (requires { typename T::element_type; }) {
            return arg.Record<typename T::element_type>();
        } else if constexpr (std::is_same_v<T, MessageArg>) {
            return arg;
        } else {
            return arg.As<T>();
        }
    }
    void AddMethod(std::string name, std::function<void(const MessageArg&)> fn);
    int MethodIndex(std::string_view name) const;

    struct NamedMethod {
        std::string name;
        std::function<void(const MessageArg&)> fn;
    };
    std::vector<NamedMethod> m_methods;
    std::vector<ScopedConnection> m_connections;

    bool m_enabled = true;
    bool m_awake = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_onEnableCalled = false;
    bool m_updateListed = false;
    bool m_live = false;      // in the world's list of behaviours the frame calls
    uint64_t m_addOrder = 0;  // the frame calls live behaviours in this order
    // The world whose frame calls it: a test may hold two applications, and the current world need not
    // be this behaviour's.
    World* m_world = nullptr;
    int m_routineCount = 0;
    int m_invokeCount = 0;
};

}  // namespace platform
