#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/Asset.h"
#include "foundation/AssetBundleType.h"
#include "foundation/AssetManager.h"
#include "platform/base/TextHash.h"

namespace platform {
class Material;
class UIAtlas;
}  // namespace platform

namespace Tollbrook {

// The single asset loader. Every asset found is cached under (category, normalised path) for the life of
// the process; between the cache and the built-in resources it asks the bundle registry (AssetManager),
// which reads no asset out of a bundle in this build. A miss is not cached, so content added later is found.
//
//   auto popup = ResourcesManager::LoadAsset<TemplateAsset>(AssetBundleType::Template,
//   "QB/Popup/RewardPopup"); if (popup) popup->Instantiate(parent);
class ResourcesManager {
public:
    using AssetMap = platform::TextMap<std::shared_ptr<Asset>>;
    // One map per category, in the order the categories were first cached.
    using CachedAssetMap = std::vector<std::pair<AssetBundleType, AssetMap>>;

    ResourcesManager() = delete;

    // LoadAsset with the category's member name as bundle key ("Template_Unit", case kept).
    template <class T>
    static std::shared_ptr<T> LoadAsset(AssetBundleType type, std::string_view path) {
        return LoadAsset<T>(type, EnumName(type), path);
    }

    // The asset of kind T at `path` ("\" reads as "/"), or nullptr. Throws AssetKindError when the path is
    // cached under this category as another kind.
    template <class T>
    static std::shared_ptr<T> LoadAsset(AssetBundleType type, std::string_view key, std::string_view path) {
        static_assert(std::is_base_of_v<Asset, T>, "LoadAsset loads Asset kinds");
        // A path written with "/" is looked up as it is: a cache hit builds no text.
        std::string rewritten;
        if (path.find('\\') != std::string_view::npos) rewritten = NormalisePath(path);
        const std::string_view normalised = rewritten.empty() ? path : std::string_view(rewritten);
        std::shared_ptr<Asset> asset = FindCached(type, normalised);
        if (!asset) {
            if (type == AssetBundleType::Template_Unit) {
                asset = AssetManager::GetUnitAsset<T>(key, normalised);
                if (asset) Store(type, std::string(normalised), asset);
            }
            if (!asset) {
                if (type != AssetBundleType::None) asset = AssetManager::GetAsset<T>(type, normalised);
                if (!asset) asset = T::LoadBuiltIn(normalised);
                if (!asset) return nullptr;
                Store(type, std::string(normalised), asset);
            }
        }
        return As<T>(type, asset);
    }

    // The UI atlas "Atlas/<name>", or nullptr; atlases are not cached here.
    static const platform::UIAtlas* LoadAtlas(std::string_view atlasName);
    // The material of an atlas's sprites with its texture "Atlas/<name>", kept here because the
    // platform's atlases carry no material. Made only when the atlas exists; nothing in the game calls it.
    static void LoadAtlasTexture(std::string_view atlasName);
    // Releases the texture of that material (from the language toggle only).
    static void UnloadAtlasTexture(std::string_view atlasName);
    // The material LoadAtlasTexture made for the atlas, or nullptr.
    static std::shared_ptr<platform::Material> atlasMaterial(std::string_view atlasName);

    // Empties the caches of the category's group (None: every category; Template: with Template_Unit;
    // Texture: with its three kinds), unloads their bundles and trims the engine's caches.
    static void CleanCached(AssetBundleType type);
    // False when the category has no map or fewer than `number` entries; otherwise empties it (unloading
    // the unit bundles for Template_Unit) and returns true.
    static bool CleanCachedOverNumberOf(AssetBundleType type, int number);

    static CachedAssetMap& cachedAsset();
    static void DebugPrint() {}

    // "\" becomes "/".
    static std::string NormalisePath(std::string_view path);
    // The categories CleanCached and AssetManager::UnloadAssetBundle cover for a requested one, in order.
    static std::vector<AssetBundleType> CategoryGroup(AssetBundleType type);

private:
    static std::shared_ptr<Asset> FindCached(AssetBundleType type, std::string_view path);
    static void Store(AssetBundleType type, const std::string& path, std::shared_ptr<Asset> asset);
    [[noreturn]] static void ThrowKindMismatch(AssetBundleType type, const Asset& asset,
                                               std::string_view wanted);

    template <class T>
    static std::shared_ptr<T> As(AssetBundleType type, const std::shared_ptr<Asset>& asset) {
        if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
        ThrowKindMismatch(type, *asset, T::kKindName);
    }
};

}  // namespace Tollbrook
