/*
 * Computes a VIP's rates and level costs from its table rows, and changes its experience, level
 * and ownership. The level picks a row whose total increase scales each rate, and the row after it
 * sets the price and experience of the next level. Experience comes in through AddExp and is spent
 * by OnEnchant. OnEnchant saves through the manager, while AddExp leaves saving to its caller.
 */
#include "progression/Vip.h"

#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "progression/QBUser.h"
#include "progression/TownSaveText.h"
#include "progression/VipManager.h"
#include "progression/Wealth.h"
#include "progression/tables/EnchantStandardTable.h"
#include "progression/tables/GuestTable.h"
#include "progression/tables/VipTable.h"

namespace Tollbrook {

// The id is taken before data is moved because m_ID is declared ahead of m_vipData.
Vip::Vip(std::shared_ptr<const Tollbrook::VipData> data, bool isPurchase)
    : m_isPurchase(isPurchase), m_ID(data ? data->id() : 0), m_vipData(std::move(data)) {}

// Ownership needs exactly 1, the value GetSaveData writes. The row lookup comes last and depends
// on m_ID having been read first.
Vip::Vip(const JSONObject& saved)
    : m_isPurchase(TownSaveText::ReadInt(saved, "isPurchase") == 1),
      m_ID(TownSaveText::ReadInt(saved, "ID")),
      m_Exp(TownSaveText::ReadInt(saved, "Exp")),
      m_Enchant(TownSaveText::ReadInt(saved, "Enchant")),
      m_vipData(VipTable::GetShared(m_ID)) {}

const Tollbrook::GuestData* Vip::GuestData() const {
    // A failed lookup is not remembered: the pointer stays null and the next call tries again. The
    // pointer does not own the row.
    if (!m_guestData)
        if (const Tollbrook::VipData* data = VipData()) m_guestData = GuestTable::GetData(data->GuestID());
    return m_guestData;
}

const Tollbrook::VipData* Vip::VipData() const {
    if (!m_vipData) m_vipData = VipTable::GetShared(m_ID);
    return m_vipData.get();
}

const Tollbrook::EnchantStandardData* Vip::EnchantStandardData() const {
    return EnchantStandardTable::GetData(m_Enchant);
}

const Tollbrook::EnchantStandardData* Vip::NextEnchantStandardData() const {
    // A level at the top of the range has no next level rather than a wrapped one.
    if (m_Enchant == INT32_MAX) return nullptr;
    return EnchantStandardTable::GetData(m_Enchant + 1);
}

// With base 0.1, enchantRate 0.02 and a total of 5 the rate is 0.1 + 0.02 * 5 = 0.2. A missing
// level row counts as a total of 0 and leaves the base alone.
float Vip::RateAt(float base, float enchantRate, const Tollbrook::EnchantStandardData* level) {
    const float total = level ? level->VipTotalIncrease() : 0.0f;
    return base + enchantRate * total;
}

float Vip::CurrentAppear() const {
    const Tollbrook::VipData* data = VipData();
    return data ? RateAt(data->BaseAppearRate(), data->AppearEnchantRate(), EnchantStandardData()) : 0.0f;
}

float Vip::NextAppear() const {
    const Tollbrook::VipData* data = VipData();
    return data ? RateAt(data->BaseAppearRate(), data->AppearEnchantRate(), NextEnchantStandardData()) : 0.0f;
}

float Vip::CurrentTip() const {
    const Tollbrook::VipData* data = VipData();
    return data ? RateAt(data->BaseTipRate(), data->TipEnchantRate(), EnchantStandardData()) : 0.0f;
}

float Vip::NextTip() const {
    const Tollbrook::VipData* data = VipData();
    return data ? RateAt(data->BaseTipRate(), data->TipEnchantRate(), NextEnchantStandardData()) : 0.0f;
}

float Vip::CurrentDropGemRate() const {
    const Tollbrook::VipData* data = VipData();
    return data ? RateAt(data->BaseDropGemRate(), data->DropGemEnchantRate(), EnchantStandardData()) : 0.0f;
}

float Vip::NextDropGemRate() const {
    const Tollbrook::VipData* data = VipData();
    return data ? RateAt(data->BaseDropGemRate(), data->DropGemEnchantRate(), NextEnchantStandardData())
                : 0.0f;
}

int Vip::NextExp() const {
    const Tollbrook::EnchantStandardData* next = NextEnchantStandardData();
    const Tollbrook::VipData* data = VipData();
    if (!next || !data) return 0;
    const float need = static_cast<float>(next->VipExp()) * data->ExpRate();
    // The fraction is dropped in the player's favour: 3 experience at a rate of 1.5 is 4.5, so 4
    // is enough.
    return platform::Numbers::TruncateToInt32(need);
}

// NextExp gives 0 when a row is missing, a need that any experience of 0 or more would meet, so
// both rows are tested before the comparison.
bool Vip::ValidEnchantExp() const {
    // A VIP not yet owned, or at its last level, is never ready, whatever its experience.
    return m_isPurchase && VipData() && NextEnchantStandardData() && m_Exp >= NextExp();
}

bool Vip::ValidEnchantPrice() const {
    const Tollbrook::EnchantStandardData* next = NextEnchantStandardData();
    return next && Wealth::Instance()->Valid(next->VipEnchantWealthType(), next->VipEnchantPrice());
}

bool Vip::OnEnchant() {
    if (!ValidEnchantExp()) return false;
    // The need and the price belong to the current level's successor, so both are fetched before
    // m_Enchant changes. ValidEnchantExp has already established that next is not null.
    const int need = NextExp();
    const Tollbrook::EnchantStandardData* next = NextEnchantStandardData();
    const WealthType type = next->VipEnchantWealthType();
    Wealth* wealth = Wealth::Instance();
    // Payment comes before any change, so a refusal leaves experience and level as they were.
    if (!wealth->Valid(type, next->VipEnchantPrice()) || !wealth->Use(type, next->VipEnchantPrice())) {
        QBUser::ShowShopInducePopup(type);
        return false;
    }
    // With 12 experience and a need of 10, 2 carry over to the new level. One call raises one
    // level, even when the rest would pay for another.
    m_Exp = platform::Numbers::WrapSubtract(m_Exp, need);
    m_Enchant = platform::Numbers::WrapAdd(m_Enchant, 1);
    VipManager::Instance()->SaveDatas();
    return true;
}

int Vip::DropGem() const {
    // The number is drawn before the row is checked, so each call uses up one draw whatever its
    // outcome.
    const float r = platform::Random::Value();
    const Tollbrook::VipData* data = VipData();
    if (data && r < CurrentDropGemRate()) return data->StarGem();
    return 0;
}

// The pull that first brings the VIP also counts as experience: an unowned VIP at 0 given 1 ends
// up owned with 1.
void Vip::AddExp(int v) {
    if (!m_isPurchase) {
        m_isPurchase = true;
        m_isNew = true;
    }
    m_Exp = platform::Numbers::WrapAdd(m_Exp, v);
}

JSONMapPtr Vip::GetSaveData() const {
    auto map = std::make_shared<JSONMap>();
    map->Set("isPurchase", JSONValue(m_isPurchase ? 1 : 0));
    map->Set("ID", JSONValue(m_ID));
    map->Set("Enchant", JSONValue(m_Enchant));
    map->Set("Exp", JSONValue(m_Exp));
    return map;
}

}  // namespace Tollbrook
