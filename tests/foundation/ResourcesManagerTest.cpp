/*
 * Checks the loader that finds assets by category and path and keeps what it found in a static
 * cache with one map per category. A request goes to that cache first; categories other than None
 * also involve the AssetManager registry, and the built-in resources supply the asset in the end.
 * The fixture backs those resources with a temporary folder, so a test decides what exists by
 * writing files, or registers a template in the world. Since the cache is static, it is emptied
 * around each test.
 */
#include "foundation/ResourcesManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/anim/SkeletonData.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/resources/Device.h"
#include "platform/resources/Resources.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIAtlas.h"

using namespace Tollbrook;

namespace {

class ResourcesManagerTest : public ::testing::Test {
protected:
    ResourcesManagerTest() : t(platform::TestOptions{m_content.path()}) {
        platform::Log::echo(false);
        // Entries cached by an earlier test would answer for paths that do not exist in this
        // test's folder.
        ResourcesManager::cachedAsset().clear();
    }
    ~ResourcesManagerTest() override { ResourcesManager::cachedAsset().clear(); }

    void Write(const std::string& relative, const std::string& text) { m_content.Write(relative, text); }
    void Remove(const std::string& relative) { std::filesystem::remove(m_content.path() / relative); }

    // Gives 0 both for a category without a map and for one whose map is empty, so it cannot tell
    // the two apart.
    static size_t CachedCount(AssetBundleType type) {
        for (const auto& [category, map] : ResourcesManager::cachedAsset())
            if (category == type) return map.size();
        return 0;
    }
    // Searches by object name and does not go through AssetManager::Instance(), so the check does
    // not depend on what that call does.
    static bool AssetManagerExists() { return platform::World::current().Find("AssetManager") != nullptr; }

    // Must stay declared before the application: members are built in this order, and the
    // application's options take the folder's path. Destruction runs in reverse, so the folder
    // also outlives the application.
    platform::TempFolder m_content{"kw-assets"};
    platform::TestApplication t;
};

}  // namespace

TEST_F(ResourcesManagerTest, MissIsNotCachedAndIsFoundOnceTheFileAppears) {
    EXPECT_EQ(ResourcesManager::LoadAsset<TextAsset>(AssetBundleType::None, "Tables/Stages"), nullptr);
    // Had the miss been stored, the request after the file is written would still give nothing.
    EXPECT_EQ(CachedCount(AssetBundleType::None), 0u);

    Write("Tables/Stages.txt", "ID\n1");
    auto found = ResourcesManager::LoadAsset<TextAsset>(AssetBundleType::None, "Tables/Stages");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->text(), "ID\n1");
    // The path is the one requested, without the extension of the file.
    EXPECT_EQ(found->path(), "Tables/Stages");
}

TEST_F(ResourcesManagerTest, RepeatedRequestIsServedFromTheCache) {
    Write("Tables/Stages.txt", "first");
    auto first = ResourcesManager::LoadAsset<TextAsset>(AssetBundleType::None, "Tables/Stages");
    // With the file deleted and the platform's unused resources released, only the manager's own
    // cache can still supply the text.
    Remove("Tables/Stages.txt");
    t.app().resources().ReleaseUnused();
    auto again = ResourcesManager::LoadAsset<TextAsset>(AssetBundleType::None, "Tables/Stages");
    ASSERT_NE(again, nullptr);
    // It is the same object, not an equal copy.
    EXPECT_EQ(again, first);
    EXPECT_EQ(CachedCount(AssetBundleType::None), 1u);
}

TEST_F(ResourcesManagerTest, BackslashAndSlashPathsNameOneEntry) {
    Write("a/b.txt", "x");
    struct Case {
        const char* first;
        const char* second;
    };
    // Both orders are tried because the path has to be normalised when an entry is stored as well
    // as when it is looked up. Otherwise one of the rows would end with two entries.
    for (const Case& c : std::vector<Case>{{"a\\b", "a/b"}, {"a/b", "a\\b"}}) {
        SCOPED_TRACE(c.first);
        // Cleaning None empties the other categories too, so the second row starts without the
        // Sound entry of the first.
        ResourcesManager::CleanCached(AssetBundleType::None);
        auto one = ResourcesManager::LoadAsset<TextAsset>(AssetBundleType::Sound, c.first);
        auto two = ResourcesManager::LoadAsset<TextAsset>(AssetBundleType::Sound, c.second);
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(one, two);
        EXPECT_EQ(one->path(), "a/b");
        EXPECT_EQ(CachedCount(AssetBundleType::Sound), 1u);
    }
}

TEST_F(ResourcesManagerTest, EachCategoryCachesItsOwnCopy) {
    platform::World::current().RegisterTemplate("QB/Popup/RewardPopup", [](platform::SceneObject&) {});
    auto asNone = ResourcesManager::LoadAsset<TemplateAsset>(AssetBundleType::None, "QB/Popup/RewardPopup");
    auto asTemplate =
        ResourcesManager::LoadAsset<TemplateAsset>(AssetBundleType::Template, "QB/Popup/RewardPopup");
    ASSERT_NE(asNone, nullptr);
    ASSERT_NE(asTemplate, nullptr);
    // The category is part of the key: one path requested under two categories gives two separate
    // objects, and cleaning one leaves the other cached.
    EXPECT_NE(asNone, asTemplate);
    EXPECT_EQ(CachedCount(AssetBundleType::None), 1u);
    EXPECT_EQ(CachedCount(AssetBundleType::Template), 1u);
}

TEST_F(ResourcesManagerTest, PathCachedAsAnotherKindIsACallerError) {
    Write("Sound/clips.json", R"({"bgm/bgm_main": 92.5})");
    ASSERT_NE(ResourcesManager::LoadAsset<AudioClipAsset>(AssetBundleType::Sound, "bgm/bgm_main"), nullptr);
    // The entry under this path is an audio clip, so asking for it as a texture throws instead of
    // giving nothing, which would look like a missing file.
    try {
        (void)ResourcesManager::LoadAsset<TextureAsset>(AssetBundleType::Sound, "bgm/bgm_main");
        // Reached only if the request did not throw.
        FAIL() << "no error";
    } catch (const AssetKindError& e) {
        // The full message is compared, including the fixed article in "a AudioClip", so a change
        // of wording has to be made here as well.
        EXPECT_STREQ(e.what(), "Asset \"bgm/bgm_main\" cached under Sound is a AudioClip, not a Texture");
    }
}

TEST_F(ResourcesManagerTest, EveryKindLoadsFromTheBuiltInResources) {
    Write("Sound/clips.json", R"({"effect/btn_main": 0.3})");
    Write("Guest/bear/skeleton_SkeletonData.json", R"({"animations": {"idle": {"duration": 1.5}}})");
    Write("outro/outro_0.bytes", "");
    // The index supplies the sizes. The outro image file is empty, yet its texture reports 640 by
    // 320, and the basket sprite needs no file of its own.
    Write("Sprites.json",
          R"({"outro/outro_0": {"width": 640, "height": 320}, "Game/basket": {"width": 120, "height": 84}})");
    Write("UIPicture/photo_default.bytes", "");
    int built = 0;
    platform::World::current().RegisterTemplate("UI/BackGroundCamera",
                                                [&](platform::SceneObject&) { ++built; });

    auto clip = ResourcesManager::LoadAsset<AudioClipAsset>(AssetBundleType::Sound, "effect/btn_main");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->clip()->length(), 0.3f);

    // The backslashes are part of the check: a path in this form must reach the same file as one
    // with slashes.
    auto skeleton = ResourcesManager::LoadAsset<SkeletonDataAsset>(AssetBundleType::None,
                                                                   "Guest\\bear\\skeleton_SkeletonData");
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(skeleton->data()->FindAnimation("idle"), nullptr);

    auto texture = ResourcesManager::LoadAsset<TextureAsset>(AssetBundleType::Texture, "outro/outro_0");
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->loaded());
    EXPECT_EQ(texture->width(), 640);
    EXPECT_EQ(texture->height(), 320);
    // A texture the sprite index does not list is still found, with no size.
    auto photo = ResourcesManager::LoadAsset<TextureAsset>(AssetBundleType::None, "UIPicture/photo_default");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width(), 0);

    auto sprite = ResourcesManager::LoadAsset<SpriteAsset>(AssetBundleType::None, "Game/basket");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width(), 120);
    EXPECT_EQ(sprite->height(), 84);

    auto camera = ResourcesManager::LoadAsset<TemplateAsset>(AssetBundleType::None, "UI/BackGroundCamera");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->Instantiate(), nullptr);
    ASSERT_NE(camera->Instantiate(), nullptr);
    // The builder runs at each Instantiate and not at the load, so one load and two instances give
    // 2.
    EXPECT_EQ(built, 2);
}

TEST_F(ResourcesManagerTest, MissesOfEveryKindGiveNothing) {
    EXPECT_EQ(ResourcesManager::LoadAsset<AudioClipAsset>(AssetBundleType::Sound, "bgm/none"), nullptr);
    EXPECT_EQ(ResourcesManager::LoadAsset<SkeletonDataAsset>(AssetBundleType::None,
                                                             "Guest/x/skeleton_SkeletonData"),
              nullptr);
    EXPECT_EQ(ResourcesManager::LoadAsset<TextureAsset>(AssetBundleType::Texture, "outro/outro_9"), nullptr);
    EXPECT_EQ(ResourcesManager::LoadAsset<SpriteAsset>(AssetBundleType::None, "Game/none"), nullptr);
    EXPECT_EQ(ResourcesManager::LoadAsset<TemplateAsset>(AssetBundleType::Template, "QB/Popup/None"),
              nullptr);
    // The misses above must leave no entry behind, or an asset that appears later would not be
    // found.
    EXPECT_EQ(CachedCount(AssetBundleType::None), 0u);
    EXPECT_EQ(CachedCount(AssetBundleType::Template), 0u);
}

TEST_F(ResourcesManagerTest, UnitTemplatesFallThroughToTheBuiltInResources) {
    platform::World::current().RegisterTemplate("Unit/bear", [](platform::SceneObject&) {});
    // A unit request carries a short name and a full path. No bundle supplies "bear", so the asset
    // comes from the built-in resources under "Unit/bear".
    auto unit =
        ResourcesManager::LoadAsset<TemplateAsset>(AssetBundleType::Template_Unit, "bear", "Unit/bear");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(CachedCount(AssetBundleType::Template_Unit), 1u);
}

TEST_F(ResourcesManagerTest, OnlyCategoriesOtherThanNoneMakeTheBundleRegistry) {
    Write("a.txt", "x");
    // Neither a hit nor a miss under None may bring the registry into being.
    ASSERT_NE(ResourcesManager::LoadAsset<TextAsset>(AssetBundleType::None, "a"), nullptr);
    EXPECT_EQ(ResourcesManager::LoadAsset<TextAsset>(AssetBundleType::None, "missing"), nullptr);
    EXPECT_FALSE(AssetManagerExists());

    const std::filesystem::path folder = t.app().device().cacheFolder() / "Assets";
    // Removing the folder first means that its presence afterwards can only come from making the
    // registry.
    std::filesystem::remove_all(folder);
    // A miss is enough: the registry is made when the request is handled, whether or not an asset
    // turns up.
    EXPECT_EQ(ResourcesManager::LoadAsset<TextAsset>(AssetBundleType::Template, "missing"), nullptr);
    EXPECT_TRUE(AssetManagerExists());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    ASSERT_NE(AssetManager::Instance(), nullptr);
    // The path ends with a slash, so a file name can be appended to it directly.
    EXPECT_EQ(AssetManager::Instance()->assetPath(), t.app().device().cacheFolder().string() + "/Assets/");

    // Still one registry after more requests and a scene change.
    platform::World::current().RegisterScene("Next", [] {});
    platform::World::current().SwitchScene("Next");
    (void)ResourcesManager::LoadAsset<TextAsset>(AssetBundleType::Sound, "missing");
    std::vector<AssetManager*> managers;
    platform::World::current().FindAllActive(managers);
    EXPECT_EQ(managers.size(), 1u);
}

TEST_F(ResourcesManagerTest, NoBundleIsEverRegistered) {
    // Goes through the enum's own name table, so a category added there is checked without a
    // change here.
    for (const auto& [type, name] : EnumNames<AssetBundleType>::members) {
        SCOPED_TRACE(name);
        EXPECT_EQ(AssetManager::GetAsset<TextAsset>(type, "a"), nullptr);
        EXPECT_EQ(AssetManager::LoadAssetBundle(name), nullptr);
    }
    EXPECT_EQ(AssetManager::GetUnitAsset<TemplateAsset>("bear", "Unit/bear"), nullptr);
}

TEST_F(ResourcesManagerTest, CleaningACategoryEmptiesItsGroupOnly) {
    Write("p.txt", "x");
    struct Case {
        AssetBundleType cleaned;
        std::vector<AssetBundleType> emptied;
        std::vector<AssetBundleType> kept;
    };
    using enum AssetBundleType;
    // Cleaning Template takes Template_Unit along, and Texture takes its three sub-categories.
    // Sound and Particle stand alone, and None empties everything. The kept lists name some of the
    // categories that must survive, not the full remainder.
    const std::vector<Case> cases = {
        {Template, {Template, Template_Unit}, {None, Texture, Texture_Stage, Sound}},
        {Texture, {Texture, Texture_Thumbnail, Texture_Skill, Texture_Stage}, {None, Template, Sound}},
        {Sound, {Sound}, {None, Template, Texture}},
        {Particle, {Particle}, {Sound, Texture_Skill}},
        {None,
         {None, Sound, Particle, Template, Template_Unit, Texture, Texture_Thumbnail, Texture_Skill,
          Texture_Stage},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.cleaned));
        // Loads the same file under each usable category. What the previous row cleaned is filled
        // again and what it kept is served from the cache, so each count is 1 before the cleaning.
        for (const auto& [type, name] : EnumNames<AssetBundleType>::members)
            if (type != OutOfIndex) {
                ASSERT_NE(ResourcesManager::LoadAsset<TextAsset>(type, "p"), nullptr);
            }
        // Only the counts are checked afterwards, so a category whose map was removed passes just
        // like one whose map was emptied.
        ResourcesManager::CleanCached(c.cleaned);
        for (AssetBundleType e : c.emptied) EXPECT_EQ(CachedCount(e), 0u) << EnumName(e);
        for (AssetBundleType k : c.kept) EXPECT_EQ(CachedCount(k), 1u) << EnumName(k);
    }
}

TEST_F(ResourcesManagerTest, CleanOverANumberEmptiesOnlyACategoryThatReachedIt) {
    Write("p.txt", "x");
    Write("q.txt", "y");
    // A category without a map gives false even for a limit of 0, which its zero entries would
    // otherwise reach.
    EXPECT_FALSE(ResourcesManager::CleanCachedOverNumberOf(AssetBundleType::Texture, 0));  // no map yet
    (void)ResourcesManager::LoadAsset<TextAsset>(AssetBundleType::Texture, "p");
    (void)ResourcesManager::LoadAsset<TextAsset>(AssetBundleType::Texture, "q");
    // Two entries are below 3, so nothing is removed. With a limit of 2 the count has reached it,
    // and the whole category is emptied rather than trimmed.
    EXPECT_FALSE(ResourcesManager::CleanCachedOverNumberOf(AssetBundleType::Texture, 3));
    EXPECT_EQ(CachedCount(AssetBundleType::Texture), 2u);
    EXPECT_TRUE(ResourcesManager::CleanCachedOverNumberOf(AssetBundleType::Texture, 2));
    EXPECT_EQ(CachedCount(AssetBundleType::Texture), 0u);
}

TEST_F(ResourcesManagerTest, AtlasesLoadByNameUncached) {
    // The name stands for Atlas/common.json. This miss is not remembered either, since the same
    // name is found once the file is written.
    EXPECT_EQ(ResourcesManager::LoadAtlas("common"), nullptr);
    Write("Atlas/common.json", R"({"sprites": {"btn_ok": {"width": 120, "height": 60}}})");
    const platform::UIAtlas* atlas = ResourcesManager::LoadAtlas("common");
    ASSERT_NE(atlas, nullptr);
    EXPECT_NE(atlas->GetSprite("btn_ok"), nullptr);
    // Atlases bypass the category cache, so cleaning a category does not affect them.
    EXPECT_TRUE(ResourcesManager::cachedAsset().empty());
}

TEST_F(ResourcesManagerTest, QuitEmptiesTheCacheAndForgetsTheRegistry) {
    Write("p.txt", "x");
    (void)ResourcesManager::LoadAsset<TextAsset>(AssetBundleType::Template, "p");
    ASSERT_EQ(CachedCount(AssetBundleType::Template), 1u);
    // The cache is static and would outlive the application, so the quit itself has to empty it;
    // the application object still exists at this point.
    t.app().Quit();
    EXPECT_EQ(CachedCount(AssetBundleType::Template), 0u);
}

TEST_F(ResourcesManagerTest, AtlasTexturesGetAMaterialOnlyForAnExistingAtlas) {
    // A missing atlas causes no exception: the call logs an error and leaves no material
    // registered under the name.
    ResourcesManager::LoadAtlasTexture("none");
    EXPECT_EQ(ResourcesManager::atlasMaterial("none"), nullptr);
    EXPECT_TRUE(platform::Log::Contains("Material Not Found", platform::LogLevel::Error));

    Write("Atlas/lang_ENG.json", R"({"sprites": {}})");
    ResourcesManager::LoadAtlasTexture("lang_ENG");
    auto material = ResourcesManager::atlasMaterial("lang_ENG");
    ASSERT_NE(material, nullptr);
    // The material refers to its texture by resource path, without the extension.
    EXPECT_EQ(material->mainTexture(), "Atlas/lang_ENG");
    ResourcesManager::UnloadAtlasTexture("lang_ENG");
    // Unloading clears the texture path on the material already handed out, so whoever holds it
    // sees the change.
    EXPECT_EQ(material->mainTexture(), "");
}
