/*
 * Keeps the info panel in step with one town. Show stores the town and Refresh redraws from it,
 * also after a language change or when the quest or booster popup calls back. The buttons open
 * popups for the stored town and do nothing without one. OnRefresh carries a booster change out to
 * its listeners.
 */
#include "meta/SelectTownInfoUI.h"

#include <cmath>
#include <utility>

#include "foundation/Util.h"
#include "meta/BoosterPurchasePopupData.h"
#include "meta/TownPopupDatas.h"
#include "platform/base/Formatter.h"
#include "progression/Town.h"
#include "progression/TownQuestManager.h"
#include "progression/tables/TownData.h"
#include "services/LangPack.h"
#include "services/PopupUI.h"

namespace Tollbrook {

SelectTownInfoUI::SelectTownInfoUI() {
    Method("onClickUpgrade", &SelectTownInfoUI::onClickUpgrade);
    Method("onClickQuest", &SelectTownInfoUI::onClickQuest);
    Method("onClickBooster", &SelectTownInfoUI::onClickBooster);
    Method("OnChangeLang", &SelectTownInfoUI::OnChangeLang);
    Method("RefreshTownQuestBadge", &SelectTownInfoUI::RefreshTownQuestBadge);
}

// The panel is switched on even for a null town; its progress part is then hidden and its labels
// keep their last text. The thumbnail gets the town before Refresh, which redraws it.
void SelectTownInfoUI::Show(std::shared_ptr<Town> town) {
    m_town = std::move(town);
    cacheSceneObject()->SetActive(true);
    SetProgressVisible(m_town && m_town->isPurchase());
    if (m_boosterThumbnailUI) m_boosterThumbnailUI->SetTown(m_town);
    Refresh();
}

void SelectTownInfoUI::SetProgressVisible(bool visible) {
    if (m_progressObject) m_progressObject->SetActive(visible);
}

// Answers false without a town or a quest manager, so the result can go straight to SetActive.
bool SelectTownInfoUI::QuestRewardWaits() const {
    const TownQuestManager* quests = TownQuestManager::Instance();
    return m_town && quests && quests->ValidReward(m_town->ID());
}

void SelectTownInfoUI::Refresh() {
    if (m_town) {
        if (m_town->isPurchase()) {
            // AppendFormat adds to the text, so without this clear the old day count would stay in
            // front of the new one.
            m_progressDayText.clear();
            platform::Formatter::AppendFormat(m_progressDayText, LangPack::View(kProgressDaysKey),
                                              m_town->BusinessDays());
            Util::SetUILabel(m_progressDayLabel, m_progressDayText);
            const TownQuestManager* quests = TownQuestManager::Instance();
            const float progress = quests ? quests->GetTownProgress(m_town->ID()) : 0.0f;
            // Rounds down to whole percent: 0.678 shows 67 of 100, and 0.999 shows 99, not a full
            // bar.
            if (m_questProgressBar) m_questProgressBar->ShowUI(std::floor(progress * 100.0f), 100);
        }
        if (const TownData* row = m_town->TownData()) {
            Util::SetUILabel(m_townNameLabel, row->name());
            Util::SetUILabel(m_townDescLabel, row->descript());
        }
    }
    if (m_badgeObject) m_badgeObject->SetActive(QuestRewardWaits());
    if (m_boosterThumbnailUI) m_boosterThumbnailUI->Refresh();
}

void SelectTownInfoUI::RefreshTownQuestBadge() {
    // Updates the badge alone, without redrawing labels or the booster thumbnail.
    if (m_town && m_badgeObject) m_badgeObject->SetActive(QuestRewardWaits());
}

void SelectTownInfoUI::OnChangeLang() {
    Refresh();
}

void SelectTownInfoUI::onClickUpgrade() {
    if (!m_town) return;
    PopupUI::ShowPopup(PopupType::TownUpgradePopup, std::make_shared<TownUpgradePopupData>(m_town));
}

void SelectTownInfoUI::onClickQuest() {
    if (!m_town) return;
    // The popup's callback may outlive this panel, so it tests a Ref before it redraws.
    const platform::Ref<SelectTownInfoUI> self(this);
    PopupUI::ShowPopup(PopupType::TownQuestPopup, std::make_shared<TownQuestPopupData>(m_town, [self] {
                           if (self) self->Refresh();
                       }));
}

void SelectTownInfoUI::onClickBooster() {
    if (!m_town) return;
    const platform::Ref<SelectTownInfoUI> self(this);
    PopupUI::ShowPopup(PopupType::BoosterPurchasePopup,
                       std::make_shared<BoosterPurchasePopupData>(m_town, [self] {
                           if (!self) return;
                           // The panel redraws itself first and then tells its listeners, such as
                           // the lobby's ring.
                           self->Refresh();
                           self->OnRefresh();
                       }));
}

}  // namespace Tollbrook
