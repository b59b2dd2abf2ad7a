#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/JSONObject.h"
#include "platform/base/Vector.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One drink of "Drinks": the fruits blended into it, its two colours and the cookies it turns into.
class DrinkData final : public TBEntity {
public:
    DrinkData() = default;
    explicit DrinkData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    // "Materials" ids of the fruits, one per fruit, as the cell lists them (written in ascending order).
    const std::optional<std::vector<int>>& Materials() const { return m_Materials; }
    platform::Color ColorTop() const { return m_ColorTop; }
    platform::Color ColorBottom() const { return m_ColorBottom; }
    int32_t Level() const { return m_Level; }
    // 0 or less: the drink makes no cookie.
    int32_t CookieHotID() const { return m_CookieHotID; }
    int32_t CookieIceID() const { return m_CookieIceID; }

private:
    void setDatas(const JSONObject& data);

    std::optional<std::vector<int>> m_Materials;
    platform::Color m_ColorTop = platform::Color::white();
    platform::Color m_ColorBottom = platform::Color::white();
    int32_t m_Level = 0;
    int32_t m_CookieHotID = 0;
    int32_t m_CookieIceID = 0;
};

}  // namespace Tollbrook
