/*
 * Answers which 2D colliders lie under a world point by scanning the whole collider list. Each
 * candidate must be hittable, on the layer mask and contain the point, with the costlier shape
 * test last. The list query sorts its hits by world z, while the single query tracks the lowest z
 * in one pass, so its result equals the first entry of the list.
 */
#include "platform/physics/Physics2D.h"

#include "platform/core/SceneObject.h"

namespace platform {
namespace {

// A layer outside 0..31 matches no mask, which also keeps the shift defined.
bool OnMask(const Collider2D* c, uint32_t mask) {
    const int layer = c->sceneObject()->layer();
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

float WorldZ(const Collider2D* c) { return c->transform()->position().z; }

}  // namespace

void Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    for (Collider2D* c : Collider2D::all())
        if (c->hittable() && OnMask(c, layerMask) && c->OverlapPoint(point)) out.push_back(c);
    // Insertion sort: stable, allocation-free, and hit lists are short.
    for (size_t i = 1; i < out.size(); ++i) {
        Collider2D* c = out[i];
        const float z = WorldZ(c);
        size_t j = i;
        // Only a strictly greater z moves back, so equal depths keep creation order: z values 5,
        // 2, 2 become 2, 2, 5 with the two 2s unswapped.
        while (j > 0 && WorldZ(out[j - 1]) > z) {
            out[j] = out[j - 1];
            --j;
        }
        out[j] = c;
    }
}

const std::vector<Collider2D*>& Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    static std::vector<Collider2D*> buffer;
    OverlapPointAll(point, layerMask, buffer);
    return buffer;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : Collider2D::all()) {
        if (!c->hittable() || !OnMask(c, layerMask) || !c->OverlapPoint(point)) continue;
        const float z = WorldZ(c);
        // The strict comparison keeps the earlier collider on equal z, matching the sorted list.
        if (!best || z < bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

}  // namespace platform
