#pragma once

#include <memory>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "shift/stations/CookieFrameObject.h"
#include "shift/stations/CookieObject.h"

namespace Tollbrook {

class Recipe;
class SideDishMachineData;

// The cookie machine: moulds that bake a cookie from a blender's drink, and the pool of finished
// cookies placed under them.
class CookieMachineObject : public TBBehaviour {
public:
    // In scene order; the tutorial points at them by index.
    std::vector<platform::Ref<CookieFrameObject>> m_frameObjects;
    std::vector<platform::Ref<CookieObject>> m_objects;
    // The machine's face, fire or ice.
    platform::Ref<platform::SpriteRenderer> m_decoSprite;

    // Shows the machine for the town's machine row: its element, and as many usable moulds as its
    // capacity upgrade allows (none without one).
    void Init(const SideDishMachineData* data);
    // Places a finished cookie under its mould, taken from the pool.
    void ShowObject(std::shared_ptr<Recipe> recipe, CookieFrameObject* frame);

    const SideDishMachineData* Data() const { return m_data; }
    // Whether a pooled cookie is left for `frame` once every mould baking before it has taken its own.
    [[nodiscard]] bool HasFreeObject(const CookieFrameObject& frame) const;

private:
    const SideDishMachineData* m_data = nullptr;
};

}  // namespace Tollbrook
