#pragma once

#include "platform/core/Ref.h"

namespace Tollbrook {
class PopupUI;
}  // namespace Tollbrook

namespace Tollbrook::Player {

class ScriptedPlayer;

// The scripted player's way through the shift tutorial: it reads the step shown (its speech and the
// object its stencil opens over) and does what the step asks, a tap, a drag to the guarded target or the
// popup's close; the step's own stations and the overlay move the tutorial on. Nothing else is played
// while a tutorial runs, so the day's ordinary plans never drag a station the tutorial does not guard.
class TutorialScript {
public:
    // Plans the tutorial's next input at `now`; false when no tutorial is playing. Throws PlayerStopped
    // when a step makes no progress.
    bool Plan(ScriptedPlayer& player, double now);

private:
    int m_stepID = 0;
    double m_stepSince = 0;
    // The step's popup and when it opened: its buttons take taps once its show animation is over.
    platform::Ref<PopupUI> m_popup;
    double m_popupSince = 0;
};

}  // namespace Tollbrook::Player
