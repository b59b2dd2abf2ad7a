// The two development scenes: order generation on an order sheet ("Test") and every guest's animations
// ("SkeletonTest"). No game scene loads them; a host starts them by name.
#include <string>

#include "layouts/GameSceneParts.h"
#include "layouts/Layouts.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Vector.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "shift/SkeletonTestLayer.h"
#include "shift/TestLayer.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;

// Enough views for every guest row of the sample, in rows across the design screen.
constexpr int kSkeletonViews = 30;
constexpr int kSkeletonColumns = 6;
constexpr float kSkeletonDX = 1.8f;
constexpr float kSkeletonDY = 1.25f;
constexpr int kGuestSkeletonOrder = 50;

void Camera() {
    SceneObject* cam = SceneObject::Create("MainCamera");
    cam->tag("MainCamera");
    cam->transform()->position({0, 0, -10});
    cam->AddComponent<platform::Camera>()->orthographicSize(3.2f);
}

void BuildTestScene() {
    Camera();
    SceneObject* root = SceneObject::Create("Test");
    auto* layer = root->AddComponent<TestLayer>();
    layer->m_orderSheetObject = GameScene::BuildOrderSheet(*root, {0, 2.4f, 0});
}

void BuildSkeletonTestScene() {
    Camera();
    SceneObject* root = SceneObject::Create("SkeletonTest");
    auto* layer = root->AddComponent<SkeletonTestLayer>();
    for (int i = 0; i < kSkeletonViews; ++i) {
        const float x =
            (static_cast<float>(i % kSkeletonColumns) - (kSkeletonColumns - 1) / 2.0f) * kSkeletonDX;
        const float y = 2.3f - static_cast<float>(i / kSkeletonColumns) * kSkeletonDY;
        SceneObject* view = GameScene::Node(*root, "Guest" + std::to_string(i), {x, y, 0});
        auto* skeleton = view->AddComponent<platform::SkeletonAnimation>();
        skeleton->sortingOrder(kGuestSkeletonOrder);
        layer->m_skeletons.emplace_back(skeleton);
    }
}

}  // namespace

void RegisterTestScenes(platform::World& world) {
    world.RegisterScene(std::string(kTestScene), BuildTestScene);
    world.RegisterScene(std::string(kSkeletonTestScene), BuildSkeletonTestScene);
}

}  // namespace Tollbrook::Layouts
