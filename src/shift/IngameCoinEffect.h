#pragma once

#include <functional>

#include "foundation/TBBehaviour.h"
#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook {

// One coin flying from a tapped coin pile to the HUD's gold counter on a curve, on game time; its
// callback credits the gold when it lands.
class IngameCoinEffect : public TBBehaviour {
public:
    static constexpr float kSpeedPerDistance = 2.5f;
    // The flight ends at 1; the coin rests on the counter until this before it lands.
    static constexpr float kLandAt = 1.25f;

    // Cache free, Play flying.
    CommonStatus Status = CommonStatus::Cache;
    // The flight's target, the HUD's gold counter; set in the layout.
    platform::Ref<platform::Transform> m_goldTrans;
    float t = 0;
    bool isPlay = false;
    platform::Vector3 m_startPT;
    std::function<void()> m_finishedCallback;
    // Curve units per second of game time.
    float m_distance = 0;
    // The curve's control point.
    platform::Vector3 m_randomPt;

    // Flies from `worldPt`; `finishedCallback` runs once when the coin lands. A coin with no counter to
    // fly to, or that starts on it, lands at once.
    void Play(platform::Vector3 worldPt, std::function<void()> finishedCallback);
    // Lands now: the cell is free again, then the callback runs. Nothing unless flying.
    void Land();

protected:
    void Update() override;
};

}  // namespace Tollbrook
