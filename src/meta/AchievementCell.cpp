/*
 * Shows one achievement in a cell and lets the player claim its reward. Show stores the
 * achievement and calls Refresh, which rebuilds the labels, bar, reward and button from the
 * achievement's current state. A click asks the achievement to grant its reward, plays the reward
 * animation, saves the achievements and ends in Refresh again, so the button and cover follow the
 * new status.
 */
#include "meta/AchievementCell.h"

#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/base/TextUtil.h"
#include "progression/Achievement.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementType.h"
#include "progression/RewardType.h"
#include "progression/tables/AchievementData.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/MaterialTable.h"
#include "progression/tables/RewardPoolTable.h"
#include "progression/tables/TownTable.h"
#include "services/LangPack.h"
#include "services/SoundManager.h"

namespace Tollbrook {

namespace {

// Gives an empty string for an ID without a row, so a missing name never dereferences null.
template <class Table>
std::string RowName(int id) {
    const auto* row = Table::GetData(id);
    return row ? row->name() : std::string();
}

}  // namespace

AchievementCell::AchievementCell() {
    Method("onClick", &AchievementCell::onClick);
}

void AchievementCell::Show(std::shared_ptr<Achievement> achievement, int depth) {
    m_achievement = std::move(achievement);
    Util::SetSkeletonDepth(m_effectSkeleton, depth);
    Refresh();
}

// The enum name of the type completes the language key, and the type also picks what fills {0}: a
// town, material or decoration name, or the goal number. A missing achievement row or target row
// gives an empty head, so Refresh then shows the progress alone.
std::string AchievementCell::DescriptionHead(const Achievement& achievement) {
    const AchievementData* row = achievement.Data();
    if (!row) return {};
    const AchievementType type = row->AchievementType();
    const std::string format =
        LangPack::Get(platform::Formatter::Format("Achievement_Desc_{0}", std::string(EnumName(type))));
    switch (type) {
        case AchievementType::OpenTown:
        case AchievementType::TownBusinessDays:
            return TownTable::GetData(row->TargetID())
                       ? platform::Formatter::Format(format, RowName<TownTable>(row->TargetID()))
                       : std::string();
        case AchievementType::UseMaterial:
        case AchievementType::CompleteFarm:
            return MaterialTable::GetData(row->TargetID())
                       ? platform::Formatter::Format(format, RowName<MaterialTable>(row->TargetID()))
                       : std::string();
        case AchievementType::UseDecoration:
            return DecorationTable::GetData(row->TargetID())
                       ? platform::Formatter::Format(
                             format, platform::TextUtil::ReplaceAll(RowName<DecorationTable>(row->TargetID()),
                                                                    "\n", " "))
                       : std::string();
        default:
            break;
    }
    // Compares enum order: GainGold and every type numbered after it get no head, while lower
    // types not handled in the switch put the goal in the text. A new type's position in the enum
    // therefore decides which form it gets.
    if (static_cast<int>(type) >= static_cast<int>(AchievementType::GainGold)) return {};
    return platform::Formatter::Format(format, achievement.GetGoal());
}

void AchievementCell::Refresh() {
    if (m_achievement) {
        const Achievement& a = *m_achievement;
        const AchievementData* row = a.Data();
        if (row) Util::SetUILabel(m_nameLabel, row->name());
        const int32_t goal = a.GetGoal();
        Util::SetUILabel(m_descLabel,
                         DescriptionHead(a) + platform::Formatter::Format(kProgressFormat, a.value(), goal));
        // The bar takes the value before the goal, the same order as the label: value 3 of goal 10
        // fills {0} with 3 and {1} with 10.
        if (m_progressBar) m_progressBar->ShowUI(static_cast<float>(a.value()), goal);
        if (m_rewardUI && row) m_rewardUI->Show(RewardPoolTable::GetData(row->RewardPoolID()));
    }
    // Without an achievement the status counts as None, which disables the button and hides the
    // cover.
    const Achievement::Status s = m_achievement ? m_achievement->status() : Achievement::Status::None;
    if (m_button) m_button->Enabled(s == Achievement::Status::Complete);
    if (m_coverObject) m_coverObject->SetActive(s == Achievement::Status::Reward);
}

void AchievementCell::onClick() {
    PlayEffect(kEffect);
    // The grant, the level and the saved list change together, in this frame's one commit.
    if (!m_achievement || !m_achievement->onReward()) return;
    const AchievementData* row = m_achievement->Data();
    const RewardPoolData* pool = row ? RewardPoolTable::GetData(row->RewardPoolID()) : nullptr;
    // The animation needs a pool with at least one reward type, since the first type picks the
    // skin; types other than Gold and Gem use "dia".
    if (m_effectSkeleton && pool && !pool->RewardTypes().empty()) {
        m_effectSkeleton->sceneObject()->SetActive(true);
        const RewardType first = pool->RewardTypes()[0];
        m_effectSkeleton->initialSkinName(first == RewardType::Gold  ? "gold"
                                          : first == RewardType::Gem ? "starjem"
                                                                     : "dia");
        m_effectSkeleton->Initialize(true);
        m_effectSkeleton->state().SetAnimation(0, kEffectAnimation, false);
    }
    // Saving comes after onReward has succeeded, and a refused claim has already returned, so it
    // writes nothing.
    AchievementManager::Instance()->saveAchievements();
    Refresh();
}

}  // namespace Tollbrook
