#pragma once

#include <string>
#include <string_view>

#include "foundation/TBBehaviour.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {

// The title: sets the run-wide settings, plays the title animation and music, and on a tap loads the
// content tables and the saved state, then the lobby.
class TitleUI : public TBBehaviour {
public:
    static constexpr std::string_view kLobbyScene = "Main";
    static constexpr std::string_view kMusic = "title";
    static constexpr std::string_view kTitleKey = "Kettlewood";
    static constexpr int kFrameRate = 60;

    TitleUI();

    platform::Ref<platform::SkeletonAnimation> m_skeleton;
    platform::Ref<platform::UILabel> m_titleLabel;
    // Started by the animation's "open" event.
    platform::Ref<platform::TweenAlpha> m_titlwTweenAlpha;

    void onClick();
    void State_Event(platform::TrackEntry& entry, const platform::AnimationEvent& e);

    // The remote log line of a development build: screen width, safe area and device model.
    static std::string DeviceLine();

protected:
    void Awake() override;
    void Start() override;

private:
    platform::ScopedConnection m_events;
};

}  // namespace Tollbrook
