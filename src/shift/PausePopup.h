#pragma once

#include <string_view>

#include "services/PopupUI.h"

namespace Tollbrook {

// The shift's pause: game time stops a moment after it opens, while the popup keeps animating on real
// time; Resume runs the day on, Main leaves it unsettled for the lobby, Recipe opens the collection
// book above it.
class PausePopup : public PopupUI {
public:
    static constexpr std::string_view kStopMethod = "stop";
    // Seconds of game time between opening and the time stop.
    static constexpr float kStopDelay = 0.1f;
    static constexpr std::string_view kLobbyScene = "Main";

    PausePopup();

    void onClickResume();
    void onClickMain();
    void onClickRecipe();
    // The delayed time stop.
    void stop();

    // Whichever way the popup closes, the pending stop is dropped and the time scale is back at 1, so a
    // close other than Resume never leaves the shift frozen.
    void HideUI() override;
    void _hideUI() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ReleaseTime();

    bool m_isLeaving = false;
};

}  // namespace Tollbrook
