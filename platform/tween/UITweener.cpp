/*
 * Runs a tween's clock and tells listeners when it ends. TweenSystem calls Advance, which uses up
 * the delay, moves m_factor between 0 and 1 and applies the play style; Sample then eases the
 * factor and hands it to the subclass's OnUpdate. A Once tween that reaches its end goes through
 * Finished, which samples, disables and then runs the handlers. Handlers may add or remove
 * handlers or finish the tween again, so removal only marks entries until the outermost run is
 * over.
 */
#include "platform/tween/UITweener.h"

#include <cmath>
#include <numbers>

#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/tween/TweenSystem.h"

namespace platform {

UITweener* UITweener::s_current = nullptr;

namespace {
// Four parabolas that meet at height 1. As n equals d squared, the first reaches 1 at t = 1/d; the
// next dips to 0.75 at 1.5/d, and the later dips are shallower. At t = 1 the last gives 0.015625 +
// 0.984375 = 1.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Clamp01(float f) {
    return f > 0 ? (f < 1 ? f : 1) : 0;
}  // NaN reads as 0
}  // namespace

UITweener::UITweener() {
    Application::current().System<TweenSystem>().Register(this);
}

UITweener::~UITweener() = default;

void UITweener::OnComponentDestroyed() {
    // The application may already be gone at shutdown, and its tween list with it.
    if (Application* app = Application::currentOrNull()) app->System<TweenSystem>().Unregister(this);
}

void UITweener::duration(float seconds) {
    // Negative values and NaN become 0, which makes a Once tween finish on its first advance after
    // the delay.
    m_duration = seconds > 0 ? seconds : 0;
}
void UITweener::delay(float seconds) {
    m_delay = seconds > 0 ? seconds : 0;
}
void UITweener::tweenFactor(float factor) {
    m_factor = Clamp01(factor);
}

void UITweener::Play(bool forward) {
    m_direction = forward ? Direction::Forward : Direction::Reverse;
    enabled(true);
}

void UITweener::Toggle() {
    // A tween stopped partway or at its end turns round; one at 0 can only go forward.
    if (m_factor > 0)
        m_direction = m_direction == Direction::Forward ? Direction::Reverse : Direction::Forward;
    else
        m_direction = Direction::Forward;
    enabled(true);
}

void UITweener::ResetToBeginning() {
    // Makes the next Advance load the delay again.
    m_started = false;
    m_delayLeft = 0;
    m_factor = m_direction == Direction::Forward ? 0 : 1;
    // Comes before Sample so that a subclass drops its cached start and captures a new one in that
    // sample.
    OnReset();
    Sample(static_cast<float>(m_factor), false);
}

// Jumps to the end of the current direction and runs the handlers, whatever the style.
void UITweener::Finish() {
    m_factor = m_direction == Direction::Forward ? 1 : 0;
    Finished();
}

void UITweener::BeginFromCurrent(float seconds) {
    m_started = false;
    m_delayLeft = 0;
    m_factor = 0;
    m_direction = Direction::Forward;
    m_style = Style::Once;
    duration(seconds);
    SetStartToCurrentValue();
    // Both ends hold the current value, so the tween stands still until the caller sets `to`.
    SetEndToCurrentValue();
    enabled(true);
}

float UITweener::Ease(float f) const {
    // The ends are pinned so every method starts and stops exactly where the tween does.
    if (f <= 0) return 0;
    if (f >= 1) return 1;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (m_method) {
        case Method::Linear:
            return f;
        case Method::EaseIn:
            return 1 - std::sin(0.5f * pi * (1 - f));
        case Method::EaseOut:
            return std::sin(0.5f * pi * f);
        case Method::EaseInOut:
            // Slow at both ends: 0.25 gives about 0.09, and 0.5 stays 0.5.
            return f - std::sin(2 * pi * f) / (2 * pi);
        case Method::BounceIn:
            return 1 - BounceOut(1 - f);
        case Method::BounceOut:
            return BounceOut(f);
    }
    return f;
}

void UITweener::Sample(float factor, bool isFinished) {
    const float eased = Ease(Clamp01(factor));
    // The curve is applied after easing and its result is not clamped, so OnUpdate must cope with
    // values outside 0 to 1.
    OnUpdate(m_curve.length() > 0 ? m_curve.Evaluate(eased) : eased, isFinished);
}

void UITweener::Advance(float delta) {
    // Written as a negated test so that NaN counts as 0 as well.
    if (!(delta >= 0)) delta = 0;
    if (!m_started) {
        m_started = true;
        m_delayLeft = m_delay;
    }
    if (m_delayLeft > 0) {
        // With 0.05 left and a frame of 0.08, the delay ends and 0.03 goes to the tween.
        m_delayLeft -= delta;
        if (m_delayLeft > 0) return;
        // The part of the frame past the delay already counts toward the tween.
        delta = -m_delayLeft;
        m_delayLeft = 0;
    }

    const bool forward = m_direction == Direction::Forward;
    if (m_duration > 0) {
        const double step = static_cast<double>(delta) / m_duration;
        m_factor += forward ? step : -step;
    } else {
        m_factor = forward ? 1 : 0;
    }

    switch (m_style) {
        case Style::Once:
            if (m_duration <= 0 || (forward ? m_factor >= 1 : m_factor <= 0)) {
                m_factor = forward ? 1 : 0;
                Finished();
                // Finished has already sampled the end, and a handler may have restarted the
                // tween, so nothing more is done here.
                return;
            }
            break;
        case Style::Loop:
            // Wraps 1.25 to 0.25 and, in reverse, -0.25 to 0.75. Exactly 1 is left alone, so the
            // end value can show.
            if (m_factor > 1 || m_factor < 0) m_factor -= std::floor(m_factor);
            break;
        case Style::PingPong:
            if (m_factor > 1 || m_factor < 0) {
                // A whole cycle there and back keeps the direction; what is left folds at most twice.
                m_factor = std::fmod(m_factor, 2.0);
                // Going forward, 1.3 folds to 0.7 and reverses. In reverse, -1.3 folds to 1.3 and
                // then 0.7, and the two flips leave the direction as it was.
                while (m_factor > 1 || m_factor < 0) {
                    m_factor = m_factor > 1 ? 2 - m_factor : -m_factor;
                    m_direction = m_direction == Direction::Forward ? Direction::Reverse : Direction::Forward;
                }
            }
            break;
    }
    Sample(static_cast<float>(m_factor), false);
}

void UITweener::Finished() {
    Sample(static_cast<float>(m_factor), true);
    // Stopped before the handlers run, so a handler may play it again.
    enabled(false);
    RunFinishHandlers();
}

void UITweener::RunFinishHandlers() {
    // Undoes its work in the destructor, so s_current and the depth are right again even if a
    // handler throws. Saving the previous tween lets one tween's handler finish another.
    struct Scope {
        UITweener& tween;
        UITweener* previous;
        explicit Scope(UITweener& t) : tween(t), previous(s_current) {
            s_current = &t;
            ++t.m_dispatchDepth;
        }
        ~Scope() {
            s_current = previous;
            if (--tween.m_dispatchDepth == 0) tween.DropRemovedHandlers();
        }
    } scope(*this);

    // Only the handlers listed now run; the entries stay in place until the outermost run ends.
    const size_t count = m_handlers.size();
    for (size_t i = 0; i < count; ++i) {
        // The entry is a separate heap object, so this reference holds when a handler adds another
        // and the vector grows.
        FinishHandler& h = *m_handlers[i];
        if (h.removed) continue;
        if (h.oneShot) {
            // Marked before the call, so a handler that finishes this tween again does not run
            // twice.
            h.removed = true;
            m_handlersRemoved = true;
        }
        // The owner has been destroyed, so the function is dropped uncalled; it may capture that
        // owner.
        if (h.hasOwner && !h.owner) {
            h.removed = true;
            m_handlersRemoved = true;
            continue;
        }
        if (h.fn) {
            h.fn(*this);
        } else if (Behaviour* target = h.target.get()) {
            // A missing method is only logged, and the handler stays for the next finish.
            if (!target->CallMethod(h.methodName))
                Log::Warning("Tween finish on " + (sceneObject() ? sceneObject()->name() : std::string("?")) +
                             ": no method '" + h.methodName + "' on " +
                             (target->sceneObject() ? target->sceneObject()->name() : std::string("?")));
        } else {
            h.removed = true;
            m_handlersRemoved = true;
        }
    }
}

UITweener::HandlerId UITweener::AddHandler(std::unique_ptr<FinishHandler> h) {
    // Zero is what AddOnFinished returns on failure, so the counter skips it when it wraps.
    if (++m_nextHandlerId == 0) ++m_nextHandlerId;
    h->id = m_nextHandlerId;
    m_handlers.push_back(std::move(h));
    return m_nextHandlerId;
}

UITweener::HandlerId UITweener::AddOnFinished(std::function<void()> fn, bool oneShot) {
    return AddOnFinished(nullptr, std::move(fn), oneShot);
}

UITweener::HandlerId UITweener::AddOnFinished(FinishedFn fn, bool oneShot) {
    return AddOnFinished(nullptr, std::move(fn), oneShot);
}

UITweener::HandlerId UITweener::AddOnFinished(const Object* owner, std::function<void()> fn, bool oneShot) {
    // Tested before wrapping, because the lambda below would make an empty function look callable.
    if (!fn) return 0;
    return AddOnFinished(owner, FinishedFn([f = std::move(fn)](UITweener&) { f(); }), oneShot);
}

UITweener::HandlerId UITweener::AddOnFinished(const Object* owner, FinishedFn fn, bool oneShot) {
    if (!fn) return 0;
    auto h = std::make_unique<FinishHandler>();
    h->fn = std::move(fn);
    // Tells a handler that never had an owner from one whose owner has since gone.
    h->hasOwner = owner != nullptr;
    h->owner = Ref<const Object>(owner);
    h->oneShot = oneShot;
    return AddHandler(std::move(h));
}

UITweener::HandlerId UITweener::AddOnFinished(Ref<Behaviour> target, std::string methodName, bool oneShot) {
    if (!target) return 0;
    auto h = std::make_unique<FinishHandler>();
    h->target = std::move(target);
    h->methodName = std::move(methodName);
    h->oneShot = oneShot;
    return AddHandler(std::move(h));
}

UITweener::HandlerId UITweener::SetOnFinished(FinishedFn fn) {
    // The old handlers go even when the new one is empty and gets refused.
    ClearOnFinished();
    return AddOnFinished(std::move(fn));
}

UITweener::HandlerId UITweener::SetOnFinished(Ref<Behaviour> target, std::string methodName) {
    ClearOnFinished();
    return AddOnFinished(std::move(target), std::move(methodName));
}

bool UITweener::RemoveOnFinished(HandlerId id) {
    for (auto& h : m_handlers) {
        if (h->id != id || h->removed) continue;
        h->removed = true;
        m_handlersRemoved = true;
        DropRemovedHandlers();
        return true;
    }
    return false;
}

bool UITweener::RemoveOnFinished(const Behaviour* target, std::string_view methodName) {
    bool any = false;
    for (auto& h : m_handlers) {
        // Function handlers have no method name to match and are removed by id. The loop goes on
        // after a match, so duplicates go too.
        if (h->removed || h->fn || h->target.get() != target || h->methodName != methodName) continue;
        h->removed = true;
        any = true;
    }
    if (any) {
        m_handlersRemoved = true;
        DropRemovedHandlers();
    }
    return any;
}

void UITweener::ClearOnFinished() {
    // Called from a handler, this also stops the handlers that have not run yet, as the running
    // loop skips marked entries.
    for (auto& h : m_handlers) h->removed = true;
    m_handlersRemoved = !m_handlers.empty();
    DropRemovedHandlers();
}

int UITweener::onFinishedCount() const {
    int n = 0;
    for (const auto& h : m_handlers)
        if (!h->removed) ++n;
    return n;
}

void UITweener::DropRemovedHandlers() {
    // While handlers run, entries must not move; the outermost run drops them when it ends.
    if (m_dispatchDepth > 0 || !m_handlersRemoved) return;
    std::erase_if(m_handlers, [](const std::unique_ptr<FinishHandler>& h) { return h->removed; });
    m_handlersRemoved = false;
}

void UITweener::PlayGroup(SceneObject* obj, int group, bool forward) {
    if (!obj) return;
    std::vector<UITweener*> tweens;
    obj->GetComponentsInChildren(tweens, true);
    // Play keeps each tween's factor, so a group stopped partway carries on from there.
    for (UITweener* t : tweens)
        if (t->tweenGroup() == group) t->Play(forward);
}

}  // namespace platform
