/*
 * Connects skeleton data to the AnimationState that plays it. Awake calls Initialize when a data
 * path is set; that loads the data, chooses the skin and starts the named animation on track 0.
 * Advance does nothing before that, and afterwards passes scaled time to the state. Construction
 * registers the component with the AnimationSystem, which holds a plain pointer until
 * OnComponentDestroyed removes it.
 */
#include "platform/anim/SkeletonAnimation.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace platform {

SkeletonAnimation::SkeletonAnimation() : m_state(this) {
    Application::current().System<AnimationSystem>().Add(this);
}

SkeletonAnimation::SkeletonAnimation(std::string_view skeletonDataPath) : SkeletonAnimation() {
    m_dataPath.assign(skeletonDataPath);
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (m_initialized && !overwrite) return;
    // Set before loading, so a failed load still counts as initialised: valid() is then false, and
    // only a call with overwrite tries again.
    m_initialized = true;
    m_state.ClearListeners();
    m_data = m_dataPath.empty() ? nullptr : SkeletonData::Load(m_dataPath);
    m_state.Reset(m_data);
    m_skin = "default";
    // A skin the data does not list is only logged, and m_skin stays "default".
    if (m_data && !m_initialSkin.empty()) {
        if (m_data->HasSkin(m_initialSkin))
            m_skin = m_initialSkin;
        else
            Log::Warning("Skeleton '" + m_dataPath + "' has no skin '" + m_initialSkin + "'");
    }
    if (!m_animationName.empty()) m_state.SetAnimation(0, m_animationName, m_loop);
}

bool SkeletonAnimation::SetSkin(std::string_view skin) {
    if (!m_data) {
        Log::Error("SetSkin('" + std::string(skin) + "') before the skeleton of '" + name() + "' exists");
        return false;
    }
    if (!m_data->HasSkin(skin)) {
        Log::Warning("Skeleton '" + m_dataPath + "' has no skin '" + std::string(skin) + "'");
        return false;
    }
    m_skin.assign(skin);
    return true;
}

void SkeletonAnimation::AnimationName(std::string_view animation) {
    // Assigning the current name does not restart the animation. The loop flag is read when an
    // animation starts, so set it before the name.
    if (animation == m_animationName) return;
    m_animationName.assign(animation);
    if (!m_initialized) return;
    if (m_animationName.empty())
        m_state.ClearTrack(0);
    else
        m_state.SetAnimation(0, m_animationName, m_loop);
}

Rect SkeletonAnimation::bounds() const {
    // Without data there is no mesh size to use, so the base class answers. Otherwise pixels
    // become units: a width of 180 gives 1.8.
    if (!m_data) return Renderer::bounds();
    return BoundsFromLocal(m_data->boundsCenter() / SkeletonData::kPixelsPerUnit,
                           m_data->boundsSize() / SkeletonData::kPixelsPerUnit);
}

void SkeletonAnimation::Advance(float deltaTime) {
    if (!m_initialized) return;
    m_state.Update(static_cast<double>(deltaTime) * static_cast<double>(m_timeScale));
}

void SkeletonAnimation::Awake() {
    // With no path the skeleton stays uninitialised, so code can still assign a path and call
    // Initialize later.
    if (!m_dataPath.empty()) Initialize(false);
}

void SkeletonAnimation::OnComponentDestroyed() {
    // Leaves the system first, so no later step of the walk can reach this component.
    Application::current().System<AnimationSystem>().Remove(this);
    // Handlers may hold captures that keep other things alive; the memory itself goes at frame end.
    m_state.ClearListeners();
    Renderer::OnComponentDestroyed();
}

}  // namespace platform
