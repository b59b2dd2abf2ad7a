#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/EnumNames.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UISprite.h"

namespace Tollbrook {

// Frame animation of the UI sprite on its own object: each frame shows prefix + a name of the list for
// `speed` milliseconds of game time. The rolling digits of SpriteTable are made of these.
class AutoUiSpriteAnim : public platform::Behaviour {
public:
    enum class PlayMode { Once = 0, Auto = 1, Loop = 2 };

    AutoUiSpriteAnim();

    // Hide the object on Stop, show it on Play.
    bool isHide = false;
    std::string prefix;
    // Shown when the animation starts and stops; empty keeps the last frame.
    std::string defaultSpriteName;
    std::vector<std::string> spriteList;
    // Frame time in milliseconds.
    float speed = 0;
    int currentIndex = 0;
    PlayMode m_playMode = PlayMode::Auto;
    // Loop mode stops after LoopCount + 1 passes; 0 or less loops for ever.
    int LoopCount = -1;

    void Play();
    void Stop();
    bool IsPlaying() const { return m_isPlaying; }

protected:
    void Start() override;
    void Update() override;

private:
    void ShowSprite(std::string_view name);
    void ShowFrame(int index);

    platform::Ref<platform::UISprite> targetSprite;
    int m_loopCount = 0;
    bool m_isPlaying = false;
    // Time left on the current frame, seconds.
    float m_currentTime = 0;
    // The frame's sprite name is built here, so a playing animation allocates nothing per frame.
    std::string m_frameName;
};

template <>
struct EnumNames<AutoUiSpriteAnim::PlayMode> {
    static constexpr std::pair<AutoUiSpriteAnim::PlayMode, std::string_view> members[] = {
        {AutoUiSpriteAnim::PlayMode::Once, "Once"},
        {AutoUiSpriteAnim::PlayMode::Auto, "Auto"},
        {AutoUiSpriteAnim::PlayMode::Loop, "Loop"},
    };
};

}  // namespace Tollbrook
