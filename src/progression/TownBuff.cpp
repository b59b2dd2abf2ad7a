/*
 * Counts down and extends the days of one booster, and saves it as a row id plus days. Changes are
 * written through TownManager, which saves all its towns, not just this booster.
 */
#include "progression/TownBuff.h"

#include <utility>

#include "platform/base/Numbers.h"
#include "progression/TownManager.h"
#include "progression/TownSaveText.h"
#include "progression/tables/TownBuffTable.h"

namespace Tollbrook {

TownBuff::TownBuff(std::shared_ptr<const Tollbrook::TownBuffData> data) : m_townBuffData(std::move(data)) {}

TownBuff::TownBuff(const JSONObject& saved)
    : m_Day(TownSaveText::AtLeastZero(TownSaveText::ReadInt(saved, "Day"), "booster days")),
      m_townBuffData(TownBuffTable::GetShared(TownSaveText::ReadInt(saved, "ID"))) {}

Tollbrook::SkillType TownBuff::SkillType() const {
    return m_townBuffData ? m_townBuffData->SkillType() : Tollbrook::SkillType::None;
}

int32_t TownBuff::ID() const {
    return m_townBuffData ? m_townBuffData->id() : 0;
}

bool TownBuff::Use(bool isSave) {
    // This guard keeps the countdown from going below 0. The day comes off before the save, so the
    // entry holds the new count.
    if (m_Day <= 0) return false;
    m_Day = m_Day - 1;
    if (isSave) TownManager::Instance()->SaveDatas();
    return true;
}

void TownBuff::AddDay(int day) {
    // New days stack on those left: 2 left plus 3 gives 5.
    m_Day = platform::Numbers::WrapAdd(m_Day, static_cast<int32_t>(day));
    TownManager::Instance()->SaveDatas();
}

JSONMapPtr TownBuff::GetSaveData() const {
    auto map = std::make_shared<JSONMap>();
    map->Set("ID", JSONValue(ID()));
    map->Set("Day", JSONValue(m_Day));
    return map;
}

}  // namespace Tollbrook
