/*
 * Shows one town quest and lets the player claim its reward. Show stores the quest and Refresh
 * redraws everything from its status and table row, so a claim needs just another Refresh to show
 * the new state. ShowEmpty and a quest without a row share DisableButton.
 */
#include "meta/TownQuestCell.h"

#include <string>
#include <utility>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/ui/UIRoot.h"
#include "progression/TownQuest.h"
#include "progression/tables/TownQuestData.h"
#include "services/SoundManager.h"

namespace Tollbrook {

TownQuestCell::TownQuestCell() {
    Method("onClick", &TownQuestCell::onClick);
}

void TownQuestCell::Show(std::shared_ptr<TownQuest> townQuest, int depth) {
    m_townQuest = std::move(townQuest);
    Util::SetSkeletonDepth(m_effectSkeleton, depth);
    Refresh();
}

void TownQuestCell::ShowEmpty() {
    m_townQuest.reset();
    // Refresh returns at once without a quest, so the parts are cleared here directly.
    Util::SetUILabel(m_textLabel, "");
    DisableButton();
    if (m_completeCoverObject) m_completeCoverObject->SetActive(false);
}

void TownQuestCell::DisableButton() {
    if (!m_button) return;
    m_button->Enabled(false);
    m_button->SetValue("");
    m_button->SetDefaultEnabled(false);
    m_button->SetIconSpriteName(kIconNotReady);
}

void TownQuestCell::Refresh() {
    if (!m_townQuest) return;
    const TownQuestStatus s = m_townQuest->TownQuestStatus();
    const TownQuestData* row = m_townQuest->TownQuestData();
    if (!row) {
        // A quest whose row is gone can never be claimed; it shows its progress alone.
        Util::SetUILabel(m_textLabel,
                         platform::Formatter::Format("[342211][[ba6fff]{0}[-]][-]", m_townQuest->Value()));
        DisableButton();
        if (m_completeCoverObject) m_completeCoverObject->SetActive(s == TownQuestStatus::Complete);
        return;
    }
    // The codes in brackets colour the text and [-] ends a colour, while the outer pair is
    // printed: value 3 of goal 10 reads as the name followed by [3/10]. The name is joined on
    // outside the format string, so braces in it are not taken for placeholders.
    Util::SetUILabel(m_textLabel, "[342211]" + row->name() +
                                      platform::Formatter::Format("[[ba6fff]{0}[-]/{1}][-]",
                                                                  m_townQuest->Value(), row->Goal()));
    if (m_button) {
        // Reward enables the button, Complete swaps it to its off object under the cover, and any
        // other status leaves it disabled with the amount still set.
        const bool ready = s == TownQuestStatus::Reward;
        m_button->Enabled(ready);
        m_button->SetValue(platform::Formatter::Format("{0}", row->RewardGold()));
        m_button->SetDefaultEnabled(ready);
        if (m_button->m_offObject) m_button->m_offObject->SetActive(s == TownQuestStatus::Complete);
        if (m_button->m_onObject) m_button->m_onObject->SetActive(s != TownQuestStatus::Complete);
        m_button->SetIconSpriteName(ready ? kIconReady : kIconNotReady);
    }
    if (m_completeCoverObject) m_completeCoverObject->SetActive(s == TownQuestStatus::Complete);
}

void TownQuestCell::onClick() {
    if (SoundManager* sound = SoundManager::instance())
        sound->PlaySound(SoundType::effect, "btn_main", false);
    // The status, the diamonds and the quests entry change together, in this frame's one commit.
    if (!m_townQuest || !m_townQuest->OnReward()) return;
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySound(SoundType::effect, kEffect, false);
    if (m_effectSkeleton) {
        m_effectSkeleton->Initialize(true);
        m_effectSkeleton->state().SetAnimation(0, kEffectAnimation, false);
    }
    Refresh();
    // The receiver is named by a plain string, spelled like
    // SelectTownInfoUI::RefreshTownQuestBadge, so the compiler will not notice a rename. It goes
    // out after the claim, when the quest's status has already changed.
    platform::UIRoot::Broadcast("RefreshTownQuestBadge");
    if (OnRefresh) OnRefresh();
}

}  // namespace Tollbrook
