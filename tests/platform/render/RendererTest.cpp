/*
 * Checks what renderers store and measure: sorting, colour, materials and bounds. Much of it
 * concerns material ownership. Renderers can point at one shared material, and the first call to
 * material() gives a renderer a private copy, which it then uses in place of the shared one until
 * the copy is destroyed or the renderer goes. The remaining tests work out mesh and text bounds
 * from transform, size and anchor.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture2D.h"
#include "platform/testing/TestApplication.h"

using namespace platform;

namespace {

class RendererTest : public ::testing::Test {
protected:
    // Log lines outlive a test, so they are cleared first; otherwise an old warning could satisfy
    // a later Log::Contains.
    void SetUp() override { Log::ClearLines(); }
    TestApplication t;
};

}  // namespace

TEST_F(RendererTest, SortingOrderReadsBackWhatWasWrittenOnEveryKind) {
    SceneObject* obj = SceneObject::Create("r");
    std::vector<Renderer*> renderers{obj->AddComponent<SpriteRenderer>(), obj->AddComponent<TextMesh>(),
                                     obj->AddComponent<MeshRenderer>()};
    // The two limits show that the order is kept as a full int. INT_MIN comes last, and the check
    // after the loop relies on that.
    for (int order : {49, 50, -5, 0, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(order);
        for (Renderer* r : renderers) {
            r->sortingOrder(order);
            EXPECT_EQ(r->sortingOrder(), order);
        }
    }
    renderers[0]->sortingOrder(7);
    EXPECT_EQ(renderers[1]->sortingOrder(), INT_MIN) << "each renderer keeps its own order";
}

TEST_F(RendererTest, SortingLayerColourAndEnabledAreKept) {
    auto* r = SceneObject::Create("r")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->sortingLayerName(), "Default");
    r->sortingLayerName("Effect");
    r->color({1, 0, 0, 0.5f});
    r->enabled(false);
    EXPECT_EQ(r->sortingLayerName(), "Effect");
    EXPECT_EQ(r->color(), Color(1, 0, 0, 0.5f));
    EXPECT_FALSE(r->enabled());
}

TEST_F(RendererTest, MaterialCopyIsPrivateToItsRenderer) {
    auto shared = Material::Create("Number");
    shared->mainTexture("Font/number");
    shared->mainTextureOffset({0.1f, 0});
    auto* a = SceneObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = SceneObject::Create("b")->AddComponent<MeshRenderer>();
    a->sharedMaterial(shared);
    b->sharedMaterial(shared);

    Material* copy = a->material();
    ASSERT_NE(copy, shared.get());
    EXPECT_EQ(copy->mainTexture(), "Font/number") << "the copy starts as the shared material";
    EXPECT_EQ(copy->mainTextureOffset(), Vector2(0.1f, 0));
    copy->SetColor("_Color", {1, 0, 0, 1});
    copy->mainTextureOffset({0.5f, 0});

    EXPECT_EQ(a->material(), copy) << "one copy per renderer, made on first use";
    // Once the copy exists, sharedMaterial() returns it for this renderer too, so a no longer
    // leads back to the shared one.
    EXPECT_EQ(a->sharedMaterial(), copy);
    EXPECT_EQ(b->sharedMaterial(), shared.get());
    EXPECT_EQ(b->sharedMaterial()->GetColor("_Color"), Color::white());
    EXPECT_EQ(shared->GetColor("_Color"), Color::white());
    EXPECT_EQ(shared->mainTextureOffset(), Vector2(0.1f, 0));
    // Comes last because this call gives b a copy of its own, after which b->sharedMaterial()
    // would no longer be the shared material. The copy is white, as a's red never reached its
    // source.
    EXPECT_EQ(b->material()->GetColor("_Color"), Color::white());
}

TEST_F(RendererTest, MaterialHoldsEitherAPathOrAPictureTextureAndItsCopyKeepsWhichever) {
    auto shared = Material::Create("Photo");
    shared->mainTexture("UIPicture/frame");
    auto picture = std::make_shared<Texture2D>(2, 2);
    shared->mainTextureImage(picture);
    EXPECT_EQ(shared->mainTextureImage(), picture);
    EXPECT_EQ(shared->mainTexture(), "") << "a picture replaces the path";

    auto* r = SceneObject::Create("r")->AddComponent<MeshRenderer>();
    r->sharedMaterial(shared);
    EXPECT_EQ(r->material()->mainTextureImage(), picture) << "the private copy shows the same picture";

    // Changes the renderer's copy alone: repeated calls to material() return the same object, and
    // the shared material keeps its picture.
    r->material()->mainTexture("UIPicture/frame");
    EXPECT_EQ(r->material()->mainTextureImage(), nullptr) << "a path replaces the picture";
    EXPECT_EQ(shared->mainTextureImage(), picture);
}

TEST_F(RendererTest, MaterialCopyIsFreedByDestroyAndWithItsRenderer) {
    auto shared = Material::Create("Glow");
    auto* a = SceneObject::Create("a")->AddComponent<MeshRenderer>();
    a->sharedMaterial(shared);
    // The live count covers every material in the process, so the test compares differences and
    // not totals. Assigning a shared material makes no copy, so the count rises only at the first
    // material() call.
    const int before = Material::liveCount();

    a->material()->color({0, 1, 0, 1});
    EXPECT_EQ(Material::liveCount(), before + 1);
    // Here material() returns the existing copy, which is then freed, so a pointer to it kept from
    // earlier would dangle. The renderer falls back to the shared material.
    Material::Destroy(a->material());
    EXPECT_EQ(Material::liveCount(), before) << "freed at once, not at the frame end";
    EXPECT_FALSE(a->hasMaterialCopy());
    EXPECT_EQ(a->sharedMaterial(), shared.get());
    // This read makes a new copy from the shared material, which was never coloured; the green
    // went with the old copy. That is why the count is up by one again below.
    EXPECT_EQ(a->material()->color(), Color::white()) << "a fresh copy after the old one is gone";

    EXPECT_EQ(Material::liveCount(), before + 1);
    DestroyImmediate(a->sceneObject());
    EXPECT_EQ(Material::liveCount(), before);
}

TEST_F(RendererTest, DestroyingASharedMaterialOnlyLogs) {
    auto shared = Material::Create("Shared");
    const int before = Material::liveCount();
    // The test's own smart pointer still holds this material, so the call must leave it alive and
    // just log a warning.
    Material::Destroy(shared.get());
    EXPECT_EQ(Material::liveCount(), before);
    EXPECT_TRUE(Log::Contains("is shared", LogLevel::Warning));
}

TEST_F(RendererTest, MaterialColoursByName) {
    auto m = Material::Create("m");
    // A new material has _Color from the start, while _TintColor exists only once it has been set.
    // color() reads the same value as _Color.
    EXPECT_TRUE(m->HasProperty("_Color"));
    EXPECT_FALSE(m->HasProperty("_TintColor"));
    m->SetColor("_TintColor", {0, 0, 1, 1});
    m->SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
    EXPECT_TRUE(m->HasProperty("_TintColor"));
    EXPECT_EQ(m->GetColor("_TintColor"), Color(0, 0, 1, 1));
    EXPECT_EQ(m->color(), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(RendererTest, MeshBoundsFollowPositionAndScale) {
    SceneObject* obj = SceneObject::Create("m");
    obj->transform()->position({2, 1, 0});
    obj->transform()->localScale({2, -3, 1});
    auto* r = obj->AddComponent<MeshRenderer>();
    r->localSize({1, 0.5f});
    r->localCenter({0.5f, 0});
    const Rect b = r->bounds();
    // The local centre is scaled before the position is added: 2 + 0.5 * 2 = 3. The height is 0.5
    // * 3 = 1.5, with the sign of the -3 scale dropped.
    EXPECT_FLOAT_EQ(b.center.x, 3);
    EXPECT_FLOAT_EQ(b.center.y, 1);
    EXPECT_FLOAT_EQ(b.size.x, 2);
    EXPECT_FLOAT_EQ(b.size.y, 1.5f) << "a mirrored object still has a positive size";
}

TEST_F(RendererTest, TextBoundsSitOnTheAnchor) {
    auto* text = SceneObject::Create("t")->AddComponent<TextMesh>();
    text->text("12\n3456");
    text->fontSize(20);
    text->characterSize(0.5f);
    // Lines are 20 * 0.5 * 0.1 = 1 unit high and each code point half of that wide: 2 x 2 units.
    ASSERT_FLOAT_EQ(text->printedSize().x, 2);
    ASSERT_FLOAT_EQ(text->printedSize().y, 2);
    struct Case {
        TextAnchor anchor;
        Vector2 center;
    };
    // The anchor names the point of the text that sits on the object's origin. With UpperLeft the
    // block hangs to the right and down, so its centre is half a size away at (1, -1); LowerRight
    // is the mirror image.
    const std::vector<Case> cases{{TextAnchor::UpperLeft, {1, -1}},  {TextAnchor::MiddleCenter, {0, 0}},
                                  {TextAnchor::LowerRight, {-1, 1}}, {TextAnchor::UpperCenter, {0, -1}},
                                  {TextAnchor::MiddleLeft, {1, 0}},  {TextAnchor::LowerLeft, {1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        text->anchor(c.anchor);
        EXPECT_FLOAT_EQ(text->bounds().center.x, c.center.x);
        EXPECT_FLOAT_EQ(text->bounds().center.y, c.center.y);
    }
}

TEST_F(RendererTest, TextWidthCountsCodePointsNotBytes) {
    auto* text = SceneObject::Create("t")->AddComponent<TextMesh>();
    text->characterSize(1);
    text->fontSize(10);
    text->text("\xEA\xB8\x88\xEA\xB8\x88");  // two Hangul syllables, six bytes
    // A line is 10 * 1 * 0.1 = 1 unit high, so each syllable is 0.5 wide and two make 1. Counting
    // the six bytes would give 3.
    EXPECT_FLOAT_EQ(text->printedSize().x, 1);
    text->text("");
    // Empty text has no height either, not the height of one blank line.
    EXPECT_EQ(text->printedSize(), Vector2(0, 0));
}
