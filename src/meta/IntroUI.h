#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"

namespace Tollbrook {

// The story intro: six pages of text, the first five with a picture, tapped through one by one; the
// title loads after the last. A tap during a page's fade-in completes the page instead of advancing.
class IntroUI : public TBBehaviour {
public:
    enum class Status { Show = 0, ShowComplete = 1, Hide = 2, None = 3 };

    static constexpr std::string_view kTitleScene = "Title";
    static constexpr std::string_view kTextKey = "Intro_{0}";
    static constexpr std::string_view kMusic = "intro";
    static constexpr std::string_view kTapSound = "popup";
    static constexpr std::string_view kAnalyticsEvent = "KOCHAVA_CLICK_BUTTON_TITLE";

    IntroUI();

    // The pictures of pages 0 to 4 by page index, as texture resource paths.
    std::vector<std::string> m_textures;
    platform::Ref<platform::UITexture> m_texture;
    platform::Ref<platform::TweenAlpha> m_textureTweenAlpha;
    platform::Ref<platform::UILabel> m_label;
    // Its finish is bound in the layout to FinishedTweenAlphaText.
    platform::Ref<platform::TweenAlpha> m_textTweenAlpha;
    int32_t m_pivot = 0;
    static constexpr int32_t MAX_INDEX = 5;
    Status m_status = Status::None;
    // The effect of each page; the last page has no entry and plays nothing.
    std::array<std::string, 5> m_sounds = {"", "elephant_happy", "grandpapa", "farm_tool", "car"};

    void show(int index);
    void onClick();
    void FinishedTweenAlphaText();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Tollbrook
