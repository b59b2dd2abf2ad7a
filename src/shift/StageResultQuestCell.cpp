/*
 * Draws one day quest as met or missed: text, frame and icon are set first, then the two outcome
 * skeletons are switched so that only the matching one plays.
 */
#include "shift/StageResultQuestCell.h"

#include "foundation/Util.h"
#include "platform/core/SceneObject.h"
#include "shift/StageQuestStartCell.h"

namespace Tollbrook {

void StageResultQuestCell::Show(StageQuestType type, bool success, int depth) {
    Util::SetUILabel(m_textLabel, StageQuestStartCell::QuestText(type));
    Util::SetUISpriteFileName(m_bgSprite, success ? kFrameOnSprite : kFrameOffSprite, false);
    Util::SetUISpriteFileName(m_iconSprite, success ? ICON_ON_NAME : ICON_OFF_NAME, false);
    ShowSkeleton(m_failSkeleton, !success, depth);
    ShowSkeleton(m_successSkeleton, success, depth);
}

void StageResultQuestCell::ShowSkeleton(const platform::Ref<platform::SkeletonAnimation>& skeleton,
                                        bool visible, int depth) {
    Util::SetSkeletonDepth(skeleton, depth);
    if (!skeleton) return;
    skeleton->sceneObject()->SetActive(visible);
    if (!visible) return;
    // The intro plays once on track 0, and the looping idle queued behind it takes over when it
    // ends.
    skeleton->state().SetAnimation(0, "start", false);
    skeleton->state().AddAnimation(0, "idle", true, 0);
}

}  // namespace Tollbrook
