/*
 * Checks the Util helpers that act on scene objects and widgets, then those for text, digests,
 * query strings, random numbers, arrays and angles. The scene tests share a fixture that writes a
 * small content folder before the application starts, so atlas entries, pictures and sprite sizes
 * come from known files. They build objects in the current world, call one helper and read the
 * widget or transform back. The later plain tests need no application.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/MathHelper.h"
#include "foundation/ResourcesManager.h"
#include "foundation/Size2D.h"
#include "foundation/Util.h"
#include "platform/allocations/AllocationCounter.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"

namespace Tollbrook {
namespace {

using platform::SceneObject;
using platform::Vector3;

class Marker : public platform::Behaviour {};
// No template here carries this component, so asking a copy for it has to fail.
class Other : public platform::Behaviour {};

// A content folder with one atlas, one texture listed in the sprite index, and a template.
class UtilUITest : public ::testing::Test {
protected:
    // The content files are written while t is being constructed, so the application starts with
    // the folder already filled.
    UtilUITest() : t(platform::TestOptions{Prepared(m_content)}) {
        platform::Log::echo(false);
        // The asset cache is static and outlives a test, so it is emptied on both sides; otherwise
        // a picture cached from an earlier temporary folder could answer for this one.
        ResourcesManager::cachedAsset().clear();
    }
    ~UtilUITest() override { ResourcesManager::cachedAsset().clear(); }

    static const std::filesystem::path& Prepared(const platform::TempFolder& content) {
        content.Write("Atlas/common.json", R"({"sprites": {
            "icon_gold": {"width": 40, "height": 30, "paddingLeft": 2, "paddingRight": 3,
                          "paddingTop": 4, "paddingBottom": 5},
            "icon_gem": {"width": 50, "height": 50}}})");
        // The pictures differ on purpose: outro_1 is also listed in Sprites.json with a size,
        // while outro_2 exists only as a file. The tests use outro_9 as the picture that does not
        // exist.
        content.Write("outro/outro_1.bytes", "picture");
        content.Write("outro/outro_2.bytes", "picture");
        content.Write("Sprites.json", R"({"outro/outro_1": {"width": 1136, "height": 640},
                                          "Ingame/Deco/deco_sprinkle_full": {"width": 64, "height": 48}})");
        return content.path();
    }

    // A template whose root carries Marker and sits at (5, 6) scaled 2.
    static ObjectTemplate MarkedCell() {
        return ObjectTemplate("Cell", [](SceneObject& root) {
            root.AddComponent<Marker>();
            // Neither value is a default, so a test can see which one a helper resets:
            // CreateObject keeps the position and resets the scale, while InstantiateInParent
            // resets the position.
            root.transform()->localPosition({5, 6, 0});
            root.transform()->localScale({2, 2, 2});
        });
    }

    // Must stay declared before t: members are built in this order and destroyed in reverse, so
    // the folder is there before the application starts and until it has ended.
    platform::TempFolder m_content{"kw-util"};
    platform::TestApplication t;
};

TEST_F(UtilUITest, LabelTakesTextWithColourMarkup) {
    auto* label = SceneObject::Create("label")->AddComponent<platform::UILabel>();
    Util::SetUILabel(label, "[ffd04d]12[-] gold");
    EXPECT_EQ(label->text(), "[ffd04d]12[-] gold");
    // The label keeps the raw markup in text(); the codes are gone only from the processed text,
    // and the colour moves into the runs.
    EXPECT_EQ(label->processedText(), "12 gold");
    ASSERT_FALSE(label->runs().empty());
    EXPECT_EQ(label->runs().front().color, Util::hexToColor("ffd04d"));

    Util::SetUILabel(nullptr, "ignored");
    platform::Ref<platform::UILabel> gone = SceneObject::Create("gone")->AddComponent<platform::UILabel>();
    // Destroyed at once, not at a later step, so the reference is already dead when the helper
    // gets it. The helper must treat it like a null label.
    platform::DestroyImmediate(gone->sceneObject());
    Util::SetUILabel(gone, "ignored");
    EXPECT_FALSE(gone);
}

// Bowls and baskets swap their sprites as they empty during play: naming the path and showing it
// allocates nothing once the buffers have grown, and the sprite gets the whole path.
TEST_F(UtilUITest, SpritePathsShowWithoutAllocatingOnceWarm) {
    auto* sprite = SceneObject::Create("bowl")->AddComponent<platform::SpriteRenderer>("");
    const auto show = [sprite](bool full) {
        sprite->sprite(Util::SpritePath("Ingame/Deco/", "deco_sprinkle", full ? "_full" : "_half"));
    };
    // Both names are shown once before counting, so any buffer that grows has already grown to the
    // longest path used here.
    show(true);
    show(false);
    const size_t before = platform::AllocationCount();
    show(true);
    show(false);
    show(true);
    EXPECT_EQ(platform::AllocationCount() - before, 0u);
    EXPECT_EQ(sprite->sprite(), "Ingame/Deco/deco_sprinkle_full");
    // The width comes from the entry in Sprites.json; no picture file is written for this path.
    EXPECT_EQ(sprite->pixelSize().width, 64);
    EXPECT_EQ(Util::SpritePath("Ingame/Basket/", "apple_half"), "Ingame/Basket/apple_half");
}

TEST_F(UtilUITest, SpriteNameSizesFromTheAtlasOnlyWithAutoSize) {
    struct Case {
        const char* name;
        bool autoSize;
        int width, height;
    };
    // For icon_gold the width is 40 + 2 + 3 = 45 and the height 30 + 4 + 5 = 39. The starting size
    // of 77 by 33 matches no entry, so an untouched size is easy to tell.
    const std::vector<Case> cases = {
        {"icon_gold", true, 45, 39},  // entry plus its paddings
        {"icon_gem", true, 50, 50},
        {"icon_gold", false, 77, 33},
        {"missing", true, 77, 33},  // no entry: the size stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.autoSize ? " auto" : ""));
        auto* sprite = SceneObject::Create("sprite")->AddComponent<platform::UISprite>();
        sprite->atlasName("common");
        sprite->SetDimensions(77, 33);
        Util::SetUISpriteFileName(sprite, c.name, c.autoSize);
        // The name is set in every case, even when the atlas has no entry for it.
        EXPECT_EQ(sprite->spriteName(), c.name);
        EXPECT_EQ(sprite->width(), c.width);
        EXPECT_EQ(sprite->height(), c.height);
    }
    Util::SetUISpriteFileName(nullptr, "icon_gold", true);
}

TEST_F(UtilUITest, TextureTakesThePictureAndItsPixelSize) {
    auto* texture = SceneObject::Create("outro")->AddComponent<platform::UITexture>();
    texture->SetDimensions(10, 20);
    Util::SetUITexture(texture, "outro", "outro_1");
    // Folder and name are joined with a slash. The size below is the one in Sprites.json, as the
    // file itself holds only the word "picture".
    EXPECT_EQ(texture->texturePath(), "outro/outro_1");
    EXPECT_TRUE(texture->loaded());
    EXPECT_EQ(texture->width(), 1136);
    EXPECT_EQ(texture->height(), 640);

    // A missing picture leaves both the texture and the size.
    texture->SetDimensions(10, 20);
    // The size was put back to 10 by 20 first, so that keeping it can be told apart from setting
    // the picture's size again.
    Util::SetUITexture(texture, "outro", "outro_9");
    EXPECT_EQ(texture->texturePath(), "outro/outro_1");
    EXPECT_EQ(texture->width(), 10);
    EXPECT_EQ(texture->height(), 20);

    // A picture the sprite index does not list shows at the widget's own size.
    Util::SetUITexture(texture, "outro", "outro_2");
    EXPECT_EQ(texture->texturePath(), "outro/outro_2");
    EXPECT_EQ(texture->width(), 10);
}

TEST_F(UtilUITest, DepthSettersMoveDrawOrders) {
    auto* panel = SceneObject::Create("panel")->AddComponent<platform::UIPanel>();
    auto* particle = SceneObject::Create("particle")->AddComponent<platform::ParticleSystem>();
    auto* skeleton = SceneObject::Create("skeleton")->AddComponent<platform::SkeletonAnimation>();
    // The second pass goes below zero and below the first, so a setter that only ever raised the
    // order or stopped at 0 would fail. The offsets of 1 and 2 show that each component got its
    // own value.
    for (int depth : {210, -5}) {
        SCOPED_TRACE(depth);
        Util::SetPanelDepth(panel, depth);
        Util::SetParticleDepth(particle, depth + 1);
        Util::SetSkeletonDepth(skeleton, depth + 2);
        EXPECT_EQ(panel->depth(), depth);
        // A panel has two orders, and the helper must set both; for particles and skeletons only
        // the sorting order is checked.
        EXPECT_EQ(panel->sortingOrder(), depth);
        EXPECT_EQ(particle->sortingOrder(), depth + 1);
        EXPECT_EQ(skeleton->sortingOrder(), depth + 2);
    }
    Util::SetPanelDepth(nullptr, 1);
    Util::SetParticleDepth(nullptr, 1);
    Util::SetSkeletonDepth(nullptr, 1);
}

TEST_F(UtilUITest, CreateObjectCopiesUnderTheParentAndListsTheComponent) {
    SceneObject* parent = SceneObject::Create("grid");
    // The parent is moved and scaled to show that the copy's local values are not adjusted for it:
    // the position stays (5, 6, 0) as in the template, and the local scale becomes one in place of
    // 2.
    parent->transform()->localPosition({100, 0, 0});
    parent->transform()->localScale({0.5f, 0.5f, 1});
    std::vector<platform::Ref<Marker>> cells;

    Marker* marker = Util::CreateObject<Marker>(parent->transform(), MarkedCell(), &cells);
    ASSERT_NE(marker, nullptr);
    ASSERT_EQ(cells.size(), 1u);
    // The list gets the same component that is returned, held by a reference.
    EXPECT_EQ(cells[0].get(), marker);
    platform::Transform* copy = marker->sceneObject()->transform();
    EXPECT_EQ(copy->parent(), parent->transform());
    EXPECT_EQ(copy->localPosition(), (Vector3{5, 6, 0}));
    EXPECT_EQ(copy->localScale(), Vector3::one());
}

TEST_F(UtilUITest, CreateObjectWithoutTheComponentListsNothingAndKeepsTheCopy) {
    SceneObject* parent = SceneObject::Create("grid");
    std::vector<platform::Ref<Other>> cells;
    // A null result does not mean that nothing was made: the copy stays under the parent, and a
    // caller that does not want it has to remove it.
    EXPECT_EQ(Util::CreateObject<Other>(parent->transform(), MarkedCell(), &cells), nullptr);
    EXPECT_TRUE(cells.empty());
    ASSERT_EQ(parent->transform()->childCount(), 1);
    EXPECT_NE(parent->transform()->GetChild(0)->sceneObject()->GetComponent<Marker>(), nullptr);
}

TEST_F(UtilUITest, CreateObjectNeedsAParentAndATemplate) {
    SceneObject* parent = SceneObject::Create("grid");
    std::vector<platform::Ref<Marker>> cells;
    // Counted after the parent is made, so the later comparison shows that none of the three
    // failed calls left an object behind.
    const size_t before = platform::World::current().objectCount();
    EXPECT_EQ(Util::CreateObject<Marker>(nullptr, MarkedCell(), &cells), nullptr);
    EXPECT_EQ(Util::CreateObject<Marker>(parent->transform(), ObjectTemplate(), &cells), nullptr);
    // A path that no template is registered under fails like an empty template, with null and no
    // exception.
    EXPECT_EQ(
        Util::CreateObject<Marker>(parent->transform(), ObjectTemplate::FromPath("QB/NoSuchCell"), &cells),
        nullptr);
    EXPECT_TRUE(cells.empty());
    EXPECT_EQ(platform::World::current().objectCount(), before);
}

TEST_F(UtilUITest, CreateObjectCopiesRegisteredTemplatesByPath) {
    platform::World::current().RegisterTemplate("QB/Cells/RewardCell",
                                                [](SceneObject& root) { root.AddComponent<Marker>(); });
    SceneObject* parent = SceneObject::Create("grid");
    Marker* marker =
        Util::CreateObject<Marker>(parent->transform(), ObjectTemplate::FromPath("QB/Cells/RewardCell"));
    ASSERT_NE(marker, nullptr);
    // The copy is named after the last part of the path. The list argument is left out in this
    // call, as it is optional.
    EXPECT_EQ(marker->sceneObject()->name(), "RewardCell");
    EXPECT_EQ(marker->sceneObject()->transform()->parent(), parent->transform());
}

TEST_F(UtilUITest, InstantiateInParentPlacesTheCopyOnTheParent) {
    SceneObject* parent = SceneObject::Create("anchor");
    parent->transform()->localPosition({30, 40, 0});
    platform::Transform* copy = Util::InstantiateInParent(parent->transform(), MarkedCell());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), parent->transform());
    EXPECT_EQ(copy->localPosition(), Vector3::zero());
    // The template's own (5, 6) is dropped, so the copy's world position is exactly that of its
    // parent.
    EXPECT_EQ(copy->position(), (Vector3{30, 40, 0}));
}

TEST_F(UtilUITest, ColliderSettersAddOneColliderAndMarkIt) {
    SceneObject* parent = SceneObject::Create("field");
    // After the template come the layer, the tag and whether the collider is a trigger.
    platform::Transform* copy =
        Util::InstantiateWithBoxCollider(parent->transform(), MarkedCell(), 5, "Remove", true);
    ASSERT_NE(copy, nullptr);
    SceneObject* obj = copy->sceneObject();
    EXPECT_EQ(obj->layer(), 5);
    EXPECT_EQ(obj->tag(), "Remove");
    ASSERT_NE(obj->GetComponent<platform::BoxCollider2D>(), nullptr);
    EXPECT_TRUE(obj->GetComponent<platform::BoxCollider2D>()->isTrigger());

    // A second call reuses the collider and keeps the tag when none is given.
    Util::SetBoxCollider(obj, 0, "", false);
    std::vector<platform::BoxCollider2D*> boxes;
    obj->GetComponents(boxes);
    // Were a collider added on each call, there would be two boxes here and the old trigger would
    // stay active beside the new one.
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0]->isTrigger());
    EXPECT_EQ(obj->tag(), "Remove");

    Util::SetSphereCollider(obj->transform(), 0, "", true);
    // The sphere setter adds a 2D circle, and it takes the transform where the box setter above
    // took the object.
    ASSERT_NE(obj->GetComponent<platform::CircleCollider2D>(), nullptr);
    EXPECT_TRUE(obj->GetComponent<platform::CircleCollider2D>()->isTrigger());
    // The cast gives the null a type, so that the overload for scene objects is the one called.
    EXPECT_EQ(Util::SetBoxCollider(static_cast<SceneObject*>(nullptr), 0, "", true), nullptr);
}

TEST_F(UtilUITest, ChildHelpersFindShowAndDestroyDirectChildren) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* a = SceneObject::Create("a", parent->transform());
    SceneObject* b = SceneObject::Create("b", parent->transform());
    SceneObject::Create("c", b->transform());
    EXPECT_EQ(Util::FindChild(parent->transform(), "b"), b->transform());
    // "c" is a child of "b", not of the parent, so the search must not go down to it.
    EXPECT_EQ(Util::FindChild(parent->transform(), "c"), nullptr);

    a->transform()->localPosition({1, 2, 3});
    a->transform()->localScale({3, 3, 3});
    // Showing also resets: the child's position goes to zero and its scale to one, so a layout set
    // before this call is lost.
    Util::Show(parent->transform(), true);
    EXPECT_EQ(a->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(a->transform()->localScale(), Vector3::one());

    Util::DestroyAllChilds(platform::Ref<SceneObject>(parent));
    // The count is read only after a step; nothing here promises that the children are gone as
    // soon as the helper returns.
    t.Step();
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(UtilUITest, ClampContentKeepsFittingTextAndCutsTheRest) {
    auto* label = SceneObject::Create("label")->AddComponent<platform::UILabel>();
    label->fontSize(20);
    label->SetDimensions(100, 20);  // one line of ten ASCII characters
    Util::ClampContentForUILabel(label, "short", "...");
    EXPECT_EQ(label->text(), "short");
    Util::ClampContentForUILabel(label, "a much longer line", "...");
    // The three dots take three of the ten places. The first seven characters are "a much ", and
    // the blank at the end is dropped before the dots go on.
    EXPECT_EQ(label->text(), "a much...");
}

TEST(UtilText, ByteCountingCutsAndSubstrings) {
    // Hangul syllables are three UTF-8 bytes but count two against the budget.
    EXPECT_EQ(Util::CutLongText("abcdef", 4), "abcd...");
    EXPECT_EQ(Util::CutLongText("abcd", 4), "abcd");
    EXPECT_EQ(Util::CutLongText("\xED\x95\x9C\xEA\xB8\x80\xEC\x9E\x90", 4), "\xED\x95\x9C\xEA\xB8\x80...");
    // This counts real bytes, 1 + 3 = 4, whereas CutLongText would count the same text as 3. The
    // two measures must not be mixed.
    EXPECT_EQ(Util::TextByteLength("a\xED\x95\x9C"), 4);
    // Three bytes from the start would end inside the syllable, so it is left out whole and the
    // result is shorter than asked.
    EXPECT_EQ(Util::SubStringB("a\xED\x95\x9C"
                               "b",
                               0, 3),
              "a");  // does not split the syllable
    EXPECT_EQ(Util::SubStringB("a\xED\x95\x9C"
                               "b",
                               1, 4),
              "\xED\x95\x9C"
              "b");
    EXPECT_EQ(Util::SubStringB(std::nullopt, 0, 3), "");
    EXPECT_EQ(Util::SubStringB("abc", 5, 1), "");
}

TEST(UtilText, Base64AndTheNameScramblerRoundTrip) {
    EXPECT_EQ(Util::Base64Encode("Kettlewood"), "S2V0dGxld29vZA==");
    EXPECT_EQ(Util::Base64Decode("S2V0dGxld29vZA=="), "Kettlewood");
    // The same encoding has to be passed both ways, since the Base64 text does not say which one
    // was used.
    EXPECT_EQ(Util::Base64Decode(Util::Base64Encode("lemon", TextEncoding::Unicode), TextEncoding::Unicode),
              "lemon");
    EXPECT_FALSE(Util::IsValidBase64String(""));
    EXPECT_FALSE(Util::IsValidBase64String("{\"a\":1}"));
    EXPECT_THROW((void)Util::Base64Decode("{abc}"), UtilError);
    const std::string scrambled = Util::GetPlainToEnc64("player_01");
    // The scrambled form must differ from plain Base64, so Base64Decode cannot stand in for
    // GetEnc64ToPlain.
    EXPECT_NE(scrambled, Util::Base64Encode("player_01"));
    EXPECT_EQ(Util::GetEnc64ToPlain(scrambled), "player_01");
    EXPECT_EQ(Util::GetPlainToEnc64(""), "");
}

TEST(UtilText, Md5DigestsMatchKnownValues) {
    EXPECT_EQ(Util::MD5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Util::MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Util::MD5("The quick brown fox jumps over the lazy dog", TextEncoding::UTF8),
              "9E107D9D372BB6826BD81D3542A419D6");
    const platform::TempFolder folder("kw-util-md5");
    folder.Write("text.txt", "abc");
    const std::filesystem::path file = folder / "text.txt";
    // The two file digests differ only in letter case: MD5File gives lower case, while MD5File2
    // and MD5 give upper case. Comparing them as text needs one case.
    EXPECT_EQ(Util::MD5File(file), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Util::MD5File2(file), "900150983CD24FB0D6963F7D28E17F72");
    std::filesystem::remove(file);
    EXPECT_THROW((void)Util::MD5File(file), UtilError);
}

TEST(UtilMisc, QueryStringReaderKeepsPairs) {
    Util::ParseData("id=7&name=lemon&flag");
    EXPECT_EQ(Util::GetParseData("id"), "7");
    EXPECT_EQ(Util::GetParseData("name"), "lemon");
    // A key without an equals sign is kept with empty text, which differs from the nullopt of an
    // unknown key.
    EXPECT_EQ(Util::GetParseData("flag"), "");
    EXPECT_EQ(Util::GetParseData("other"), std::nullopt);
    // The pairs are kept between calls, so they are cleared here and cannot reach another test.
    Util::ResetParseData();
    EXPECT_EQ(Util::GetParseData("id"), std::nullopt);
}

TEST(UtilMisc, WellGeneratorStaysInItsRanges) {
    // These draws are not scripted, so only the bounds can be checked: the float form excludes
    // both 0 and 1, while the whole-number form includes both ends.
    for (int i = 0; i < 2000; ++i) {
        const float f = Util::Rand();
        ASSERT_GT(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        const int n = Util::Rand(-2, 2);
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 2);
    }
    std::vector<int> items = {1, 2, 3, 4, 5, 6};
    Util::Shuffle(items);
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    // The shuffled order is unknown, but a sorted copy must equal the start, so no item was lost
    // or doubled.
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // With one letter to choose from and equal shortest and longest lengths, only one result is
    // possible.
    EXPECT_EQ(Util::getRandString("x", 3, 3), "xxx");
}

TEST(UtilMisc, ArraysAnglesAndSmallTypes) {
    EXPECT_EQ(Util::ArraySlice(std::vector<int>{1, 2, 3, 4}, 1, 2), (std::vector<int>{2, 3}));
    // The last two arguments are start and count. Two items from index 1 would need index 2, which
    // a list of two does not have, so the call throws and does not shorten the slice.
    EXPECT_THROW((void)Util::ArraySlice(std::vector<int>{1, 2}, 1, 2), UtilError);
    EXPECT_EQ(Util::ArrayConcat(std::vector<int>{1}, std::vector<int>{2, 3}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Util::ArrayCreate(3, 7), (std::vector<int>{7, 7, 7}));

    EXPECT_FLOAT_EQ(Util::GetAngle({0, 0, 0}, {0, 1, 0}), 90.0f);
    // Also 90 degrees, although the last pair reads 1, 0 here and 0, 1 in the call above;
    // arguments cannot simply be copied from one form to the other.
    EXPECT_FLOAT_EQ(Util::getAngle(0, 0, 1, 0), 90.0f);
    EXPECT_FLOAT_EQ(Util::ContAngle({0, 0, 1}, {1, 0, 0}), 90.0f);
    // The angle runs round the full circle, so a direction to the other side gives 270 and not
    // -90.
    EXPECT_FLOAT_EQ(Util::ContAngle({0, 0, 1}, {-1, 0, 0}), 270.0f);
    EXPECT_EQ(Util::AngleDir({0, 0, 1}, {0, 0, 1}, {0, 1, 0}), 0.0f);

    EXPECT_FLOAT_EQ(MathHelper::Lerp(2, 4, 0.5f), 3.0f);
    const Size2D size(10, 5);
    // The far edges count as inside, but anything below zero is outside.
    EXPECT_TRUE(size.Comprise({10, 5}));
    EXPECT_FALSE(size.Comprise({-0.5f, 1}));

    const auto request = Util::CreateEntityReq("UserInfo", -1, "owner", std::nullopt);
    // The -1 and the missing last argument leave no key in the request, and the name comes before
    // the query.
    EXPECT_EQ(request.dump(), R"({"name":"UserInfo","query":"owner"})");
}

}  // namespace
}  // namespace Tollbrook
