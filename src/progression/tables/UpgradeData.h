#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/JSONObject.h"
#include "progression/tables/BowlInnerImageType.h"
#include "progression/tables/ObjectType.h"
#include "progression/tables/UpgradeViewType.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One entry of the upgrade screen ("Upgrades"); its name is the entry's title. A Direct entry lists
// "EnchantEntitys" ids, a Link entry the "Upgrades" ids of its per-town tabs.
class UpgradeData final : public TBEntity {
public:
    UpgradeData() = default;
    explicit UpgradeData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    Tollbrook::UpgradeViewType UpgradeViewType() const { return m_UpgradeViewType; }
    const std::optional<std::vector<int>>& EnchantEntitys() const { return m_EnchantEntitys; }
    const std::string& ContentFileName() const { return m_ContentFileName; }
    // One sprite per level of the entry's first upgrade; a name under two characters leaves the layer as
    // it is. An absent column is an empty list, an empty cell one empty name.
    const std::vector<std::string>& BackFileNames() const { return m_BackFileNames; }
    const std::vector<std::string>& FrontFileNames() const { return m_FrontFileNames; }
    Tollbrook::ObjectType ObjectType() const { return m_ObjectType; }
    float PositionX() const { return m_PositionX; }
    Tollbrook::BowlInnerImageType BowlInnerImageType() const { return m_BowlInnerImageType; }
    int32_t LockTownID() const { return m_LockTownID; }
    int32_t LockTownBusinessDays() const { return m_LockTownBusinessDays; }
    const std::string& AnalyticsEventText() const { return m_AnalyticsEventText; }

    // Whether the entry is offered, given the state of its lock town: never for None; always when
    // LockTownID is 0 or less; otherwise only while that town is owned with at least
    // LockTownBusinessDays business days.
    [[nodiscard]] bool IsOffered(bool lockTownOwned, int32_t lockTownBusinessDays) const;

private:
    void setDatas(const JSONObject& data);

    Tollbrook::UpgradeViewType m_UpgradeViewType = Tollbrook::UpgradeViewType::None;
    std::optional<std::vector<int>> m_EnchantEntitys;
    std::string m_ContentFileName;
    std::vector<std::string> m_BackFileNames;
    std::vector<std::string> m_FrontFileNames;
    Tollbrook::ObjectType m_ObjectType = Tollbrook::ObjectType::None;
    float m_PositionX = 0;
    Tollbrook::BowlInnerImageType m_BowlInnerImageType = Tollbrook::BowlInnerImageType::None;
    int32_t m_LockTownID = 0;
    int32_t m_LockTownBusinessDays = 0;
    std::string m_AnalyticsEventText;
};

}  // namespace Tollbrook
