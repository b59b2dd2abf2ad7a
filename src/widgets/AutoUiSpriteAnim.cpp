/*
 * Steps a UI sprite through a list of frame names on a timer. Start fetches the sprite and shows
 * the first picture, Play and Stop switch m_isPlaying, and Update counts the frame time down and
 * advances currentIndex. Wrapping past the last frame counts as a pass, which decides whether the
 * animation ends.
 */
#include "widgets/AutoUiSpriteAnim.h"

#include "foundation/Util.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Tollbrook {

AutoUiSpriteAnim::AutoUiSpriteAnim() {
    Method("Play", &AutoUiSpriteAnim::Play);
    // Registers the method under a name, so it can be called by that string.
    Method("Stop", &AutoUiSpriteAnim::Stop);
}

void AutoUiSpriteAnim::Start() {
    if (m_playMode == PlayMode::Auto) Play();
    targetSprite = GetComponent<platform::UISprite>();
    currentIndex = 0;
    if (!defaultSpriteName.empty())
        ShowSprite(defaultSpriteName);
    else
        ShowFrame(0);  // an empty frame list leaves the sprite as the layout set it
}

void AutoUiSpriteAnim::Play() {
    currentIndex = 0;
    m_loopCount = 0;
    m_isPlaying = true;
    if (isHide) sceneObject()->SetActive(true);
}

void AutoUiSpriteAnim::Stop() {
    currentIndex = 0;
    m_loopCount = 0;
    m_isPlaying = false;
    if (!defaultSpriteName.empty()) ShowSprite(defaultSpriteName);
    if (isHide) sceneObject()->SetActive(false);
}

void AutoUiSpriteAnim::ShowSprite(std::string_view name) {
    Util::SetUISpriteFileName(targetSprite, name, true);
}

void AutoUiSpriteAnim::ShowFrame(int index) {
    if (index < 0 || index >= static_cast<int>(spriteList.size())) return;
    m_frameName.assign(prefix);
    m_frameName.append(spriteList[static_cast<size_t>(index)]);
    ShowSprite(m_frameName);
}

void AutoUiSpriteAnim::Update() {
    if (!m_isPlaying) return;
    m_currentTime -= platform::Time::deltaTime();
    if (m_currentTime >= 0) return;

    if (!spriteList.empty()) {
        // The owner may have moved the frame (a rolling digit starts on its value).
        if (currentIndex < 0) currentIndex = 0;
        ++currentIndex;
        bool stopped = false;
        if (currentIndex >= static_cast<int>(spriteList.size())) {
            currentIndex = 0;
            ++m_loopCount;
            // Auto never ends here. In Loop with LoopCount 2, the first two wraps start over at
            // frame 0 and the third, with m_loopCount at 3, stops.
            if (m_playMode == PlayMode::Once ||
                (m_playMode == PlayMode::Loop && LoopCount > 0 && m_loopCount > LoopCount)) {
                Stop();
                stopped = true;
            }
        }
        // Stop may just have shown the default sprite; drawing frame 0 now would cover it.
        if (!stopped) ShowFrame(currentIndex);
    }
    // The timer restarts in full and drops any overshoot, so one Update advances by at most one
    // frame however long it took. A speed of 100 gives 0.1 seconds.
    m_currentTime = speed / 1000.0f;
}

}  // namespace Tollbrook
