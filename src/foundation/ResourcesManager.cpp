/*
 * Holds the loaded assets in one map per category and the atlas materials in a separate list, both
 * static. LoadAsset in the header looks here through FindCached and passes what it found elsewhere
 * to Store; both take the path already normalised, because it is the map key. CleanCached empties
 * a whole category group along with its bundles, while CleanCachedOverNumberOf empties a single
 * category once it holds enough entries.
 */
#include "foundation/ResourcesManager.h"

#include <algorithm>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Application.h"
#include "platform/render/Material.h"
#include "platform/resources/Resources.h"
#include "platform/ui/UIAtlasCache.h"

namespace Tollbrook {
namespace {

// The pointer leads into the cache vector, so it must not be kept across a Store, which may append
// a category and move the maps.
ResourcesManager::AssetMap* MapOf(ResourcesManager::CachedAssetMap& cache, AssetBundleType type) {
    for (auto& [category, map] : cache)
        if (category == type) return &map;
    return nullptr;
}

std::vector<std::shared_ptr<platform::Material>>& AtlasMaterials() {
    static std::vector<std::shared_ptr<platform::Material>> materials;
    return materials;
}

std::string AtlasPath(std::string_view atlasName) {
    return platform::Formatter::Format("Atlas/{0}", atlasName);
}

}  // namespace

ResourcesManager::CachedAssetMap& ResourcesManager::cachedAsset() {
    static CachedAssetMap cache;
    return cache;
}

std::string ResourcesManager::NormalisePath(std::string_view path) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

// The requested category comes first in its group. A new category has to be added under None too,
// or a full clean passes it by.
std::vector<AssetBundleType> ResourcesManager::CategoryGroup(AssetBundleType type) {
    using enum AssetBundleType;
    switch (type) {
        case None:
            return {None,          Sound,   Particle,          Template,
                    Template_Unit, Texture, Texture_Thumbnail, Texture_Skill,
                    Texture_Stage};
        case Template:
            return {Template, Template_Unit};
        case Texture:
            return {Texture, Texture_Thumbnail, Texture_Skill, Texture_Stage};
        default:
            return {type};
    }
}

std::shared_ptr<Asset> ResourcesManager::FindCached(AssetBundleType type, std::string_view path) {
    AssetMap* map = MapOf(cachedAsset(), type);
    if (!map) return nullptr;
    auto it = map->find(path);
    return it == map->end() ? nullptr : it->second;
}

void ResourcesManager::Store(AssetBundleType type, const std::string& path, std::shared_ptr<Asset> asset) {
    // The cache outlives the application it was filled from: a fresh game in the process empties it.
    static const bool registered =
        (platform::ProcessState::Register(+[] { CleanCached(AssetBundleType::None); }), true);
    (void)registered;
    CachedAssetMap& cache = cachedAsset();
    AssetMap* map = MapOf(cache, type);
    if (!map) map = &cache.emplace_back(type, AssetMap{}).second;
    (*map)[path] = std::move(asset);
}

void ResourcesManager::ThrowKindMismatch(AssetBundleType type, const Asset& asset, std::string_view wanted) {
    throw AssetKindError(platform::Formatter::Format("Asset \"{0}\" cached under {1} is a {2}, not a {3}",
                                                     asset.path(), EnumName(type), asset.kindName(), wanted));
}

const platform::UIAtlas* ResourcesManager::LoadAtlas(std::string_view atlasName) {
    // The atlas cache reads "Atlas/<name>" itself and remembers no miss.
    return platform::UIAtlasCache::current().Get(atlasName);
}

std::shared_ptr<platform::Material> ResourcesManager::atlasMaterial(std::string_view atlasName) {
    const std::string path = AtlasPath(atlasName);
    // Materials are created under the full path, so the atlas "Main" is found as "Atlas/Main".
    for (const auto& material : AtlasMaterials())
        if (material->name() == path) return material;
    return nullptr;
}

void ResourcesManager::LoadAtlasTexture(std::string_view atlasName) {
    const std::string path = AtlasPath(atlasName);
    std::shared_ptr<platform::Material> material = atlasMaterial(atlasName);
    // An existing material is reused, which keeps one per atlas. If the atlas is missing too, the
    // pointer stays null and is passed on as null.
    if (!material && LoadAtlas(atlasName))
        material = AtlasMaterials().emplace_back(platform::Material::Create(path));
    Util::LoadTexture(material.get(), path);
}

void ResourcesManager::UnloadAtlasTexture(std::string_view atlasName) {
    // The material itself stays in the list, so a later LoadAtlasTexture finds it again.
    Util::UnloadTexture(atlasMaterial(atlasName).get(), AtlasPath(atlasName));
}

void ResourcesManager::CleanCached(AssetBundleType type) {
    CachedAssetMap& cache = cachedAsset();
    for (AssetBundleType c : CategoryGroup(type)) {
        // Clearing drops the cache's own references before ReleaseUnused runs; an asset that a
        // caller still holds lives on through its shared pointer.
        if (AssetMap* map = MapOf(cache, c)) map->clear();
        AssetManager::UnloadAssetBundle(c, false);
    }
    // The clean-up registered in Store can run when there is no application, and then only this
    // last step is skipped.
    if (auto* app = platform::Application::currentOrNull()) app->resources().ReleaseUnused();
}

bool ResourcesManager::CleanCachedOverNumberOf(AssetBundleType type, int number) {
    AssetMap* map = MapOf(cachedAsset(), type);
    // With number 20, 19 entries are left alone and 20 are cleared. The size is widened to a
    // signed type so that a negative number compares as negative; zero or less clears any existing
    // map, even an empty one.
    if (!map || static_cast<long long>(map->size()) < number) return false;
    if (type == AssetBundleType::Template_Unit) AssetManager::UnloadUnitAssetBundle(true);
    map->clear();
    return true;
}

}  // namespace Tollbrook
