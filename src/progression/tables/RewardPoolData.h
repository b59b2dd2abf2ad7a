#pragma once

#include <cstdint>
#include <vector>

#include "foundation/JSONObject.h"
#include "progression/RewardProvideType.h"
#include "progression/RewardType.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One row of "RewardPools": parallel lists, entry i of each belonging to pool entry i.
class RewardPoolData final : public TBEntity {
public:
    RewardPoolData() = default;
    explicit RewardPoolData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    Tollbrook::RewardProvideType RewardProvideType() const { return m_RewardProvideType; }
    // One kind per entry; empty when the row lacks the column, which makes a pool of no entries.
    const std::vector<Tollbrook::RewardType>& RewardTypes() const { return m_RewardTypes; }
    const std::vector<int>& RewardIDs() const { return m_RewardIDs; }
    const std::vector<int>& MinRewardValues() const { return m_MinRewardValues; }
    // The fixed amount of a Normal pool, the maximum of a Random one.
    const std::vector<int>& RewardValues() const { return m_RewardValues; }

private:
    void setDatas(const JSONObject& data);
    void ReadRewardTypes(const JSONObject& data);
    void RequireEntries(const std::vector<int>& list, std::string_view column) const;

    Tollbrook::RewardProvideType m_RewardProvideType = Tollbrook::RewardProvideType::None;
    std::vector<Tollbrook::RewardType> m_RewardTypes;
    std::vector<int> m_RewardIDs;
    std::vector<int> m_MinRewardValues;
    std::vector<int> m_RewardValues;
};

}  // namespace Tollbrook
