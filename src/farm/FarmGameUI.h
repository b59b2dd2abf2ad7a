#pragma once

#include <cstdint>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Tollbrook {

// The farm's screen: the guide's tip bubble, the back button and the leaderboard button.
class FarmGameUI : public TBBehaviour {
public:
    static constexpr float kTipSeconds = 10.0f;

    FarmGameUI();

    platform::Ref<platform::SceneObject> m_tipObject;

    void hideTipObject();
    void onClickCharacter();
    void onClickBack();
    void onClickLeaderboard();

    // The farm leaderboard's score: every material harvested over the player's lifetime.
    [[nodiscard]] static int64_t FarmScore();

protected:
    void Start() override;
};

}  // namespace Tollbrook
