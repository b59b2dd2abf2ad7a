/*
 * Shows the outcome of a played day and leads on from it. SetPopupInfo reads the day's tally,
 * judges the quests and turns the number met into a reward rate on the boosted takings. The
 * buttons leave for the lobby, enter the town's next stage, or offer a video that pays the day's
 * star gems once more. Two flags carry that offer's state between the tap and the answer.
 */
#include "shift/StageResultPopup.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "platform/base/Vector.h"
#include "platform/core/SceneManager.h"
#include "progression/AdvertisementManager.h"
#include "progression/QBUser.h"
#include "progression/SkillType.h"
#include "progression/StageRecordManager.h"
#include "progression/StageRecordType.h"
#include "progression/Town.h"
#include "progression/TownBuff.h"
#include "progression/Wealth.h"
#include "progression/tables/StageData.h"
#include "progression/tables/TownData.h"
#include "progression/tables/TutorialTable.h"
#include "services/ConfigTable.h"
#include "services/LangPack.h"
#include "services/SceneTransitionManager.h"
#include "services/SoundManager.h"
#include "shift/TutorialManager.h"

namespace Tollbrook {

namespace {

// A booster runs while it has a day left.
const TownBuff* RunningBuff(const Town* town, SkillType type) {
    // The result is a bare pointer, valid only as long as the town keeps the buff.
    if (!town) return nullptr;
    const std::shared_ptr<TownBuff> buff = town->GetTownBuff(type);
    return buff && buff->Day() >= 1 ? buff.get() : nullptr;
}

// The factor a running booster puts on the takings; 1 without one.
float BuffFactor(const TownBuff* buff) {
    if (!buff) return 1.0f;
    const TownBuffData* row = buff->TownBuffData();
    return row ? row->Value() : 1.0f;
}

std::string Amount(int64_t value) {
    return platform::Formatter::Format(StageResultPopup::kAmountFormat, value);
}

// Without a transition manager the scene is loaded directly, so the buttons still lead somewhere.
void TransScene(std::string_view scene) {
    if (SceneTransitionManager* transition = SceneTransitionManager::Instance())
        transition->TransScene(std::string(scene));
    else
        platform::SceneManager::LoadScene(scene);
}

}  // namespace

StageResultPopup::StageResultPopup() {
    Method("onClickMain", &StageResultPopup::onClickMain);
    Method("onClickNext", &StageResultPopup::onClickNext);
    Method("onClickStarGemAD", &StageResultPopup::onClickStarGemAD);
    Method("FinishedOpen", &StageResultPopup::FinishedOpen);
}

void StageResultPopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData,
                                    PopupAction okAction, PopupAction cancelAction,
                                    std::shared_ptr<Nullable> param) {
    const StageRecordManager* tally = StageRecordManager::Instance();
    const Town* town = QBUser::EnterTown.get();
    const StageData* stage = QBUser::EnterStageData;

    PlayEffect("result_popup");
    if (town)
        if (const TownData* row = town->TownData()) Util::SetUILabel(m_townNameLabel, row->name_eng());

    const int depth = LowDepth + kEffectDepthOffset;
    const int32_t questGuests = stage ? stage->QuestGuestCount() : 0;
    m_successCount = 0;
    for (size_t i = 0; i < m_questCells.size(); ++i) {
        bool met = false;
        // With 20 guests asked for, 20 successful orders meet the first quest and 19 do not;
        // without a stage the target is 0. The other two quests allow no failure, and a cell past
        // the third is never met.
        if (i == 0) met = tally->GetStageRecord(StageRecordType::SuccessOrder) >= questGuests;
        if (i == 1) met = tally->GetStageRecord(StageRecordType::FailGuestSatisfaction) <= 0;
        if (i == 2) met = tally->GetStageRecord(StageRecordType::FailFood) <= 0;
        if (m_questCells[i]) m_questCells[i]->Show(static_cast<StageQuestType>(i), met, depth);
        if (met) ++m_successCount;
    }
    if (m_successCount == 0) PlayEffect("result_fail");
    if (m_successCount == 3) {
        PlayEffect("all_clear");
        if (m_allClearQuestParticle) {
            m_allClearQuestParticle->SetDepth(depth);
            m_allClearQuestParticle->sceneObject()->SetActive(true);
            m_allClearQuestParticle->Play();
        }
    }

    const TownBuff* priceBuff = RunningBuff(town, SkillType::PriceIncrease);
    const TownBuff* tipBuff = RunningBuff(town, SkillType::TipIncrease);

    // Label i shows the record whose enum value is i, so the layout's label order has to follow
    // StageRecordType.
    for (size_t i = 0; i < m_infoLabels.size(); ++i)
        Util::SetUILabel(m_infoLabels[i], platform::Formatter::Format(
                                              "{0}", tally->GetStageRecord(static_cast<StageRecordType>(i))));
    if (town)
        Util::SetUILabel(m_dayLabel,
                         platform::Formatter::Format(LangPack::Get(kBusinessDaysKey), town->BusinessDays()));

    // Sales and tips are shown before any booster, whose factor enters only the total. The text is
    // set before the badge because the badge is placed by the printed width.
    Util::SetUILabel(m_salesLabel, Amount(tally->SalesGold()));
    PlaceBadge(m_salesBoosterTrans, m_salesLabel, priceBuff != nullptr);
    // With no star gems there is nothing to pay again, so the offer stays hidden.
    if (m_starGemAdObject) m_starGemAdObject->SetActive(tally->StarGem() > 0);
    Util::SetUILabel(m_tipLabel, Amount(tally->TipGold()));
    PlaceBadge(m_tipBoosterTrans, m_tipLabel, tipBuff != nullptr);
    Util::SetUILabel(m_refillMaterialLabel, Amount(tally->RefillMaterialGold()));
    Util::SetUILabel(m_starGemLabel, Amount(tally->StarGem()));

    const float rate = ConfigTable::GetStageQuestReward(m_successCount);
    Util::SetUILabel(m_questRewardLabel, platform::Formatter::Format(kRateFormat, rate * 100.0f));
    // Single precision throughout, as the total has always been shown.
    const float earned = BuffFactor(priceBuff) * static_cast<float>(tally->SalesGold()) +
                         BuffFactor(tipBuff) * static_cast<float>(tally->TipGold()) +
                         static_cast<float>(tally->RefillMaterialGold());
    // Sales of 1000 at a factor of 1.5, unboosted tips of 200 and a refill amount of -100 earn
    // 1600, and a rate of 0.1 makes that 1760. The absolute value keeps the reward a gain after a
    // loss: -100 at the same rate becomes -90, not -110.
    m_totalSales = earned + std::fabs(rate * earned);
    Util::SetUILabel(m_totalSalesLabel, platform::Formatter::Format(kAmountFormat, m_totalSales));
    Util::SetUILabel(m_totalStarGemLabel, Amount(tally->StarGem()));

    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

// Puts the badge just right of the label's text: a label at x 40 with a printed width of 60 places
// it at 100 plus the gap. Both positions are local, so the two need parents that line up. Without
// a label the badge is switched but not moved.
void StageResultPopup::PlaceBadge(const platform::Ref<platform::Transform>& badge,
                                  const platform::Ref<platform::UILabel>& label, bool visible) {
    if (!badge) return;
    badge->sceneObject()->SetActive(visible);
    if (!visible || !label) return;
    const platform::Vector3 at = label->transform()->localPosition();
    badge->localPosition({at.x + label->printedSize().x + kBadgeGap, at.y, at.z});
}

void StageResultPopup::FinishedOpen() {
    PlayEffect("result");
}

void StageResultPopup::onClickMain() {
    QBUser::Scene = Scene::None;
    TransScene(kLobbyScene);
}

void StageResultPopup::onClickNext() {
    const std::shared_ptr<Town> town = QBUser::EnterTown;
    if (!town) return;
    const StageData* next = town->GetStageData();
    // Stored even when null, so a town with no next stage leaves none entered and the popup just
    // closes.
    QBUser::EnterStageData = next;
    if (next) {
        TutorialManager* tutorial = TutorialManager::Instance();
        const int32_t first = next->TutorialID();
        // Only a tutorial past the last one is set: id 3 after 2 is, 3 after 3 is not, and null
        // then replaces the earlier choice.
        tutorial->SetTutorial(first > tutorial->LastTutorialID ? TutorialTable::GetData(first) : nullptr);
        TransScene(kShiftScene);
    }
    HideUI();
}

void StageResultPopup::onClickStarGemAD() {
    // One request at a time and one payment per popup: a second tap before the answer, or any tap after
    // a paid one, is ignored.
    if (m_isWaitingStarGemAD || m_isPaidStarGemAD) return;
    AdvertisementManager* ads = AdvertisementManager::Instance();
    if (!ads) return;
    // Raised before the request, so an answer that arrives during the call can still lower it.
    m_isWaitingStarGemAD = true;
    QBUser::isPlayGameAd = true;
    // The day's star gems as the video starts; the answer may come after the popup or the tally is gone.
    const int64_t starGem = StageRecordManager::Instance()->StarGem();
    const platform::Ref<StageResultPopup> self(this);
    ads->ShowRewardBasedVideo(
        [self, starGem](bool success) {
            // The viewer earned it even when the popup has closed meanwhile.
            if (success) Wealth::Instance()->AddStarGem(starGem);
            if (self) self->OnStarGemAD(success, starGem);
        },
        std::string(kStarGemPlacement));
}

// A failed answer only lowers the waiting flag, so the video can be asked for again; a paid one
// ends the offer for this popup.
void StageResultPopup::OnStarGemAD(bool success, int64_t starGem) {
    m_isWaitingStarGemAD = false;
    if (!success) return;
    m_isPaidStarGemAD = true;
    if (m_starGemAdObject) m_starGemAdObject->SetActive(false);
    // The labels show the day's gems plus the equal payment, so 5 becomes 10.
    const std::string doubled = Amount(platform::Numbers::WrapMultiply(starGem, int64_t{2}));
    Util::SetUILabel(m_starGemLabel, doubled);
    Util::SetUILabel(m_totalStarGemLabel, doubled);
}

}  // namespace Tollbrook
