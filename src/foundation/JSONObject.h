#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/TextHash.h"

namespace Tollbrook {

class JSONMap;
struct JSONValue;
using JSONList = std::vector<JSONValue>;
using JSONMapPtr = std::shared_ptr<JSONMap>;
using JSONListPtr = std::shared_ptr<JSONList>;

// One value of a document. Reading JSON text gives nothing, 64-bit integers, doubles, truth values,
// texts, maps and lists; 32-bit integers, singles and date-times only come from code.
struct JSONValue {
    using Storage = std::variant<std::monostate, int32_t, int64_t, float, double, bool, std::string,
                                 platform::DateTime, JSONMapPtr, JSONListPtr>;

    JSONValue() = default;
    JSONValue(std::monostate) {}
    JSONValue(int32_t v) : value(v) {}
    JSONValue(int64_t v) : value(v) {}
    JSONValue(float v) : value(v) {}
    JSONValue(double v) : value(v) {}
    JSONValue(bool v) : value(v) {}
    JSONValue(std::string v) : value(std::move(v)) {}
    JSONValue(std::string_view v) : value(std::string(v)) {}
    JSONValue(const char* v) : value(std::string(v)) {}
    JSONValue(platform::DateTime v) : value(v) {}
    JSONValue(JSONMapPtr v) : value(std::move(v)) {}
    JSONValue(JSONListPtr v) : value(std::move(v)) {}

    // Nothing; an empty map or list pointer counts as nothing too.
    bool IsNothing() const;
    bool IsInteger() const { return Is<int32_t>() || Is<int64_t>(); }
    bool IsFraction() const { return Is<float>() || Is<double>(); }
    bool IsNumber() const { return IsInteger() || IsFraction(); }

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value);
    }
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&value);
    }

    Storage value;
};

// Text keys to values in insertion order. Setting a key that exists replaces its value in place, so a
// key that occurs twice in JSON text keeps the last value at the first one's position.
class JSONMap {
public:
    // Key names in order, never changed once built, so the rows of one table share one copy of their
    // column names and one index instead of each row building its own. A repeated name is found at its
    // first position.
    class KeyIndex {
    public:
        explicit KeyIndex(std::vector<std::string> names);
        KeyIndex(const KeyIndex&) = delete;  // the index points into the names
        KeyIndex& operator=(const KeyIndex&) = delete;

        size_t size() const { return m_names.size(); }
        const std::string& name(size_t i) const { return m_names[i]; }
        const std::vector<std::string>& names() const { return m_names; }
        // The position of the key, or npos.
        size_t Find(std::string_view key) const;

    private:
        std::vector<std::string> m_names;
        std::unordered_map<std::string_view, size_t, platform::TextHash, std::equal_to<>> m_index;
    };
    using KeyIndexPtr = std::shared_ptr<const KeyIndex>;

    // One member seen through iteration.
    struct Entry {
        const std::string& first;
        const JSONValue& second;
    };
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Entry;
        using reference = Entry;
        using pointer = void;
        using difference_type = std::ptrdiff_t;

        struct Arrow {
            Entry entry;
            const Entry* operator->() const { return &entry; }
        };

        const_iterator() = default;
        Entry operator*() const { return m_map->At(m_at); }
        Arrow operator->() const { return {**this}; }
        const_iterator& operator++() {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++m_at;
            return before;
        }
        const_iterator operator+(difference_type n) const {
            return {m_map, static_cast<size_t>(static_cast<difference_type>(m_at) + n)};
        }
        difference_type operator-(const const_iterator& other) const {
            return static_cast<difference_type>(m_at) - static_cast<difference_type>(other.m_at);
        }
        bool operator==(const const_iterator& other) const {
            return m_at == other.m_at && m_map == other.m_map;
        }
        bool operator!=(const const_iterator& other) const { return !(*this == other); }

    private:
        friend class JSONMap;
        const_iterator(const JSONMap* map, size_t at) : m_map(map), m_at(at) {}
        const JSONMap* m_map = nullptr;
        size_t m_at = 0;
    };

    JSONMap() = default;
    // A map over shared keys: values[i] belongs to keys->name(i); std::invalid_argument unless there is
    // one value per key. Changing a value keeps the sharing; adding or removing a key gives this map its
    // own copy of the keys first.
    JSONMap(KeyIndexPtr keys, std::vector<JSONValue> values);

    const JSONValue* Find(std::string_view key) const;
    JSONValue* Find(std::string_view key);
    void Set(std::string_view key, JSONValue value);
    bool Remove(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Reserve(size_t count);
    // The shared keys, or null when the map holds its own.
    const KeyIndexPtr& SharedKeys() const { return m_shared; }

    size_t size() const { return m_shared ? m_values.size() : m_entries.size(); }
    bool empty() const { return size() == 0; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    // Rows have a few dozen columns, where a scan beats hashing; larger maps get an index.
    static constexpr size_t kIndexFrom = 24;
    using OwnEntry = std::pair<std::string, JSONValue>;
    Entry At(size_t i) const {
        if (m_shared) return {m_shared->name(i), m_values[i]};
        return {m_entries[i].first, m_entries[i].second};
    }
    size_t PositionOf(std::string_view key) const;
    void RebuildIndex();
    void OwnKeys();

    // Over shared keys: the keys and one value per key. Otherwise the map's own entries and index.
    KeyIndexPtr m_shared;
    std::vector<JSONValue> m_values;
    std::vector<OwnEntry> m_entries;
    platform::TextMap<size_t> m_index;
};

// The game's JSON document: one JSON object as a shared map, with typed getters that never fail on a
// missing key or a wrong kind but give a default. Copies share the map.
class JSONObject {
public:
    // An empty document.
    JSONObject();
    // Reads the text; the map is nothing when the text is not a JSON object.
    explicit JSONObject(std::string_view jsonString);
    // Wraps the map without copying it: changes through either side are seen by the other.
    explicit JSONObject(JSONMapPtr data);

    const JSONMapPtr& Data() const { return mData; }

    // The value read from the text; nothing for no text or text that is not JSON.
    static JSONValue Deserialize(std::string_view jsonString);
    static std::string Serialize(const JSONValue& obj);
    // The JSON text of the map, members in insertion order; the empty text when the map is nothing.
    std::string ToString() const;

    // The stored value, or nothing when the key is absent or the map is nothing.
    const JSONValue& Get(std::string_view name) const;

    // Outside the 32-bit range an integer or a fraction saturates at the nearest end.
    int32_t GetInt(std::string_view name) const;
    int32_t GetInt(std::string_view name, int32_t defaultValue) const;
    int64_t GetLong(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    float GetFloat(std::string_view name, float defaultValue) const;
    double GetDouble(std::string_view name) const;
    bool GetBoolean(std::string_view name) const;
    bool GetBoolean(std::string_view name, bool defaultValue) const;
    // A text, or a number formatted with "{0}"; nothing for a missing key and any other kind.
    std::optional<std::string> GetString(std::string_view name) const;
    std::string GetString(std::string_view name, std::string defaultValue) const;
    platform::DateTime GetDataTime(std::string_view name) const;
    platform::DateTime GetDataTime(std::string_view name, platform::DateTime defaultValue) const;
    // A stored map, shared.
    std::optional<JSONObject> GetJSONObject(std::string_view name) const;
    // One document per map element of a stored list, each sharing its map; other elements are skipped.
    std::optional<std::vector<JSONObject>> GetJSONList(std::string_view name) const;
    std::optional<std::vector<int32_t>> GetIntList(std::string_view name) const;
    std::optional<std::vector<int64_t>> GetLongList(std::string_view name) const;
    std::optional<std::vector<double>> GetDoubleList(std::string_view name) const;
    std::optional<std::vector<bool>> GetBooleanList(std::string_view name) const;
    std::optional<std::vector<std::string>> GetStringList(std::string_view name) const;

    // The rule behind the scalar getters. Without a default, nullopt stands for "the getter's zero".
    // T is one of int32_t, int64_t, float, double, bool, std::string, platform::DateTime, JSONMapPtr,
    // JSONListPtr.
    template <class T>
    std::optional<T> GetValue(std::string_view name) const {
        return ValueAs<T>(Get(name), true);
    }
    template <class T>
    T GetValue(std::string_view name, T defaultValue) const {
        std::optional<T> v = ValueAs<T>(Get(name), false);
        return v ? std::move(*v) : std::move(defaultValue);
    }
    // The elements of kind T in order; numbers of either family are converted into a number list.
    template <class T>
    std::optional<std::vector<T>> GetList(std::string_view name) const;

    // Table text (tab separated, first line the header) to its JSON form: a list of one object per row.
    // Nothing for no text. Column names become keys exactly as written. Raises TableError ("Must have header
    // line.", "Field count must match header count.", and for a repeated column name "Column name repeats
    // in the header." with the name) naming `tableName` when given and the line.
    static std::optional<std::string> TsvToJson(const std::optional<std::string_view>& value,
                                                std::string_view tableName = {});
    // The rows of table text as TsvToJson and reading its JSON back give them, built straight from the
    // cells: the same typing, the same TableErrors. Nothing when a cell holds what only the JSON reading
    // can decide (a text with backslash escapes that end it early, a number token followed by more); the
    // caller then goes the JSON way.
    static std::optional<std::vector<JSONObject>> TsvToRows(std::string_view value,
                                                            std::string_view tableName);
    // The fields of one line in order, each with carriage returns removed. A field that starts with a
    // quote and reaches its closing quote keeps the separators inside and both quotes.
    static std::vector<std::string> SplitQuotedLine(std::string_view value, char separator);
    // As TsvToJson with "," as the separator.
    static std::optional<std::string> CsvToJson(const std::optional<std::string_view>& value,
                                                std::string_view tableName = {});

private:
    template <class T>
    static std::optional<T> ValueAs(const JSONValue& v, bool numbersAsText);
    template <class T>
    static std::optional<T> NumberAs(const JSONValue& v);

    JSONMapPtr mData;
};

namespace JSONNumbers {
// Round half to even, saturating at the ends of the target; NaN gives nullopt.
std::optional<int32_t> ToInt32(double x);
std::optional<int64_t> ToInt64(double x);
int32_t ToInt32(int64_t x);
// Beyond the single range gives the signed infinity, as the runtime's conversion does.
float ToSingle(double x);
}  // namespace JSONNumbers

template <class T>
std::optional<T> JSONObject::NumberAs(const JSONValue& v) {
    if constexpr (std::is_same_v<T, int32_t>) {
        if (const auto* i = v.As<int32_t>()) return *i;
        if (const auto* l = v.As<int64_t>()) return JSONNumbers::ToInt32(*l);
        if (const auto* f = v.As<float>()) return JSONNumbers::ToInt32(static_cast<double>(*f));
        if (const auto* d = v.As<double>()) return JSONNumbers::ToInt32(*d);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        if (const auto* i = v.As<int32_t>()) return static_cast<int64_t>(*i);
        if (const auto* l = v.As<int64_t>()) return *l;
        if (const auto* f = v.As<float>()) return JSONNumbers::ToInt64(static_cast<double>(*f));
        if (const auto* d = v.As<double>()) return JSONNumbers::ToInt64(*d);
    } else if constexpr (std::is_same_v<T, float>) {
        if (const auto* i = v.As<int32_t>()) return static_cast<float>(*i);
        if (const auto* l = v.As<int64_t>()) return static_cast<float>(*l);
        if (const auto* f = v.As<float>()) return *f;
        if (const auto* d = v.As<double>()) return JSONNumbers::ToSingle(*d);
    } else if constexpr (std::is_same_v<T, double>) {
        if (const auto* i = v.As<int32_t>()) return static_cast<double>(*i);
        if (const auto* l = v.As<int64_t>()) return static_cast<double>(*l);
        if (const auto* f = v.As<float>()) return static_cast<double>(*f);
        if (const auto* d = v.As<double>()) return *d;
    }
    return std::nullopt;
}

// Defined in JSONObject.cpp for text; every other kind is generic.
template <>
std::optional<std::string> JSONObject::ValueAs<std::string>(const JSONValue& v, bool numbersAsText);

template <class T>
std::optional<T> JSONObject::ValueAs(const JSONValue& v, bool /*numbersAsText*/) {
    if (v.IsNothing()) return std::nullopt;
    if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
                  std::is_same_v<T, double>) {
        return NumberAs<T>(v);
    } else {
        if (v.IsNumber()) return std::nullopt;
        if (const T* t = v.As<T>()) return *t;
        return std::nullopt;
    }
}

template <class T>
std::optional<std::vector<T>> JSONObject::GetList(std::string_view name) const {
    const JSONListPtr* list = Get(name).As<JSONListPtr>();
    if (!list || !*list) return std::nullopt;
    std::vector<T> result;
    result.reserve((*list)->size());
    for (const JSONValue& element : **list) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            // Whole-valued doubles are written without a point and read back as integers, so both
            // families convert rather than drop an element.
            if (std::optional<T> n = NumberAs<T>(element)) result.push_back(*n);
        } else {
            if (const T* t = element.As<T>()) result.push_back(*t);
        }
    }
    return result;
}

}  // namespace Tollbrook
