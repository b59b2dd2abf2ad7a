#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/JSONObject.h"
#include "progression/tables/QBEnchantEntity.h"

namespace Tollbrook {

// One fruit of "Materials": its sprites, refill price and skewer.
class MaterialData final : public QBEnchantEntity {
public:
    MaterialData() = default;
    explicit MaterialData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    // Sprite "Ingame/Blender/{0}" of the fruit falling into a blender or onto a skewer frame
    const std::string& DropFruitFileName() const { return m_DropFruitFileName; }
    // Basket content "Ingame/Basket/{0}" while at most half full but not empty
    const std::string& FileNameHalf() const { return m_FileNameHalf; }
    // Basket content "Ingame/Basket/{0}" while more than half full
    const std::string& FileNameFull() const { return m_FileNameFull; }
    // Gold per fruit when a basket is refilled beyond the storehouse stock
    int32_t PurchasePrice() const { return m_PurchasePrice; }
    int32_t EnchantID() const { return m_EnchantID; }
    // "SideDishs" id of the skewer made from the fruit; 0 or less: no skewer
    int32_t TanghuruID() const { return m_TanghuruID; }

private:
    void setDatas(const JSONObject& data);

    std::string m_DropFruitFileName;
    std::string m_FileNameHalf;
    std::string m_FileNameFull;
    int32_t m_PurchasePrice = 0;
    int32_t m_EnchantID = 0;
    int32_t m_TanghuruID = 0;
};

}  // namespace Tollbrook
