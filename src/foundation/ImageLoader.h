#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/Asset.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Material;
class Renderer;
class Texture2D;
class UITexture;
}  // namespace platform

namespace Tollbrook {

// Downloads pictures by web address (profile photos) and shows them on a texture widget or a renderer, one
// request at a time, with a memory cache, a disk cache of PNG files named by the MD5 of the address that
// forgets files untouched for seven days, optional rounded corners and a default photo shown while loading
// or on failure. Nothing in the game calls it yet.
//
//   ImageLoader::DisplayImage(photo, url, 0.1f, true, false, [](bool shown) { ... });
class ImageLoader : public platform::Behaviour {
public:
    static constexpr int IMAGE_AGE = 7;
    static constexpr int IMAGE_WIDTH = 100;
    static constexpr int IMAGE_HEIGHT = 100;
    static constexpr std::string_view kCacheFolderName = "fb_photo_cache";
    static constexpr std::string_view kDefaultPhotoPath = "UIPicture/photo_default";
    static constexpr int kCacheRoutines = 5;
    // A download that takes longer ends as a failure, so one dead server cannot hold the queue.
    static constexpr double kDefaultDownloadTimeoutSeconds = 30.0;

    // One display request: a texture widget or a renderer as target.
    class PhotoQueue {
    public:
        platform::Ref<platform::UITexture> texture;
        platform::Ref<platform::Renderer> renderer;
        std::string url;
        float roundedCorner = 0;
        bool useDefaultImage = false;
        bool isPixelPerfect = false;
        // True when the address's picture is shown, false when it could not be had (the default photo or
        // the placeholder is shown instead).
        std::function<void(bool)> callback;
    };
    using TextureMap = std::unordered_map<std::string, std::shared_ptr<platform::Texture2D>>;
    using RoundTextureMap =
        std::unordered_map<std::shared_ptr<platform::Texture2D>, std::shared_ptr<platform::Texture2D>>;

    ImageLoader();

    // The loader; on first use a new persistent scene object "ImageLoader" carrying it. Loads the default
    // photo while it is missing.
    static ImageLoader* Instance();

    static void DisplayImage(const platform::Ref<platform::UITexture>& texture, std::string_view url,
                             float roundedCorner, bool useDefaultImage, bool isPixelPerfect,
                             std::function<void(bool)> callback = {});
    static void DisplayImage(const platform::Ref<platform::Renderer>& renderer, std::string_view url,
                             float roundedCorner, bool useDefaultImage, bool isPixelPerfect,
                             std::function<void(bool)> callback = {});
    // Pre-loads the addresses over five routines and calls `callback` once all are done (at once for an
    // empty list).
    static void CacheImages(const std::vector<std::string>& urls, std::function<void()> callback);
    // Removes the first waiting request for the target, or stops the one being shown for it.
    static void Cancel(const platform::Ref<platform::UITexture>& texture);
    static void Cancel(const platform::Ref<platform::Renderer>& renderer);
    // Removes the request from the waiting list; when its target is being shown, stops that display and
    // goes on with the next waiting request. The stopped request's callback is not called.
    void Cancel(const std::shared_ptr<PhotoQueue>& request);
    // A new material for pictures on the UI's unlit, transparent, vertex-coloured shader.
    static std::shared_ptr<platform::Material> getMaterial();

    // The rounded copy a request with that share shows (corners outside the inscribed quarter ellipses made
    // transparent white), made once per source texture.
    static std::shared_ptr<platform::Texture2D> GetRoundedTexture(
        const std::shared_ptr<platform::Texture2D>& source, float roundedCorner);
    // The cache file name of an address: 32 upper-case hex digits, so it can never leave the cache folder.
    static std::string CacheFileName(std::string_view url);

    static const std::shared_ptr<TextureAsset>& defaultPhoto() { return s_defaultPhoto; }
    static const TextureMap& cachedTexture() { return m_cachedTexture; }
    static const std::vector<std::string>& localFileHash() { return localFileHashList; }
    static double downloadTimeoutSeconds() { return s_downloadTimeoutSeconds; }
    static void downloadTimeoutSeconds(double seconds) { s_downloadTimeoutSeconds = seconds; }

    // The cache folder ("<device cache>/fb_photo_cache").
    const std::filesystem::path& appTempCachePath();
    size_t waitingCount() const { return m_downloadQueue.size(); }
    bool isDisplaying() const { return m_isDisplaying; }

    // Tests only: forgets the loader and every static cache, so the next Instance starts afresh.
    static void ResetForTest();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Picture {
        std::shared_ptr<platform::Texture2D> image;
        std::shared_ptr<TextureAsset> asset;
        explicit operator bool() const { return image || asset; }
    };

    static void Queue(std::shared_ptr<PhotoQueue> request);
    // Fills a request made for its target, shows the default photo on it if asked, and queues it.
    static void StartDisplay(std::shared_ptr<PhotoQueue> request, bool hasTarget, std::string_view url,
                             float roundedCorner, bool useDefaultImage, bool isPixelPerfect,
                             std::function<void(bool)> callback);
    static void LoadDefaultPhoto();
    void Init();
    void CheckDiskCache();
    void StartNextDisplay();
    void EndDisplay(const std::shared_ptr<PhotoQueue>& request, const Picture& picture);
    platform::Routine _display(std::shared_ptr<PhotoQueue> request);
    platform::Routine _cacheImages(int index);
    // Downloads, decodes, stores and caches the address; false when any step fails.
    platform::Routine Download(std::string url, bool* stored);
    // Reads the cached file into the memory cache; a file that is gone or unreadable leaves the list.
    bool ReadCachedFile(const std::string& url, const std::string& name);
    void SavePicture(const std::string& url, const platform::Texture2D& picture);
    static Picture Placeholder(const PhotoQueue& request);
    static void Show(const PhotoQueue& request, const Picture& picture);
    static bool SameTarget(const PhotoQueue& a, const PhotoQueue& b);
    // Stops the first waiting request for the target, else the one on screen if it is for the target.
    void CancelTarget(const PhotoQueue& target);

    inline static platform::Ref<ImageLoader> m_instance;
    inline static std::shared_ptr<TextureAsset> s_defaultPhoto;
    inline static TextureMap m_cachedTexture;
    inline static RoundTextureMap m_cachedRoundTexture;
    inline static std::vector<std::string> localFileHashList;
    inline static std::function<void()> m_cacheImageCallback;
    inline static bool s_diskChecked = false;
    inline static double s_downloadTimeoutSeconds = kDefaultDownloadTimeoutSeconds;

    bool m_isInit = false;
    std::filesystem::path m_appTempCachePath;
    std::array<bool, kCacheRoutines> m_cacheThreadFinish{};
    std::array<std::deque<std::string>, kCacheRoutines> m_cacheImageUrls;
    std::deque<std::shared_ptr<PhotoQueue>> m_downloadQueue;
    std::shared_ptr<PhotoQueue> m_currentQueue;
    bool m_isDisplaying = false;
};

}  // namespace Tollbrook
