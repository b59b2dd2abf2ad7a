#include "widgets/Typewriter.h"

#include <cstddef>
#include <limits>
#include <utility>

#include "platform/base/TextUtil.h"
#include "platform/core/Time.h"

namespace Tollbrook {

using platform::TextUtil;

namespace {

int CodePoints(std::string_view text) {
    const size_t count = TextUtil::CodePointCount(text);
    constexpr size_t kMax = static_cast<size_t>(std::numeric_limits<int>::max());
    return static_cast<int>(count < kMax ? count : kMax);
}

}  // namespace

Typewriter::Typewriter() {
    Method("play", &Typewriter::play);
}

void Typewriter::Start() {
    if (isStarting) Invoke("play", Delay);
}

void Typewriter::Show(std::string_view s, std::function<void()> finishedCallback, float delay) {
    wholeText.assign(s);
    m_finishedCallback = std::move(finishedCallback);
    delayTime = delay;
    typewriterText.reserve(wholeText.size());
    isPlay = true;
}

void Typewriter::play() {
    if (!isStarting || !m_label) return;
    wholeText = m_label->text();
    delayTime = 0.05f;
    m_finishedCallback = nullptr;
    typewriterText.reserve(wholeText.size());
    isPlay = true;
    m_label->text("");
}

void Typewriter::Stop() {
    isPlay = false;
}

void Typewriter::Skip() {
    // Typing on after a skip would write the shorter typed part back over the whole text, so a skip ends it.
    typewriterText = wholeText;
    currentIndex = CodePoints(wholeText);
    if (m_label) m_label->text(wholeText);
    if (isPlay) Finish();
}

void Typewriter::Reset() {
    waitTimer = 0;
    currentIndex = 0;
    typewriterText.clear();
    if (m_label) m_label->text("");
}

void Typewriter::Update() {
    if (!isPlay) return;
    waitTimer += platform::Time::deltaTime();
    const int length = CodePoints(wholeText);
    if (waitTimer > delayTime && currentIndex >= 0 && currentIndex < length) {
        typewriterText.append(
            TextUtil::SubstringByCodePoints(wholeText, static_cast<size_t>(currentIndex), 1));
        if (m_label) m_label->text(typewriterText);
        waitTimer = 0;
        ++currentIndex;
    }
    // An index already past a shorter new text ends the typing too, instead of waiting for a character
    // that never comes.
    if (currentIndex >= length) Finish();
}

void Typewriter::Finish() {
    isPlay = false;
    // A copy: the callback may start the next text with a new callback.
    if (const std::function<void()> finished = m_finishedCallback) finished();
}

}  // namespace Tollbrook
