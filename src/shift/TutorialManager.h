#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/VY_Singleton.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "progression/tables/TutorialData.h"

namespace Tollbrook {

enum class TutorialStatus { Play = 0, Complete = 1, None = 2 };

template <>
struct EnumNames<TutorialStatus> {
    static constexpr std::pair<TutorialStatus, std::string_view> members[] = {
        {TutorialStatus::Play, "Play"},
        {TutorialStatus::Complete, "Complete"},
        {TutorialStatus::None, "None"},
    };
};

// The shift tutorial's step driver: the step being shown, the one before it, and the last step the
// player finished, kept in "SAVE_TUTORIAL_MANAGER_KEY". Steps come from "Tutorials", chained by
// NextTutorialID.
class TutorialManager : public VY_Singleton<TutorialManager> {
    friend class VY_Singleton<TutorialManager>;

public:
    // Id of the last step of the last tutorial finished.
    int32_t LastTutorialID = 0;
    // Play while a tutorial runs in this shift, Complete after its last step, None without one.
    Tollbrook::TutorialStatus TutorialStatus = Tollbrook::TutorialStatus::None;
    // The object the guarded drops must target during the current step.
    platform::Ref<platform::SceneObject> SelectObject;

    // The step being shown; nullptr when none is.
    const TutorialData* CurrentTutorialData() const { return m_currentTutorialData; }

    // The stations' questions about the step being shown.
    bool IsPlaying() const { return TutorialStatus == Tollbrook::TutorialStatus::Play; }
    bool IsStep(ObjectType objectType, TutorialType tutorialType) const {
        return m_currentTutorialData && m_currentTutorialData->ObjectType() == objectType &&
               m_currentTutorialData->TutorialType() == tutorialType;
    }
    bool IsSelected(const platform::SceneObject* target) const {
        return target && SelectObject.get() == target;
    }

    // Arms a tutorial at that step (Play), or none (None); the scene set-up performs it.
    void SetTutorial(const TutorialData* data);
    // Shows `step` in the scene: the guest's order, a popup, or the stencil at the step's object (which
    // becomes SelectObject), and the drag hand at a drag's start.
    void ExcuteTutorial(const TutorialData* step);
    void ExcuteCurrentTutotial();
    // The current step becomes the previous one and its next step the current one, performed; past the
    // last step the tutorial is Complete.
    void NextTutorial();
    // The previous step becomes the current one again and is performed; a drop that missed sends the
    // player back to it. Nothing before any step was passed.
    void PreTutorial();
    // The shift takes over: guests arrive and the clock runs.
    void Complete();
    // The shift scene ends: its objects are no targets any more, and a tutorial it was playing is
    // dropped, so the pause and the back key answer again (the stage arms it anew at its next entry).
    void EndScene();
    // LastTutorialID from the settings store, 0 when absent; writes nothing.
    void LoadDatas();
    // Stores the previous step as the last one finished and sends its analytics text when it has one;
    // nothing before any step was passed.
    void SaveDatas();

    // Lets the player-state loader and the back key reach the driver; called once at start.
    static void InstallHooks();

private:
    TutorialManager() = default;

    const TutorialData* m_currentTutorialData = nullptr;
    const TutorialData* m_preTutorialData = nullptr;
    // A step of the armed tutorial was shown in a scene (an armed, not yet shown one is for the next).
    bool m_isShown = false;
};

}  // namespace Tollbrook
