#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {

// Types a text into a label one character (code point) at a time on game time, at most one per frame.
class Typewriter : public platform::Behaviour {
public:
    // Seconds per character.
    float delayTime = 0.05f;
    float waitTimer = 0;
    std::string wholeText;
    // The part typed so far.
    std::string typewriterText;
    // Code points typed so far.
    int currentIndex = 0;
    bool isPlay = false;
    std::function<void()> m_finishedCallback;
    platform::Ref<platform::UILabel> m_label;
    // Types the label's own text by itself, Delay seconds after the component first runs.
    bool isStarting = false;
    float Delay = 0;

    Typewriter();

    // Types s at `delay` seconds per character. The index and the typed part stay, so a new text starts
    // from its beginning only after Reset.
    void Show(std::string_view s, std::function<void()> finishedCallback, float delay);
    // The automatic start: types the label's own text at 0.05 seconds per character, without a callback.
    void play();
    // The label keeps what was typed.
    void Stop();
    // Puts the whole text into the label; typing in progress ends there and raises its callback.
    void Skip();
    // Timer, index and typed part back to nothing, label empty.
    void Reset();

protected:
    void Start() override;
    void Update() override;

private:
    void Finish();
};

}  // namespace Tollbrook
