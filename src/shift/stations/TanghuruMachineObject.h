#pragma once

#include <memory>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "shift/stations/TanghuruFrameObject.h"
#include "shift/stations/TanghuruObject.h"

namespace Tollbrook {

class Recipe;
class SideDishMachineData;

// The candied-fruit machine: frames that coat a basket's fruit on a stick, and the pool of finished
// skewers placed under them.
class TanghuruMachineObject : public TBBehaviour {
public:
    // In scene order; the tutorial points at them by index.
    std::vector<platform::Ref<TanghuruFrameObject>> m_frameObjects;
    std::vector<platform::Ref<TanghuruObject>> m_objects;

    // Shows the machine with as many usable frames as the row's capacity upgrade allows (none without
    // one).
    void Init(const SideDishMachineData* data);
    // Places a finished skewer under its frame, taken from the pool.
    void ShowObject(std::shared_ptr<Recipe> recipe, TanghuruFrameObject* frame);

    const SideDishMachineData* Data() const { return m_tanghuruMachineData; }
    // Whether a pooled skewer is left for `frame` once every frame cooking before it has taken its own.
    [[nodiscard]] bool HasFreeObject(const TanghuruFrameObject& frame) const;

protected:
    void Awake() override;

private:
    void BindFrames();

    const SideDishMachineData* m_tanghuruMachineData = nullptr;
};

}  // namespace Tollbrook
