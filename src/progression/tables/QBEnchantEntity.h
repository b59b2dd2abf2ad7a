#pragma once

#include <cstdint>

#include "foundation/JSONObject.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// Base row of the upgradeable items (fruits, decorations, side dishes, side-dish machines): the
// "EnchantEntitys" ids of the item's upgrades and the town that unlocks it. An id of 0, or one without
// an "EnchantEntitys" row, means the item has no such upgrade.
//
// A derived row overrides Init and Update, calls QBEnchantEntity's first and then reads its own columns.
class QBEnchantEntity : public TBEntity {
public:
    QBEnchantEntity() = default;
    explicit QBEnchantEntity(const JSONObject* data);
    ~QBEnchantEntity() override = default;

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    int32_t EnchantIdQuantity() const { return m_EnchantIdQuantity; }
    int32_t EnchantIdRefillTime() const { return m_EnchantIdRefillTime; }
    int32_t EnchantIdPriceSale() const { return m_EnchantIdPriceSale; }
    int32_t EnchantIdMixTime() const { return m_EnchantIdMixTime; }
    int32_t LockTownID() const { return m_LockTownID; }
    int32_t LockTownBusinessDays() const { return m_LockTownBusinessDays; }

protected:
    QBEnchantEntity(const QBEnchantEntity&) = default;
    QBEnchantEntity& operator=(const QBEnchantEntity&) = default;

private:
    void ReadColumns(const JSONObject& data);

    int32_t m_EnchantIdQuantity = 0;
    int32_t m_EnchantIdRefillTime = 0;
    int32_t m_EnchantIdPriceSale = 0;
    int32_t m_EnchantIdMixTime = 0;
    int32_t m_LockTownID = 0;
    int32_t m_LockTownBusinessDays = 0;
};

}  // namespace Tollbrook
