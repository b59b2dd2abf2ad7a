#pragma once

#include <cstdint>
#include <string>

#include "foundation/JSONObject.h"
#include "progression/WealthType.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One seed of "Crops": what it costs, how long it grows, what it yields and how it looks.
class CropData final : public TBEntity {
public:
    CropData() = default;
    explicit CropData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    // The fruit harvested; also the target of the harvest statistics.
    int32_t MaterialID() const { return m_MaterialID; }
    int32_t RewardPoolID() const { return m_RewardPoolID; }
    // The ripe crop, also the seed's icon.
    const std::string& CompleteFileName() const { return m_CompleteFileName; }
    // Growth-stage pictures are "{prefix}_{stage}".
    const std::string& PrefixFileName() const { return m_PrefixFileName; }
    int32_t GrowTimeSec() const { return m_GrowTimeSec; }
    WealthType SeedPriceType() const { return m_SeedPriceType; }
    int32_t SeedPrice() const { return m_SeedPrice; }
    // Localisation key
    const std::string& SeedName() const { return m_SeedName; }
    const std::string& CompleteEffectSkin() const { return m_CompleteEffectSkin; }
    bool AD() const { return m_AD; }

private:
    void setDatas(const JSONObject& data);

    int32_t m_MaterialID = 0;
    int32_t m_RewardPoolID = 0;
    std::string m_CompleteFileName;
    std::string m_PrefixFileName;
    int32_t m_GrowTimeSec = 0;
    WealthType m_SeedPriceType = WealthType::Gold;
    int32_t m_SeedPrice = 0;
    std::string m_SeedName;
    std::string m_CompleteEffectSkin;
    bool m_AD = false;
};

}  // namespace Tollbrook
