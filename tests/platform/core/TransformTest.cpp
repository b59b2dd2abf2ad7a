/*
 * Checks the arithmetic of nested transforms: world from local, local from world, and both ways of
 * changing a parent. It also checks that active state follows a new parent. No frames are stepped,
 * so poses and flags have to be right as soon as a setter returns.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"

using namespace platform;

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Transform, WorldPositionFollowsTheParentChainsTranslationRotationAndScale) {
    TestApplication t;
    SceneObject* root = SceneObject::Create("root");
    root->transform()->localPosition({10, 0, 0});
    root->transform()->localEulerAngles({0, 0, 90});
    root->transform()->localScale({2, 2, 1});
    SceneObject* child = SceneObject::Create("child", root->transform());
    child->transform()->localPosition({1, 0, 0});
    // Scale, then rotate, then move: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0) after the 90
    // degree turn, then (10, 2, 0).
    ExpectNear(child->transform()->position(), {10, 2, 0});
    ExpectNear(root->transform()->InverseTransformPoint({10, 2, 0}), {1, 0, 0});
    // The way back: (10, 4, 0) less the root's place is (0, 4, 0), turned back (4, 0, 0), and
    // divided by the scale of 2 gives (2, 0, 0).
    child->transform()->position({10, 4, 0});
    ExpectNear(child->transform()->localPosition(), {2, 0, 0});
}

TEST(Transform, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    TestApplication t;
    SceneObject* a = SceneObject::Create("a");
    a->transform()->localPosition({5, 5, 0});
    a->transform()->localScale({0.01f, 0.01f, 0.01f});
    SceneObject* b = SceneObject::Create("b");
    b->transform()->localPosition({1, 1, 0});
    b->transform()->SetParent(a->transform(), true);
    ExpectNear(b->transform()->position(), {1, 1, 0});
    // Keeping a world scale of 1 under a parent scaled by 0.01 needs a local scale of 1 / 0.01 =
    // 100.
    ExpectNear(b->transform()->localScale(), {100, 100, 100});
    SceneObject* c = SceneObject::Create("c");
    c->transform()->localPosition({1, 1, 0});
    // With false the local values stay as they are and the world pose changes instead.
    c->transform()->SetParent(a->transform(), false);
    ExpectNear(c->transform()->localPosition(), {1, 1, 0});
    EXPECT_EQ(a->transform()->childCount(), 2);
    EXPECT_EQ(a->transform()->GetChild(1), c->transform());
    EXPECT_EQ(a->transform()->GetChild(5), nullptr);
}

TEST(Transform, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
    TestApplication t;
    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->SetActive(false);
    SceneObject* obj = SceneObject::Create("obj");
    obj->transform()->SetParent(hidden->transform());
    // The object's own flag is untouched, which is why it becomes active again as soon as it
    // leaves the hidden parent.
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_FALSE(obj->activeInHierarchy());
    obj->transform()->SetParent(nullptr);
    EXPECT_TRUE(obj->activeInHierarchy());
}
