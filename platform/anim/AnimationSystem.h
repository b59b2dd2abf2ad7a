#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/FrameSystem.h"

namespace platform {

class SkeletonAnimation;
class ParticleSystem;

// Advances skeletons, then particle systems, in the frame's animation stage; only those on active
// objects with the component enabled. Get it with `Application::current().System<AnimationSystem>()`.
class AnimationSystem : public FrameSystem {
public:
    void Add(SkeletonAnimation* s) { m_skeletons.Add(s); }
    void Remove(SkeletonAnimation* s) { m_skeletons.Remove(s); }
    void Add(ParticleSystem* p) { m_particles.Add(p); }
    void Remove(ParticleSystem* p) { m_particles.Remove(p); }
    size_t skeletonCount() const { return m_skeletons.count(); }
    size_t particleSystemCount() const { return m_particles.count(); }

    void Animate() override;

private:
    // Components leave from inside callbacks, so a removal during the walk only empties the slot.
    template <class T>
    struct Registry {
        std::vector<T*> items;
        int walking = 0;
        bool holes = false;
        void Add(T* t) { items.push_back(t); }
        void Remove(T* t) {
            auto it = std::find(items.begin(), items.end(), t);
            if (it == items.end()) return;
            if (walking > 0) {
                *it = nullptr;
                holes = true;
            } else {
                items.erase(it);
            }
        }
        void Compact() {
            if (walking == 0 && holes) {
                std::erase(items, nullptr);
                holes = false;
            }
        }
        size_t count() const {
            return static_cast<size_t>(std::count_if(items.begin(), items.end(), [](T* t) { return t; }));
        }
    };
    Registry<SkeletonAnimation> m_skeletons;
    Registry<ParticleSystem> m_particles;
};

}  // namespace platform
