#include "foundation/JSONObject.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "foundation/JSONText.h"
#include "foundation/TableError.h"
#include "platform/base/Formatter.h"
#include "platform/base/Parse.h"

namespace Tollbrook {

namespace JSONNumbers {

std::optional<int32_t> ToInt32(double x) {
    if (std::isnan(x)) return std::nullopt;
    const double r = std::nearbyint(x);  // the default rounding mode: halves to even
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

std::optional<int64_t> ToInt64(double x) {
    if (std::isnan(x)) return std::nullopt;
    const double r = std::nearbyint(x);
    if (r >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (r < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(r);
}

int32_t ToInt32(int64_t x) {
    if (x > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (x < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

float ToSingle(double x) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // Past the largest single by less than half its last step still rounds to it; beyond that is
    // infinity, as the runtime's conversion gives.
    const double edge = kMax + std::ldexp(1.0, 103);
    if (x >= edge) return std::numeric_limits<float>::infinity();
    if (x <= -edge) return -std::numeric_limits<float>::infinity();
    if (x > kMax) return std::numeric_limits<float>::max();
    if (x < -kMax) return -std::numeric_limits<float>::max();
    return static_cast<float>(x);
}

}  // namespace JSONNumbers

bool JSONValue::IsNothing() const {
    if (Is<std::monostate>()) return true;
    if (const auto* m = As<JSONMapPtr>()) return !*m;
    if (const auto* l = As<JSONListPtr>()) return !*l;
    return false;
}

JSONMap::KeyIndex::KeyIndex(std::vector<std::string> names) : m_names(std::move(names)) {
    if (m_names.size() < kIndexFrom) return;
    m_index.reserve(m_names.size() * 2);
    // The first of a repeated name wins, as a scan finds it.
    for (size_t i = 0; i < m_names.size(); ++i) m_index.emplace(m_names[i], i);
}

size_t JSONMap::KeyIndex::Find(std::string_view key) const {
    if (!m_index.empty()) {
        auto it = m_index.find(key);
        return it == m_index.end() ? std::string_view::npos : it->second;
    }
    for (size_t i = 0; i < m_names.size(); ++i)
        if (m_names[i] == key) return i;
    return std::string_view::npos;
}

JSONMap::JSONMap(KeyIndexPtr keys, std::vector<JSONValue> values)
    : m_shared(std::move(keys)), m_values(std::move(values)) {
    // A value without a key, or a key without a value, could not be iterated or found consistently.
    if (!m_shared || m_values.size() != m_shared->size())
        throw std::invalid_argument("JSONMap needs one value per shared key");
}

size_t JSONMap::PositionOf(std::string_view key) const {
    if (m_shared) return m_shared->Find(key);
    if (!m_index.empty()) {
        auto it = m_index.find(key);
        return it == m_index.end() ? std::string_view::npos : it->second;
    }
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].first == key) return i;
    return std::string_view::npos;
}

const JSONValue* JSONMap::Find(std::string_view key) const {
    const size_t at = PositionOf(key);
    if (at == std::string_view::npos) return nullptr;
    return m_shared ? &m_values[at] : &m_entries[at].second;
}

JSONValue* JSONMap::Find(std::string_view key) {
    return const_cast<JSONValue*>(static_cast<const JSONMap*>(this)->Find(key));
}

void JSONMap::Reserve(size_t count) {
    if (!m_shared) m_entries.reserve(count);
}

void JSONMap::Set(std::string_view key, JSONValue value) {
    if (JSONValue* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    OwnKeys();
    m_entries.emplace_back(std::string(key), std::move(value));
    if (!m_index.empty()) {
        m_index.emplace(m_entries.back().first, m_entries.size() - 1);
    } else if (m_entries.size() >= kIndexFrom) {
        RebuildIndex();
    }
}

bool JSONMap::Remove(std::string_view key) {
    const size_t at = PositionOf(key);
    if (at == std::string_view::npos) return false;
    OwnKeys();
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
    m_index.clear();
    if (m_entries.size() >= kIndexFrom) RebuildIndex();
    return true;
}

void JSONMap::OwnKeys() {
    if (!m_shared) return;
    // The other maps over the same keys keep them unchanged.
    m_entries.clear();
    m_entries.reserve(m_values.size() + 1);
    for (size_t i = 0; i < m_values.size(); ++i)
        m_entries.emplace_back(m_shared->name(i), std::move(m_values[i]));
    m_values.clear();
    m_values.shrink_to_fit();
    m_shared.reset();
    if (m_entries.size() >= kIndexFrom) RebuildIndex();
}

void JSONMap::RebuildIndex() {
    m_index.clear();
    m_index.reserve(m_entries.size() * 2);
    for (size_t i = 0; i < m_entries.size(); ++i) m_index.emplace(m_entries[i].first, i);
}

JSONObject::JSONObject() : mData(std::make_shared<JSONMap>()) {}

JSONObject::JSONObject(std::string_view jsonString) {
    JSONValue value = JSONText::Read(jsonString);
    if (JSONMapPtr* map = value.As<JSONMapPtr>()) mData = std::move(*map);
}

JSONObject::JSONObject(JSONMapPtr data) : mData(std::move(data)) {}

JSONValue JSONObject::Deserialize(std::string_view jsonString) {
    if (jsonString.empty()) return JSONValue();
    return JSONText::Read(jsonString);
}

std::string JSONObject::Serialize(const JSONValue& obj) {
    return JSONText::Write(obj);
}

std::string JSONObject::ToString() const {
    if (!mData) return std::string();
    return JSONText::Write(JSONValue(mData));
}

const JSONValue& JSONObject::Get(std::string_view name) const {
    static const JSONValue kNothing;
    if (!mData) return kNothing;
    const JSONValue* v = mData->Find(name);
    return v ? *v : kNothing;
}

template <>
std::optional<std::string> JSONObject::ValueAs<std::string>(const JSONValue& v, bool numbersAsText) {
    if (v.IsNothing()) return std::nullopt;
    if (v.IsNumber()) {
        if (!numbersAsText) return std::nullopt;
        std::string text;
        std::visit(
            [&text](const auto& n) {
                using N = std::decay_t<decltype(n)>;
                if constexpr (std::is_arithmetic_v<N> && !std::is_same_v<N, bool>)
                    platform::Formatter::AppendFormat(text, "{0}", n);
            },
            v.value);
        return text;
    }
    if (const std::string* s = v.As<std::string>()) return *s;
    return std::nullopt;
}

int32_t JSONObject::GetInt(std::string_view name) const {
    return GetValue<int32_t>(name).value_or(0);
}
int32_t JSONObject::GetInt(std::string_view name, int32_t defaultValue) const {
    return GetValue<int32_t>(name, defaultValue);
}

int64_t JSONObject::GetLong(std::string_view name) const {
    const JSONValue& v = Get(name);
    if (const auto* i = v.As<int32_t>()) return *i;
    if (const auto* l = v.As<int64_t>()) return *l;
    return 0;
}

float JSONObject::GetFloat(std::string_view name) const {
    return GetValue<float>(name).value_or(0.0f);
}
float JSONObject::GetFloat(std::string_view name, float defaultValue) const {
    return GetValue<float>(name, defaultValue);
}
double JSONObject::GetDouble(std::string_view name) const {
    return GetValue<double>(name).value_or(0.0);
}
bool JSONObject::GetBoolean(std::string_view name) const {
    return GetValue<bool>(name).value_or(false);
}
bool JSONObject::GetBoolean(std::string_view name, bool defaultValue) const {
    return GetValue<bool>(name, defaultValue);
}
std::optional<std::string> JSONObject::GetString(std::string_view name) const {
    return GetValue<std::string>(name);
}
std::string JSONObject::GetString(std::string_view name, std::string defaultValue) const {
    return GetValue<std::string>(name, std::move(defaultValue));
}
platform::DateTime JSONObject::GetDataTime(std::string_view name) const {
    return GetValue<platform::DateTime>(name).value_or(platform::DateTime::MinValue());
}
platform::DateTime JSONObject::GetDataTime(std::string_view name, platform::DateTime defaultValue) const {
    return GetValue<platform::DateTime>(name, defaultValue);
}

std::optional<JSONObject> JSONObject::GetJSONObject(std::string_view name) const {
    std::optional<JSONMapPtr> map = GetValue<JSONMapPtr>(name);
    if (!map) return std::nullopt;
    return JSONObject(std::move(*map));
}

std::optional<std::vector<JSONObject>> JSONObject::GetJSONList(std::string_view name) const {
    std::optional<std::vector<JSONMapPtr>> maps = GetList<JSONMapPtr>(name);
    if (!maps) return std::nullopt;
    std::vector<JSONObject> result;
    result.reserve(maps->size());
    for (JSONMapPtr& map : *maps)
        if (map) result.emplace_back(std::move(map));
    return result;
}

std::optional<std::vector<int32_t>> JSONObject::GetIntList(std::string_view name) const {
    return GetList<int32_t>(name);
}
std::optional<std::vector<int64_t>> JSONObject::GetLongList(std::string_view name) const {
    return GetList<int64_t>(name);
}
std::optional<std::vector<double>> JSONObject::GetDoubleList(std::string_view name) const {
    return GetList<double>(name);
}
std::optional<std::vector<bool>> JSONObject::GetBooleanList(std::string_view name) const {
    return GetList<bool>(name);
}
std::optional<std::vector<std::string>> JSONObject::GetStringList(std::string_view name) const {
    return GetList<std::string>(name);
}

namespace {

constexpr std::string_view kMustHaveHeader = "Must have header line.";
constexpr std::string_view kFieldCount = "Field count must match header count.";
constexpr std::string_view kRepeatedColumn = "Column name repeats in the header.";

struct NumberedLine {
    std::string_view text;
    int number;  // 1-based, counting the dropped empty lines
};

// Splits at line feeds, dropping empty entries; a line holding only a carriage return is kept.
std::vector<NumberedLine> SplitLines(std::string_view value) {
    std::vector<NumberedLine> lines;
    int number = 1;
    size_t start = 0;
    while (start <= value.size()) {
        size_t end = value.find('\n', start);
        if (end == std::string_view::npos) end = value.size();
        if (end > start) lines.push_back({value.substr(start, end - start), number});
        ++number;
        start = end + 1;
    }
    return lines;
}

// The end of a quoted field starting at `pos`, or npos. Inside, a doubled quote stands for itself; when
// the line ends before a lone closing quote, the last doubled quote's first half closes the field.
size_t QuotedFieldEnd(std::string_view s, size_t pos) {
    if (pos >= s.size() || s[pos] != '"') return std::string_view::npos;
    size_t lastPair = std::string_view::npos;
    size_t k = pos + 1;
    while (k < s.size()) {
        if (s[k] != '"') {
            ++k;
        } else if (k + 1 < s.size() && s[k + 1] == '"') {
            lastPair = k;
            k += 2;
        } else {
            return k + 1;
        }
    }
    return lastPair == std::string_view::npos ? std::string_view::npos : lastPair + 1;
}

void AppendWithoutCarriageReturns(std::string& out, std::string_view text) {
    for (const char c : text)
        if (c != '\r') out.push_back(c);
}

// The three tests, in order, that make a field a bare value.
bool IsBareField(std::string_view field) {
    int32_t i = 0;
    float f = 0.0f;
    bool b = false;
    return platform::TryParseInt32(field, i) || platform::TryParseFloat(field, f) ||
           platform::TryParseBool(field, b);
}

// A backslash-quote pair becomes a plain quote, then every plain quote becomes backslash-quote.
void AppendProtected(std::string& out, std::string_view field) {
    for (size_t k = 0; k < field.size(); ++k) {
        const char c = field[k];
        if (c == '\\' && k + 1 < field.size() && field[k + 1] == '"') {
            out += "\\\"";
            ++k;
        } else if (c == '"') {
            out += "\\\"";
        } else {
            out.push_back(c);
        }
    }
}

// Fields the table files never hold and that would break the JSON text of the whole table; they are
// refused with their table and line instead.
void CheckInFormat(std::string_view field, bool bare, std::string_view tableName, int line) {
    if (bare) {
        if (field.find(',') != std::string_view::npos)
            throw TableError("Numbers must not have group separators.", tableName, line);
        return;
    }
    size_t backslashes = 0;
    for (size_t k = field.size(); k > 0 && field[k - 1] == '\\'; --k) ++backslashes;
    if (backslashes % 2 == 1) throw TableError("Field must not end in a single backslash.", tableName, line);
}

std::optional<std::string> SeparatedToJson(const std::optional<std::string_view>& value, char separator,
                                           std::string_view tableName) {
    if (!value) return std::nullopt;
    const std::vector<NumberedLine> lines = SplitLines(*value);
    if (lines.size() < 2) throw TableError(kMustHaveHeader, tableName, lines.empty() ? 0 : lines[0].number);

    const std::vector<std::string> header = JSONObject::SplitQuotedLine(lines[0].text, separator);
    // Keys are quoted once: a column name with a quote or backslash must not close its key early, and a
    // repeated name would silently let one column overwrite another.
    std::vector<std::string> keys;
    keys.reserve(header.size());
    std::unordered_set<std::string_view> names;
    for (const std::string& name : header) {
        if (!names.insert(name).second) throw TableError(kRepeatedColumn, tableName, lines[0].number, name);
        std::string& key = keys.emplace_back();
        JSONText::AppendQuoted(key, name);
        key.push_back(':');
    }
    std::string out;
    out.reserve(value->size() + value->size() / 2 + lines.size() * header.size() * 8);
    out.push_back('[');
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = JSONObject::SplitQuotedLine(lines[i].text, separator);
        if (fields.size() != header.size()) throw TableError(kFieldCount, tableName, lines[i].number);
        out.push_back('{');
        for (size_t j = 0; j < header.size(); ++j) {
            const bool bare = IsBareField(fields[j]);
            CheckInFormat(fields[j], bare, tableName, lines[i].number);
            out += keys[j];
            if (bare) {
                out += fields[j];
            } else {
                out.push_back('"');
                AppendProtected(out, fields[j]);
                out.push_back('"');
            }
            if (j + 1 < header.size()) out.push_back(',');
        }
        out.push_back('}');
        if (i + 1 < lines.size()) out += ",\n";
    }
    out += "]\n";
    return out;
}

// The [begin, end) of each field of a line, split as SplitQuotedLine splits it.
void FieldSpans(std::string_view line, char separator, std::vector<std::pair<size_t, size_t>>& spans) {
    spans.clear();
    size_t pos = 0;
    for (;;) {
        size_t end = QuotedFieldEnd(line, pos);
        if (end == std::string_view::npos) {
            end = line.find(separator, pos);
            if (end == std::string_view::npos) end = line.size();
        }
        spans.emplace_back(pos, end);
        const size_t next = line.find(separator, end);
        if (next == std::string_view::npos) return;
        pos = next + 1;
    }
}

// A whole number of at most 18 digits, optionally negative: bare for certain, and exact as a 64-bit one.
bool IsPlainInteger(std::string_view field) {
    size_t k = !field.empty() && field[0] == '-' ? 1 : 0;
    if (field.size() == k || field.size() - k > 18) return false;
    for (; k < field.size(); ++k)
        if (field[k] < '0' || field[k] > '9') return false;
    return true;
}

// Whether the field is bare, without running the three parsers on the texts none of them takes: after the
// blanks the parsers skip, a number, a truth value, "NaN" or "Infinity" starts with a sign, a digit, a
// point, a comma or one of the letters n, i, t and f.
bool IsBareCell(std::string_view field) {
    size_t k = 0;
    while (k < field.size() && JSONText::IsBlank(field[k])) ++k;
    if (k == field.size()) return false;
    const unsigned char c = static_cast<unsigned char>(field[k]);
    if (c >= 0x80 || c == '"') return false;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        const char lower = static_cast<char>(c | 0x20);
        if (lower != 'n' && lower != 'i' && lower != 't' && lower != 'f') return false;
    }
    return IsBareField(field);
}

// The value the JSON reader gives a bare field written out between a colon and a comma or brace: one
// token between blanks. False when more follows the token, which breaks the JSON of the whole table.
bool ReadBareCell(std::string_view field, JSONValue& out) {
    size_t k = 0;
    while (k < field.size() && JSONText::IsBlank(field[k])) ++k;
    const size_t start = k;
    while (k < field.size() && !JSONText::EndsToken(field[k])) ++k;
    const std::string_view token = field.substr(start, k - start);
    while (k < field.size() && JSONText::IsBlank(field[k])) ++k;
    if (token.empty() || k != field.size()) return false;
    out = JSONText::BareTokenValue(token);
    return true;
}

// The text the JSON reader gives a quoted field. Without a backslash or a quote that is the field itself;
// otherwise the protected field is read as a JSON string, and false when its escapes close it early.
bool ReadTextCell(std::string_view field, JSONValue& out, std::string& scratch) {
    bool plain = true;
    for (const char ch : field) plain = plain && ch != '\\' && ch != '"';
    if (plain) {
        out = JSONValue(field);
        return true;
    }
    scratch.assign(1, '"');
    AppendProtected(scratch, field);
    scratch.push_back('"');
    JSONValue read = JSONText::Read(scratch);
    if (!read.Is<std::string>()) return false;
    out = std::move(read);
    return true;
}

}  // namespace

std::optional<std::vector<JSONObject>> JSONObject::TsvToRows(std::string_view value,
                                                             std::string_view tableName) {
    constexpr char kSeparator = '\t';
    const std::vector<NumberedLine> lines = SplitLines(value);
    if (lines.size() < 2) throw TableError(kMustHaveHeader, tableName, lines.empty() ? 0 : lines[0].number);

    // The checks run in the conversion's order, so the first fault found is the one it reports.
    std::vector<std::string> names = SplitQuotedLine(lines[0].text, kSeparator);
    {
        std::unordered_set<std::string_view> seen;
        for (const std::string& name : names)
            if (!seen.insert(name).second)
                throw TableError(kRepeatedColumn, tableName, lines[0].number, name);
    }
    // Every row has the header's columns in the header's order: one key index serves them all.
    const auto keys = std::make_shared<const JSONMap::KeyIndex>(std::move(names));
    std::vector<JSONObject> rows;
    rows.reserve(lines.size() - 1);
    std::vector<std::pair<size_t, size_t>> spans;
    spans.reserve(keys->size() + 1);
    std::string withoutReturns;
    std::string scratch;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i].text;
        FieldSpans(line, kSeparator, spans);
        if (spans.size() != keys->size()) throw TableError(kFieldCount, tableName, lines[i].number);
        std::vector<JSONValue> values(keys->size());
        for (size_t j = 0; j < keys->size(); ++j) {
            std::string_view field = line.substr(spans[j].first, spans[j].second - spans[j].first);
            if (field.find('\r') != std::string_view::npos) {
                withoutReturns.clear();
                AppendWithoutCarriageReturns(withoutReturns, field);
                field = withoutReturns;
            }
            JSONValue& cell = values[j];
            if (IsPlainInteger(field)) {
                int64_t n = 0;
                (void)platform::TryParseInt64(field, n);
                cell = JSONValue(n);
            } else {
                const bool bare = IsBareCell(field);
                CheckInFormat(field, bare, tableName, lines[i].number);
                if (!(bare ? ReadBareCell(field, cell) : ReadTextCell(field, cell, scratch)))
                    return std::nullopt;
            }
        }
        rows.emplace_back(std::make_shared<JSONMap>(keys, std::move(values)));
    }
    return rows;
}

std::vector<std::string> JSONObject::SplitQuotedLine(std::string_view value, char separator) {
    // Each field starts at the line's start or right after a separator: a quoted run when one closes,
    // else the longest run without a separator. What follows a closing quote up to the next separator
    // belongs to no field.
    std::vector<std::string> fields;
    size_t pos = 0;
    for (;;) {
        size_t end = QuotedFieldEnd(value, pos);
        if (end == std::string_view::npos) {
            end = value.find(separator, pos);
            if (end == std::string_view::npos) end = value.size();
        }
        std::string& field = fields.emplace_back();
        AppendWithoutCarriageReturns(field, value.substr(pos, end - pos));
        const size_t next = value.find(separator, end);
        if (next == std::string_view::npos) break;
        pos = next + 1;
    }
    return fields;
}

std::optional<std::string> JSONObject::TsvToJson(const std::optional<std::string_view>& value,
                                                 std::string_view tableName) {
    return SeparatedToJson(value, '\t', tableName);
}

std::optional<std::string> JSONObject::CsvToJson(const std::optional<std::string_view>& value,
                                                 std::string_view tableName) {
    // Text fields are protected as in tab-separated text, so both forms read the same.
    return SeparatedToJson(value, ',', tableName);
}

}  // namespace Tollbrook
