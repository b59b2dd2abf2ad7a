#pragma once

#include <cstdint>
#include <optional>

#include "foundation/JSONObject.h"
#include "foundation/Nullable.h"
#include "progression/GlobalRecordType.h"

namespace Tollbrook {

// One lifetime counter keyed by kind and id: all gold gained (id 0), fruit harvested per material.
class GlobalRecord : public Nullable {
public:
    GlobalRecord(Tollbrook::GlobalRecordType type, int32_t id, int32_t value);
    // From one saved object {"GlobalRecordType", "ID", "Value"}. Missing or unreadable numbers read 0;
    // a kind that is no member reads as None (the manager skips such records before they get here).
    explicit GlobalRecord(const JSONObject& saved);

    // The saved kind of an object, or nullopt when it names no member.
    static std::optional<Tollbrook::GlobalRecordType> SavedType(const JSONObject& saved);

    Tollbrook::GlobalRecordType GlobalRecordType() const { return m_GlobalRecordType; }
    int32_t ID() const { return m_ID; }
    int32_t Value() const { return m_Value; }

    [[nodiscard]] JSONObject GetSaveData() const;
    // Wraps around at the ends of the 32-bit range, as the saved counter always has.
    void Add(int32_t v);

private:
    Tollbrook::GlobalRecordType m_GlobalRecordType = Tollbrook::GlobalRecordType::None;
    int32_t m_ID = 0;
    int32_t m_Value = 0;
};

}  // namespace Tollbrook
