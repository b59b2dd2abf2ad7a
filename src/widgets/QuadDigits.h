#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

// Shared by the two textured-quad number labels.
namespace Tollbrook::QuadDigits {

// Number of decimal digits; values below 1 count one digit, as the labels draw them as 0.
inline int Count(int value) {
    int count = 1;
    for (int64_t bound = 10; bound <= value; bound *= 10) ++count;
    return count;
}

// The digit of place `place` (0 the units): 0 for the value 0, -1 when 10^place exceeds the value.
inline int At(int value, int place) {
    if (value == 0) return 0;
    if (place < 0) return -1;
    int64_t power = 1;
    for (int i = 0; i < place; ++i) {
        power *= 10;
        if (power > value) return -1;
    }
    if (power > value) return -1;
    return static_cast<int>((value / power) % 10);
}

// Four digit cells per row, 0.21875 apart, rows at 0.75, 0.5 and 0.25.
inline constexpr std::array<platform::Vector2, 10> kDefaultOffsets = [] {
    std::array<platform::Vector2, 10> cells{};
    for (int d = 0; d < 10; ++d)
        cells[static_cast<size_t>(d)] = {0.21875f * static_cast<float>(d % 4),
                                         0.75f - 0.25f * static_cast<float>(d / 4)};
    return cells;
}();

// The quads are the children of `parent`, in order; each renderer takes its own material copy now, so
// moving one quad's texture offset never moves the others.
inline void CollectQuads(platform::Transform* parent, std::vector<platform::Ref<platform::Transform>>& quads,
                         std::vector<platform::Ref<platform::Renderer>>& renderers) {
    quads.clear();
    renderers.clear();
    for (platform::Transform* child : parent->children()) {
        quads.emplace_back(child);
        platform::Renderer* r = child->sceneObject()->GetComponent<platform::Renderer>();
        if (r) r->material();
        renderers.emplace_back(r);
    }
}

// Frees the material copies CollectQuads made, at once rather than with the scene.
inline void ReleaseQuadMaterials(const std::vector<platform::Ref<platform::Renderer>>& renderers) {
    for (const platform::Ref<platform::Renderer>& ref : renderers)
        if (platform::Renderer* r = ref.get(); r && r->hasMaterialCopy())
            platform::Material::Destroy(r->material());
}

}  // namespace Tollbrook::QuadDigits
