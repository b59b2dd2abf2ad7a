/*
 * Tracks one quest's progress from counting, through a waiting reward, to the claim. A quest comes
 * from content rows or from a saved object, whose id alone is enough to find both rows again. Add
 * and OnReward drive the status and then have TownQuestManager write the quests.
 */
#include "progression/TownQuest.h"

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "progression/AnalyticsManager.h"
#include "progression/SavedEntryLoad.h"
#include "progression/TownQuestManager.h"
#include "progression/TownSaveText.h"
#include "progression/Wealth.h"
#include "progression/tables/TownTable.h"

namespace Tollbrook {

TownQuest::TownQuest(int32_t id, std::shared_ptr<const Tollbrook::TownData> townData,
                     std::shared_ptr<const Tollbrook::TownQuestData> townQuestData)
    : m_ID(id),
      m_TownQuestStatus(Tollbrook::TownQuestStatus::Progress),
      m_townData(std::move(townData)),
      m_townQuestData(std::move(townQuestData)) {}

TownQuest::TownQuest(const JSONObject& saved)
    : m_ID(TownSaveText::ReadInt(saved, "ID")), m_Value(TownSaveText::ReadInt(saved, "Value")) {
    // The id is split the way Key joined it: 30012 gives town 3 here and Index 12 below.
    m_townData = TownTable::GetShared(platform::Numbers::Divide(m_ID, Config::TOWN_QUEST_MIN_INDEX));
    if (m_townData) {
        const int32_t index = platform::Numbers::Remainder(m_ID, Config::TOWN_QUEST_MIN_INDEX);
        for (const auto& quest : m_townData->TownQuestDatas())
            if (quest->Index() == index) {
                m_townQuestData = quest;
                break;
            }
    }
    const JSONValue& status = saved.Get("TownQuestStatus");
    // Leaves the status at the header's default, None. The same holds for the early return below.
    if (status.IsNothing()) return;
    const std::string* text = status.As<std::string>();
    if (!text) {
        SavedEntryLoad::NoteCurrent(
            platform::Formatter::Format("quest {0} has a status that is no text", m_ID));
        return;
    }
    const std::optional<Tollbrook::TownQuestStatus> parsed = EnumParse<Tollbrook::TownQuestStatus>(*text);
    if (!parsed)
        SavedEntryLoad::NoteCurrent(platform::Formatter::Format("quest {0} has an unknown status", m_ID));
    // An unknown status becomes None. Such a quest still counts in Add but cannot reach Reward
    // there, since that step starts only from Progress.
    m_TownQuestStatus = parsed.value_or(Tollbrook::TownQuestStatus::None);
}

int32_t TownQuest::Key(int32_t townID, int32_t questIndex) {
    // Example: town 3 with Index 12 gives 3 * 10000 + 12 = 30012.
    return platform::Numbers::WrapAdd(platform::Numbers::WrapMultiply(townID, Config::TOWN_QUEST_MIN_INDEX),
                                      questIndex);
}

void TownQuest::Add(int v) {
    // With goal 10 and Value 8, adding 3 gives 11 and turns Progress into Reward. Later calls
    // still raise Value, but the status test keeps a waiting or claimed quest as it is.
    m_Value = platform::Numbers::WrapAdd(m_Value, static_cast<int32_t>(v));
    if (m_townQuestData && m_TownQuestStatus == Tollbrook::TownQuestStatus::Progress &&
        m_Value >= m_townQuestData->Goal())
        m_TownQuestStatus = Tollbrook::TownQuestStatus::Reward;
    TownQuestManager::Instance()->SaveDatas();
}

bool TownQuest::OnReward() {
    if (!m_townQuestData || m_TownQuestStatus != Tollbrook::TownQuestStatus::Reward) return false;
    // Moved on before the payment, so a repeated call is refused and the reward is paid once. The
    // save comes last and so records the claim.
    m_TownQuestStatus = Tollbrook::TownQuestStatus::Complete;
    // The row's RewardGold is the amount, but it is paid in diamonds.
    Wealth::Instance()->AddDiamond(m_townQuestData->RewardGold());
    AnalyticsManager::Instance()->SendQuest(m_townQuestData->name(),
                                            m_townData ? m_townData->name_eng() : std::string());
    TownQuestManager::Instance()->SaveDatas();
    return true;
}

JSONMapPtr TownQuest::getSaveData() const {
    auto map = std::make_shared<JSONMap>();
    map->Set("ID", JSONValue(m_ID));
    map->Set("Value", JSONValue(m_Value));
    map->Set("TownQuestStatus", JSONValue(EnumToString(m_TownQuestStatus)));
    return map;
}

}  // namespace Tollbrook
