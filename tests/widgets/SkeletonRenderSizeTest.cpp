/*
 * Checks the size, offset and circle collider that a component derives from a skeleton model, and
 * the reverse path that reads the size from an existing circle. Most tests start from a fixture
 * with a model of known bounds and call SetInfo before anything else, because SetScale works on
 * the values SetInfo stored. The expected numbers are in world units, with 100 pixels to the unit.
 */
#include "widgets/SkeletonRenderSize.h"

#include <gtest/gtest.h>

#include "LayoutTestScene.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"

namespace Tollbrook {
namespace {

using testing::LayoutScene;

constexpr const char* kBear = "Guest/bear/skeleton_SkeletonData";

// A guest model at world (1, 2) drawn 200 x 300 pixels around a centre 20 px right of and 150 px above
// its origin, with the measuring component on the same object.
struct ModelFixture {
    LayoutScene scene{LayoutScene::Files{
        {"Guest/bear/skeleton_SkeletonData.json",
         R"({"animations": {}, "bounds": {"width": 200, "height": 300, "x": 20, "y": 150}})"}}};
    // Members initialise in declaration order, so the scene above must stay first: this
    // initialiser already creates an object in it.
    platform::SceneObject* obj = platform::SceneObject::Create("guest");
    platform::SkeletonAnimation* model = nullptr;
    SkeletonRenderSize* size = nullptr;

    ModelFixture() {
        obj->transform()->position({1, 2, 0});
        model = obj->AddComponent<platform::SkeletonAnimation>(kBear);
        size = obj->AddComponent<SkeletonRenderSize>();
    }
};

void ExpectVector(platform::Vector2 actual, platform::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
}

TEST(SkeletonRenderSize, MeasuresTheModelAndAddsAFittedTriggerCircle) {
    ModelFixture f;
    ASSERT_TRUE(f.model->valid());
    f.size->SetInfo(f.model);

    EXPECT_EQ(f.size->modelScale, platform::Vector3(2, 3, 1));
    // Half the width only: 2 / 2 = 1. The height of 3 plays no part.
    EXPECT_FLOAT_EQ(f.size->modelHalfSize, 1);
    // The centre's x of 20 px becomes 0.2, while its y of 150 px becomes 1.4, which is 0.1 below
    // the plain conversion to 1.5.
    ExpectVector(f.size->modelOffset, {0.2f, 1.4f});
    auto* circle = f.obj->GetComponent<platform::CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(f.size->m_collider.get(), circle);
    EXPECT_TRUE(circle->isTrigger());
    ExpectVector(circle->offset(), {0.2f, 1.4f});
    // The radius is 0.8 of the half size, so the circle is narrower than the model.
    EXPECT_FLOAT_EQ(circle->radius(), 0.8f);
    // Edges are world positions: object x 1 + offset 0.2 - half size 1 = 0.2, and + 1 gives 2.2
    // for the right edge.
    EXPECT_NEAR(f.size->leftXPos(), 0.2f, 1e-5);
    EXPECT_NEAR(f.size->centerXPos(), 1.2f, 1e-5);
    EXPECT_NEAR(f.size->rightXPos(), 2.2f, 1e-5);

    // A second model re-measures but leaves the collider that is already set.
    f.obj->transform()->localScale({2, 2, 1});
    f.size->SetInfo(f.model);
    EXPECT_EQ(f.size->modelScale, platform::Vector3(4, 6, 1));
    EXPECT_FLOAT_EQ(circle->radius(), 0.8f);
}

TEST(SkeletonRenderSize, TakesTheObjectsOwnCircleColliderWhenThereIsOne) {
    ModelFixture f;
    auto* own = f.obj->AddComponent<platform::CircleCollider2D>();
    f.size->SetInfo(f.model);
    EXPECT_EQ(f.size->m_collider.get(), own);
    // A collider that was already there is resized but keeps its own trigger flag; only one the
    // component adds is made a trigger.
    EXPECT_FALSE(own->isTrigger());
    EXPECT_FLOAT_EQ(own->radius(), 0.8f);
    EXPECT_EQ(platform::Collider2D::all().size(), 1u);
}

TEST(SkeletonRenderSize, ScalesFromTheCurrentValuesAndMirrorsOnAFlip) {
    ModelFixture f;
    f.size->SetInfo(f.model);
    const platform::CircleCollider2D* circle = f.size->m_collider.get();

    f.size->SetScale(2, true);
    // The factor multiplies all three components, z included.
    EXPECT_EQ(f.size->modelScale, platform::Vector3(4, 6, 2));
    EXPECT_FLOAT_EQ(f.size->modelHalfSize, 2);
    // The flip negates x after scaling, 0.2 * 2 = 0.4 to -0.4, and y is only scaled.
    ExpectVector(f.size->modelOffset, {-0.4f, 2.8f});
    ExpectVector(circle->offset(), {-0.4f, 2.8f});
    EXPECT_FLOAT_EQ(circle->radius(), 1.6f);
    EXPECT_NEAR(f.size->leftXPos(), 1 - 0.4f - 2, 1e-5);

    // m_isflip keeps its template value, so the same flip again mirrors back.
    f.size->SetScale(0.5f, true);
    ExpectVector(f.size->modelOffset, {0.2f, 1.4f});
    EXPECT_FLOAT_EQ(circle->radius(), 0.8f);
}

TEST(SkeletonRenderSize, ReadsItsSizeBackFromACircleColliderWithoutKeepingIt) {
    LayoutScene scene;
    platform::SceneObject* obj = platform::SceneObject::Create("guest");
    auto* size = obj->AddComponent<SkeletonRenderSize>();
    size->modelScale = {9, 7, 5};
    auto* other = platform::SceneObject::Create("other")->AddComponent<platform::CircleCollider2D>();
    other->radius(0.4f);
    other->offset({0.1f, 0.3f});

    size->SetInfo(other);
    // The width comes from undoing the 0.8 factor: 0.4 / 0.8 = 0.5 half size, so x is 1. The old y
    // of 7 stays, and z becomes 1.
    EXPECT_EQ(size->modelScale, platform::Vector3(1, 7, 1));
    EXPECT_FLOAT_EQ(size->modelHalfSize, 0.5f);
    ExpectVector(size->modelOffset, {0.1f, 0.3f});
    EXPECT_FALSE(size->m_collider);

    // SetScale with no collider of its own moves only the numbers.
    size->SetScale(2, false);
    EXPECT_FLOAT_EQ(size->modelHalfSize, 1);
    EXPECT_FLOAT_EQ(other->radius(), 0.4f);
}

}  // namespace
}  // namespace Tollbrook
