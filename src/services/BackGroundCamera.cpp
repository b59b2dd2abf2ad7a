/*
 * Creates a single camera object from a template on demand and switches its black cover. Both
 * public switches go through SetCover, which calls Instance, so either one may be the call that
 * creates the camera.
 */
#include "services/BackGroundCamera.h"

#include "foundation/Asset.h"
#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"

namespace Tollbrook {

BackGroundCamera* BackGroundCamera::Instance() {
    if (s_instance) return s_instance.get();
    const auto asset = ResourcesManager::LoadAsset<TemplateAsset>(AssetBundleType::None, kTemplatePath);
    // A failure is not remembered: s_instance stays empty and the next call tries again.
    if (!asset) return nullptr;
    platform::SceneObject* copy = asset->Instantiate();
    if (!copy) return nullptr;
    s_instance = copy->GetComponent<BackGroundCamera>();
    if (!s_instance) {
        // A copy that could never be found again would be made anew on every call.
        platform::Log::Error("'" + std::string(kTemplatePath) + "' carries no BackGroundCamera");
        platform::DestroyImmediate(copy);
        return nullptr;
    }
    // Without this a scene change would destroy the copy along with its scene.
    platform::KeepAcrossScenes(copy);
    if (s_instance->blackObj) s_instance->blackObj->SetActive(false);
    return s_instance.get();
}

void BackGroundCamera::ShowBackGround() {
    SetCover(false);
}

void BackGroundCamera::HideBackGround() {
    SetCover(true);
}

void BackGroundCamera::SetCover(bool on) {
    BackGroundCamera* camera = Instance();
    // A camera without a cover object is left alone.
    if (camera && camera->blackObj) camera->blackObj->SetActive(on);
}

}  // namespace Tollbrook
