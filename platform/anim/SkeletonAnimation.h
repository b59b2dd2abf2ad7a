#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonData.h"
#include "platform/render/Renderer.h"

namespace platform {

// A skeleton drawn in the world, playing animations from its skeleton data resource.
//
// A layout sets `skeletonDataAsset`, and optionally `initialSkinName`, `AnimationName` and `loop`; the
// skeleton initialises at Awake and then plays that animation by itself. Game code may assign another
// data path at run time and call Initialize. The state advances in the frame's animation stage by game
// time times `timeScale`, only while the object is active and the component enabled.
class SkeletonAnimation : public Renderer {
public:
    SkeletonAnimation();
    explicit SkeletonAnimation(std::string_view skeletonDataPath);

    const std::string& skeletonDataAsset() const { return m_dataPath; }
    // Takes effect at the next Initialize.
    void skeletonDataAsset(std::string_view path) { m_dataPath.assign(path); }

    // Loads the data and starts afresh: every track and every handler subscribed to the state or its
    // entries is dropped, the initial skin is applied and `AnimationName` (when set) starts on track 0.
    // With `overwrite` false a skeleton that is already initialised is left alone.
    void Initialize(bool overwrite = true);
    // True when initialised with data that loaded.
    bool valid() const { return m_data != nullptr; }
    bool initialized() const { return m_initialized; }
    const SkeletonData* skeletonData() const { return m_data.get(); }

    const std::string& initialSkinName() const { return m_initialSkin; }
    void initialSkinName(std::string_view skin) { m_initialSkin.assign(skin); }
    // False (logged) when there is no skeleton yet or it has no such skin.
    bool SetSkin(std::string_view skin);
    const std::string& skinName() const { return m_skin; }

    // On top of game time; 0 freezes.
    float timeScale() const { return m_timeScale; }
    void timeScale(float s) { m_timeScale = s < 0 ? 0 : s; }
    bool loop() const { return m_loop; }
    void loop(bool l) { m_loop = l; }
    // The self-running animation of track 0. Setting it on an initialised skeleton plays it at once
    // (an empty name clears the track); before that it waits for Initialize.
    const std::string& AnimationName() const { return m_animationName; }
    void AnimationName(std::string_view name);

    AnimationState& state() { return m_state; }

    // From the data's "bounds", scaled by the object; no size when the data gives none.
    Rect bounds() const override;

    // Called by the animation system once per frame with the frame's game time.
    void Advance(float deltaTime);

protected:
    void Awake() override;
    void OnComponentDestroyed() override;

private:
    std::string m_dataPath;
    std::shared_ptr<const SkeletonData> m_data;
    std::string m_initialSkin;
    std::string m_skin;
    std::string m_animationName;
    float m_timeScale = 1;
    bool m_loop = false;
    bool m_initialized = false;
    AnimationState m_state;
};

}  // namespace platform
