/*
 * Checks how a sprite path turns into a pixel size, a size in units and bounds. The fixture writes
 * a small JSON index into a temporary folder, starts a test application on that folder and clears
 * the log; the tests then make their components through Make. A size in units is the index's pixel
 * size divided by 100. A path that the index lacks still counts as a set sprite, only with size
 * zero, while an empty path means no sprite at all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/allocations/AllocationCounter.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"

using namespace platform;

namespace {

// The folder with `spritesJson` as its sprite index; an empty text leaves the index out.
const std::filesystem::path& WithIndex(const TempFolder& folder, const std::string& spritesJson) {
    // This runs inside the initializer of the application, so the index is on disk before the
    // application gets the folder.
    if (!spritesJson.empty()) folder.Write("Sprites.json", spritesJson);
    return folder.path();
}

class SpriteRendererTest : public ::testing::Test {
protected:
    explicit SpriteRendererTest(const std::string& index =
                                    R"({"Game/basket": {"width": 120, "height": 84},
                                        "Town/bar": {"width": 300, "height": 20},
                                        "Game/Decoration/deco_sprinkle_long_01": {"width": 64, "height": 48},
                                        "Bad/one": {"width": "wide", "height": 3}})")
        : t(TestOptions{WithIndex(content, index)}) {
        // Drops what was logged during start-up, so Log::Contains in a test sees only lines from
        // after this point.
        Log::ClearLines();
    }

    SpriteRenderer* Make(const std::string& sprite) {
        return SceneObject::Create("s")->AddComponent<SpriteRenderer>(sprite);
    }

    // Must stay above the application: members are built in this order and destroyed in reverse,
    // so the folder exists before the application starts and outlives it.
    TempFolder content{"kw-sprites"};
    TestApplication t;
};

class SpriteRendererWithoutIndexTest : public SpriteRendererTest {
protected:
    // The empty text makes WithIndex skip the file, so the application starts on a folder without
    // an index.
    SpriteRendererWithoutIndexTest() : SpriteRendererTest("") {}
};

}  // namespace

TEST_F(SpriteRendererTest, NaturalSizeIsPixelsOverOneHundred) {
    struct Case {
        std::string path;
        int width, height;
    };
    // The second path is the backslash spelling of the index key Town/bar and must find 300 x 20,
    // which gives 3 x 0.2 units.
    const std::vector<Case> cases{{"Game/basket", 120, 84}, {"Town\\bar", 300, 20}, {"Game/missing", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        SpriteRenderer* s = Make(c.path);
        EXPECT_TRUE(s->hasSprite()) << "a sprite the index lacks is still set";
        EXPECT_EQ(s->pixelSize().width, c.width);
        EXPECT_EQ(s->pixelSize().height, c.height);
        EXPECT_FLOAT_EQ(s->size().x, static_cast<float>(c.width) / 100);
        EXPECT_FLOAT_EQ(s->size().y, static_cast<float>(c.height) / 100);
    }
}

TEST_F(SpriteRendererTest, BackslashPathsReadAsSlashes) {
    EXPECT_EQ(Make("Town\\bar")->sprite(), "Town/bar");
}

// A sprite swapped every frame (a bowl showing how full it is) looks its size up each time; once the first
// swap has grown the buffers, further swaps allocate nothing, whichever separators the path uses.
TEST_F(SpriteRendererTest, SwappingSpritesAllocatesNothingOnceWarm) {
    // Two spellings of one indexed path and one path the index lacks. All are too long for the
    // usual inline storage of std::string, so a stray copy would show up as an allocation.
    const std::vector<std::string> paths{"Game/Decoration/deco_sprinkle_long_01",
                                         "Game\\Decoration\\deco_sprinkle_long_01",
                                         "Game/Decoration/not_in_the_index_at_all"};
    SpriteRenderer* s = Make("");
    // The warm-up round: allocations made here are not counted.
    for (const std::string& path : paths) s->sprite(path);
    for (const std::string& path : paths) {
        const size_t before = AllocationCount();
        s->sprite(path);
        EXPECT_EQ(AllocationCount() - before, 0u) << path;
    }
    // The loop ended on the path without a size, so 64 x 48 here must come from a new lookup, made
    // with the backslash spelling.
    s->sprite(paths[1]);
    EXPECT_EQ(s->pixelSize().width, 64);
    EXPECT_EQ(s->pixelSize().height, 48);
}

TEST_F(SpriteRendererTest, AnEntryWithoutWholePixelSizesIsLoggedAndUnsized) {
    // The index gives this entry the text "wide" as its width, which is not a number.
    SpriteRenderer* s = Make("Bad/one");
    EXPECT_EQ(s->pixelSize().width, 0);
    EXPECT_TRUE(Log::Contains("Bad/one", LogLevel::Error));
}

TEST_F(SpriteRendererTest, SlicedSizeIsSettableAndSimpleKeepsTheNaturalSize) {
    SpriteRenderer* bar = Make("Town/bar");
    bar->drawMode(SpriteDrawMode::Sliced);
    // 300 pixels over 100 gives 3.
    EXPECT_FLOAT_EQ(bar->size().x, 3) << "starts at the natural size";
    bar->size({1.5f, 0.2f});
    EXPECT_FLOAT_EQ(bar->size().x, 1.5f);
    // The basket's natural width is 1.2, so a width that stays at 1.5 shows the chosen size was
    // kept.
    bar->sprite("Game/basket");
    EXPECT_FLOAT_EQ(bar->size().x, 1.5f) << "a chosen size survives a sprite change";
    bar->drawMode(SpriteDrawMode::Tiled);
    EXPECT_FLOAT_EQ(bar->size().x, 1.5f);
    // Simple mode goes back to the natural size of the current sprite, 120 / 100 = 1.2, whatever
    // size was set before.
    bar->drawMode(SpriteDrawMode::Simple);
    EXPECT_FLOAT_EQ(bar->size().x, 1.2f);
}

TEST_F(SpriteRendererTest, BoundsScaleWithTheObject) {
    SpriteRenderer* s = Make("Game/basket");
    s->transform()->position({1, 2, 0});
    // The natural size 1.2 x 0.84 is scaled per axis: 1.2 * 0.5 = 0.6 and 0.84 * 2 = 1.68. The
    // flip must neither move the centre nor make the width negative.
    s->transform()->localScale({0.5f, 2, 1});
    s->flipX(true);
    const Rect b = s->bounds();
    EXPECT_FLOAT_EQ(b.center.x, 1);
    EXPECT_FLOAT_EQ(b.center.y, 2);
    EXPECT_FLOAT_EQ(b.size.x, 0.6f);
    EXPECT_FLOAT_EQ(b.size.y, 1.68f);
    EXPECT_TRUE(s->flipX());
}

TEST_F(SpriteRendererTest, ClearingTheSpriteLeavesNothingToDraw) {
    SpriteRenderer* s = Make("Game/basket");
    s->sprite("");
    EXPECT_FALSE(s->hasSprite());
    EXPECT_EQ(s->bounds().size, Vector2(0, 0));
}

TEST_F(SpriteRendererWithoutIndexTest, WithoutAnIndexEverySpriteIsSetWithSizeZero) {
    SpriteRenderer* s = Make("Game/basket");
    EXPECT_TRUE(s->hasSprite());
    EXPECT_EQ(s->size(), Vector2(0, 0));
    // A folder without an index is a valid setup, so it must not be reported as an error.
    EXPECT_FALSE(Log::Contains("Sprites", LogLevel::Error));
}
