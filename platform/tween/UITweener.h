#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/AnimationCurve.h"

namespace platform {

// Base of the tweens: drives one property of its own object from `from` to `to` over `duration` seconds.
// Being enabled is being played: the tween system advances every enabled tween on an active object once a
// frame (game time, or real time with `ignoreTimeScale`) and the tween writes its property every frame,
// so a direct write in between is overwritten. A Once tween disables itself at the end of its direction
// and then runs its finish handlers; Loop and PingPong tweens never finish by themselves.
class UITweener : public Behaviour {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Style { Once, Loop, PingPong };
    enum class Direction { Reverse = -1, Forward = 1 };

    // Names one finish handler; 0 never does.
    using HandlerId = uint32_t;
    using FinishedFn = std::function<void(UITweener&)>;

    ~UITweener() override;

    float duration() const { return m_duration; }
    // Takes effect at once: the rest of the run goes at the new speed. Negative or NaN reads as 0 (the
    // tween jumps to its end at the next frame).
    void duration(float seconds);
    // Game or real seconds (as the tween runs) before a tween played from its beginning starts moving.
    float delay() const { return m_delay; }
    void delay(float seconds);
    // Applied after `method`; an empty curve reads as linear.
    const AnimationCurve& animationCurve() const { return m_curve; }
    void animationCurve(AnimationCurve curve) { m_curve = std::move(curve); }
    Method method() const { return m_method; }
    void method(Method m) { m_method = m; }
    Style style() const { return m_style; }
    void style(Style s) { m_style = s; }
    bool ignoreTimeScale() const { return m_ignoreTimeScale; }
    void ignoreTimeScale(bool on) { m_ignoreTimeScale = on; }
    // Tweens of one group on an object and its children play together through PlayGroup.
    int tweenGroup() const { return m_tweenGroup; }
    void tweenGroup(int group) { m_tweenGroup = group; }

    // Progress 0..1 before method and curve.
    float tweenFactor() const { return static_cast<float>(m_factor); }
    // Moves the progress without writing the property; NaN reads as 0.
    void tweenFactor(float factor);
    Direction direction() const { return m_direction; }

    // Plays on from the current point (enabling the tween).
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward = true);
    // Plays on in the other direction; from the very beginning it plays forward.
    void Toggle();
    // Back to the start of the current direction (0 forward, 1 in reverse), written at once; the delay
    // applies again. Whether it plays is unchanged.
    void ResetToBeginning();
    // Jumps to the end of the current direction, stops and runs the finish handlers, whatever the style.
    void Finish();
    // Writes the property at `factor` (clamped to 0..1) through method and curve.
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

    // Finish handlers run in the order they were added, on every finish. One added while the handlers run
    // waits for the next finish; a `oneShot` handler is dropped after it has run once.
    HandlerId AddOnFinished(std::function<void()> fn, bool oneShot = false);
    HandlerId AddOnFinished(FinishedFn fn, bool oneShot = false);
    // Tied to `owner`: skipped (and dropped) once the owner is destroyed.
    HandlerId AddOnFinished(const Object* owner, std::function<void()> fn, bool oneShot = false);
    HandlerId AddOnFinished(const Object* owner, FinishedFn fn, bool oneShot = false);
    // Calls `target->CallMethod(methodName)`, as a layout binds it; skipped once the target is destroyed.
    HandlerId AddOnFinished(Ref<Behaviour> target, std::string methodName, bool oneShot = false);
    // Replaces every handler with this one.
    HandlerId SetOnFinished(FinishedFn fn);
    HandlerId SetOnFinished(Ref<Behaviour> target, std::string methodName);
    // False when no such handler is listed. Safe from inside a handler, for itself or any other.
    bool RemoveOnFinished(HandlerId id);
    bool RemoveOnFinished(const Behaviour* target, std::string_view methodName);
    void ClearOnFinished();
    // Handlers still listed.
    int onFinishedCount() const;

    // The tween whose finish handlers are running, or nullptr.
    static UITweener* current() { return s_current; }

    // The object's tween of type T outside any group (added when missing), set to play once forward from
    // the current value over `duration`: both ends start at the current value, so set `to` next. Keeps
    // the curve, method, delay and handlers. Nullptr for a null object.
    template <class T>
    static T* Begin(SceneObject* obj, float duration) {
        if (!obj || !obj->alive()) return nullptr;
        T* tween = nullptr;
        for (const auto& c : obj->components()) {
            auto* t = dynamic_cast<T*>(c.get());
            if (t && t->alive() && t->tweenGroup() == 0) {
                tween = t;
                break;
            }
        }
        if (!tween) tween = obj->AddComponent<T>();
        tween->BeginFromCurrent(duration);
        return tween;
    }
    // Plays every tween of `group` on the object and below it (inactive ones included) in one direction.
    static void PlayGroup(SceneObject* obj, int group, bool forward);

protected:
    UITweener();

    // Writes the property for the eased value (0 at `from`, 1 at `to`; curves may leave 0..1).
    virtual void OnUpdate(float value, bool isFinished) = 0;
    // ResetToBeginning calls it before writing the start value.
    virtual void OnReset() {}
    void OnComponentDestroyed() override;

    // Exact at both ends, so a finished tween lands on `from` or `to` to the bit.
    static float Lerp(float a, float b, float t) { return t >= 1 ? b : a + (b - a) * t; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
    }
    static Color Lerp(Color a, Color b, float t) {
        return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
    }

private:
    friend class TweenSystem;

    struct FinishHandler {
        HandlerId id = 0;
        FinishedFn fn;
        Ref<const Object> owner;
        bool hasOwner = false;
        Ref<Behaviour> target;
        std::string methodName;
        bool oneShot = false;
        bool removed = false;
    };

    // One frame of `delta` seconds in the tween's own time base.
    void Advance(float delta);
    void Finished();
    void RunFinishHandlers();
    HandlerId AddHandler(std::unique_ptr<FinishHandler> h);
    void DropRemovedHandlers();
    void BeginFromCurrent(float duration);
    float Ease(float factor) const;

    static UITweener* s_current;

    float m_duration = 1;
    float m_delay = 0;
    AnimationCurve m_curve = AnimationCurve::Linear();
    Method m_method = Method::Linear;
    Style m_style = Style::Once;
    bool m_ignoreTimeScale = false;
    int m_tweenGroup = 0;

    // Double so a 1 s tween stepped at 1/60 s ends on its 60th frame rather than drifting a frame.
    double m_factor = 0;
    Direction m_direction = Direction::Forward;
    bool m_started = false;
    float m_delayLeft = 0;

    // Handlers live behind pointers so one that adds another never sees its own storage move.
    std::vector<std::unique_ptr<FinishHandler>> m_handlers;
    HandlerId m_nextHandlerId = 0;
    int m_dispatchDepth = 0;
    bool m_handlersRemoved = false;
};

}  // namespace platform
