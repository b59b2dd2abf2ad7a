#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/AssetBundleType.h"
#include "foundation/EnumNames.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Tollbrook {

// The registry of downloaded asset bundles, one per process and kept across scene loads; made at the
// first lookup of a category other than None, with its cache folder.
//
// Bundles can be downloaded into the cache folder and registered (LoadAsset), but this build has no bundle
// format: a registered bundle loads as its verified bytes, no asset is read out of it, and the resolver
// falls through to the built-in resources. Nothing in the game starts a download. The seam for a format
// is ReadFromBundle.
class AssetManager : public platform::Behaviour {
public:
    using AssetBundleType = Tollbrook::AssetBundleType;

    enum class AssetType { Table = 0, AssetBundle = 1 };

    // Progress (0 to 1) or a download result (1 success, 0 request error, -1 stalled).
    using CallBack = std::function<void(double value)>;

    // One downloadable or registered bundle.
    class AssetBundleRef {
    public:
        AssetBundleRef(AssetType assetType, std::string assetName, std::string strUrl, std::string version)
            : m_assetType(assetType),
              m_assetName(std::move(assetName)),
              m_version(std::move(version)),
              m_strUrl(std::move(strUrl)) {}

        AssetType assetType() const { return m_assetType; }
        void assetType(AssetType t) { m_assetType = t; }
        const std::string& assetName() const { return m_assetName; }
        void assetName(std::string name) { m_assetName = std::move(name); }
        // Expected MD5 of the file, 32 lower-case hex digits.
        const std::string& version() const { return m_version; }
        void version(std::string v) { m_version = std::move(v); }
        const std::string& strUrl() const { return m_strUrl; }
        void strUrl(std::string url) { m_strUrl = std::move(url); }

        bool loaded() const { return m_bytes != nullptr; }
        // Reads the whole file at `path` into memory on first use; false when it cannot be read or, with a
        // `version`, when its MD5 differs.
        bool LoadAssetBundle();
        void UnloadAssetBundle(bool unloadAllLoadedObjects);
        // The loaded bundle's bytes, nullptr while unloaded.
        const std::shared_ptr<const std::string>& bytes() const { return m_bytes; }

        std::string path;  // the local file
        CallBack progress;
        CallBack complete;

    private:
        AssetType m_assetType;
        std::string m_assetName;
        std::string m_version;
        std::string m_strUrl;
        std::shared_ptr<const std::string> m_bytes;
    };

    static constexpr std::string_view kTypeName = "AssetManager";

    AssetManager() = default;

    // The registered manager, else the first one in the loaded scenes, else a new object "AssetManager".
    static AssetManager* Instance();

    // The asset of that name and kind from the category's bundle, or nullptr (always, in this build: no
    // bundle format reads assets out of the bytes).
    template <class T>
    static std::shared_ptr<T> GetAsset(AssetBundleType type, std::string_view assetName) {
        return LoadAssetBundle(EnumName(type)) ? ReadFromBundle<T>(assetName) : nullptr;
    }
    template <class T>
    static std::shared_ptr<T> GetUnitAsset(std::string_view unitName, std::string_view assetName) {
        return LoadUnitAssetBundle(unitName) ? ReadFromBundle<T>(assetName) : nullptr;
    }

    // The bundle registered under the name in lower case, loaded on first use; nullptr when none is.
    static AssetBundleRef* LoadAssetBundle(std::string_view bundleName);
    static AssetBundleRef* LoadUnitAssetBundle(std::string_view unitName);
    static void UnloadAssetBundle(std::string_view bundleName, bool unloadAllLoadedObjects);
    // Unloads the bundles of the category's group (Template_Unit: every unit bundle).
    static void UnloadAssetBundle(AssetBundleType type, bool unloadAllLoadedObjects);
    static void UnloadUnitAssetBundle(bool unloadAllLoadedObjects);
    static void DebugPrint() {}

    // Queues a download of the record unless a bundle of its name is registered already (then `complete`
    // gets 1 at once). `complete` gets 1 once the file is in the cache folder (and registered when it is a
    // bundle), 0 for a request error, a name that is not a plain file name or bytes whose MD5 is not the
    // record's `version` (nothing is stored then), -1 when the progress stood still longer than `timeOut`
    // game seconds. The next queued download starts after a success only.
    static void LoadAsset(std::shared_ptr<AssetBundleRef> assetBundleRef, CallBack progress,
                          CallBack complete, float timeOut);
    void DownRequestProgress(float timeOut);

    // The temporary cache path followed by "/Assets/".
    const std::string& assetPath() const { return m_assetPath; }
    bool isDownloading() const { return m_isDownloading; }
    size_t queuedCount() const { return m_assetDownQueue.size(); }

    static constexpr std::string_view kUnitAssetName = "template_unit";
    // The whole-request limit of one download; stalls are caught sooner by LoadAsset's time-out.
    static constexpr double kRequestTimeoutSeconds = 600.0;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    using BundleList = std::vector<std::pair<std::string, std::shared_ptr<AssetBundleRef>>>;

    // Unloading looks only at a manager that exists: without one nothing is registered.
    static AssetManager* Registered() { return s_instance.get(); }
    static AssetBundleRef* Find(BundleList& list, std::string_view name);
    static void Put(BundleList& list, const std::string& name, std::shared_ptr<AssetBundleRef> bundle);

    platform::Routine DownloadAsset(std::shared_ptr<AssetBundleRef> bundle, float timeOut);
    void Register(const std::shared_ptr<AssetBundleRef>& bundle, const std::string& fullPath,
                  bool wasPresent);
    void ClearUnitFolder() const;
    void Finish(const std::shared_ptr<AssetBundleRef>& bundle, int result, float timeOut);

    // Reading an asset out of a loaded bundle (and re-binding shaders) belongs with the bundle format.
    template <class T>
    static std::shared_ptr<T> ReadFromBundle(std::string_view /*assetName*/) {
        return nullptr;
    }

    static inline platform::Ref<AssetManager> s_instance;

    std::string m_assetPath;
    BundleList m_assets;
    BundleList m_unitAssets;
    std::deque<std::shared_ptr<AssetBundleRef>> m_assetDownQueue;
    bool m_isDownloading = false;
};

template <>
struct EnumNames<AssetManager::AssetType> {
    static constexpr std::pair<AssetManager::AssetType, std::string_view> members[] = {
        {AssetManager::AssetType::Table, "Table"},
        {AssetManager::AssetType::AssetBundle, "AssetBundle"},
    };
};

}  // namespace Tollbrook
