/*
 * Exercises a component that moves the draw orders of several sprite renderers together. Each
 * order is reduced to its remainder by ResetValue and the requested depth is added, so parts keep
 * their places relative to each other while the block moves. The orders are recorded when the
 * object first becomes active, which is why the fixture fills in the renderer list and ResetValue
 * beforehand. A resting depth is kept apart from the depth in use, so the block can be sent back
 * to it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/TestApplication.h"
#include "services/DepthObject.h"

using namespace Tollbrook;

namespace {

// A depth object over sprites with the given draw orders, as a template builds it.
struct DepthScene {
    explicit DepthScene(const std::vector<int>& orders, int resetValue = 1000) {
        platform::SceneObject* obj = platform::SceneObject::Create("Item");
        // Kept inactive while it is built, since activation is what triggers the recording. Adding
        // the component to an active object would record before the renderers and ResetValue are
        // set.
        obj->SetActive(false);
        depth = obj->AddComponent<DepthObject>();
        depth->ResetValue = resetValue;
        for (int order : orders) {
            platform::SceneObject* part = platform::SceneObject::Create("Part", obj->transform());
            auto* sprite = part->AddComponent<platform::SpriteRenderer>();
            sprite->sortingOrder(order);
            sprites.push_back(sprite);
            depth->m_renderers.emplace_back(sprite);
        }
        obj->SetActive(true);
    }
    std::vector<int> Orders() const {
        std::vector<int> out;
        for (const auto* s : sprites) out.push_back(s->sortingOrder());
        return out;
    }

    // Built before the constructor body runs, so there is an application in place when the objects
    // are created.
    platform::TestApplication t;
    DepthObject* depth = nullptr;
    std::vector<platform::SpriteRenderer*> sprites;
};

}  // namespace

TEST(DepthObject, MovesEveryRendererAsOneBlockKeepingItsOffsetBelowTheBlockSize) {
    struct Case {
        const char* name;
        std::vector<int> orders;
        int resetValue;
        std::vector<int> depths;  // applied in turn
        std::vector<int> expected;
    };
    // With a block of 1000, order 1053 leaves 53 and lands on 1053 again at depth 1000, while 3
    // becomes 1003. For -1999 the remainder is -999, which gives 1. A block of 0 must skip the
    // remainder, as % 0 is undefined. INT_MAX + 999 has to wrap to INT_MIN + 998, since plain
    // signed overflow is undefined too.
    const std::vector<Case> cases = {
        {"drag depth keeps the offset", {1053, 3}, 1000, {1000}, {1053, 1003}},
        {"back to rest drops the block", {1053, 3}, 1000, {1000, 0}, {53, 3}},
        {"moving back and forth never accumulates", {53, 7}, 1000, {1000, 0, 1000, 0}, {53, 7}},
        // The remainder takes the order's sign, as integer % truncates.
        {"a negative order keeps its negative offset", {-5, -1999}, 1000, {1000}, {995, 1}},
        {"a block size of 0 adds the whole order", {53, -5}, 0, {1000}, {1053, 995}},
        {"no overflow at the int edge", {999}, 1000, {INT_MAX}, {INT_MIN + 998}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DepthScene s(c.orders, c.resetValue);
        for (int d : c.depths) s.depth->SetDepth(d);
        EXPECT_EQ(s.Orders(), c.expected);
    }
}

TEST(DepthObject, RecordsTheOrdersOnceAtCreation) {
    DepthScene s({12, 40});
    // Changes the sprite after the recording; the second SetDepthDict call must keep 12 and not
    // pick up 1012.
    s.sprites[0]->sortingOrder(1012);
    s.depth->SetDepthDict();

    ASSERT_EQ(s.depth->depthDict().size(), 2u);
    EXPECT_EQ(s.depth->depthDict()[0].first.get(), s.sprites[0]);
    EXPECT_EQ(s.depth->depthDict()[0].second, 12);
    EXPECT_EQ(s.depth->depthDict()[1].second, 40);
}

TEST(DepthObject, RecordsARendererListedTwiceOnce) {
    DepthScene s({12});
    // This object has already recorded, so the duplicate matters just for the list copied into the
    // second object, which records on activation.
    s.depth->m_renderers.emplace_back(s.sprites[0]);
    platform::SceneObject* obj = platform::SceneObject::Create("Twice");
    obj->SetActive(false);
    auto* twice = obj->AddComponent<DepthObject>();
    twice->m_renderers = s.depth->m_renderers;
    obj->SetActive(true);

    EXPECT_EQ(twice->depthDict().size(), 1u);
}

TEST(DepthObject, TheRestingDepthIsKeptAndReturnedTo) {
    DepthScene s({5, 60});
    // Stores the resting depth and applies it at once: 5 becomes 2005. The SetDepth call further
    // down leaves the stored 2000 alone, so SetOriginDepth without an argument can return to it.
    s.depth->SetOriginDepth(2000);
    EXPECT_EQ(s.depth->originDepth(), 2000);
    EXPECT_EQ(s.Orders(), (std::vector<int>{2005, 2060}));

    s.depth->SetDepth(1000);
    EXPECT_EQ(s.Orders(), (std::vector<int>{1005, 1060}));
    s.depth->SetOriginDepth();
    EXPECT_EQ(s.Orders(), (std::vector<int>{2005, 2060}));
}

TEST(DepthObject, ADestroyedRendererIsSkipped) {
    DepthScene s({5, 60});
    // Gone at once, not at the end of a frame, so SetDepth meets a dead entry. Orders() must not
    // be used after this, because it would read the destroyed sprite through its raw pointer.
    platform::DestroyImmediate(s.sprites[0]->sceneObject());
    s.depth->SetDepth(1000);
    EXPECT_EQ(s.sprites[1]->sortingOrder(), 1060);
}
