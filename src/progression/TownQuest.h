#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/JSONObject.h"
#include "foundation/Nullable.h"
#include "progression/tables/TownData.h"
#include "progression/tables/TownQuestData.h"

namespace Tollbrook {

// Progress -> Reward (goal reached) -> Complete (reward taken); a quest saved without a status is None.
enum class TownQuestStatus { None = 0, Progress = 1, Reward = 2, Complete = 3 };

template <>
struct EnumNames<TownQuestStatus> {
    static constexpr std::pair<TownQuestStatus, std::string_view> members[] = {
        {TownQuestStatus::None, "None"},
        {TownQuestStatus::Progress, "Progress"},
        {TownQuestStatus::Reward, "Reward"},
        {TownQuestStatus::Complete, "Complete"},
    };
};

// One quest of one town, keyed town id * 10000 + the row's Index.
class TownQuest final : public Nullable {
public:
    // A new quest: status Progress, Value 0.
    TownQuest(int32_t id, std::shared_ptr<const Tollbrook::TownData> townData,
              std::shared_ptr<const Tollbrook::TownQuestData> townQuestData);
    // From a saved quest {"ID", "Value", "TownQuestStatus"}: the town is ID / 10000 and the quest row the
    // first of that town's rows whose Index is ID % 10000; either may be missing.
    explicit TownQuest(const JSONObject& saved);

    int32_t ID() const { return m_ID; }
    Tollbrook::TownQuestStatus TownQuestStatus() const { return m_TownQuestStatus; }
    void TownQuestStatus(Tollbrook::TownQuestStatus status) { m_TownQuestStatus = status; }
    int32_t Value() const { return m_Value; }
    void Value(int32_t value) { m_Value = value; }
    const Tollbrook::TownData* TownData() const { return m_townData.get(); }
    const Tollbrook::TownQuestData* TownQuestData() const { return m_townQuestData.get(); }

    // Progress keeps counting after the goal and the claim; reaching the goal in Progress waits for the
    // reward. Writes the quests entry.
    void Add(int v);
    // Takes the waiting reward in diamonds; false, and nothing changes, unless the status is Reward.
    [[nodiscard]] bool OnReward();

    JSONMapPtr getSaveData() const;

    // The key of a town's quest of that index.
    static int32_t Key(int32_t townID, int32_t questIndex);

private:
    int32_t m_ID = 0;
    Tollbrook::TownQuestStatus m_TownQuestStatus = Tollbrook::TownQuestStatus::None;
    int32_t m_Value = 0;
    std::shared_ptr<const Tollbrook::TownData> m_townData;
    std::shared_ptr<const Tollbrook::TownQuestData> m_townQuestData;
};

}  // namespace Tollbrook
