#pragma once

#include <cstdint>
#include <string>

#include "foundation/JSONObject.h"
#include "progression/tables/DecoType.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One row of "Bowls": the capacity and look of a decoration container of one kind at one level of the
// decoration's capacity upgrade.
class BowlData final : public TBEntity {
public:
    BowlData() = default;
    explicit BowlData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    Tollbrook::DecoType DecoType() const { return m_DecoType; }
    // Sprites "Ingame/Bowl/{0}".
    const std::string& BackFileName() const { return m_BackFileName; }
    const std::string& FrontFileName() const { return m_FrontFileName; }
    // Units the container holds at this level; the fill ratio is the count divided by it.
    int32_t MaxValue() const { return m_MaxValue; }
    // 0-based level of the decoration's capacity upgrade at which the row applies.
    int32_t Enchant() const { return m_Enchant; }

private:
    void setDatas(const JSONObject& data);

    Tollbrook::DecoType m_DecoType = Tollbrook::DecoType::Straw;
    std::string m_BackFileName;
    std::string m_FrontFileName;
    int32_t m_MaxValue = 0;
    int32_t m_Enchant = 0;
};

}  // namespace Tollbrook
