#pragma once

#include <functional>
#include <string_view>

#include "foundation/UI_Singleton.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace Tollbrook {

// The trash can's action, shared by every station that throws food away: books the waste and shows the
// cleaning effect for a moment before handing back.
class CleanManager : public UI_Singleton<CleanManager> {
public:
    static constexpr std::string_view kTypeName = "CleanManager";

    // The cleaning effect over the trash can; set in the scene.
    platform::Ref<platform::SceneObject> m_particleObject;

    // Books one wasted food and one use of the trash, then runs `finishCallback` after CLEAN_TIME_SEC of
    // game time. Several may overlap; the effect goes off when any of them ends.
    void Clean(std::function<void()> finishCallback);

private:
    platform::Routine CleanRoutine(std::function<void()> finishCallback);
    void SetEffect(bool on);
};

}  // namespace Tollbrook
