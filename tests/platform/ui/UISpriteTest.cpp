/*
 * Checks sprites and textures against a content folder written to disk for each test. A sprite
 * looks up its entry by atlas name and sprite name, and the atlas comes from a cache that belongs
 * to the running application. Missing or malformed content must read as null and leave the widget
 * usable, whereas the JSON parser itself reports errors by throwing UIError. The parser test needs
 * neither folder nor application.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/UIAtlasCache.h"
#include "platform/ui/UIError.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"

using namespace platform;

namespace {

// A content folder with one atlas "Common" and one broken atlas "Broken".
class UISpriteTest : public ::testing::Test {
protected:
    // The files are written before the application starts with this folder as its content root.
    // Each temporary stream closes at the end of its statement, so the content is on disk by then.
    UISpriteTest() {
        std::filesystem::create_directories(m_root / "Atlas");
        std::filesystem::create_directories(m_root / "outro");
        std::ofstream(m_root / "Atlas" / "Common.json") << R"({"sprites": {
            "btn_ok": {"x": 4, "y": 8, "width": 120, "height": 60,
                       "paddingLeft": 2, "paddingRight": 3, "paddingTop": 4, "paddingBottom": 5},
            "frame": {"width": 40, "height": 30, "borderLeft": 10, "borderRight": 10}}})";
        std::ofstream(m_root / "Atlas" / "Broken.json") << R"({"sprites": {"bad": {"width": "wide"}}})";
        std::ofstream(m_root / "outro" / "outro_1.txt") << "picture";
        m_app = std::make_unique<TestApplication>(TestOptions{m_root});
    }
    // Ends the application while its content folder still exists. The member order gives the same
    // result, as m_app is declared last.
    ~UISpriteTest() override { m_app.reset(); }

    UISprite* MakeSprite(const char* atlas, const char* name, UISpriteType type = UISpriteType::Simple) {
        auto* s = SceneObject::Create("sprite", nullptr, SceneObject::kUILayer)->AddComponent<UISprite>();
        s->atlasName(atlas);
        s->spriteName(name);
        s->type(type);
        // No atlas entry here measures 7 x 9, so a test can tell whether the size was taken from
        // an entry or left alone.
        s->SetDimensions(7, 9);
        return s;
    }

    const TempFolder m_folder{"kw-ui-sprite"};
    // Refers to the path held through m_folder, so it must be declared after it: members are
    // initialised in declaration order.
    const std::filesystem::path& m_root = m_folder.path();
    std::unique_ptr<TestApplication> m_app;
};

}  // namespace

// Paddings count towards the size: 2 + 120 + 3 = 125 wide and 4 + 60 + 5 = 69 high.
TEST_F(UISpriteTest, PixelPerfectTakesTheAtlasEntrySizeWithPaddings) {
    UISprite* s = MakeSprite("Common", "btn_ok");
    const UIAtlasSprite* entry = s->GetAtlasSprite();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->x, 4);
    EXPECT_EQ(entry->paddingBottom, 5);
    s->MakePixelPerfect();
    EXPECT_EQ(s->width(), 125);
    EXPECT_EQ(s->height(), 69);
}

// Two separate reasons leave the size alone: there is no entry to take it from, or the type is
// Sliced or Tiled, where the entry exists but the widget's own size is kept.
TEST_F(UISpriteTest, PixelPerfectLeavesTheSizeOfMissingAndSlicedSprites) {
    struct Case {
        const char* atlas;
        const char* name;
        UISpriteType type;
        bool hasEntry;
    };
    const std::vector<Case> cases = {
        {"Common", "no_such_sprite", UISpriteType::Simple, false},
        {"NoSuchAtlas", "btn_ok", UISpriteType::Simple, false},
        {"", "btn_ok", UISpriteType::Simple, false},
        {"Common", "frame", UISpriteType::Sliced, true},
        {"Common", "frame", UISpriteType::Tiled, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.atlas) + "/" + c.name);
        UISprite* s = MakeSprite(c.atlas, c.name, c.type);
        EXPECT_EQ(s->GetAtlasSprite() != nullptr, c.hasEntry);
        s->MakePixelPerfect();
        EXPECT_EQ(s->width(), 7);
        EXPECT_EQ(s->height(), 9);
    }
}

// One bad field makes the whole atlas unavailable, not just its sprite. The sprite throws nothing;
// the failure shows in the log, which names the entry.
TEST_F(UISpriteTest, AMalformedAtlasIsLoggedAndReadsAsMissing) {
    UISprite* s = MakeSprite("Broken", "bad");
    EXPECT_EQ(s->atlas(), nullptr);
    EXPECT_EQ(s->GetAtlasSprite(), nullptr);
    EXPECT_TRUE(Log::Contains("'bad'", LogLevel::Error));
}

// Equal pointers show that the second Get returns the same atlas instead of loading another. The
// sprites keep the order they have in the JSON file.
TEST_F(UISpriteTest, TheAtlasIsLoadedOncePerApplication) {
    const UIAtlas* first = UIAtlasCache::current().Get("Common");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(UIAtlasCache::current().Get("Common"), first);
    EXPECT_EQ(first->sprites().size(), 2u);
    EXPECT_EQ(first->sprites()[0].name, "btn_ok");
}

// Each message must contain enough to find the mistake: the atlas, the sprite or the field. A
// negative width and a fractional padding are refused, not rounded or clamped.
TEST(UIAtlas, FormatErrorsNameTheAtlasAndTheSprite) {
    struct Case {
        const char* json;
        const char* part;
    };
    const std::vector<Case> cases = {
        {"[]", "'A' is not a JSON object"},
        {"{}", "no \"sprites\""},
        {R"({"sprites": {"s": 3}})", "'s' is not an object"},
        {R"({"sprites": {"s": {"height": 3}}})", "'s' has no \"width\""},
        {R"({"sprites": {"s": {"width": -1, "height": 3}}})", "bad \"width\""},
        {R"({"sprites": {"s": {"width": 1, "height": 3, "paddingLeft": 1.5}}})", "bad \"paddingLeft\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            UIAtlas::FromJson("A", nlohmann::ordered_json::parse(c.json));
            // Reached only when parsing did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const UIError& e) {
            EXPECT_NE(std::string(e.what()).find(c.part), std::string::npos) << e.what();
        }
    }
}

// Comparisons with NaN are false, so a plain clamp would let it through; it needs a rule of its
// own and becomes 0. The infinities clamp like other numbers, to 1 and 0.
TEST_F(UISpriteTest, FillAmountIsClampedAndNaNReadsAsZero) {
    struct Case {
        float in;
        float out;
    };
    const std::vector<Case> cases = {
        {0.25f, 0.25f},
        {-0.5f, 0.0f},
        {1.5f, 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {std::numeric_limits<float>::infinity(), 1.0f},
        {-std::numeric_limits<float>::infinity(), 0.0f},
    };
    UISprite* s = MakeSprite("Common", "btn_ok", UISpriteType::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        s->fillAmount(c.in);
        EXPECT_EQ(s->fillAmount(), c.out);
    }
}

// The path has no extension, yet it finds outro_1.txt. The file holds plain text, so loaded()
// speaks for the resource being found, not for a valid picture. A path that finds nothing is still
// kept and can be read back.
TEST_F(UISpriteTest, ATextureIsLoadedWhenItsResourceExists) {
    auto* tex = SceneObject::Create("tex", nullptr, SceneObject::kUILayer)->AddComponent<UITexture>();
    tex->texturePath("outro/outro_1");
    EXPECT_TRUE(tex->loaded());
    tex->texturePath("outro/outro_9");
    EXPECT_FALSE(tex->loaded());
    EXPECT_EQ(tex->texturePath(), "outro/outro_9");
}
