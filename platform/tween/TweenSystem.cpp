/*
 * Keeps a list of raw tween pointers and advances the enabled ones each frame by game or real
 * time. A tween must unregister before it dies, since the list does not own it. Handlers may
 * create or destroy tweens during the walk, so removal then leaves a null that is erased
 * afterwards.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/tween/UITweener.h"

namespace platform {

TweenSystem::TweenSystem() {
    m_tweens.reserve(64);
}

void TweenSystem::Register(UITweener* tween) {
    if (tween) m_tweens.push_back(tween);
}

void TweenSystem::Unregister(UITweener* tween) {
    auto it = std::find(m_tweens.begin(), m_tweens.end(), tween);
    if (it == m_tweens.end()) return;
    // Entries must not shift under the frame's walk; the walk closes the gaps when it ends.
    if (m_advancing) {
        *it = nullptr;
        m_holes = true;
    } else {
        m_tweens.erase(it);
    }
}

size_t TweenSystem::count() const {
    // Nulls left by an Unregister during the walk are not counted.
    return static_cast<size_t>(
        std::count_if(m_tweens.begin(), m_tweens.end(), [](UITweener* t) { return t; }));
}

void TweenSystem::Animate() {
    const float gameDelta = Time::deltaTime();
    const float realDelta = Time::unscaledDeltaTime();
    m_advancing = true;
    // Tweens made by a finish handler wait for the next frame.
    const size_t n = m_tweens.size();
    // Indexing stays valid when a Register during the walk makes the vector reallocate; an
    // iterator would not.
    for (size_t i = 0; i < n; ++i) {
        UITweener* t = m_tweens[i];
        if (!t || !t->isActiveAndEnabled()) continue;
        // Caught per tween, so one failing handler does not stop the tweens after it.
        try {
            t->Advance(t->ignoreTimeScale() ? realDelta : gameDelta);
        } catch (const std::exception& e) {
            Log::Error("Tween on " + (t->sceneObject() ? t->sceneObject()->name() : std::string("?")) + ": " +
                       e.what());
        }
    }
    m_advancing = false;
    if (m_holes) {
        std::erase(m_tweens, nullptr);
        m_holes = false;
    }
}

}  // namespace platform
