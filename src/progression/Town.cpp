/*
 * Keeps one town's ownership, business-day count and boosters, and turns the day count into the
 * stage to play. A Town starts from its content row or from a saved object, whose day count is
 * then fitted to the stages the content has. Purchase, Enter and UseTownBuff change the state in
 * memory and then have TownManager write the towns, which comes back to GetSaveData here. Methods
 * that need the town's row go through TownData() and do without it by returning early.
 */
#include "progression/Town.h"

#include "foundation/JSONText.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementType.h"
#include "progression/EnchantManager.h"
#include "progression/QBUser.h"
#include "progression/SavedEntryLoad.h"
#include "progression/TownManager.h"
#include "progression/TownRecordManager.h"
#include "progression/TownSaveText.h"
#include "progression/Wealth.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TownBuffTable.h"
#include "progression/tables/TownTable.h"

namespace Tollbrook {

// Members initialize in the order the header declares them, so `data` is still readable for
// m_isPurchase and m_ID before m_townData takes it. A null `data` gives id 0 and leaves ownership
// to `isPurchase` alone.
Town::Town(std::shared_ptr<const Tollbrook::TownData> data, bool isPurchase)
    : m_isPurchase(isPurchase || (data && data->LockType() == PaymentType::Default)),
      m_ID(data ? data->id() : 0),
      m_townData(std::move(data)) {
    AddDefaultBuffs();
}

// m_ID is declared before m_townData, so the row lookup can use the id just read. Only a stored 1
// counts as owned.
Town::Town(const JSONObject& saved)
    : m_isPurchase(TownSaveText::ReadInt(saved, "isPurchase") == 1),
      m_ID(TownSaveText::ReadInt(saved, "ID")),
      m_BusinessDays(
          TownSaveText::AtLeastZero(TownSaveText::ReadInt(saved, "BusinessDays"), "business days")),
      // The three totals are only carried through, so they stay as stored.
      m_TotalGuestCount(TownSaveText::ReadInt(saved, "TotalGuestCount")),
      m_TotalGainGold(TownSaveText::ReadInt(saved, "TotalGainGold")),
      m_HighScore(TownSaveText::ReadInt(saved, "HighScore")),
      m_townData(TownTable::GetShared(m_ID)) {
    ClampToStages();
    const JSONValue buffs = TownSaveText::ReadNested(saved, "TownBuff");
    const JSONListPtr* list = buffs.As<JSONListPtr>();
    if (!list || !*list) {
        // Absent or unreadable text needs no note here (ReadNested made it); another kind does.
        if (!buffs.Is<JSONListPtr>() && !buffs.Is<std::monostate>())
            SavedEntryLoad::NoteCurrent(
                platform::Formatter::Format("the boosters of town {0} are no list", m_ID));
        // An empty stored list is a town without boosters.
        if (!buffs.Is<JSONListPtr>()) AddDefaultBuffs();
        return;
    }
    for (const JSONValue& element : **list) {
        const JSONMapPtr* map = element.As<JSONMapPtr>();
        // An element that is no object becomes a null booster, so one test covers all three
        // reasons to skip. Repeats are tested here because AddBuff would drop them without a note.
        auto buff = map && *map ? std::make_shared<TownBuff>(JSONObject(*map)) : nullptr;
        if (!buff || !buff->TownBuffData() || GetTownBuff(buff->SkillType())) {
            SavedEntryLoad::NoteCurrent(platform::Formatter::Format(
                "a booster of town {0} is no object, has no row or repeats its kind", m_ID));
            continue;
        }
        AddBuff(std::move(buff));
    }
}

void Town::ClampToStages() {
    const Tollbrook::TownData* data = TownData();
    if (!data) return;
    // The stage of the day is S + B while it does not pass R. A count that points at a scripted stage
    // the content lacks (or past the 32-bit ids) would leave the town without a stage to play, so it
    // is taken back to the last scripted stage the content has.
    const int64_t start = data->StartStageID();
    // Summed in 64 bits, so a huge day count shows up as too large instead of wrapping.
    const int64_t stage = start + m_BusinessDays;
    if (stage > INT32_MAX) {
        m_BusinessDays = static_cast<int32_t>(INT32_MAX - start);
    } else if (stage > data->RandomStageID() || StageTable::GetData(static_cast<int32_t>(stage))) {
        // Nothing to mend: past RandomStageID GetStageData no longer needs a scripted row, and
        // otherwise the row exists.
        return;
    } else {
        // Example: with start 100, RandomStageID 130 and 12 days the stage is 112; if the
        // content's ids stop at 109, `last` becomes 109 and the count 9. The highest fitting id is
        // kept, so the table's row order does not matter.
        int64_t last = -1;
        for (const auto& row : StageTable::Datas())
            if (row->id() >= start && row->id() < stage && row->id() > last) last = row->id();
        if (last < 0) return;  // no scripted stage at all: nothing better to go back to
        m_BusinessDays = static_cast<int32_t>(last - start);
    }
    SavedEntryLoad::NoteCurrent(platform::Formatter::Format(
        "town {0} counts business days past its stages; it reads {1}", m_ID, m_BusinessDays));
}

const Tollbrook::TownData* Town::TownData() const {
    // m_townData is mutable so that const callers can fill it. A failed lookup is not remembered
    // and is tried again on the next call.
    if (!m_townData) m_townData = TownTable::GetShared(m_ID);
    return m_townData.get();
}

std::shared_ptr<EnchantEntity> Town::GetEnchantGarland() const {
    const Tollbrook::TownData* data = TownData();
    return data ? EnchantManager::Instance()->Get(data->EnchantIdGarland()) : nullptr;
}

std::shared_ptr<EnchantEntity> Town::GetEnchantChair() const {
    const Tollbrook::TownData* data = TownData();
    return data ? EnchantManager::Instance()->Get(data->EnchantIdChair()) : nullptr;
}

std::shared_ptr<EnchantEntity> Town::GetEnchantTable() const {
    const Tollbrook::TownData* data = TownData();
    return data ? EnchantManager::Instance()->Get(data->EnchantIdTable()) : nullptr;
}

std::shared_ptr<EnchantEntity> Town::GetEnchantSign() const {
    const Tollbrook::TownData* data = TownData();
    return data ? EnchantManager::Instance()->Get(data->EnchantIdSign()) : nullptr;
}

void Town::AddDefaultBuffs() {
    for (const auto& row : TownBuffTable::Datas()) AddBuff(std::make_shared<TownBuff>(row));
}

void Town::AddBuff(std::shared_ptr<TownBuff> buff) {
    const SkillType type = buff->SkillType();
    if (GetTownBuff(type)) return;
    m_buffs.emplace_back(type, std::move(buff));
}

bool Town::ValidPurchase() const {
    const Tollbrook::TownData* data = TownData();
    if (m_isPurchase || !data || data->LockType() != PaymentType::Purchase) return false;
    // With LockTownProgressDay 10, the lock town opens this one at 10 days but not at 9. Neither
    // its ownership nor the player's funds are tested here.
    const std::shared_ptr<Town> lockTown = TownManager::Instance()->Get(data->LockTownID());
    return lockTown && lockTown->BusinessDays() >= data->LockTownProgressDay();
}

// Tests ownership and price, but neither LockType nor the lock town; those conditions belong to
// ValidPurchase.
bool Town::Purchase() {
    const Tollbrook::TownData* data = TownData();
    if (!data || m_isPurchase) return false;
    const std::vector<WealthType>& types = data->PriceTypes();
    const std::vector<int>& prices = data->Prices();
    std::vector<Wealth::PriceLine> price;
    price.reserve(types.size());
    for (size_t i = 0; i < types.size(); ++i) price.push_back({types[i], prices[i]});
    // The price is tested whole (a currency listed twice must cover both lines) before any is paid.
    if (!Wealth::Instance()->Use(price)) {
        // The prompt offers the price's first currency, whichever line fell short.
        QBUser::ShowShopInducePopup(types.front());
        return false;
    }
    AchievementManager::Instance()->AddAchievementValue(AchievementType::OpenTown, 1, m_ID);
    m_isPurchase = true;
    TownManager::Instance()->SaveDatas();
    return true;
}

void Town::Enter() {
    // Raised before the save below, so the written entry holds the new count. GetStageData reads
    // the same count and from here on answers for the following shift.
    m_BusinessDays = platform::Numbers::WrapAdd(m_BusinessDays, 1);
    AchievementManager::Instance()->AddAchievementValue(AchievementType::TownBusinessDays, 1, m_ID);
    TownRecordManager::Instance()->Add(m_ID, AchievementType::TownBusinessDays, 1, m_ID);
    TownManager::Instance()->SaveDatas();
}

const StageData* Town::GetStageData() const {
    const Tollbrook::TownData* data = TownData();
    if (!data) return nullptr;
    // Example: with start 1, RandomStageID 30 and BossIntervalDays 5, 29 days give scripted stage
    // 30, 30 days give the RandomStageID stage again, and 34 days give the boss stage because 35
    // divides by 5.
    const int32_t scripted = platform::Numbers::WrapAdd(data->StartStageID(), m_BusinessDays);
    const int32_t last = data->RandomStageID();
    if (last >= scripted) return StageTable::GetData(scripted);
    const int32_t interval = data->BossIntervalDays();
    // The + 1 counts the shift about to be played. An interval of 0 means no boss days and must
    // not reach the remainder.
    if (interval != 0 &&
        platform::Numbers::Remainder(platform::Numbers::WrapAdd(m_BusinessDays, 1), interval) == 0)
        return StageTable::GetData(data->RandomBossStageID());
    return StageTable::GetData(last);
}

std::shared_ptr<TownBuff> Town::GetTownBuff(SkillType type) const {
    for (const auto& [skill, buff] : m_buffs)
        if (skill == type) return buff;
    return nullptr;
}

bool Town::IsBooster() const {
    for (const auto& entry : m_buffs)
        if (entry.second->IsActive()) return true;
    return false;
}

void Town::UseTownBuff() {
    // Boosters with no days left refuse and stay at 0, so the result needs no check.
    for (const auto& entry : m_buffs) entry.second->Use(true);
    TownManager::Instance()->SaveDatas();
}

JSONMapPtr Town::GetSaveData() const {
    JSONList buffs;
    buffs.reserve(m_buffs.size());
    for (const auto& entry : m_buffs) buffs.emplace_back(entry.second->GetSaveData());
    auto map = std::make_shared<JSONMap>();
    map->Set("isPurchase", JSONValue(m_isPurchase ? 1 : 0));
    map->Set("ID", JSONValue(m_ID));
    map->Set("BusinessDays", JSONValue(m_BusinessDays));
    map->Set("TotalGuestCount", JSONValue(m_TotalGuestCount));
    map->Set("TotalGainGold", JSONValue(m_TotalGainGold));
    map->Set("HighScore", JSONValue(m_HighScore));
    // Stored as JSON text inside the object, the form the loading constructor parses. No boosters
    // gives an empty list, which loads as none instead of bringing back the defaults.
    map->Set("TownBuff", JSONValue(JSONText::Write(JSONValue(std::make_shared<JSONList>(std::move(buffs))))));
    return map;
}

}  // namespace Tollbrook
