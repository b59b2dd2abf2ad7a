/*
 * Loads each kind of asset from the built-in content by resource path and gives nullptr for a
 * miss, so a caller can test the pointer instead of catching an error. The LoadBuiltIn functions
 * share one pattern: ask the platform for the path, stop on a miss, then wrap the result in a
 * shared record. Text, clips and skeleton data are held by their record, while templates and
 * textures keep little more than the path.
 */
#include "foundation/Asset.h"

#include "platform/anim/SkeletonData.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Application.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"

namespace Tollbrook {

std::shared_ptr<TextAsset> TextAsset::LoadBuiltIn(std::string_view path) {
    std::optional<std::string> text = platform::Application::current().resources().LoadText(path);
    if (!text) return nullptr;
    return std::make_shared<TextAsset>(path, std::move(*text));
}

std::shared_ptr<TemplateAsset> TemplateAsset::LoadBuiltIn(std::string_view path) {
    if (!platform::World::current().HasTemplate(path)) return nullptr;
    return std::make_shared<TemplateAsset>(path);
}

// Only the path is stored, so each call looks the template up in the current world again.
platform::SceneObject* TemplateAsset::Instantiate(platform::Transform* parent) const {
    return platform::World::current().Instantiate(path(), parent);
}

std::shared_ptr<AudioClipAsset> AudioClipAsset::LoadBuiltIn(std::string_view path) {
    auto clip = platform::AudioClip::Load(path);
    if (!clip) return nullptr;
    return std::make_shared<AudioClipAsset>(path, std::move(clip));
}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::LoadBuiltIn(std::string_view path) {
    auto data = platform::SkeletonData::Load(path);
    if (!data) return nullptr;
    return std::make_shared<SkeletonDataAsset>(path, std::move(data));
}

std::shared_ptr<TextureAsset> TextureAsset::LoadBuiltIn(std::string_view path) {
    platform::Application& app = platform::Application::current();
    if (!app.resources().Exists(path)) return nullptr;
    // Existence was decided by the resources above; a path missing from the sprite index still
    // loads, with the default size.
    const platform::SpriteInfo size =
        app.System<platform::SpriteCatalog>().Find(path).value_or(platform::SpriteInfo{});
    return std::make_shared<TextureAsset>(path, true, size.width, size.height);
}

std::shared_ptr<SpriteAsset> SpriteAsset::LoadBuiltIn(std::string_view path) {
    std::optional<platform::SpriteInfo> info =
        platform::Application::current().System<platform::SpriteCatalog>().Find(path);
    // Unlike a texture, a sprite must be in the index, and the resource itself is not checked
    // here.
    if (!info) return nullptr;
    return std::make_shared<SpriteAsset>(path, *info);
}

}  // namespace Tollbrook
