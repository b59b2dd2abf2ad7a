#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/JSONObject.h"
#include "progression/tables/Elemental.h"
#include "progression/tables/QBEnchantEntity.h"
#include "progression/tables/SideDishType.h"

namespace Tollbrook {

// One side-dish machine of "SideDishMachines"; a town names its machine by id.
class SideDishMachineData final : public QBEnchantEntity {
public:
    SideDishMachineData() = default;
    explicit SideDishMachineData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    // Hot bakes a drink's "CookieHotID", any other value makes its "CookieIceID"
    Tollbrook::Elemental Elemental() const { return m_Elemental; }
    // Cookie: a cookie machine, Tanghuru: a skewer machine, else the ice cream machine
    Tollbrook::SideDishType SideDishType() const { return m_SideDishType; }

private:
    void setDatas(const JSONObject& data);

    Tollbrook::Elemental m_Elemental = Tollbrook::Elemental::Ice;
    Tollbrook::SideDishType m_SideDishType = Tollbrook::SideDishType::Icecream;
};

}  // namespace Tollbrook
