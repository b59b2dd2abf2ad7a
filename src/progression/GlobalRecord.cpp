/*
 * Holds one counter, identified by a record type and an id, and converts it to and from its saved
 * JSON object. Adding changes memory only; writing the result is up to the caller.
 */
#include "progression/GlobalRecord.h"

#include <string>

#include "platform/base/Numbers.h"
#include "progression/TownSaveText.h"

namespace Tollbrook {
namespace {

// Saved numbers are 64-bit integers, narrowed as the counters always were; any other kind (a fraction,
// a text) reads 0.
int32_t SavedInt(const JSONObject& saved, std::string_view key) {
    TownSaveText::CheckInt32(saved, key);
    return platform::Numbers::NarrowToInt32(saved.GetLong(key));
}

}  // namespace

GlobalRecord::GlobalRecord(Tollbrook::GlobalRecordType type, int32_t id, int32_t value)
    : m_GlobalRecordType(type), m_ID(id), m_Value(value) {}

GlobalRecord::GlobalRecord(const JSONObject& saved)
    : m_GlobalRecordType(SavedType(saved).value_or(Tollbrook::GlobalRecordType::None)),
      m_ID(SavedInt(saved, "ID")),
      m_Value(SavedInt(saved, "Value")) {}

// The constructor turns an unreadable type into None, so a caller that must tell the two apart
// asks here first. A missing name and an unknown one both give nullopt.
std::optional<Tollbrook::GlobalRecordType> GlobalRecord::SavedType(const JSONObject& saved) {
    const std::optional<std::string> name = saved.GetValue<std::string>("GlobalRecordType");
    if (!name) return std::nullopt;
    return EnumParse<Tollbrook::GlobalRecordType>(*name);
}

JSONObject GlobalRecord::GetSaveData() const {
    JSONObject json;
    // The same three keys are read by the constructor and SavedType, so they must change together.
    json.Data()->Set("GlobalRecordType", EnumToString(m_GlobalRecordType));
    json.Data()->Set("ID", m_ID);
    json.Data()->Set("Value", m_Value);
    return json;
}

void GlobalRecord::Add(int32_t v) {
    // A sum past the int32 range wraps: 2147483647 plus 1 becomes -2147483648.
    m_Value = platform::Numbers::WrapAdd(m_Value, v);
}

}  // namespace Tollbrook
