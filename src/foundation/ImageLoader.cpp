/*
 * Shows pictures from web addresses on widgets or renderers, one display at a time. DisplayImage
 * fills a request and queues it; StartNextDisplay starts a `_display` routine, which looks in the
 * memory cache, then on disk, then downloads, and EndDisplay shows the result and starts the next
 * request. Disk reads and downloads hand their pictures over through m_cachedTexture, which
 * display and pre-load share, as they share localFileHashList, the names of the files on disk.
 * CacheImages fills the same caches over parallel routines, and Update reports when all have
 * ended. m_isDisplaying guards the queue, so whatever stops a display must clear it and call
 * StartNextDisplay.
 */
#include "foundation/ImageLoader.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "foundation/ResourcesManager.h"
#include "foundation/Util.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/resources/Device.h"
#include "platform/ui/UITexture.h"

namespace Tollbrook {
namespace {

// The names are the handles by which StopCoroutine finds running routines, so start and stop must
// use the same constant.
constexpr std::string_view kDisplayRoutine = "_display";
constexpr std::string_view kCacheRoutine = "_cacheImages";
// A request whose share is not above this shows the cached picture itself, without a rounded copy.
constexpr float kMinRoundedCorner = 0.01f;

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Last access of a file, or nullopt when it cannot be read.
std::optional<std::chrono::system_clock::time_point> LastAccess(const std::filesystem::path& file) {
    // std::filesystem offers only the last write time, so the access time comes from stat. It
    // arrives as seconds plus nanoseconds, which are added before the cast to the system clock's
    // own tick.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    const auto since =
        std::chrono::seconds(info.st_atim.tv_sec) + std::chrono::nanoseconds(info.st_atim.tv_nsec);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
}

}  // namespace

// The function-local static makes the registration run once per process, however many loaders are
// constructed.
ImageLoader::ImageLoader() {
    static const bool registered = (platform::ProcessState::Register(&ResetForTest), true);
    (void)registered;
}

// Awake may already have set m_instance while AddComponent ran, hence the second check. The
// default photo is tried again on each call as long as it is null, so one failed load is not
// final.
ImageLoader* ImageLoader::Instance() {
    if (!m_instance) {
        platform::SceneObject* obj = platform::SceneObject::Create("ImageLoader");
        ImageLoader* loader = obj->AddComponent<ImageLoader>();
        if (!m_instance) m_instance = loader;
    }
    ImageLoader* loader = m_instance.get();
    loader->Init();
    if (!s_defaultPhoto) LoadDefaultPhoto();
    return loader;
}

void ImageLoader::LoadDefaultPhoto() {
    s_defaultPhoto = ResourcesManager::LoadAsset<TextureAsset>(AssetBundleType::None, kDefaultPhotoPath);
}

// A loader that wakes while another is registered does not take its place.
void ImageLoader::Awake() {
    if (!m_instance) m_instance = this;
    Init();
}

// Dropped requests do not get their callbacks. The picture maps and the file list are static and
// outlive the loader, so a later one starts with them filled.
void ImageLoader::OnDestroy() {
    // A stopped display has nothing left to finish; requests still waiting go with the loader.
    m_downloadQueue.clear();
    m_currentQueue.reset();
    m_isDisplaying = false;
}

// Both Awake and Instance come here, so m_isInit lets only the first call through. The disk sweep
// has its own static flag because the file list outlives a loader: a second sweep would append
// each name again.
void ImageLoader::Init() {
    if (m_isInit) return;
    m_isInit = true;
    platform::KeepAcrossScenes(sceneObject());
    m_downloadQueue.clear();
    if (!s_diskChecked) {
        s_diskChecked = true;
        CheckDiskCache();
    }
}

const std::filesystem::path& ImageLoader::appTempCachePath() {
    if (m_appTempCachePath.empty())
        m_appTempCachePath = platform::Application::current().device().cacheFolder() / kCacheFolderName;
    return m_appTempCachePath;
}

// Deletes files last read more than 168 hours (24 * 7) ago and lists the others as available. A
// file whose access time cannot be read counts as available too. Errors go to `ec` instead of
// being thrown, so an unusable folder just leaves the list empty.
void ImageLoader::CheckDiskCache() {
    const std::filesystem::path& folder = appTempCachePath();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto now = std::chrono::system_clock::now();
    const auto maxAge = std::chrono::hours(24 * IMAGE_AGE);
    // Paths are collected first because deleting files during a directory walk leaves it
    // unspecified what the iterator still returns.
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    for (const std::filesystem::path& file : files) {
        const auto accessed = LastAccess(file);
        if (accessed && now - *accessed > maxAge) {
            std::filesystem::remove(file, ec);
            continue;
        }
        localFileHashList.push_back(file.filename().string());
    }
}

std::string ImageLoader::CacheFileName(std::string_view url) {
    return Util::MD5(url);
}

void ImageLoader::DisplayImage(const platform::Ref<platform::UITexture>& texture, std::string_view url,
                               float roundedCorner, bool useDefaultImage, bool isPixelPerfect,
                               std::function<void(bool)> callback) {
    // Instance comes first so that the default photo has been requested before StartDisplay shows
    // it. Cancel then drops an older request for the same target, which would otherwise put its
    // picture up before the new one.
    Instance();
    Cancel(texture);
    auto request = std::make_shared<PhotoQueue>();
    request->texture = texture;
    StartDisplay(std::move(request), static_cast<bool>(texture), url, roundedCorner, useDefaultImage,
                 isPixelPerfect, std::move(callback));
}

void ImageLoader::DisplayImage(const platform::Ref<platform::Renderer>& renderer, std::string_view url,
                               float roundedCorner, bool useDefaultImage, bool isPixelPerfect,
                               std::function<void(bool)> callback) {
    Instance();
    Cancel(renderer);
    auto request = std::make_shared<PhotoQueue>();
    request->renderer = renderer;
    StartDisplay(std::move(request), static_cast<bool>(renderer), url, roundedCorner, useDefaultImage,
                 isPixelPerfect, std::move(callback));
}

// The default photo goes up here, before the request waits its turn, so the target does not keep
// an old picture while others load. An empty address ends here: nothing is queued and the callback
// is not called. A request without a target is still queued; `_display` skips loading for it.
void ImageLoader::StartDisplay(std::shared_ptr<PhotoQueue> request, bool hasTarget, std::string_view url,
                               float roundedCorner, bool useDefaultImage, bool isPixelPerfect,
                               std::function<void(bool)> callback) {
    request->url.assign(url);
    request->roundedCorner = roundedCorner;
    request->useDefaultImage = useDefaultImage;
    request->isPixelPerfect = isPixelPerfect;
    request->callback = std::move(callback);
    if (hasTarget && useDefaultImage) Show(*request, Picture{nullptr, s_defaultPhoto});
    if (url.empty()) return;
    Queue(std::move(request));
}

void ImageLoader::Queue(std::shared_ptr<PhotoQueue> request) {
    ImageLoader* loader = Instance();
    loader->m_downloadQueue.push_back(std::move(request));
    loader->StartNextDisplay();
}

// Builds a throwaway request that carries only the target, for SameTarget to compare. Without a
// loader there is nothing to cancel, and none is made for it.
void ImageLoader::Cancel(const platform::Ref<platform::UITexture>& texture) {
    if (!m_instance || !texture) return;
    PhotoQueue target;
    target.texture = texture;
    m_instance->CancelTarget(target);
}

void ImageLoader::Cancel(const platform::Ref<platform::Renderer>& renderer) {
    if (!m_instance || !renderer) return;
    PhotoQueue target;
    target.renderer = renderer;
    m_instance->CancelTarget(target);
}

// Cancel receives a copy of the pointer because it erases the queue element, or resets
// m_currentQueue, while still using its argument. The erase also invalidates the loop's iterators,
// so the loop must return right after it.
void ImageLoader::CancelTarget(const PhotoQueue& target) {
    for (const auto& waiting : m_downloadQueue) {
        if (SameTarget(*waiting, target)) {
            Cancel(std::shared_ptr<PhotoQueue>(waiting));
            return;
        }
    }
    if (m_currentQueue && SameTarget(*m_currentQueue, target))
        Cancel(std::shared_ptr<PhotoQueue>(m_currentQueue));
}

void ImageLoader::Cancel(const std::shared_ptr<PhotoQueue>& request) {
    if (!request) return;
    // Erases by pointer, so other waiting requests for the same target stay. The running display
    // below is matched by target instead.
    std::erase(m_downloadQueue, request);
    if (!m_currentQueue || !SameTarget(*m_currentQueue, *request)) return;
    StopCoroutine(kDisplayRoutine);
    // The stopped routine never reaches its end, so the queue is moved on here or it would wait forever.
    m_currentQueue.reset();
    m_isDisplaying = false;
    StartNextDisplay();
}

// A texture takes precedence over a renderer. A request with neither matches nothing, not even
// itself.
bool ImageLoader::SameTarget(const PhotoQueue& a, const PhotoQueue& b) {
    if (a.texture) return a.texture == b.texture;
    if (a.renderer) return a.renderer == b.renderer;
    return false;
}

// Usually starts one display and leaves, as m_isDisplaying then ends the loop; it goes round again
// only past requests that could not start. Calling it while a display runs does nothing, so
// callers need not check.
void ImageLoader::StartNextDisplay() {
    while (!m_isDisplaying && !m_downloadQueue.empty()) {
        std::shared_ptr<PhotoQueue> request = std::move(m_downloadQueue.front());
        m_downloadQueue.pop_front();
        if (!sceneObject()->activeInHierarchy()) {
            // Routines cannot run on an inactive object: the request ends as a failure instead of waiting.
            if (request->callback) request->callback(false);
            continue;
        }
        // The state is set before StartCoroutine: should the routine reach EndDisplay within that
        // call, setting it afterwards would mark a finished display as running and block the
        // queue.
        m_currentQueue = request;
        m_isDisplaying = true;
        StartCoroutine(kDisplayRoutine, _display(std::move(request)));
    }
}

// Picks what the target shows while loading: the default photo if asked for, else the picture it
// already has. An empty result makes Show clear the target.
ImageLoader::Picture ImageLoader::Placeholder(const PhotoQueue& request) {
    if (request.useDefaultImage) return {nullptr, s_defaultPhoto};
    if (request.texture && request.texture->mainTexture()) return {request.texture->mainTexture(), nullptr};
    if (request.renderer) {
        const platform::Material* material = request.renderer->sharedMaterial();
        if (material && material->mainTextureImage()) return {material->mainTextureImage(), nullptr};
    }
    return {};
}

// Takes the request by value, so the routine's frame keeps it alive while suspended, even after
// m_currentQueue is reset.
platform::Routine ImageLoader::_display(std::shared_ptr<PhotoQueue> request) {
    const Picture placeholder = Placeholder(*request);
    Picture picture = placeholder;
    if (request->texture || request->renderer) {
        if (!m_cachedTexture.contains(request->url)) {
            Show(*request, placeholder);
            const std::string name = CacheFileName(request->url);
            if (!Listed(localFileHashList, name)) {
                bool stored = false;
                co_await Download(request->url, &stored);
            } else {
                ReadCachedFile(request->url, name);
            }
        }
        // Looked up afresh, since the download or disk read above may have added it; the map, not
        // `stored`, tells success. On failure without a default photo, `picture` is still the
        // placeholder, so the target keeps its earlier picture.
        const auto cached = m_cachedTexture.find(request->url);
        if (cached != m_cachedTexture.end() && cached->second) {
            picture = {cached->second, nullptr};
            if (request->roundedCorner > kMinRoundedCorner)
                picture.image = GetRoundedTexture(cached->second, request->roundedCorner);
        } else if (request->useDefaultImage) {
            picture = {nullptr, s_defaultPhoto};
        }
    }
    EndDisplay(request, picture);
}

void ImageLoader::EndDisplay(const std::shared_ptr<PhotoQueue>& request, const Picture& picture) {
    // Marked done before the callback, so a callback that queues or cancels meets an idle loader.
    m_currentQueue.reset();
    m_isDisplaying = false;
    Show(*request, picture);
    // Reports whether the address is in the memory cache, which holds after a successful load from
    // either source. If the callback queued something and a display is already running, the
    // StartNextDisplay below does nothing.
    if (request->callback) request->callback(m_cachedTexture.contains(request->url));
    StartNextDisplay();
}

// A widget is served first and a renderer only without one. A loaded image is set as a texture
// object, while the default photo is set by its path.
void ImageLoader::Show(const PhotoQueue& request, const Picture& picture) {
    if (platform::UITexture* widget = request.texture.get()) {
        if (picture.image) {
            widget->mainTexture(picture.image);
            if (request.isPixelPerfect)
                widget->SetDimensions(picture.image->width(), picture.image->height());
        } else if (picture.asset) {
            widget->texturePath(picture.asset->path());
            // An asset without a known size must not shrink the widget to zero.
            if (request.isPixelPerfect && picture.asset->width() > 0 && picture.asset->height() > 0)
                widget->SetDimensions(picture.asset->width(), picture.asset->height());
        } else {
            widget->mainTexture(nullptr);
        }
        if (request.isPixelPerfect) widget->MakePixelPerfect();
        return;
    }
    if (platform::Renderer* renderer = request.renderer.get()) {
        // Without a shared material there is nothing to put the picture on, so the renderer is
        // left alone.
        if (!renderer->sharedMaterial()) return;
        platform::Material* copy = renderer->material();
        if (picture.image) {
            copy->mainTextureImage(picture.image);
        } else if (picture.asset) {
            copy->mainTexture(picture.asset->path());
        } else {
            copy->mainTextureImage(nullptr);
        }
    }
}

// `stored` points into the caller's frame, which stays alive because the caller awaits this
// routine. It is false from the start, so each early exit below counts as a failure.
platform::Routine ImageLoader::Download(std::string url, bool* stored) {
    *stored = false;
    platform::RequestHandle answer =
        platform::Application::current().http().Get(url, s_downloadTimeoutSeconds, {});
    co_await platform::WaitUntil([&answer] { return answer.isDone(); });
    const platform::HttpResult& result = answer.result();
    // Only 200 to 299 passes: a 302 or 404 ends here even when the transfer itself went well.
    if (result.networkError || !result.error.empty() || result.statusCode < 200 || result.statusCode >= 300) {
        platform::Log::Warning(
            "[ImageLoader] download failed: " +
            (result.error.empty() ? "HTTP " + std::to_string(result.statusCode) : result.error));
        co_return;
    }
    // A display and the pre-load routines can fetch the same address at once. The first texture
    // stays, because m_cachedRoundTexture finds rounded copies by that very object.
    if (m_cachedTexture.contains(url)) {
        *stored = true;
        co_return;
    }
    auto picture = std::make_shared<platform::Texture2D>(IMAGE_WIDTH, IMAGE_HEIGHT);
    const auto* bytes = reinterpret_cast<const uint8_t*>(result.body.data());
    if (!picture->LoadImage({bytes, result.body.size()})) {
        platform::Log::Warning("[ImageLoader] not a picture: " + picture->lastError());
        co_return;
    }
    // Saved before the next line moves the pointer away. A failed save only logs, so the picture
    // is still cached in memory.
    SavePicture(url, *picture);
    m_cachedTexture.insert_or_assign(url, std::move(picture));
    *stored = true;
}

bool ImageLoader::ReadCachedFile(const std::string& url, const std::string& name) {
    const std::filesystem::path file = appTempCachePath() / name;
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto picture = std::make_shared<platform::Texture2D>(IMAGE_WIDTH, IMAGE_HEIGHT);
    // Reading through istreambuf_iterator does not touch the stream's state flags, so `!in` still
    // means that the file could not be opened. Damaged content is caught by LoadImage.
    if (!in || !picture->LoadImage(bytes)) {
        // A file gone or damaged is forgotten, so the next request downloads the picture again.
        platform::Log::Warning("[ImageLoader] cached picture unreadable: " + name);
        in.close();
        std::error_code ec;
        std::filesystem::remove(file, ec);
        std::erase(localFileHashList, name);
        return false;
    }
    m_cachedTexture.insert_or_assign(url, std::move(picture));
    return true;
}

// Stores the decoded picture encoded again as PNG, so the files have one format whatever the
// server sent. A file that already exists is left as it is.
void ImageLoader::SavePicture(const std::string& url, const platform::Texture2D& picture) {
    const std::string name = CacheFileName(url);
    const std::filesystem::path folder = appTempCachePath();
    std::error_code ec;
    if (Listed(localFileHashList, name) || std::filesystem::exists(folder / name, ec)) return;
    // The folder may have been removed since CheckDiskCache made it.
    std::filesystem::create_directories(folder, ec);
    const std::vector<uint8_t> png = picture.EncodeToPNG();
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Buffered bytes may fail to reach the disk only at the flush, so the stream is closed before
    // its state is tested. A partial file is then deleted, and the name is listed only after a
    // complete write.
    out.close();
    if (!out) {
        platform::Log::Warning("[ImageLoader] could not store picture " + name);
        std::filesystem::remove(folder / name, ec);
        return;
    }
    localFileHashList.push_back(name);
}

std::shared_ptr<platform::Texture2D> ImageLoader::GetRoundedTexture(
    const std::shared_ptr<platform::Texture2D>& source, float roundedCorner) {
    if (!source) return nullptr;
    // The source alone is the key, so the share of the first call decides the copy that later
    // calls get.
    if (const auto found = m_cachedRoundTexture.find(source); found != m_cachedRoundTexture.end())
        return found->second;
    // Works on a copy, as the source in m_cachedTexture also serves requests without rounding.
    auto rounded = std::make_shared<platform::Texture2D>(*source);
    const int w = rounded->width();
    const int h = rounded->height();
    // Corners never reach past the middle, so a share above one half cannot paint outside its corner.
    const double share = std::clamp(static_cast<double>(roundedCorner), 0.0, 0.5);
    // With a 100 by 100 picture and share 0.1, both radii are 10 and the box is 10 by 10. Pixel
    // (2, 2) has dx = dy = 0.75, and 1.125 is above 1, so it is cleared; pixel (3, 3) has 0.65 and
    // 0.845, so it stays.
    const double rx = share * w;
    const double ry = share * h;
    const platform::Color32 clear{255, 255, 255, 0};
    if (rx > 0 && ry > 0) {
        // Rounded up so that a partly covered pixel is tested too: a width of 5 with share 0.5
        // gives a radius of 2.5 and a box of 3.
        const int boxW = static_cast<int>(std::ceil(rx));
        const int boxH = static_cast<int>(std::ceil(ry));
        for (int y = 0; y < boxH; ++y) {
            for (int x = 0; x < boxW; ++x) {
                // Distance of the pixel centre from the ellipse centre, in radii.
                const double dx = (rx - (x + 0.5)) / rx;
                const double dy = (ry - (y + 0.5)) / ry;
                if (dx * dx + dy * dy <= 1.0) continue;
                // Only the first corner is computed and the others are mirrored: in a 100 by 100
                // picture, (2, 2) also clears (97, 2), (2, 97) and (97, 97).
                rounded->SetPixel(x, y, clear);
                rounded->SetPixel(w - 1 - x, y, clear);
                rounded->SetPixel(x, h - 1 - y, clear);
                rounded->SetPixel(w - 1 - x, h - 1 - y, clear);
            }
        }
    }
    rounded->Apply();
    // The key owns the source, so its address cannot be reused by another texture while the entry
    // exists.
    m_cachedRoundTexture.emplace(source, rounded);
    return rounded;
}

// A new call replaces a pre-load still under way, whose callback is then not called. An empty list
// returns before any of that and leaves a running pre-load alone.
void ImageLoader::CacheImages(const std::vector<std::string>& urls, std::function<void()> callback) {
    if (urls.empty()) {
        if (callback) callback();
        return;
    }
    ImageLoader* loader = Instance();
    m_cacheImageCallback = std::move(callback);
    loader->StopCoroutine(kDisplayRoutine);
    loader->StopCoroutine(kCacheRoutine);
    // The display stopped for the pre-load goes back to the head of the queue instead of being lost.
    if (loader->m_currentQueue) loader->m_downloadQueue.push_front(std::move(loader->m_currentQueue));
    loader->m_currentQueue.reset();
    loader->m_isDisplaying = false;
    // The flags are cleared before the routines start, or Update could take those of the previous
    // run for completion.
    loader->m_cacheThreadFinish.fill(false);
    for (auto& queue : loader->m_cacheImageUrls) queue.clear();
    // Deals the addresses out in turn: of seven, routine 0 gets the first and sixth, routine 1 the
    // second and seventh, and the other three one each.
    for (size_t i = 0; i < urls.size(); ++i) loader->m_cacheImageUrls[i % kCacheRoutines].push_back(urls[i]);
    for (int k = 0; k < kCacheRoutines; ++k) loader->StartCoroutine(kCacheRoutine, loader->_cacheImages(k));
    loader->StartNextDisplay();
}

// A failed address is skipped without a retry and the flag is set all the same, so the final
// callback means that all were tried, not that all were loaded. A routine with an empty list
// finishes at once.
platform::Routine ImageLoader::_cacheImages(int index) {
    std::deque<std::string>& queue = m_cacheImageUrls[static_cast<size_t>(index)];
    while (!queue.empty()) {
        const std::string url = std::move(queue.front());
        queue.pop_front();
        if (url.empty() || m_cachedTexture.contains(url)) continue;
        const std::string name = CacheFileName(url);
        if (!Listed(localFileHashList, name)) {
            bool stored = false;
            co_await Download(url, &stored);
        } else {
            ReadCachedFile(url, name);
        }
    }
    m_cacheThreadFinish[static_cast<size_t>(index)] = true;
}

// Polls each frame until every routine has set its flag; with no callback stored there is nothing
// to report.
void ImageLoader::Update() {
    if (!m_cacheImageCallback) return;
    for (bool finished : m_cacheThreadFinish)
        if (!finished) return;
    // Moved out and cleared before the call, so a callback that starts another CacheImages can
    // store its own without having it wiped. The explicit nullptr is needed because a moved-from
    // std::function has an unspecified value.
    std::function<void()> callback = std::move(m_cacheImageCallback);
    m_cacheImageCallback = nullptr;
    callback();
}

std::shared_ptr<platform::Material> ImageLoader::getMaterial() {
    return platform::Material::Create("Unlit/Transparent Colored");
}

// Routines are stopped before the state they use is cleared. The file list and s_diskChecked go
// back together, so the next Init sweeps the folder and rebuilds the list without duplicates.
void ImageLoader::ResetForTest() {
    if (ImageLoader* loader = m_instance.get()) {
        loader->StopAllCoroutines();
        loader->m_downloadQueue.clear();
        loader->m_currentQueue.reset();
        loader->m_isDisplaying = false;
    }
    m_instance.reset();
    s_defaultPhoto.reset();
    m_cachedTexture.clear();
    m_cachedRoundTexture.clear();
    localFileHashList.clear();
    m_cacheImageCallback = nullptr;
    s_diskChecked = false;
    s_downloadTimeoutSeconds = kDefaultDownloadTimeoutSeconds;
}

}  // namespace Tollbrook
