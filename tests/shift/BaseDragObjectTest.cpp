#include "shift/stations/BaseDragObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenPosition.h"
#include "widgets/vyButton.h"
#include "widgets/vyDragScriptUpdate.h"

namespace Tollbrook {
namespace {

using platform::Vector3;

constexpr Vector3 kHome{-1.6f, -2.4f, 0};
constexpr Vector3 kDrop{0, 1.0f, 0};
constexpr float kFlightSec = 0.3f;

// The shift's main camera over the design screen.
struct Scene {
    platform::TestApplication app;

    Scene() {
        vyDragScriptUpdate::SelectDragScript.reset();
        platform::SceneObject* cam = platform::SceneObject::Create("MainCamera");
        cam->tag("MainCamera");
        cam->transform()->position({0, 0, -10});
        cam->AddComponent<platform::Camera>();
    }
    void Step(int frames = 1) { app.Step(frames); }
    void RunFor(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    void Drag(Vector3 from, Vector3 to) { app.DragWorld(from, to); }
};

// Logs the drag operations it receives, then does what the base does.
class LoggingDragObject : public BaseDragObject {
public:
    std::vector<std::string> log;

    void onStartDrag(vyDragScriptUpdate* widget) override {
        log.push_back("start");
        BaseDragObject::onStartDrag(widget);
    }
    void onEndDrag(vyDragScriptUpdate* widget, const std::vector<platform::SceneObject*>& targets) override {
        log.push_back("drop:" + std::to_string(targets.size()));
        BaseDragObject::onEndDrag(widget, targets);
    }
    void onEndMove(vyDragScriptUpdate* widget) override {
        log.push_back("home");
        BaseDragObject::onEndMove(widget);
    }
};

// A station with nothing of its own, as a layout builds one: detector, 0.3 s flight home and driver,
// two renderers at template orders 105 and 140. The driver may sit on its own object.
struct Station {
    platform::SceneObject* obj = nullptr;
    LoggingDragObject* station = nullptr;
    vyDragScriptUpdate* driver = nullptr;
    platform::SpriteRenderer* body = nullptr;
    platform::SpriteRenderer* lid = nullptr;

    explicit Station(bool driverApart = false) {
        obj = platform::SceneObject::Create("Station");
        obj->SetActive(false);
        platform::SceneObject* moving = driverApart ? platform::SceneObject::Create("Mover") : obj;
        moving->transform()->position(kHome);
        moving->AddComponent<platform::BoxCollider2D>()->size({0.8f, 1.1f});
        moving->AddComponent<vyButton>();
        auto* flight = moving->AddComponent<platform::TweenPosition>();
        flight->enabled(false);
        flight->duration(kFlightSec);
        driver = moving->AddComponent<vyDragScriptUpdate>();
        driver->m_tweenPosition = flight;
        station = obj->AddComponent<LoggingDragObject>();
        station->m_vyDragScriptUpdate = driver;
        body = Sprite("Body", 105);
        lid = Sprite("Lid", 140);
        obj->SetActive(true);
        station->SetOriginDepth(0);
        station->Clear();
    }

    platform::SpriteRenderer* Sprite(const char* name, int order) {
        auto* sprite =
            platform::SceneObject::Create(name, obj->transform())->AddComponent<platform::SpriteRenderer>();
        sprite->sortingOrder(order);
        station->m_renderers.emplace_back(sprite);
        return sprite;
    }
};

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& s : items) out += (out.empty() ? "" : " ") + s;
    return out;
}

TEST(BaseDragObject, APickedUpObjectDrawsOnTopAndADropNoTargetTookFliesItHomeToItsRestingDepth) {
    Scene scene;
    Station s;
    scene.Step();

    scene.Drag(kHome, kDrop);
    EXPECT_EQ(Joined(s.station->log), "start drop:0");
    EXPECT_EQ(s.station->GetCommonStatus(), CommonStatus::Move);
    EXPECT_EQ(s.body->sortingOrder(), 1105);
    EXPECT_EQ(s.lid->sortingOrder(), 1140);

    scene.RunFor(kFlightSec + 0.05f);
    EXPECT_EQ(Joined(s.station->log), "start drop:0 home");
    EXPECT_EQ(s.station->GetCommonStatus(), CommonStatus::Valid);
    EXPECT_FALSE(vyDragScriptUpdate::SelectDragScript);
    EXPECT_NEAR(s.obj->transform()->position().x, kHome.x, 1e-4f);
    EXPECT_NEAR(s.obj->transform()->position().y, kHome.y, 1e-4f);
    EXPECT_EQ(s.body->sortingOrder(), 105);
    EXPECT_EQ(s.lid->sortingOrder(), 140);
}

TEST(BaseDragObject, StateStepsActOnTheDriverAndWithoutOneTheObjectReadsNone) {
    Scene scene;
    Station s;
    s.station->Use();
    EXPECT_EQ(s.driver->mStatus, CommonStatus::Use);
    s.station->Finish();
    EXPECT_EQ(s.driver->mStatus, CommonStatus::Cache);
    vyDragScriptUpdate::SelectDragScript = s.driver;
    s.station->Clear();
    EXPECT_EQ(s.driver->mStatus, CommonStatus::Valid);
    EXPECT_FALSE(vyDragScriptUpdate::SelectDragScript);
    s.station->SetCommonStatus(CommonStatus::None);
    EXPECT_EQ(s.station->GetCommonStatus(), CommonStatus::None);

    auto* bare = platform::SceneObject::Create("Bare")->AddComponent<BaseDragObject>();
    bare->SetCommonStatus(CommonStatus::Valid);
    bare->Clear();
    bare->MoveOriginPosition();
    EXPECT_EQ(bare->GetCommonStatus(), CommonStatus::None);
}

TEST(BaseDragObject, ADelayedCallByNameFliesTheObjectHome) {
    Scene scene;
    Station s;
    scene.Step();
    s.obj->transform()->position({1, 1, 0});
    s.station->Use();
    s.station->Invoke("MoveOriginPosition", 0.5f);
    scene.RunFor(0.45f);
    EXPECT_EQ(s.station->GetCommonStatus(), CommonStatus::Use);
    scene.RunFor(0.1f + kFlightSec);
    EXPECT_EQ(Joined(s.station->log), "home");
    EXPECT_NEAR(s.obj->transform()->position().x, kHome.x, 1e-4f);
}

TEST(BaseDragObject, ADriverOutlivingItsStationNoLongerCallsIt) {
    Scene scene;
    Station s(true);
    scene.Step();
    platform::DestroyImmediate(s.obj);

    scene.Drag(kHome, kDrop);
    scene.RunFor(kFlightSec + 0.05f);
    // Nothing took the drop and nothing flew the mover home.
    EXPECT_EQ(s.driver->mStatus, CommonStatus::Use);
    EXPECT_FALSE(vyDragScriptUpdate::SelectDragScript);
}

}  // namespace
}  // namespace Tollbrook
