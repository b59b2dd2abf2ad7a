#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/JSONObject.h"
#include "progression/tables/QBEnchantEntity.h"
#include "progression/tables/SideDishType.h"

namespace Tollbrook {

// One side dish of "SideDishs": ice creams, cookies and candied-fruit skewers.
class SideDishData final : public QBEnchantEntity {
public:
    SideDishData() = default;
    explicit SideDishData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    // Sprite "Ingame/SideDish/{0}"
    const std::string& FileName() const { return m_FileName; }
    Tollbrook::SideDishType SideDishType() const { return m_SideDishType; }
    // "Materials" id whose sale-price upgrade also counts towards the price
    int32_t MaterialID() const { return m_MaterialID; }
    // Display scale on the order sheet
    float OrderScale() const { return m_OrderScale; }
    // Gold booked as a cost for each ice cream the machine makes
    int32_t PurchasePrice() const { return m_PurchasePrice; }
    // Patience seconds on top of the making time
    int32_t ExtraOrderTime() const { return m_ExtraOrderTime; }
    int32_t Level() const { return m_Level; }
    // "Decorations" ids that may be put on the side dish
    const std::optional<std::vector<int>>& ValidDecoIDs() const { return m_ValidDecoIDs; }

    // Unlocked when the player owns the town "LockTownID" and has run it for "LockTownBusinessDays" days.
    [[nodiscard]] bool Valid() const;
    // True when `id` is one of "ValidDecoIDs"; false when the row has no such list.
    [[nodiscard]] bool ValidDeco(int id) const;

private:
    void setDatas(const JSONObject& data);

    std::string m_FileName;
    Tollbrook::SideDishType m_SideDishType = Tollbrook::SideDishType::Icecream;
    int32_t m_MaterialID = 0;
    float m_OrderScale = 0;
    int32_t m_PurchasePrice = 0;
    int32_t m_ExtraOrderTime = 0;
    int32_t m_Level = 0;
    std::optional<std::vector<int>> m_ValidDecoIDs;
};

}  // namespace Tollbrook
