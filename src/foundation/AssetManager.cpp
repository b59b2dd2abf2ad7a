/*
 * Downloads bundle files one at a time into the device's cache folder, checks them by MD5 and
 * keeps name-keyed lists of bundles whose bytes are read on demand. LoadAsset queues a record,
 * DownRequestProgress starts the DownloadAsset coroutine for the front one, Register lists a
 * finished bundle, and Finish reports the result and continues the queue after a success. The
 * m_isDownloading flag and the queue carry state between these steps without locks, so they must
 * stay on the main loop. Load calls go through Instance(), which may create the manager; unload
 * calls do not create one.
 */
#include "foundation/AssetManager.h"

#include <filesystem>
#include <span>
#include <system_error>

#include "foundation/CacheFolder.h"
#include "foundation/PrefsManager.h"
#include "foundation/ResourcesManager.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/base/Log.h"
#include "platform/base/TextUtil.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/net/HttpClient.h"
#include "platform/resources/Device.h"
#include "platform/resources/Resources.h"

namespace Tollbrook {

namespace {

std::string Md5Of(std::string_view bytes) {
    return platform::TextUtil::ToLowerInvariant(
        Util::MD5(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())));
}

// Ignores letter case, so a manifest digest in upper case still matches.
bool SameDigest(std::string_view a, std::string_view b) {
    return platform::TextUtil::ToLowerInvariant(a) == platform::TextUtil::ToLowerInvariant(b);
}

void ReleaseUnusedAssets() {
    if (auto* app = platform::Application::currentOrNull()) app->resources().ReleaseUnused();
}

}  // namespace

// Needs `path` to be set first, which Register does. A failed call leaves the bundle unloaded, so
// a later call reads the file again. Unit bundles have an empty version and skip the MD5 check.
bool AssetManager::AssetBundleRef::LoadAssetBundle() {
    if (m_bytes) return true;
    std::optional<std::string> bytes = CacheFolder::ReadAll(path);
    if (!bytes) return false;
    // Checked again here: the file may have changed since it was registered.
    if (!m_version.empty() && !SameDigest(Md5Of(*bytes), m_version)) {
        platform::Log::Warning("AssetManager: " + path + " no longer matches its version");
        return false;
    }
    m_bytes = std::make_shared<const std::string>(std::move(*bytes));
    return true;
}

void AssetManager::AssetBundleRef::UnloadAssetBundle(bool /*unloadAllLoadedObjects*/) {
    // Drops only this record's share: whoever copied the pointer from bytes() keeps the data
    // alive.
    m_bytes.reset();
}

// A manager already present in a scene is preferred over a new object, which avoids a second one
// with its own queue and lists.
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
    // The first manager to wake stays the registered one; a later one does not replace it.
    if (!s_instance) s_instance = this;
    platform::World::current().KeepAcrossScenes(sceneObject());
    m_assetPath = platform::Application::current().device().cacheFolder().string() + "/Assets/";
    std::error_code error;
    std::filesystem::create_directories(m_assetPath, error);
    if (error) platform::Log::Warning("AssetManager: cannot create " + m_assetPath + ": " + error.message());
}

void AssetManager::OnDestroy() {
    // Destroying a manager that is not the registered one must leave the registration alone.
    if (s_instance.get() == this) s_instance.reset();
}

void AssetManager::OnApplicationQuit() {
    // From here Registered() gives null, so the static unload calls would do nothing; that is why
    // the loop below unloads the records directly.
    s_instance.reset();
    ResourcesManager::CleanCached(AssetBundleType::None);
    for (auto& [name, bundle] : m_assets) bundle->UnloadAssetBundle(true);
}

// Only the requested name is lowered, not the keys: "Texture_Stage" finds the key "texture_stage".
AssetManager::AssetBundleRef* AssetManager::Find(BundleList& list, std::string_view name) {
    const std::string lower = platform::TextUtil::ToLowerInvariant(name);
    for (auto& [key, bundle] : list)
        if (key == lower) return bundle.get();
    return nullptr;
}

// The returned pointer is owned by the manager's list. Do not keep it: registering another record
// under the same name releases this one.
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
    // A category normally maps to one bundle named after it, but units have a bundle each in their
    // own list, hence the separate branch.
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

// Keeps names unique: a new record takes the old one's place in the list, so Find cannot return an
// outdated one.
void AssetManager::Put(BundleList& list, const std::string& name, std::shared_ptr<AssetBundleRef> bundle) {
    for (auto& [key, existing] : list) {
        if (key == name) {
            existing = std::move(bundle);
            return;
        }
    }
    list.emplace_back(name, std::move(bundle));
}

void AssetManager::LoadAsset(std::shared_ptr<AssetBundleRef> assetBundleRef, CallBack progress,
                             CallBack complete, float timeOut) {
    if (!assetBundleRef) return;
    AssetManager* manager = Instance();
    // The callbacks are stored before the check below, because the early exit reports through the
    // record. Only registered bundles are found there; a table, or a name still waiting in the
    // queue, is queued again and normally ends at the digest check of the file on disk.
    assetBundleRef->progress = std::move(progress);
    assetBundleRef->complete = std::move(complete);
    for (const auto& [name, bundle] : manager->m_assets) {
        if (name == assetBundleRef->assetName()) {
            if (assetBundleRef->complete) assetBundleRef->complete(1);
            return;
        }
    }
    manager->m_assetDownQueue.push_back(std::move(assetBundleRef));
    manager->DownRequestProgress(timeOut);
}

void AssetManager::DownRequestProgress(float timeOut) {
    // Everything runs on the main loop, so the check and the start cannot be interleaved.
    if (m_isDownloading || m_assetDownQueue.empty()) return;
    // Takes the oldest record. After a failure the rest stay queued until another call arrives
    // here, and that call still starts with the front record, not with the one just added.
    std::shared_ptr<AssetBundleRef> next = std::move(m_assetDownQueue.front());
    m_assetDownQueue.pop_front();
    StartCoroutine(DownloadAsset(std::move(next), timeOut));
}

// The record is passed by value so that the coroutine owns a share of it while suspended; a
// reference could dangle after the first co_await.
platform::Routine AssetManager::DownloadAsset(std::shared_ptr<AssetBundleRef> bundle, float timeOut) {
    m_isDownloading = true;
    // The name comes from a server's manifest: it must stay a file of the cache folder.
    if (!CacheFolder::IsSafeName(bundle->assetName())) {
        platform::Log::Warning("AssetManager: refused the download name \"" + bundle->assetName() + "\"");
        Finish(bundle, 0, timeOut);
        co_return;
    }
    // Must come before the path is built, since tables get no extension: "lang" is stored as
    // "lang", a bundle "sound" as "sound.abpack" and "template_unit" as "template_unit.zip".
    if (bundle->assetName() == "lang") bundle->assetType(AssetType::Table);
    std::string fullPath = m_assetPath + bundle->assetName();
    if (bundle->assetType() == AssetType::AssetBundle)
        fullPath += bundle->assetName().find(kUnitAssetName) != std::string::npos ? ".zip" : ".abpack";

    std::error_code error;
    if (std::filesystem::exists(fullPath, error)) {
        std::string digest;
        // A file that cannot be hashed leaves the digest empty and is treated like an outdated
        // one: removed and downloaded again.
        try {
            digest = Util::MD5File(fullPath);
        } catch (const UtilError&) {
        }
        if (!digest.empty() && SameDigest(digest, bundle->version())) {
            if (bundle->assetType() == AssetType::AssetBundle) Register(bundle, fullPath, true);
            Finish(bundle, 1, timeOut);
            co_return;
        }
        std::filesystem::remove(fullPath, error);
        // Register lists whatever bundle files lie in the unit folder, so units left from the
        // removed archive must go too.
        if (bundle->assetName() == kUnitAssetName) {
            PrefsManager::IsUnzipUnitAsset(false);
            ClearUnitFolder();
        }
    }

    const std::string& url = bundle->strUrl();
    // The random parameter makes repeated requests differ, so an HTTP cache is unlikely to answer
    // with an old file. It is joined with "&" when the URL already has a query.
    const std::string requestUrl = url + (url.find('?') != std::string::npos ? "&rnd=" : "?rnd=") +
                                   platform::Formatter::Format("{0}", Util::Rand());
    platform::RequestHandle request =
        platform::Application::current().http().Get(requestUrl, kRequestTimeoutSeconds, {});
    // No real progress equals -1, so the first pass counts as movement and starts the stall clock
    // at 0.
    double lastProgress = -1.0;
    float stalled = 0.0f;
    bool timedOut = false;
    while (!request.isDone()) {
        const double progress = request.progress();
        if (bundle->progress) bundle->progress(progress);
        if (progress != lastProgress) {
            lastProgress = progress;
            stalled = 0.0f;
        } else {
            // Counts only time without movement. With a timeOut of 1 and frames of 0.5 s, the
            // clock reads 0.5, 1.0, then 1.5, and only the last exceeds the limit.
            stalled += platform::Time::deltaTime();
            if (stalled > timeOut) {
                timedOut = true;
                break;
            }
        }
        co_await platform::NextFrame{};
    }

    int result = 0;
    // Tested first because a stalled request is not done and has no final result to read.
    if (timedOut) {
        result = -1;
    } else if (request.result().networkError || request.result().httpError()) {
        result = 0;
    } else if (!SameDigest(Md5Of(request.result().body), bundle->version())) {
        // A download is stored only when it is the file the manifest names.
        platform::Log::Warning("AssetManager: \"" + bundle->assetName() +
                               "\" does not match its version; not stored");
        result = 0;
    } else if (!CacheFolder::WriteAtomically(fullPath, request.result().body)) {
        platform::Log::Warning("AssetManager: cannot write " + fullPath);
        result = 0;
    } else {
        bundle->path = fullPath;
        if (bundle->assetType() == AssetType::AssetBundle) Register(bundle, fullPath, false);
        result = 1;
    }
    // Comes after the last use of the response body, which the checks and the write above read in
    // place.
    request.Dispose();
    Finish(bundle, result, timeOut);
}

void AssetManager::ClearUnitFolder() const {
    const std::filesystem::path folder = m_assetPath + std::string(kUnitAssetName);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return;
    // Removes only files directly in the folder; subfolders stay.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) std::filesystem::remove(entry.path(), error);
}

void AssetManager::Register(const std::shared_ptr<AssetBundleRef>& bundle, const std::string& fullPath,
                            bool wasPresent) {
    // The unit archive stands for a folder of bundles, so it is not put in m_assets itself.
    // LoadAsset therefore does not find it registered, and a repeated request compares the archive
    // on disk with the version again.
    if (bundle->assetName() != kUnitAssetName) {
        bundle->path = fullPath;
        Put(m_assets, bundle->assetName(), bundle);
        return;
    }
    if (wasPresent && !PrefsManager::IsUnzipUnitAsset()) ClearUnitFolder();
    PrefsManager::IsUnzipUnitAsset(true);
    const std::filesystem::path folder = m_assetPath + std::string(kUnitAssetName);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string fileName = entry.path().filename().string();
        if (!entry.is_regular_file(error) || fileName.find("abpack") == std::string::npos) continue;
        // The unit name ends at the first dot: "knight.abpack" gives "knight", and so would
        // "knight.v2.abpack".
        const std::string unitName = fileName.substr(0, fileName.find('.'));
        auto unit = std::make_shared<AssetBundleRef>(AssetType::AssetBundle, unitName, "", "");
        unit->path = entry.path().string();
        Put(m_unitAssets, unitName, std::move(unit));
    }
}

void AssetManager::Finish(const std::shared_ptr<AssetBundleRef>& bundle, int result, float timeOut) {
    ReleaseUnusedAssets();
    // Must be cleared before the next call, which returns at once while the flag is set. The
    // callback comes last, so it sees the queue with the next record already taken.
    m_isDownloading = false;
    if (result == 1) DownRequestProgress(timeOut);
    if (bundle->complete) bundle->complete(result);
}

}  // namespace Tollbrook
