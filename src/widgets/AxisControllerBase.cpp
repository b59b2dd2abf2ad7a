/*
 * Turns touches into a virtual stick, object picks and swipes. Each Update first matches the
 * platform's touches to one or two CustomTouchInfo records by finger id; _ComputeInput then reads
 * those records, in Update or LateUpdate. The first record drives axisDir and the axis values,
 * while either record can pick an object. A finished touch is evaluated for a pick and a swipe
 * before its record is reset, so _Init must have created the records before any of this has an
 * effect.
 */
#include "widgets/AxisControllerBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Log.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

namespace Tollbrook {

using platform::TouchPhase;
using platform::Vector2;

namespace {

// A cancelled touch is treated like a lifted finger.
bool Finished(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

std::shared_ptr<CustomTouchInfo> AxisControllerBase::touchInfo() const {
    return touchInfos.empty() ? nullptr : touchInfos.front();
}

void AxisControllerBase::touchInfo(std::shared_ptr<CustomTouchInfo> info) {
    // Only replaces an existing first record; before _Init has filled the list the call does
    // nothing.
    if (!touchInfos.empty()) touchInfos.front() = std::move(info);
}

void AxisControllerBase::_Init() {
    // Starts from fresh records, so a touch being tracked is forgotten when this runs again.
    touchInfos.clear();
    touchInfos.push_back(std::make_shared<CustomTouchInfo>());
    if (checkMultiTouch) touchInfos.push_back(std::make_shared<CustomTouchInfo>());
    axisDir = {};
    const float byWidth = static_cast<float>(platform::Screen::width()) / cameraWidth;
    const float byHeight = static_cast<float>(platform::Screen::height()) / cameraHeight;
    // The tighter of the two ratios, capped at 1. A 640 x 720 screen against a 1280 x 720 camera
    // gives min(0.5, 1) = 0.5, and a larger screen stays at 1.
    scaleFactor = std::min(std::min(byWidth, byHeight), 1.0f);
}

void AxisControllerBase::Update() {
    // Matching stays in Update even when the computing is deferred, so LateUpdate works on this
    // frame's touches.
    MatchTouches();
    if (!useLateUpdate) _ComputeInput();
}

void AxisControllerBase::LateUpdate() {
    if (useLateUpdate) _ComputeInput();
}

void AxisControllerBase::MatchTouches() {
    // Records missing or null (a subclass replaced them) track nothing.
    if (touchInfos.empty() || !touchInfos[0]) return;
    // A missing second record falls back to single-touch matching, so the two-finger path can
    // dereference both.
    if (!checkMultiTouch || touchInfos.size() < 2 || !touchInfos[1])
        MatchOne(*touchInfos[0]);
    else
        MatchTwo(*touchInfos[0], *touchInfos[1]);
}

void AxisControllerBase::MatchOne(CustomTouchInfo& info) {
    const int count = platform::Input::touchCount();
    if (count == 0) return;
    bool seen = false;
    for (int i = 0; i < count; ++i) {
        const platform::Touch touch = platform::Input::GetTouch(i);
        if (touch.fingerId == info.fingerId) {
            info.Set(touch);
            seen = true;
            break;
        }
        // A new finger is taken only while the record is free, and only on its first frame; one
        // already down when the record becomes free is ignored.
        if (!info.visited && touch.phase == TouchPhase::Began && _AvailableTouch(touch.position)) {
            info.Set(touch);
            seen = true;
            break;
        }
    }
    // Other touches exist but the tracked finger is not among them, so its end was missed. Without
    // the reset the record would stay occupied and refuse new touches.
    if (info.visited && !seen) {
        info.Reset();
        platform::Log::Error("LostTouchInfo");
    }
}

void AxisControllerBase::MatchTwo(CustomTouchInfo& first, CustomTouchInfo& second) {
    const int count = platform::Input::touchCount();
    // The second record needs two touches; with fewer it is released before matching, without the
    // lost-touch log.
    if (count <= 1) second.Reset();
    if (count == 0) return;
    bool seenFirst = false;
    bool seenSecond = false;
    for (int i = 0; i < count; ++i) {
        if (first.visited && second.visited && seenFirst && seenSecond) break;
        const platform::Touch touch = platform::Input::GetTouch(i);
        if (touch.fingerId == first.fingerId) {
            first.Set(touch);
            seenFirst = true;
        } else if (touch.fingerId == second.fingerId) {
            second.Set(touch);
            seenSecond = true;
        } else if (touch.phase == TouchPhase::Began && (!first.visited || !second.visited) &&
                   _AvailableTouch(touch.position)) {
            // The first record is filled before the second, so the first finger down gets the
            // stick.
            if (!first.visited) {
                first.Set(touch);
                seenFirst = true;
            } else {
                second.Set(touch);
                seenSecond = true;
            }
        }
    }
    // Each record is checked by itself, so losing one finger leaves the other tracked.
    if (first.visited && !seenFirst) {
        first.Reset();
        platform::Log::Error("LostTouchInfo_0");
    }
    if (second.visited && !seenSecond) {
        second.Reset();
        platform::Log::Error("LostTouchInfo_1");
    }
}

void AxisControllerBase::_ComputeInput() {
    int active = 0;
    for (size_t i = 0; i < touchInfos.size(); ++i) {
        CustomTouchInfo* info = touchInfos[i].get();
        if (!info || !info->visited) continue;
        if (!Finished(info->phase)) {
            // Encodes which records are live: 1 for the first alone, 2 for the second alone, 3 for
            // both. With 3 neither branch below runs, and the axis keeps its last value.
            active += static_cast<int>(i) + 1;
            continue;
        }
        if (info->pickObject) {
            // The release is cast again: TouchEnd goes out only if the finger is lifted over the
            // object it pressed.
            platform::RaycastHit hit;
            if (_Raycast(info->currentPos, hit) && hit.collider &&
                hit.collider->sceneObject() == info->pickObject.get())
                info->pickObject->SendMessage("TouchEnd");
        }
        // Only the first record feeds the stick, so only its release returns the stick to the
        // centre.
        if (i == 0) {
            axisDir = {};
            m_axisX = m_axisY = 0;
        }
        // Has to come before Reset, since the swipe check reads the record's times and positions.
        CheckSwipe(*info);
        info->Reset();
    }

    if (active == 1) {
        CustomTouchInfo& info = *touchInfos[0];
        if (info.phase == TouchPhase::Began) {
            StartPick(info);
            // The frame in which the finger lands only picks; movement counts from the next one.
            return;
        }
        // Movement is added up from frame to frame, so a finger held still keeps its deflection.
        axisDir = axisDir + info.deltaPos * (platform::Time::deltaTime() * AxisSensitivity * scaleFactor);
        const float length = axisDir.magnitude();
        // Shortens the vector to the maximum radius but keeps its direction: (6, 8) has length 10,
        // and with a maximum of 5 becomes (3, 4). The second test keeps a zero length out of the
        // division.
        if (length > MaxinumAxisDistance && length > 0) axisDir = axisDir * (MaxinumAxisDistance / length);
        // Dividing by the radius brings each component into -1 to 1 before the dead zone is
        // applied.
        m_axisX = RangeAdjust(axisDir.x / MaxinumAxisDistance, rangeMin.x, rangeMax.x);
        m_axisY = RangeAdjust(axisDir.y / MaxinumAxisDistance, rangeMin.y, rangeMax.y);
        CheckMove();
    } else if (active == 2) {
        CustomTouchInfo& info = *touchInfos[1];
        if (info.phase == TouchPhase::Began) StartPick(info);
    }
}

void AxisControllerBase::StartPick(CustomTouchInfo& info) {
    platform::RaycastHit hit;
    if (!_Raycast(info.startPos, hit) || !hit.collider) return;
    // Remembered so that the release can be compared with the object first pressed.
    info.pickObject = hit.collider->sceneObject();
    info.pickObject->SendMessage("TouchBegan");
}

bool AxisControllerBase::_Raycast(Vector2 touchPosition, platform::RaycastHit& hit) {
    if (!TouchCamera) {
        // Without a camera the result is overwritten too, so no earlier hit is left in it.
        hit = mEmpty;
        return false;
    }
    const platform::Ray ray = TouchCamera->ScreenPointToRay({touchPosition.x, touchPosition.y, 0});
    return platform::Physics::Raycast(ray, hit, std::numeric_limits<float>::infinity(),
                                      platform::Physics::kDefaultRaycastLayers);
}

// Maps a value to 0 inside the dead zone, to full deflection above max, and linearly between,
// keeping the sign. With min 0.2 and max 1, 0.1 gives 0 and -0.6 gives -(0.4 / 0.8) = -0.5. max
// must lie above min, as their difference is the divisor.
float AxisControllerBase::RangeAdjust(float val, float min, float max) {
    const float a = std::fabs(val);
    if (a < min) return 0;
    return GetSign(val) * (a > max ? 1.0f : (a - min) / (max - min));
}

void AxisControllerBase::CheckSwipe(const CustomTouchInfo& info) {
    const float duration = info.endTime - info.startTime;
    // Only a quick touch counts as a swipe; one that begins and ends at the same time is dropped
    // as well.
    if (!(duration > 0 && duration < SwipeCheckTime)) return;
    const Vector2 dir = AnalyzeSwipe();
    if (dir.x != 0 || dir.y != 0) OnSwipe(dir);
}

Vector2 AxisControllerBase::AnalyzeSwipe() const {
    // Without a camera there is no world distance to measure, so no swipe.
    if (touchInfos.empty() || !touchInfos[0] || !TouchCamera) return {};
    const CustomTouchInfo& info = *touchInfos[0];
    // Both points use the same depth, so the distance comes from the finger's movement alone.
    const platform::Vector3 from = TouchCamera->ScreenToWorldPoint({info.startPos.x, info.startPos.y, 2});
    const platform::Vector3 to = TouchCamera->ScreenToWorldPoint({info.currentPos.x, info.currentPos.y, 2});
    if (platform::Vector3::Distance(from, to) < MinimumSwipeDistance) return {};
    // The length was judged in world units, but the direction is taken from screen pixels.
    const Vector2 v = info.currentPos - info.startPos;
    static constexpr Vector2 kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    Vector2 result;
    float best = 0;
    for (const Vector2 dir : kDirections) {
        const float dot = v.x * dir.x + v.y * dir.y;
        // The largest dot product picks the nearest of the four directions: (30, -40) scores 40
        // for (0, -1) and 30 for (1, 0), so it counts as down. The strict comparison lets the
        // earlier entry win a tie, so (10, 10) counts as up, and no movement leaves the result
        // zero.
        if (dot > best) {
            best = dot;
            result = dir;
        }
    }
    return result;
}

}  // namespace Tollbrook
