#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/EnumNames.h"
#include "foundation/VY_Singleton.h"
#include "platform/base/DateTime.h"
#include "progression/Vip.h"
#include "progression/WealthType.h"

namespace Tollbrook {

enum class VipGachaType { Normal = 0, Rare = 1 };

template <>
struct EnumNames<VipGachaType> {
    static constexpr std::pair<VipGachaType, std::string_view> members[] = {{VipGachaType::Normal, "Normal"},
                                                                            {VipGachaType::Rare, "Rare"}};
};

// Every VIP record by id in insertion order, the daily free invitations and the count of ten-guest
// normal invitations, kept in "SAVE_VIP_MANAGER_KEY" and "SAVE_VIP_MANAGER_SECOND_KEY".
class VipManager : public VY_Singleton<VipManager> {
    friend class VY_Singleton<VipManager>;

public:
    using VipMap = std::vector<std::pair<int32_t, std::shared_ptr<Vip>>>;
    using VipList = std::vector<std::shared_ptr<Vip>>;

    static constexpr int32_t MAX_FREE_NORMAL_GACHA_COUNT = 20;

    // Rebuilds the records from the first entry and adds one for every "Vips" row it lacks, then reads
    // the invitation counters from the second. Records without a row and repeated ids are skipped. An
    // entry that does not read keeps what the manager had, logs an error and is not overwritten until
    // the next change.
    void LoadDatas();
    // Writes both entries.
    void SaveDatas() const;

    [[nodiscard]] std::shared_ptr<Vip> Get(int id) const;
    const VipMap& Dict() const { return m_dict; }

    // One copy per id: owns the VIP and adds 1 experience. Ids without a VIP (-1 of a missed pick) are
    // skipped; a VIP drawn twice is listed twice. Writes nothing.
    VipList AddVip(const std::vector<int>& ids);
    // nullopt when the payment is refused (the shop prompt opens); otherwise the VIPs drawn, possibly
    // fewer than the pulls.
    std::optional<VipList> GachaNormal(int count);
    std::optional<VipList> GachaRare(int count, bool ignoreUseWealth);

    static WealthType GetGachaWealthType(VipGachaType type);
    int GetGachaPrice(VipGachaType type, int count) const;

    // On a new calendar day the free count restarts (in memory, written with the next write).
    bool ValidFreeNormalGacha();
    [[nodiscard]] bool UseFreeNormalGacha();
    bool ValidFreeRareGacha() const;
    [[nodiscard]] bool UseFreeRareGacha();

    // Some VIP is ready to level up; drives the lobby's VIP badge.
    bool ValidVipEnchatExp() const;
    // The owned VIP a newly arriving guest turns into, or nullptr; one draw.
    std::shared_ptr<Vip> Appear() const;

    int32_t FreeNormalCount() const { return m_freeNormalCount; }
    int32_t NormalMultiGachaCount() const { return m_normalMultiGachaCount; }
    platform::DateTime FreeNormalGachaTime() const { return m_freeNormalGachaTime; }
    platform::DateTime FreeRareGachaTime() const { return m_freeRareGachaTime; }

private:
    VipManager() = default;

    [[nodiscard]] bool LoadVips();
    [[nodiscard]] bool LoadSecond();
    int NormalMultiPrice() const;
    void Announce(std::string_view gachaName);

    VipMap m_dict;
    platform::DateTime m_freeNormalGachaTime = platform::DateTime::MinValue();
    int32_t m_freeNormalCount = 0;
    int32_t m_normalMultiGachaCount = 0;
    platform::DateTime m_freeRareGachaTime = platform::DateTime::MinValue();
};

}  // namespace Tollbrook
