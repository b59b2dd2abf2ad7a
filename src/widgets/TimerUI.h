#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/TextType.h"
#include "platform/base/DateTime.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UILabel.h"
#include "widgets/TimerText.h"

namespace Tollbrook {

// A UI label counting down: to an end date-time on the device's clock, or from a time on game or real
// frame time, optionally through a time function. Finishing (or stopping) is final until Reset.
class TimerUI : public platform::Behaviour {
public:
    enum class Type { EndDateTime = 0, None = 1 };
    enum class Mode { Real = 0, Game = 1 };

    // Takes the frame time in seconds, gives the time left.
    using TimeDelegate = std::function<int64_t(float)>;
    using FinishedCallback = std::function<void()>;

    // Fetched and cached on first use, again when the cached one has been destroyed.
    platform::Transform* cacheTransform() const;
    void cacheTransform(platform::Ref<platform::Transform> t) { m_cacheTransform = std::move(t); }
    platform::SceneObject* cacheSceneObject() const;
    void cacheSceneObject(platform::Ref<platform::SceneObject> obj) { m_cacheSceneObject = std::move(obj); }

    // Raised every running frame with the time left.
    std::function<void(float)> ChangeTimerCallback;
    TimeDelegate m_timeFunc;
    FinishedCallback m_finishedCallback;
    platform::Ref<platform::UILabel> m_timerLabel;
    platform::DateTime m_endDateTime;
    Type type = Type::None;
    // Divides the time before it is written.
    float m_timeRate = 1;
    float m_time = 0;
    bool m_isFinish = false;
    bool m_isPlay = false;
    bool isPause = false;
    Mode m_mode = Mode::Game;
    TextType m_textType = TextType::HHMMSS;
    // When not empty, replaces the text type's pattern (same arguments).
    std::string m_format;

    void SetMode(Mode mode) { m_mode = mode; }
    void setTextType(TextType t) { m_textType = t; }
    void SetStringFormat(std::string_view s) { m_format.assign(s); }
    void setFinishedCallback(FinishedCallback cb) { m_finishedCallback = std::move(cb); }
    // Writes the text to the label unchanged.
    void SetValue(std::string_view s);

    // No start clears the finished flag; only Reset does.
    void startTimer(platform::DateTime endDt, float timeRate);
    void startTimer(float time, float timeRate);
    void startTimer(TimeDelegate timeFunc, float timeRate);
    // Finished without the callback.
    void stopTimer();
    void pauseTimer();
    void resumeTimer();
    void Reset();
    // Once: finished, then the callback.
    void Finish();

    bool isPlay() const { return m_isPlay; }

protected:
    void Update() override;

private:
    mutable platform::Ref<platform::Transform> m_cacheTransform;
    mutable platform::Ref<platform::SceneObject> m_cacheSceneObject;
    // The label's text is built here, so a running label allocates nothing per frame.
    TimerTextCache m_text;
};

template <>
struct EnumNames<TimerUI::Type> {
    static constexpr std::pair<TimerUI::Type, std::string_view> members[] = {
        {TimerUI::Type::EndDateTime, "EndDateTime"},
        {TimerUI::Type::None, "None"},
    };
};

template <>
struct EnumNames<TimerUI::Mode> {
    static constexpr std::pair<TimerUI::Mode, std::string_view> members[] = {
        {TimerUI::Mode::Real, "Real"},
        {TimerUI::Mode::Game, "Game"},
    };
};

}  // namespace Tollbrook
