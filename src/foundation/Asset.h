#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/render/SpriteCatalog.h"

namespace platform {
class AudioClip;
class SceneObject;
class SkeletonData;
class Transform;
}  // namespace platform

namespace Tollbrook {

// One asset found by resource path. The resolver hands assets out as std::shared_ptr of one of the kinds
// below and caches them as std::shared_ptr<Asset>; each kind knows how to load itself from the built-in
// resources (`LoadBuiltIn`, nullptr for a miss). A kind is a small record around what the platform gives
// for that path, so an asset costs one allocation and a cache hit none.
class Asset {
public:
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // The normalised resource path ("/" separators) it was loaded by.
    const std::string& path() const { return m_path; }
    // "Text", "Template", ... for error messages.
    virtual std::string_view kindName() const = 0;

protected:
    explicit Asset(std::string_view path) : m_path(path) {}

private:
    std::string m_path;
};

// A text resource ("Stages" is Stages.txt under the content root).
class TextAsset final : public Asset {
public:
    static constexpr std::string_view kKindName = "Text";
    static std::shared_ptr<TextAsset> LoadBuiltIn(std::string_view path);

    TextAsset(std::string_view path, std::string text) : Asset(path), m_text(std::move(text)) {}
    const std::string& text() const { return m_text; }
    std::string_view kindName() const override { return kKindName; }

private:
    std::string m_text;
};

// A registered template (the engine's prefab); copies are made with Instantiate.
class TemplateAsset final : public Asset {
public:
    static constexpr std::string_view kKindName = "Template";
    static std::shared_ptr<TemplateAsset> LoadBuiltIn(std::string_view path);

    explicit TemplateAsset(std::string_view path) : Asset(path) {}
    // A new copy under `parent`; nullptr when the world has no such template any more.
    platform::SceneObject* Instantiate(platform::Transform* parent = nullptr) const;
    std::string_view kindName() const override { return kKindName; }
};

class AudioClipAsset final : public Asset {
public:
    static constexpr std::string_view kKindName = "AudioClip";
    static std::shared_ptr<AudioClipAsset> LoadBuiltIn(std::string_view path);

    AudioClipAsset(std::string_view path, std::shared_ptr<const platform::AudioClip> clip)
        : Asset(path), m_clip(std::move(clip)) {}
    const std::shared_ptr<const platform::AudioClip>& clip() const { return m_clip; }
    std::string_view kindName() const override { return kKindName; }

private:
    std::shared_ptr<const platform::AudioClip> m_clip;
};

// Skeletal-animation data ("Guest/<model>/skeleton_SkeletonData").
class SkeletonDataAsset final : public Asset {
public:
    static constexpr std::string_view kKindName = "SkeletonData";
    static std::shared_ptr<SkeletonDataAsset> LoadBuiltIn(std::string_view path);

    SkeletonDataAsset(std::string_view path, std::shared_ptr<const platform::SkeletonData> data)
        : Asset(path), m_data(std::move(data)) {}
    const std::shared_ptr<const platform::SkeletonData>& data() const { return m_data; }
    std::string_view kindName() const override { return kKindName; }

private:
    std::shared_ptr<const platform::SkeletonData> m_data;
};

// There are no pixels in memory: a texture is its resource path, found when the content has a resource
// there, with the pixel size the sprite index gives for that path (0 x 0 when it lists none).
class TextureAsset final : public Asset {
public:
    static constexpr std::string_view kKindName = "Texture";
    static std::shared_ptr<TextureAsset> LoadBuiltIn(std::string_view path);

    TextureAsset(std::string_view path, bool loaded, int width, int height)
        : Asset(path), m_loaded(loaded), m_width(width), m_height(height) {}
    bool loaded() const { return m_loaded; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    std::string_view kindName() const override { return kKindName; }

private:
    bool m_loaded;
    int m_width;
    int m_height;
};

// A world sprite listed in the sprite index, with its texture's pixel size.
class SpriteAsset final : public Asset {
public:
    static constexpr std::string_view kKindName = "Sprite";
    static std::shared_ptr<SpriteAsset> LoadBuiltIn(std::string_view path);

    SpriteAsset(std::string_view path, platform::SpriteInfo info) : Asset(path), m_info(info) {}
    const platform::SpriteInfo& info() const { return m_info; }
    int width() const { return m_info.width; }
    int height() const { return m_info.height; }
    std::string_view kindName() const override { return kKindName; }

private:
    platform::SpriteInfo m_info;
};

// An asset requested as another kind than the one cached under the same category and path: a caller
// error, so it ends the call.
class AssetKindError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Tollbrook
