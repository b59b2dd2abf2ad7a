#include "foundation/AssetManager.h"

#include <filesystem>
#include <system_error>

#include "foundation/ResourcesManager.h"
#include "platform/base/Log.h"
#include "platform/base/TextUtil.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/resources/Device.h"

namespace Tollbrook {

bool AssetManager::AssetBundleRef::LoadAssetBundle() {
    // No bundle format in this build: a registered bundle never loads, so lookups report "no bundle".
    return m_loaded;
}

void AssetManager::AssetBundleRef::UnloadAssetBundle(bool /*unloadAllLoadedObjects*/) {
    m_loaded = false;
}

AssetManager* AssetManager::Instance() {
    if (!s_instance) {
        AssetManager* found = platform::World::current().FindFirstActive<AssetManager>();
        if (!found) {
            platform::SceneObject* obj = platform::SceneObject::Create(kTypeName);
            found = obj->AddComponent<AssetManager>();
        }
        s_instance = found;
    }
    return s_instance.get();
}

void AssetManager::Awake() {
    if (!s_instance) s_instance = this;
    platform::World::current().KeepAcrossScenes(sceneObject());
    m_assetPath = platform::Application::current().device().cacheFolder().string() + "/Assets/";
    std::error_code error;
    std::filesystem::create_directories(m_assetPath, error);
    if (error) platform::Log::Warning("AssetManager: cannot create " + m_assetPath + ": " + error.message());
}

void AssetManager::OnDestroy() {
    if (s_instance.get() == this) s_instance.reset();
}

void AssetManager::OnApplicationQuit() {
    s_instance.reset();
    ResourcesManager::CleanCached(AssetBundleType::None);
    for (auto& [name, bundle] : m_assets) bundle->UnloadAssetBundle(true);
}

AssetManager::AssetBundleRef* AssetManager::Find(BundleList& list, std::string_view name) {
    const std::string lower = platform::TextUtil::ToLowerInvariant(name);
    for (auto& [key, bundle] : list)
        if (key == lower) return bundle.get();
    return nullptr;
}

AssetManager::AssetBundleRef* AssetManager::LoadAssetBundle(std::string_view bundleName) {
    AssetBundleRef* bundle = Find(Instance()->m_assets, bundleName);
    if (!bundle || !bundle->LoadAssetBundle()) return nullptr;
    return bundle;
}

AssetManager::AssetBundleRef* AssetManager::LoadUnitAssetBundle(std::string_view unitName) {
    AssetBundleRef* bundle = Find(Instance()->m_unitAssets, unitName);
    if (!bundle || !bundle->LoadAssetBundle()) return nullptr;
    return bundle;
}

void AssetManager::UnloadAssetBundle(std::string_view bundleName, bool unloadAllLoadedObjects) {
    // Unloading never creates the manager: without one nothing is registered.
    AssetManager* manager = Registered();
    if (!manager) return;
    if (AssetBundleRef* bundle = Find(manager->m_assets, bundleName); bundle && bundle->loaded())
        bundle->UnloadAssetBundle(unloadAllLoadedObjects);
}

void AssetManager::UnloadAssetBundle(AssetBundleType type, bool unloadAllLoadedObjects) {
    for (AssetBundleType c : ResourcesManager::CategoryGroup(type)) {
        if (c == AssetBundleType::Template_Unit)
            UnloadUnitAssetBundle(unloadAllLoadedObjects);
        else
            UnloadAssetBundle(EnumName(c), unloadAllLoadedObjects);
    }
}

void AssetManager::UnloadUnitAssetBundle(bool unloadAllLoadedObjects) {
    AssetManager* manager = Registered();
    if (!manager) return;
    for (auto& [name, bundle] : manager->m_unitAssets)
        if (bundle->loaded()) bundle->UnloadAssetBundle(unloadAllLoadedObjects);
}

}  // namespace Tollbrook
