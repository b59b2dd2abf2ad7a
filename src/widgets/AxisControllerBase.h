#pragma once

#include <memory>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/base/Vector.h"
#include "platform/core/Camera.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "widgets/CustomTouchInfo.h"

namespace Tollbrook {

// Turns screen touches into a virtual stick and swipes: the tracked finger's movement is integrated
// into a bounded axis vector (`OnAxisMove`), a short flick is reported as one of four directions
// (`OnSwipe`), and the object under a touch hears "TouchBegan" and, when the touch ends over it again,
// "TouchEnd". Subclasses restrict where touches start and decide what the events do.
class AxisControllerBase : public TBBehaviour {
public:
    AxisControllerBase() = default;

    // Template values.
    bool checkMultiTouch = false;
    float SwipeCheckTime = 0.2f;
    float AxisSensitivity = 1;
    float MaxinumAxisDistance = 1;
    // World units at the swipe depth.
    float MinimumSwipeDistance = 0.025f;
    platform::Vector2 rangeMin{0.2f, 0.2f};
    platform::Vector2 rangeMax{1, 1};
    platform::Ref<platform::Camera> TouchCamera;
    bool useLateUpdate = false;
    float cameraWidth = 680;
    float cameraHeight = 1136;

    platform::Event<platform::Vector2> OnAxisMove;
    platform::Event<platform::Vector2> OnSwipe;

    // The first record, or none.
    std::shared_ptr<CustomTouchInfo> touchInfo() const;
    void touchInfo(std::shared_ptr<CustomTouchInfo> info);

    float AxisX() const { return m_axisX; }
    float AxisY() const { return m_axisY; }

protected:
    void Awake() override { _Init(); }
    void LateUpdate() override;
    void Update() override;

    virtual void _Init();
    virtual bool _Raycast(platform::Vector2 touchPosition, platform::RaycastHit& hit);
    virtual void _ComputeInput();
    // Where a touch may start; anywhere in the base.
    virtual bool _AvailableTouch(platform::Vector2 /*touchPosition*/) { return true; }

    void AxisX(float v) { m_axisX = v; }
    void AxisY(float v) { m_axisY = v; }

    void CheckSwipe(const CustomTouchInfo& info);
    void CheckMove() { OnAxisMove(axisDir); }
    static float RangeAdjust(float val, float min, float max);
    static float GetSign(float val) { return val < 0 ? -1.0f : 1.0f; }
    platform::Vector2 AnalyzeSwipe() const;

    float scaleFactor = 1;
    std::vector<std::shared_ptr<CustomTouchInfo>> touchInfos;
    platform::Vector2 axisDir;
    platform::RaycastHit mEmpty;

private:
    void MatchTouches();
    void MatchOne(CustomTouchInfo& info);
    void MatchTwo(CustomTouchInfo& first, CustomTouchInfo& second);
    void StartPick(CustomTouchInfo& info);

    float m_axisX = 0;
    float m_axisY = 0;
};

}  // namespace Tollbrook
