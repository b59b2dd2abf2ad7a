#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/TextMesh.h"
#include "progression/Decoration.h"
#include "progression/tables/DecorationData.h"
#include "shift/stations/BaseDragObject.h"
#include "widgets/SpriteHeightProgressBar.h"

namespace Tollbrook {

// The ice or heat station: dragged straight onto a guest's cup, and refilled by itself, at the shift's
// cost, once it is empty and home.
class ElementalObject : public BaseDragObject {
public:
    // The "Decorations" row of the station; set in the scene.
    int32_t DecorationID = 0;
    // Set in the scene; each may be missing.
    platform::Ref<platform::TextMesh> m_debugTextMesh;
    // The refill gauge.
    platform::Ref<SpriteHeightProgressBar> m_progressBar;
    // Whether the last drop served a cup.
    bool isDragEndSuccess = false;

    // The row of DecorationID, looked up on first use and kept; nullptr without one.
    const Tollbrook::DecorationData* DecorationData() const;
    // The player's container of the element, bound at the first Show.
    const std::shared_ptr<Tollbrook::Decoration>& Decoration() const { return m_decoration; }
    // Whether a refill wait is running.
    bool IsRefilling() const { return m_isRefilling; }

    void Show();
    void Hide();
    // Ends a refill still waiting at once: the container is filled and the refill charged to the shift
    // now, so the end of the day commits it with the rest of the tally. Nothing when none runs.
    void FinishRefill();

    void onStartDrag(vyDragScriptUpdate* widget) override;
    void onEndDrag(vyDragScriptUpdate* widget, const std::vector<platform::SceneObject*>& targets) override;
    void onEndMove(vyDragScriptUpdate* widget) override;

private:
    // The state rules: an empty station refills once home and stays undraggable until stocked.
    void UpdateLayout();
    void StartRefill();
    platform::Routine WaitRefill(float delay);
    // Fills the container, charging the shift, and shows the cost at the station.
    void CompleteRefill();

    mutable const Tollbrook::DecorationData* m_decorationData = nullptr;
    std::shared_ptr<Tollbrook::Decoration> m_decoration;
    bool m_isShown = false;
    bool m_isRefilling = false;
};

}  // namespace Tollbrook
