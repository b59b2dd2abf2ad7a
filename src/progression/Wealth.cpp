/*
 * Keeps three balances in memory and mirrors each in its own settings entry. A grant adds with
 * saturation, raises the currency's change event, writes the entry and refreshes the lobby badge;
 * a payment first tests the balance and returns false before touching anything when it is too low.
 * Gold grants are also booked in the records, gold and diamond payments in the achievements. A
 * price of several lines is summed per currency before its first line is paid. Loading fills the
 * balances without raising an event.
 */
#include "progression/Wealth.h"

#include <array>

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "platform/base/Parse.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "progression/AchievementManager.h"
#include "progression/BadgeManager.h"
#include "progression/RecordManager.h"
#include "progression/SavedEntryLoad.h"

namespace Tollbrook {

namespace {

platform::SettingsStore& Settings() {
    return platform::Application::current().settings();
}

// Balance arithmetic stops at the 64-bit ends: a wrapped balance would turn a fortune into a debt.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT64_MAX : INT64_MIN;
}

// An overflow here needs operands of opposite sign, so the sign of b tells which end was passed:
// taking away a negative b can only pass the upper one. INT64_MIN minus 1 stays INT64_MIN.
int64_t SaturatingSubtract(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? INT64_MAX : INT64_MIN;
}

}  // namespace

Wealth* Wealth::Instance() {
    if (!_instance) {
        platform::ProcessState::Register(&ResetForTest);
        _instance = std::shared_ptr<Wealth>(new Wealth());
    }
    return _instance.get();
}

void Wealth::ResetForTest() {
    _instance.reset();
}

void Wealth::LoadLocalDatas() {
    // The loaders leave a balance alone when its entry is missing, so without this reset a reload
    // would keep the old amount.
    Reset();
    LoadGoldData();
    LoadDiamondData();
    LoadStarGemData();
}

void Wealth::Reset() {
    m_gold = 0;
    m_diamond = 0;
    m_starGem = 0;
}

void Wealth::LoadGoldData() {
    LoadBalance(Config::SAVE_GOLD_KEY, m_gold);
}

void Wealth::LoadDiamondData() {
    LoadBalance(Config::SAVE_CASH_KEY, m_diamond);
}

void Wealth::LoadStarGemData() {
    LoadBalance(Config::SAVE_STARGEM_KEY, m_starGem);
}

void Wealth::LoadBalance(std::string_view key, int64_t& balance) {
    if (!Settings().HasKey(key)) return;
    // The entry stays as it is until the next real change overwrites it; the load sets it aside first.
    SavedEntryLoad load(key);
    int64_t value = 0;
    if (!load.isText()) {
        value = 0;
    } else if (!platform::TryParseInt64(load.text(), value)) {
        load.Note("it is no 64-bit whole number; the balance reads 0");
        value = 0;
    }
    balance = value;
}

void Wealth::SaveBalance(std::string_view key, int64_t balance) {
    Settings().SetString(key, platform::Formatter::Format("{0}", balance));
}

void Wealth::SaveGoldData() {
    // Listeners run before the write, and m_gold is read after them, so a change made inside the
    // event is in the value written here.
    ChangeGold.Invoke();
    SaveBalance(Config::SAVE_GOLD_KEY, m_gold);
}

void Wealth::SaveDiamondData() {
    ChangeDiamond.Invoke();
    SaveBalance(Config::SAVE_CASH_KEY, m_diamond);
}

void Wealth::SaveStarGemData() {
    ChangeStarGem.Invoke();
    SaveBalance(Config::SAVE_STARGEM_KEY, m_starGem);
}

void Wealth::RefreshBadge() {
    // Only a lobby badge controller already in the scene; a wallet change never makes one.
    BadgeManager::RefreshUpgradeIfPresent();
}

void Wealth::AddGold(int64_t v) {
    m_gold = SaturatingAdd(m_gold, v);
    SaveGoldData();
    RefreshBadge();
    // Books the amount asked for, narrowed to 32 bits, not the change of the balance, which is
    // smaller when the sum stops at a 64-bit end.
    RecordManager::Instance()->AddGlobal(GlobalRecordType::GainGold, 0, platform::Numbers::NarrowToInt32(v));
}

void Wealth::AddDiamond(int32_t v) {
    m_diamond = SaturatingAdd(m_diamond, v);
    SaveDiamondData();
    RefreshBadge();
}

void Wealth::AddStarGem(int64_t v) {
    m_starGem = SaturatingAdd(m_starGem, v);
    SaveStarGemData();
    RefreshBadge();
}

bool Wealth::UseGold(int64_t v) {
    // With 100 gold a price of 100 passes and leaves 0; 101 returns here, before the event, the
    // write and the achievement.
    if (m_gold < v) return false;
    m_gold = SaturatingSubtract(m_gold, v);
    SaveGoldData();
    AchievementManager::Instance()->AddAchievementValue(AchievementType::UseGold,
                                                        platform::Numbers::NarrowToInt32(v), 0);
    RefreshBadge();
    return true;
}

bool Wealth::UseDiamond(int32_t v) {
    if (m_diamond < v) return false;
    m_diamond = SaturatingSubtract(m_diamond, v);
    SaveDiamondData();
    AchievementManager::Instance()->AddAchievementValue(AchievementType::UseDiamond, v, 0);
    RefreshBadge();
    return true;
}

bool Wealth::UseStarGem(int64_t v) {
    if (m_starGem < v) return false;
    m_starGem = SaturatingSubtract(m_starGem, v);
    SaveStarGemData();
    RefreshBadge();
    return true;
}

bool Wealth::Use(WealthType type, int32_t v) {
    switch (type) {
        case WealthType::Gold:
            return UseGold(v);
        case WealthType::Diamond:
            return UseDiamond(v);
        case WealthType::StarGem:
            return UseStarGem(v);
    }
    return false;
}

int64_t* Wealth::Balance(WealthType type) {
    return const_cast<int64_t*>(static_cast<const Wealth*>(this)->Balance(type));
}

const int64_t* Wealth::Balance(WealthType type) const {
    switch (type) {
        case WealthType::Gold:
            return &m_gold;
        case WealthType::Diamond:
            return &m_diamond;
        case WealthType::StarGem:
            return &m_starGem;
    }
    return nullptr;
}

bool Wealth::Valid(WealthType type, int32_t v) const {
    const int64_t* balance = Balance(type);
    return balance && *balance >= v;
}

bool Wealth::Valid(std::span<const PriceLine> price) const {
    // One slot per currency, indexed by the enumeration's value 0 to 2; a new currency needs a
    // larger array and a case in Balance. Two gold lines of 60 and 50 against 100 gold would each
    // pass alone, but their sum of 110 fails.
    std::array<int64_t, 3> totals{};
    for (const PriceLine& line : price) {
        // The null test also keeps a type outside the enumeration from indexing past the array.
        if (!Balance(line.type) || line.value < 0) return false;
        // Lines are 32-bit and non-negative, so no real price list can overflow the 64-bit sum.
        totals[static_cast<size_t>(line.type)] += line.value;
    }
    for (size_t i = 0; i < totals.size(); ++i)
        if (*Balance(static_cast<WealthType>(i)) < totals[i]) return false;
    return true;
}

bool Wealth::Use(std::span<const PriceLine> price) {
    // Without this test a later line could be refused after an earlier one was paid. An empty
    // price passes and pays nothing.
    if (!Valid(price)) return false;
    for (const PriceLine& line : price)
        if (!Use(line.type, line.value)) return false;  // cannot happen: the whole price was covered
    return true;
}

}  // namespace Tollbrook
