#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/JSONObject.h"
#include "foundation/Nullable.h"
#include "progression/SkillType.h"
#include "progression/TownBuff.h"
#include "progression/tables/TownData.h"

namespace Tollbrook {

class EnchantEntity;
class StageData;

// The player's record of one town: owned or not, business days, and one booster per SkillType.
class Town final : public Nullable {
public:
    using BuffMap = std::vector<std::pair<SkillType, std::shared_ptr<TownBuff>>>;

    // A new player's town: owned when `isPurchase` or when the row's LockType is Default; one booster
    // at Day 0 per SkillType of "TownBuffs", the first row of a kind winning.
    Town(std::shared_ptr<const Tollbrook::TownData> data, bool isPurchase);
    // From a saved town object. A missing "TownBuff" (or one that does not read) gives the new town's
    // boosters; a stored list gives exactly its boosters, skipping those without a row and repeated
    // kinds.
    explicit Town(const JSONObject& saved);

    bool isPurchase() const { return m_isPurchase; }
    void isPurchase(bool value) { m_isPurchase = value; }
    int32_t ID() const { return m_ID; }
    int32_t BusinessDays() const { return m_BusinessDays; }
    void BusinessDays(int32_t value) { m_BusinessDays = value; }
    // Carried through save and load; the day's takings go to the town records instead.
    int32_t TotalGuestCount() const { return m_TotalGuestCount; }
    void TotalGuestCount(int32_t value) { m_TotalGuestCount = value; }
    int32_t TotalGainGold() const { return m_TotalGainGold; }
    void TotalGainGold(int32_t value) { m_TotalGainGold = value; }
    int32_t HighScore() const { return m_HighScore; }
    void HighScore(int32_t value) { m_HighScore = value; }

    // The row, looked up by ID on first use; nullptr without one.
    const Tollbrook::TownData* TownData() const;
    const BuffMap& Buffs() const { return m_buffs; }

    // Not owned yet, buyable, and the lock town has run enough business days.
    [[nodiscard]] bool ValidPurchase() const;
    // Pays the whole price and takes the town; false when owned, without a row, or short of any
    // currency (then nothing is paid and the shop prompt opens for the price's first currency).
    [[nodiscard]] bool Purchase();
    // Counts one finished business day: achievement, town record and quests, then the towns entry.
    void Enter();
    // The stage of the next shift here; nullptr without a row or stage row.
    [[nodiscard]] const StageData* GetStageData() const;

    // The town's decor upgrade records (EnchantIdGarland, EnchantIdChair, EnchantIdTable, EnchantIdSign of
    // the row); nullptr without a row or record.
    [[nodiscard]] std::shared_ptr<EnchantEntity> GetEnchantGarland() const;
    [[nodiscard]] std::shared_ptr<EnchantEntity> GetEnchantChair() const;
    [[nodiscard]] std::shared_ptr<EnchantEntity> GetEnchantTable() const;
    [[nodiscard]] std::shared_ptr<EnchantEntity> GetEnchantSign() const;

    [[nodiscard]] std::shared_ptr<TownBuff> GetTownBuff(SkillType type) const;
    // Some booster of the town has days left.
    bool IsBooster() const;
    // One day off every running booster, at the end of a shift.
    void UseTownBuff();

    JSONMapPtr GetSaveData() const;

private:
    void AddDefaultBuffs();
    // Brings a saved day count that points past the content's stages back to the last one it has.
    void ClampToStages();
    void AddBuff(std::shared_ptr<TownBuff> buff);

    bool m_isPurchase = false;
    int32_t m_ID = 0;
    int32_t m_BusinessDays = 0;
    int32_t m_TotalGuestCount = 0;
    int32_t m_TotalGainGold = 0;
    int32_t m_HighScore = 0;
    mutable std::shared_ptr<const Tollbrook::TownData> m_townData;
    BuffMap m_buffs;
};

}  // namespace Tollbrook
