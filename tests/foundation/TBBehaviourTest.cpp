/*
 * Checks that a TBBehaviour hands out its own transform and scene object unless others were
 * written in their place, and that a written one stops counting once its target is destroyed.
 */
#include "foundation/TBBehaviour.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"

namespace Tollbrook {
namespace {

// Adds nothing, so the tests see the accessors of the base class alone.
class Probe : public TBBehaviour {};

TEST(TBBehaviour, CachesItsOwnTransformAndSceneObject) {
    platform::TestApplication t;
    platform::SceneObject* obj = platform::SceneObject::Create("probe");
    Probe* probe = obj->AddComponent<Probe>();
    EXPECT_EQ(probe->cacheTransform(), obj->transform());
    EXPECT_EQ(probe->cacheSceneObject(), obj);
}

TEST(TBBehaviour, WrittenHandlesAreReturnedUntilTheirTargetDies) {
    platform::TestApplication t;
    Probe* probe = platform::SceneObject::Create("probe")->AddComponent<Probe>();
    platform::SceneObject* other = platform::SceneObject::Create("other");
    probe->cacheSceneObject(other);
    probe->cacheTransform(other->transform());
    EXPECT_EQ(probe->cacheSceneObject(), other);
    EXPECT_EQ(probe->cacheTransform(), other->transform());

    platform::DestroyImmediate(other);
    // The getter notices the dead target and falls back to the component's own object instead of
    // returning a dangling pointer.
    EXPECT_EQ(probe->cacheSceneObject(), probe->sceneObject());
    EXPECT_EQ(probe->cacheTransform(), probe->transform());
}

}  // namespace
}  // namespace Tollbrook
