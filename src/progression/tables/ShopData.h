#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/JSONObject.h"
#include "services/PopupType.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// The shop tab that lists a row.
enum class ShopMenuType { Other = 0, Package = 1, StarGem = 2, Diamond = 3, Gold = 4, None = 5 };

// How a row of the Other tab is paid.
enum class PriceType { Gold = 0, Diamond = 1, Cash = 2, AD = 3, StarGem = 4, None = 5 };

// Which detail popup a package opens: Normal the plain one, anything else the jewel one.
enum class ShopDetailPopupType { Normal = 0, Jewel = 1, None = 2 };

// Whether purchases count for the life of the save, per calendar day, or not at all.
enum class PurchaseLimitType { Account = 0, Day = 1, None = 2 };

template <>
struct EnumNames<ShopMenuType> {
    static constexpr std::pair<ShopMenuType, std::string_view> members[] = {
        {ShopMenuType::Other, "Other"},     {ShopMenuType::Package, "Package"},
        {ShopMenuType::StarGem, "StarGem"}, {ShopMenuType::Diamond, "Diamond"},
        {ShopMenuType::Gold, "Gold"},       {ShopMenuType::None, "None"}};
};

template <>
struct EnumNames<PriceType> {
    static constexpr std::pair<PriceType, std::string_view> members[] = {
        {PriceType::Gold, "Gold"}, {PriceType::Diamond, "Diamond"}, {PriceType::Cash, "Cash"},
        {PriceType::AD, "AD"},     {PriceType::StarGem, "StarGem"}, {PriceType::None, "None"}};
};

template <>
struct EnumNames<ShopDetailPopupType> {
    static constexpr std::pair<ShopDetailPopupType, std::string_view> members[] = {
        {ShopDetailPopupType::Normal, "Normal"},
        {ShopDetailPopupType::Jewel, "Jewel"},
        {ShopDetailPopupType::None, "None"}};
};

template <>
struct EnumNames<PurchaseLimitType> {
    static constexpr std::pair<PurchaseLimitType, std::string_view> members[] = {
        {PurchaseLimitType::Account, "Account"},
        {PurchaseLimitType::Day, "Day"},
        {PurchaseLimitType::None, "None"}};
};

// One row of "Shops": an offer of the shop, a free video row of the lobby, a package offer or the
// counter row of the shop prompt, with its price, reward pool, pictures and purchase limit.
class ShopData final : public TBEntity {
public:
    ShopData() = default;
    explicit ShopData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    Tollbrook::ShopMenuType ShopMenuType() const { return m_ShopMenuType; }
    // Read only by the cells of the Other tab.
    Tollbrook::PriceType priceType() const { return m_priceType; }
    // For the two free video rows, the base amount granted.
    int32_t Price() const { return m_Price; }
    int32_t PriceTargetID() const { return m_PriceTargetID; }
    // Growth of the free video rows' amount.
    float PriceIncreaseRate() const { return m_PriceIncreaseRate; }
    // The "RewardPools" row granted at rate 1 when the row is bought or watched.
    int32_t RewardPoolID() const { return m_RewardPoolID; }
    PopupType ResultPopupType() const { return m_ResultPopupType; }
    // Sort key within the row's tab, ascending.
    int32_t Index() const { return m_Index; }
    // Bonus badge text without any double quote; no badge when empty.
    const std::string& TagText() const { return m_TagText; }
    const std::string& BgFileName() const { return m_BgFileName; }
    const std::string& IconFileName() const { return m_IconFileName; }
    // Which of the package detail popup's pictures shows.
    int32_t TextureIndex() const { return m_TextureIndex; }
    Tollbrook::ShopDetailPopupType ShopDetailPopupType() const { return m_ShopDetailPopupType; }
    float IconScale() const { return m_IconScale; }
    int32_t AdId() const { return m_AdId; }
    int32_t AdIntervalSec() const { return m_AdIntervalSec; }
    // A video row's placement name; none when empty.
    const std::string& AnalyticsText() const { return m_AnalyticsText; }
    const std::string& PurchasePopupDesc() const { return m_PurchasePopupDesc; }
    Tollbrook::PurchaseLimitType PurchaseLimitType() const { return m_PurchaseLimitType; }
    // How many purchases the limit allows.
    int32_t PurchaseLimitValue() const { return m_PurchaseLimitValue; }
    bool Renewal() const { return m_Renewal; }

private:
    void setDatas(const JSONObject& data);

    Tollbrook::ShopMenuType m_ShopMenuType = Tollbrook::ShopMenuType::Other;
    Tollbrook::PriceType m_priceType = Tollbrook::PriceType::Gold;
    int32_t m_Price = 0;
    int32_t m_PriceTargetID = 0;
    float m_PriceIncreaseRate = 0.0f;
    int32_t m_RewardPoolID = 0;
    PopupType m_ResultPopupType = PopupType::QuitPopup;
    int32_t m_Index = 0;
    std::string m_TagText;
    std::string m_BgFileName;
    std::string m_IconFileName;
    int32_t m_TextureIndex = 0;
    Tollbrook::ShopDetailPopupType m_ShopDetailPopupType = Tollbrook::ShopDetailPopupType::Normal;
    float m_IconScale = 0.0f;
    int32_t m_AdId = 0;
    int32_t m_AdIntervalSec = 0;
    std::string m_AnalyticsText;
    std::string m_PurchasePopupDesc;
    Tollbrook::PurchaseLimitType m_PurchaseLimitType = Tollbrook::PurchaseLimitType::Account;
    int32_t m_PurchaseLimitValue = 0;
    bool m_Renewal = false;
};

}  // namespace Tollbrook
