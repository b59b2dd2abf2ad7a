#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/JSONObject.h"
#include "foundation/Nullable.h"
#include "platform/base/DateTime.h"
#include "progression/tables/CropData.h"
#include "progression/tables/FieldData.h"

namespace Tollbrook {

// A farm field's state. Lock is never made by the game; None is a field not yet initialised.
enum class FieldStatus {
    Lock = 0,
    Available = 1,
    EmptyField = 2,
    Production = 3,
    FinishedProduction = 4,
    None = 5
};

template <>
struct EnumNames<FieldStatus> {
    static constexpr std::pair<FieldStatus, std::string_view> members[] = {
        {FieldStatus::Lock, "Lock"},
        {FieldStatus::Available, "Available"},
        {FieldStatus::EmptyField, "EmptyField"},
        {FieldStatus::Production, "Production"},
        {FieldStatus::FinishedProduction, "FinishedProduction"},
        {FieldStatus::None, "None"}};
};

// One of the farm's fields: bought once, then planted, hurried, removed and harvested. Growth runs on
// the local wall clock, so it goes on while the game is closed. Every change writes the farm entry.
class Field final : public Nullable {
public:
    // From a saved field object; a status that does not read is None, a crop id without a row no crop.
    explicit Field(const JSONObject& saved);
    // A new field: no crop, the minimum planting time. An Available field whose row is Default is owned
    // at once, free of charge and without writing (the load that makes it writes afterwards).
    Field(int index, Tollbrook::FieldStatus status);

    Tollbrook::FieldStatus FieldStatus() const { return m_FieldStatus; }
    int32_t Index() const { return m_Index; }
    int32_t MaterialID() const { return m_MaterialID; }
    platform::DateTime CropPlantingTime() const { return m_cropPlantingTime; }
    // The crop planted last, kept after harvest or removal; nullptr before any.
    const Tollbrook::CropData* CropData() const { return m_cropData.get(); }
    // The "Fields" row of ID Index + 1, looked up on first use; nullptr without one.
    const Tollbrook::FieldData* FieldData() const;

    // Pays the row's Price in diamonds and owns an Available field. False without a row, when not
    // Available, or when the diamonds fall short (then the shop prompt opens for diamonds).
    [[nodiscard]] bool Purchase();
    // The seed is paid by the caller first.
    void CropPlanting(std::shared_ptr<const Tollbrook::CropData> data);
    void CompleteCropPlant();
    // Moves the planting time (negative hurries); saturates at the ends of the calendar.
    void AddTime(int sec);
    // Discards the crop; the reference stays for the views.
    void Remove();
    // Harvests a complete crop once: empties the field, grants the crop's pool and counts the farm
    // record and achievement by the amount, which is the result. A field that is not complete, or has
    // no crop, pays 0 and changes nothing.
    int OnReward(float rate);

    // Ripe, or growing past its end time.
    [[nodiscard]] bool IsComplete() const;
    // Planting time plus the growth time; MaxValue without a crop.
    platform::DateTime EndCropPlantingTime() const;
    // Share of the growth time still to run: 1 at planting, 0 at ripeness, below 0 after; 0 without a
    // crop or without a growth time.
    [[nodiscard]] float GetPlantingRate() const;
    // 1 to 3 (3 is Config::FARM_TOTAL_CROP_IMAGE).
    [[nodiscard]] int GetGrowthStage() const;
    // The growth-stage picture; empty without a crop.
    [[nodiscard]] std::string GetCropFileName() const;

    JSONMapPtr GetSaveData() const;

private:
    static void Save();

    Tollbrook::FieldStatus m_FieldStatus = Tollbrook::FieldStatus::None;
    int32_t m_Index = 0;
    int32_t m_MaterialID = 0;
    platform::DateTime m_cropPlantingTime = platform::DateTime::MinValue();
    std::shared_ptr<const Tollbrook::CropData> m_cropData;
    mutable std::shared_ptr<const Tollbrook::FieldData> m_fieldData;
};

}  // namespace Tollbrook
