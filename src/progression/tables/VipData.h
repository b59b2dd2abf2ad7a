#pragma once

#include <cstdint>
#include <string>

#include "foundation/JSONObject.h"
#include "platform/base/Vector.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One row of "Vips": a celebrity version of a guest with its rates at level 0 and their growth.
class VipData final : public TBEntity {
public:
    VipData() = default;
    explicit VipData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    // The "Guests" row whose character, name and description the VIP uses.
    int32_t GuestID() const { return m_GuestID; }
    int32_t Grade() const { return m_Grade; }
    platform::Color BgColor() const { return m_BgColor; }
    const std::string& IconFileName() const { return m_IconFileName; }
    int32_t Price() const { return m_Price; }
    float BaseAppearRate() const { return m_BaseAppearRate; }
    float AppearEnchantRate() const { return m_AppearEnchantRate; }
    float BaseTipRate() const { return m_BaseTipRate; }
    float TipEnchantRate() const { return m_TipEnchantRate; }
    float BaseDropGemRate() const { return m_BaseDropGemRate; }
    float DropGemEnchantRate() const { return m_DropGemEnchantRate; }
    // Factor of the experience each level needs.
    float ExpRate() const { return m_ExpRate; }
    // Star gems dropped at once.
    int32_t StarGem() const { return m_StarGem; }

private:
    void setDatas(const JSONObject& data);

    int32_t m_GuestID = 0;
    int32_t m_Grade = 0;
    platform::Color m_BgColor;
    std::string m_IconFileName;
    int32_t m_Price = 0;
    float m_BaseAppearRate = 0;
    float m_AppearEnchantRate = 0;
    float m_BaseTipRate = 0;
    float m_TipEnchantRate = 0;
    float m_BaseDropGemRate = 0;
    float m_DropGemEnchantRate = 0;
    float m_ExpRate = 0;
    int32_t m_StarGem = 0;
};

}  // namespace Tollbrook
