/*
 * Checks which colliders a point query or a ray finds, and in what order. Each test makes its
 * TestApplication before any scene object, then places colliders and queries them through
 * Physics2D, Physics or the collider itself. The 2D queries see enabled colliders on active
 * objects whose layer is in the mask, sorted by z. The shapes follow their object's transform.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics2D.h"
#include "platform/testing/TestApplication.h"

using namespace platform;

namespace {

// Makes an object with one box centred on pos, since the collider's offset is left alone. A size
// of {2, 2} at the origin therefore covers -1 to 1 on both axes.
BoxCollider2D* Box(const char* name, Vector3 pos, Vector2 size, int layer = 0) {
    SceneObject* obj = SceneObject::Create(name, nullptr, layer);
    obj->transform()->position(pos);
    auto* box = obj->AddComponent<BoxCollider2D>();
    box->size(size);
    return box;
}

std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
    std::vector<std::string> names;
    for (Collider2D* c : hits) names.push_back(c->sceneObject()->name());
    return names;
}

}  // namespace

// Ties go by the colliders' creation order: tieA's second collider came after tieB's.
TEST(Physics2D, HitsComeInIncreasingZThenCreationOrderWithDuplicatesKept) {
    TestApplication t;
    Box("far", {0, 0, 5}, {2, 2});
    Box("near", {0, 0, -1}, {2, 2});
    BoxCollider2D* tieA = Box("tieA", {0, 0, 1}, {2, 2});
    Box("tieB", {0, 0, 1}, {2, 2});
    // The query point (0.5, 0.5) lies 0.71 from the centre, inside this radius of 1, so tieA is
    // hit through both of its colliders and is listed twice.
    tieA->sceneObject()->AddComponent<CircleCollider2D>()->radius(1);
    Box("elsewhere", {10, 0, 0}, {2, 2});
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.5f, 0.5f})),
              (std::vector<std::string>{"near", "tieA", "tieB", "tieA", "far"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f})->sceneObject()->name(), "near");
}

TEST(Physics2D, DisabledInactiveDestroyedAndMaskedCollidersAreNeverHit) {
    TestApplication t;
    Box("disabled", {0, 0, 0}, {2, 2})->enabled(false);
    Box("inactive", {0, 0, 0}, {2, 2})->sceneObject()->SetActive(false);
    DestroyImmediate(Box("destroyed", {0, 0, 0}, {2, 2})->sceneObject());
    Box("ignored", {0, 0, 0}, {2, 2}, SceneObject::kIgnoreRaycastLayer);
    Box("ui", {0, 0, 0}, {2, 2}, SceneObject::kUILayer);
    // With no mask given, the ignore-raycast layer is left out but the UI layer is not.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"ui"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, Physics2D::kUILayerMask)), (std::vector<std::string>{"ui"}));
    // This mask admits layer 0 alone. The boxes there are disabled, inactive or destroyed, and the
    // UI box is on another layer, so nothing is left to hit.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u << 0), nullptr);
}

TEST(Physics2D, ShapesFollowTheObjectsRotationScaleAndOffset) {
    TestApplication t;
    struct Case {
        Vector2 point;
        bool hit;
    };
    BoxCollider2D* box = Box("box", {0, 0, 0}, {4, 1});
    // The offset is scaled and turned with the box. Locally x runs from -1 to 3 and y from -0.5 to
    // 0.5; doubled, that is -2 to 6 and -1 to 1. The quarter turn then puts the box at -1 to 1 in
    // world x and -2 to 6 in world y, which is what the points probe.
    box->offset({1, 0});
    box->transform()->localEulerAngles({0, 0, 90});  // the long side now runs along y
    box->transform()->localScale({2, 2, 1});
    for (const Case& c : std::vector<Case>{{{0, 5.9f}, true}, {{0, -1.9f}, true}, {{0, -2.1f}, false},
                                           {{3, 0}, false}, {{0.9f, 1}, true}}) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(box->OverlapPoint(c.point), c.hit);
    }
    auto* circle = SceneObject::Create("circle")->AddComponent<CircleCollider2D>();
    circle->radius(1);
    // Stretching x by 3 takes the radius of 1 out to 3 along that axis, between the two points
    // tried.
    circle->transform()->localScale({3, 1, 1});
    EXPECT_TRUE(circle->OverlapPoint({2.9f, 0}));
    EXPECT_FALSE(circle->OverlapPoint({3.1f, 0}));
}

TEST(Physics, RayHitsTheNearestBoxAndReportsItsBounds) {
    TestApplication t;
    auto make = [](const char* name, Vector3 pos) {
        SceneObject* obj = SceneObject::Create(name);
        obj->transform()->position(pos);
        auto* b = obj->AddComponent<BoxCollider>();
        b->size({2, 2, 2});
        return b;
    };
    // Made first although it is farther away, so a hit on the other box must come from distance
    // and not from creation order.
    make("back", {0, 0, 10});
    BoxCollider* front = make("front", {0, 0, 3});
    front->transform()->localScale({1, 3, 1});
    EXPECT_FLOAT_EQ(front->bounds().size.y, 6);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, -10}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider, front);
    // The front box is 2 deep around z = 3, so its near face is at z = 2, which is 12 from the
    // ray's start at -10.
    EXPECT_FLOAT_EQ(hit.distance, 12);
    EXPECT_FALSE(Physics::Raycast({{5, 5, -10}, {0, 0, 1}}, hit));
}
