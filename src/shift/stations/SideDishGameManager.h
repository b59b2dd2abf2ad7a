#pragma once

#include <string_view>

#include "foundation/UI_Singleton.h"

namespace Tollbrook {

// The ice-cream machine: two levers that pour banana and chocolate ice creams.
class SideDishGameManager : public UI_Singleton<SideDishGameManager> {
public:
    static constexpr std::string_view kTypeName = "SideDishGameManager";

    // Shows the machine for the stage.
    void Init();
};

}  // namespace Tollbrook
