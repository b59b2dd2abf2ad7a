#pragma once

#include <cstdint>
#include <memory>

#include "foundation/JSONObject.h"
#include "foundation/Nullable.h"
#include "progression/tables/EnchantStandardData.h"
#include "progression/tables/GuestData.h"
#include "progression/tables/VipData.h"

namespace Tollbrook {

// The player's record of one VIP guest: owned or not, experience and level. Its rates come from its
// "Vips" row and the "EnchantStandards" row of its level.
class Vip : public Nullable {
public:
    // Level 0 without experience.
    Vip(std::shared_ptr<const Tollbrook::VipData> data, bool isPurchase);
    // From a saved object; missing or unreadable numbers read 0.
    explicit Vip(const JSONObject& saved);

    bool isPurchase() const { return m_isPurchase; }
    int32_t ID() const { return m_ID; }
    // Owned since a gacha result last showed it; not stored.
    bool isNew() const { return m_isNew; }
    int32_t Exp() const { return m_Exp; }
    int32_t Enchant() const { return m_Enchant; }

    // Looked up on first use and kept; nullptr without a row.
    const Tollbrook::GuestData* GuestData() const;
    const Tollbrook::VipData* VipData() const;

    // The level rows of Enchant and Enchant + 1; nullptr when missing (no next row: the last level).
    const Tollbrook::EnchantStandardData* EnchantStandardData() const;
    const Tollbrook::EnchantStandardData* NextEnchantStandardData() const;

    float CurrentAppear() const;
    float NextAppear() const;
    float CurrentTip() const;
    float NextTip() const;
    float CurrentDropGemRate() const;
    float NextDropGemRate() const;

    // Experience the next level needs; 0 at the last level or without a "Vips" row.
    int NextExp() const;
    // Ready to level up: owned, a next level exists and the experience covers its need.
    bool ValidEnchantExp() const;
    // A next level exists and the wallet can pay its price.
    bool ValidEnchantPrice() const;
    // Pays the next level and raises the level, keeping the experience beyond the need; writes the
    // manager's entries. A refused payment opens the shop prompt for the level's currency.
    [[nodiscard]] bool OnEnchant();

    // Star gems dropped for one order served with the best satisfaction; one draw, usually 0.
    int DropGem() const;
    // Owns the VIP (marking it new when it was not owned) and adds v experience; writes nothing.
    void AddExp(int v);
    void Showing() { m_isNew = false; }

    JSONMapPtr GetSaveData() const;

private:
    static float RateAt(float base, float enchantRate, const Tollbrook::EnchantStandardData* level);

    bool m_isPurchase = false;
    int32_t m_ID = 0;
    bool m_isNew = false;
    int32_t m_Exp = 0;
    int32_t m_Enchant = 0;
    mutable const Tollbrook::GuestData* m_guestData = nullptr;
    mutable std::shared_ptr<const Tollbrook::VipData> m_vipData;
};

}  // namespace Tollbrook
