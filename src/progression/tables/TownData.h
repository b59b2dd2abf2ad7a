#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/JSONObject.h"
#include "progression/WealthType.h"
#include "progression/tables/PaymentType.h"
#include "services/TBEntity.h"

namespace Tollbrook {

class TownQuestData;

// One row of "Towns": how a town is unlocked and bought, which stages it plays, its upgrades, quests
// and collection-book entries.
class TownData final : public TBEntity {
public:
    TownData() = default;
    explicit TownData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    int32_t EnchantIdGarland() const { return m_EnchantIdGarland; }
    int32_t EnchantIdChair() const { return m_EnchantIdChair; }
    int32_t EnchantIdTable() const { return m_EnchantIdTable; }
    int32_t EnchantIdSign() const { return m_EnchantIdSign; }
    // The four upgrade ids: garland, chair, table, sign; filled at the first read only.
    const std::vector<int>& EnchantIDs() const { return m_EnchantIDs; }
    const std::string& TownFileName() const { return m_TownFileName; }
    PaymentType LockType() const { return m_LockType; }
    int32_t LockTownID() const { return m_LockTownID; }
    int32_t LockTownProgressDay() const { return m_LockTownProgressDay; }
    float RandomStageGuestWaitOrderDecrementSec() const { return m_RandomStageGuestWaitOrderDecrementSec; }
    // The price, one amount per currency in the same order; both empty for a free town.
    const std::vector<WealthType>& PriceTypes() const { return m_PriceTypes; }
    const std::vector<int>& Prices() const { return m_Prices; }
    const std::string& BGM() const { return m_BGM; }
    int32_t StartStageID() const { return m_StartStageID; }
    int32_t RandomStageID() const { return m_RandomStageID; }
    int32_t RandomBossStageID() const { return m_RandomBossStageID; }
    int32_t BossIntervalDays() const { return m_BossIntervalDays; }
    int32_t GoldPerCoin() const { return m_GoldPerCoin; }
    const std::vector<int>& TownQuestIDs() const { return m_TownQuestIDs; }
    // The "TownQuests" rows of TownQuestIDs in that order; an id without a row is skipped.
    const std::vector<std::shared_ptr<const TownQuestData>>& TownQuestDatas() const {
        return m_TownQuestDatas;
    }
    const std::vector<int>& DecorationIDs() const { return m_DecorationIDs; }
    const std::vector<int>& GuestIDs() const { return m_GuestIDs; }
    int32_t MachineID() const { return m_MachineID; }

private:
    void setDatas(const JSONObject& data);
    void ReadPriceTypes(const JSONObject& data);

    int32_t m_EnchantIdGarland = 0;
    int32_t m_EnchantIdChair = 0;
    int32_t m_EnchantIdTable = 0;
    int32_t m_EnchantIdSign = 0;
    std::vector<int> m_EnchantIDs;
    std::string m_TownFileName;
    PaymentType m_LockType = PaymentType::None;
    int32_t m_LockTownID = 0;
    int32_t m_LockTownProgressDay = 0;
    float m_RandomStageGuestWaitOrderDecrementSec = 0;
    std::vector<WealthType> m_PriceTypes;
    std::vector<int> m_Prices;
    std::string m_BGM;
    int32_t m_StartStageID = 0;
    int32_t m_RandomStageID = 0;
    int32_t m_RandomBossStageID = 0;
    int32_t m_BossIntervalDays = 0;
    int32_t m_GoldPerCoin = 0;
    std::vector<int> m_TownQuestIDs;
    std::vector<std::shared_ptr<const TownQuestData>> m_TownQuestDatas;
    std::vector<int> m_DecorationIDs;
    std::vector<int> m_GuestIDs;
    int32_t m_MachineID = 0;
};

}  // namespace Tollbrook
