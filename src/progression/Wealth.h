#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "foundation/Nullable.h"
#include "platform/core/Event.h"
#include "progression/WealthType.h"

namespace Tollbrook {

// The player's wallet: gold, diamonds and star gems as 64-bit balances, each with its own settings
// entry and change event. Every payment and grant of the game goes through it. A refused payment
// changes nothing and prompts nothing: the payer opens the shop prompt.
class Wealth : public Nullable {
public:
    // One line of a price made of several currencies.
    struct PriceLine {
        WealthType type = WealthType::Gold;
        int32_t value = 0;
    };

    static constexpr std::string_view DEFAULT_GOLD = "0";
    static constexpr std::string_view DEFAULT_DIAMOND = "0";
    static constexpr std::string_view DEFAULT_STATGEM = "0";

    static Wealth* Instance();

    // The setters store without event and without writing the entry.
    int64_t Gold() const { return m_gold; }
    void Gold(int64_t value) { m_gold = value; }
    int64_t Diamond() const { return m_diamond; }
    void Diamond(int64_t value) { m_diamond = value; }
    int64_t StarGem() const { return m_starGem; }
    void StarGem(int64_t value) { m_starGem = value; }

    // Raised after the balance is stored and before its entry is written.
    platform::Event<> ChangeGold;
    platform::Event<> ChangeDiamond;
    platform::Event<> ChangeStarGem;

    // Zeroes the balances, then reads each entry that exists.
    void LoadLocalDatas();
    void Reset();
    void LoadGoldData();
    void LoadDiamondData();
    void LoadStarGemData();
    void SaveGoldData();
    void SaveDiamondData();
    void SaveStarGemData();

    // Any amount, a negative one included (it may take the balance below zero). Balances stop at the
    // 64-bit ends rather than wrap, here and in the payments.
    void AddGold(int64_t v);
    void AddDiamond(int32_t v);
    void AddStarGem(int64_t v);

    // False, and nothing else, when the balance is below `v`.
    [[nodiscard]] bool UseGold(int64_t v);
    [[nodiscard]] bool UseDiamond(int32_t v);
    [[nodiscard]] bool UseStarGem(int64_t v);
    [[nodiscard]] bool Use(WealthType type, int32_t v);
    [[nodiscard]] bool Valid(WealthType type, int32_t v) const;

    // A price of several lines is tested whole: lines of one currency are summed, and every currency
    // must suffice. A negative line is no price and fails the test.
    [[nodiscard]] bool Valid(std::span<const PriceLine> price) const;
    // Pays every line in order with Use, or nothing at all when Valid(price) fails.
    [[nodiscard]] bool Use(std::span<const PriceLine> price);

    // Tests only: forgets the wallet.
    static void ResetForTest();

private:
    Wealth() = default;

    int64_t* Balance(WealthType type);
    const int64_t* Balance(WealthType type) const;
    // A missing entry leaves the balance; one that does not read gives 0 and is set aside.
    static void LoadBalance(std::string_view key, int64_t& balance);
    static void SaveBalance(std::string_view key, int64_t balance);
    static void RefreshBadge();

    inline static std::shared_ptr<Wealth> _instance;

    int64_t m_gold = 0;
    int64_t m_diamond = 0;
    int64_t m_starGem = 0;
};

}  // namespace Tollbrook
