/*
 * Runs one farm field through its states: available, empty, in production, finished and empty
 * again after harvest. Ripeness is not stored while a crop grows; it is worked out from the
 * planting time, the crop's growth time and the clock whenever someone asks. Changes go through a
 * status update followed by Save, which has FarmManager write all fields. Harvesting also pays the
 * crop's reward pool and feeds the records and achievements.
 */
#include "progression/Field.h"

#include <cmath>

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementType.h"
#include "progression/FarmManager.h"
#include "progression/GlobalRecordType.h"
#include "progression/QBUser.h"
#include "progression/QBUtil.h"
#include "progression/RecordManager.h"
#include "progression/SavedEntryLoad.h"
#include "progression/TownManager.h"
#include "progression/TownSaveText.h"
#include "progression/Wealth.h"
#include "progression/tables/CropTable.h"
#include "progression/tables/FieldTable.h"
#include "progression/tables/RewardPoolData.h"
#include "progression/tables/RewardPoolTable.h"

namespace Tollbrook {

namespace {

// A saved date is text; anything else, or text that does not read, is the minimum date.
platform::DateTime ReadDate(const JSONObject& record, std::string_view name) {
    return TownSaveText::ReadDate(record, name);
}

// An unknown status reads None, which the farm leaves out.
Tollbrook::FieldStatus ReadStatus(const JSONObject& record) {
    const std::string* text = record.Get("FieldStatus").As<std::string>();
    if (!text) return Tollbrook::FieldStatus::None;
    return EnumParse<Tollbrook::FieldStatus>(*text).value_or(Tollbrook::FieldStatus::None);
}

}  // namespace

Field::Field(const JSONObject& saved)
    : m_FieldStatus(ReadStatus(saved)),
      m_Index(TownSaveText::ReadInt(saved, "Index")),
      m_MaterialID(TownSaveText::ReadInt(saved, "MaterialID")),
      m_cropPlantingTime(ReadDate(saved, "CropPlantingTime")) {
    // GetSaveData leaves this key out when there is no crop, so its absence is normal and gives no
    // note.
    if (!saved.Get("CropDataID").IsNothing()) {
        const int32_t crop = TownSaveText::ReadInt(saved, "CropDataID");
        m_cropData = CropTable::GetShared(crop);
        // The rewrite would drop a crop the table lacks.
        if (!m_cropData)
            SavedEntryLoad::NoteCurrent(
                platform::Formatter::Format("field {0} grows crop {1}, which has no row", m_Index, crop));
    }
}

Field::Field(int index, Tollbrook::FieldStatus status) : m_FieldStatus(status), m_Index(index) {
    const Tollbrook::FieldData* data = FieldData();
    // A field that comes with the farm is the player's without a payment; paying for it here would
    // charge its price to a new player and write a farm that is still being built.
    if (data && m_FieldStatus == Tollbrook::FieldStatus::Available &&
        data->PaymentType() == PaymentType::Default)
        m_FieldStatus = Tollbrook::FieldStatus::EmptyField;
}

const Tollbrook::FieldData* Field::FieldData() const {
    // The index may come straight from a save, and WrapAdd keeps the largest int32 from
    // overflowing.
    if (!m_fieldData) m_fieldData = FieldTable::GetShared(platform::Numbers::WrapAdd(m_Index, 1));
    return m_fieldData.get();
}

void Field::Save() {
    FarmManager::Instance()->SaveDatas();
}

bool Field::Purchase() {
    const Tollbrook::FieldData* data = FieldData();
    if (!data || m_FieldStatus != Tollbrook::FieldStatus::Available) return false;
    // The status is tested before paying and changed only after the payment succeeds, so an owned
    // field is not charged again and a failed payment leaves it Available.
    if (!Wealth::Instance()->Use(WealthType::Diamond, data->Price())) {
        QBUser::ShowShopInducePopup(WealthType::Diamond);
        return false;
    }
    m_FieldStatus = Tollbrook::FieldStatus::EmptyField;
    Save();
    return true;
}

void Field::CropPlanting(std::shared_ptr<const Tollbrook::CropData> data) {
    // With null data the field is in Production but its end time is MaxValue, so the clock does
    // not ripen it.
    m_FieldStatus = Tollbrook::FieldStatus::Production;
    m_cropPlantingTime = platform::DateTime::Now();
    m_cropData = std::move(data);
    Save();
}

void Field::CompleteCropPlant() {
    // From here IsComplete is true whatever the planting time says.
    m_FieldStatus = Tollbrook::FieldStatus::FinishedProduction;
    Save();
}

void Field::AddTime(int sec) {
    // The end time moves along with the planting time. A crop of 600 seconds planted 100 seconds
    // ago and moved by -500 ends right now.
    m_cropPlantingTime = m_cropPlantingTime.AddSeconds(sec);
    Save();
}

void Field::Remove() {
    // The crop and its planting time stay set, but IsComplete goes by the status, so the leftover
    // crop cannot be harvested.
    m_FieldStatus = Tollbrook::FieldStatus::EmptyField;
    Save();
}

int Field::OnReward(float rate) {
    // Only a complete crop pays, and the harvest empties the field, so a harvest pays once.
    if (!m_cropData || !IsComplete()) return 0;
    m_FieldStatus = Tollbrook::FieldStatus::EmptyField;

    int32_t amount = 0;
    // Without a pool row the amount stays 0, yet the field is still emptied, saved and counted.
    if (const RewardPoolData* pool = RewardPoolTable::GetData(m_cropData->RewardPoolID())) {
        if (pool->RewardProvideType() != RewardProvideType::Random) {
            // A fixed crop grows with the player's business days; the video rate does not apply.
            if (!pool->RewardTypes().empty() && !pool->RewardIDs().empty() && !pool->RewardValues().empty()) {
                // The added 1 makes the first day pay: a value of 5 gives 5 after 0 business days
                // and 20 after 3.
                const int32_t days =
                    platform::Numbers::WrapAdd(TownManager::Instance()->GetTotalBusinessDays(), 1);
                amount = platform::Numbers::WrapMultiply(pool->RewardValues()[0], days);
                QBUtil::OnRewardPool(pool->RewardTypes()[0], pool->RewardIDs()[0], amount);
            }
        } else {
            // Null results are skipped; the values of the others are summed whatever kind of
            // reward they are.
            for (const auto& result : QBUtil::OnRewardPool(pool, rate))
                if (result) amount = platform::Numbers::WrapAdd(amount, result->Value());
        }
    }
    Save();

    // The crop is still set after the harvest, and the material comes from it, not from
    // m_MaterialID.
    RecordManager::Instance()->AddGlobal(GlobalRecordType::GainFarmMaterial, m_cropData->MaterialID(),
                                         amount);
    AchievementManager::Instance()->AddAchievementValue(AchievementType::CompleteFarm, amount,
                                                        m_cropData->MaterialID());
    return amount;
}

bool Field::IsComplete() const {
    if (m_FieldStatus == Tollbrook::FieldStatus::FinishedProduction) return true;
    // The status stays Production when the time runs out. The comparison is strict, so the exact
    // end time is not yet ripe.
    if (m_FieldStatus == Tollbrook::FieldStatus::Production)
        return EndCropPlantingTime() < platform::DateTime::Now();
    return false;
}

platform::DateTime Field::EndCropPlantingTime() const {
    if (!m_cropData) return platform::DateTime::MaxValue();
    return m_cropPlantingTime.AddSeconds(m_cropData->GrowTimeSec());
}

float Field::GetPlantingRate() const {
    // The zero test guards the division below.
    if (!m_cropData || m_cropData->GrowTimeSec() == 0) return 0;
    const float left = static_cast<float>((EndCropPlantingTime() - platform::DateTime::Now()).TotalSeconds());
    return left / static_cast<float>(m_cropData->GrowTimeSec());
}

int Field::GetGrowthStage() const {
    // With 3 pictures, a rate of 1 gives 3 - 3 = 0, raised to 1 below; 0.5 gives 3 - 1 = 2; 0.2
    // gives 3 - 0 = 3; an overdue -0.1 gives 3 + 1 = 4, cut to 3.
    const float stage =
        static_cast<float>(Config::FARM_TOTAL_CROP_IMAGE) - std::floor(GetPlantingRate() * 3.0f);
    // The negated form also sends NaN to stage 1. Both limits are applied before the cast, because
    // converting a float outside the int range is undefined.
    if (!(stage > 1.0f)) return 1;
    if (stage >= static_cast<float>(Config::FARM_TOTAL_CROP_IMAGE)) return Config::FARM_TOTAL_CROP_IMAGE;
    return static_cast<int>(stage);
}

std::string Field::GetCropFileName() const {
    if (!m_cropData) return {};
    const int stage = GetGrowthStage();
    // The first stage shares one picture among all crops; later ones use the crop's prefix, so
    // prefix "abc" at stage 2 gives "abc_2".
    if (stage == 1) return "farm_strawberry_1";
    return platform::Formatter::Format("{0}_{1}", m_cropData->PrefixFileName(), stage);
}

JSONMapPtr Field::GetSaveData() const {
    auto map = std::make_shared<JSONMap>();
    // Saved by name, so renaming a status makes older entries read None, and the farm then skips
    // those fields.
    map->Set("FieldStatus", JSONValue(EnumToString(m_FieldStatus)));
    map->Set("Index", JSONValue(m_Index));
    map->Set("MaterialID", JSONValue(m_MaterialID));
    map->Set("CropPlantingTime", JSONValue(m_cropPlantingTime.ToString()));
    if (m_cropData) map->Set("CropDataID", JSONValue(m_cropData->id()));
    return map;
}

}  // namespace Tollbrook
