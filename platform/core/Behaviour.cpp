/*
 * Keeps a behaviour's table of named methods and passes its delayed calls and routines to the
 * current Scheduler. Invoke resolves the name to a table index first, and the scheduler receives
 * that index with the behaviour. Changes of the enabled flag go to the current World while the
 * behaviour is alive. Starting a routine needs an object that is active in the hierarchy, whereas
 * stopping and cancelling are passed on without that check.
 */
#include "platform/core/Behaviour.h"

#include "platform/base/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace platform {

void Behaviour::enabled(bool on) {
    if (m_enabled == on) return;
    // Stored before the world is told, so anything it reads back during the call already sees the
    // new state.
    m_enabled = on;
    if (alive()) World::current().OnBehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return m_enabled && alive() && sceneObject() && sceneObject()->activeInHierarchy();
}

void Behaviour::AddMethod(std::string name, std::function<void(const MessageArg&)> fn) {
    for (NamedMethod& m : m_methods) {
        if (m.name == name) {
            // Replacing the function in its slot keeps the index unchanged, so a delayed call
            // queued with that index still refers to this name.
            m.fn = std::move(fn);
            return;
        }
    }
    m_methods.push_back({std::move(name), std::move(fn)});
}

int Behaviour::MethodIndex(std::string_view name) const {
    for (size_t i = 0; i < m_methods.size(); ++i)
        if (m_methods[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Behaviour::HasMethod(std::string_view name) const { return MethodIndex(name) >= 0; }

bool Behaviour::CallMethod(std::string_view name, const MessageArg& arg) {
    const int i = MethodIndex(name);
    if (i < 0) return false;
    m_methods[static_cast<size_t>(i)].fn(arg);
    return true;
}

void Behaviour::Invoke(std::string_view name, float seconds) {
    const int i = MethodIndex(name);
    if (i < 0) {
        Log::Warning(std::string("Invoke: no method '") + std::string(name) + "' on " +
                     (sceneObject() ? sceneObject()->name() : std::string("?")));
        return;
    }
    if (!alive()) return;
    Scheduler::current().AddInvoke(this, static_cast<size_t>(i), seconds);
}

void Behaviour::CancelInvoke(std::string_view name) { Scheduler::current().CancelInvokes(this, name); }
void Behaviour::CancelInvoke() { Scheduler::current().CancelAllInvokes(this); }
bool Behaviour::IsInvoking(std::string_view name) const {
    // With nothing pending, the count settles the answer without a scheduler lookup.
    return m_invokeCount > 0 && Scheduler::current().IsInvoking(this, name);
}
bool Behaviour::IsInvoking() const { return m_invokeCount > 0; }

Coroutine Behaviour::StartCoroutine(Routine routine) { return StartCoroutine("", std::move(routine)); }

Coroutine Behaviour::StartCoroutine(std::string_view name, Routine routine) {
    // The enabled flag is not tested: a disabled behaviour on an active object can still start
    // routines.
    if (!alive() || !sceneObject() || !sceneObject()->activeInHierarchy()) {
        Log::Warning(std::string("StartCoroutine: ") + (sceneObject() ? sceneObject()->name() : std::string("?")) +
                     " is not active; routine '" + std::string(name) + "' not started");
        return {};
    }
    return Coroutine(Scheduler::current().Start(this, name, std::move(routine)));
}

void Behaviour::StopCoroutine(std::string_view name) { Scheduler::current().StopNamed(this, name); }
void Behaviour::StopCoroutine(Coroutine c) { Scheduler::current().Stop(c.id()); }
void Behaviour::StopAllCoroutines() { Scheduler::current().StopAll(this); }

}  // namespace platform
