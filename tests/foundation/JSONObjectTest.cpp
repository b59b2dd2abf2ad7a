/*
 * Checks the reading, querying and writing of JSON documents, and of the tab- or comma-separated
 * tables that become them. Text parses into a shared, insertion-ordered map; the getters convert
 * what that map holds or fall back to a default, and the writer turns it into text again.
 * Documents taken from a parent wrap the parent's own maps, so a change made through a child shows
 * in the parent. Rows made straight from a table also share one key index until a row's set of
 * keys changes, and later tests compare such rows with the same table taken through JSON text.
 */
#include "foundation/JSONObject.h"

#include "foundation/TableError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tollbrook {
namespace {

// Valid JSON is not enough: "[1, 2]" and "5" are values, yet the document wants an object at the
// top. A failed document has a null map and writes "", unlike an empty object, which writes "{}".
// The getters still work on it and answer as for a missing key, so callers must look at Data() to
// tell the two apart.
TEST(JSONObject, TextThatIsNoObjectGivesADocumentWithoutAMap) {
    for (const char* text : {"[1, 2]", "", "not json", "5", "{\"a\": 1", "{\"a\": 1} trailing", "{\"a\":}",
                             "{\"a\" 1}", "[{}]"}) {
        SCOPED_TRACE(text);
        const JSONObject doc(text);
        EXPECT_EQ(doc.Data(), nullptr);
        EXPECT_TRUE(doc.Get("a").IsNothing());
        EXPECT_EQ(doc.GetInt("a"), 0);
        EXPECT_EQ(doc.GetString("a"), std::nullopt);
        EXPECT_EQ(doc.ToString(), "");
    }
}

TEST(JSONObject, EmptyObjectAndNewDocumentWriteThemselvesAsBraces) {
    EXPECT_EQ(JSONObject("{}").ToString(), "{}");
    EXPECT_EQ(JSONObject(" { } ").ToString(), "{}");
    EXPECT_EQ(JSONObject().ToString(), "{}");
}

// The first character picks the reading: a digit or minus starts a number, and the other unquoted
// tokens are bare words, of which just the exact lower-case true and false hold a value. A point
// makes the number a double; without one it must fit int64_t. A malformed number still becomes a
// zero of its kind, so "1e5" gives integer 0 and "1.2.3" gives 0.0.
TEST(JSONObject, NumberTokensAndBareWordsReadByTheGamesRules) {
    struct Case {
        const char* token;
        JSONValue expected;
    };
    const std::vector<Case> cases = {
        {"5", int64_t{5}},
        {"007", int64_t{7}},
        {"-12", int64_t{-12}},
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"9223372036854775808", int64_t{0}},  // no 64-bit value
        {"1e5", int64_t{0}},                  // an exponent without a point
        {"-", int64_t{0}},
        {"5.0", 5.0},
        {"1.50", 1.5},
        {"-2.5e2", -250.0},
        {"1.2.3", 0.0},
        {"true", true},
        {"false", false},
        {"null", JSONValue()},
        {"True", JSONValue()},
        {"FALSE", JSONValue()},
        {"Infinity", JSONValue()},
        {"NaN", JSONValue()},
        {"+5", JSONValue()},
        {".5", JSONValue()},
        {"abc", JSONValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        // The second key proves that an odd token ends at its comma and does not swallow or fail
        // the rest of the object.
        const JSONObject doc(std::string("{\"v\": ") + c.token + ", \"after\": 1}");
        ASSERT_NE(doc.Data(), nullptr);
        EXPECT_EQ(doc.Get("v").value, c.expected.value);
        EXPECT_EQ(doc.GetLong("after"), 1);
    }
}

TEST(JSONObject, StringsDecodeEscapesAndDropUnknownOnes) {
    struct Case {
        const char* json;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {R"("a\"b\\c\/d")", "a\"b\\c/d"},
        {R"("\n\t\r\b\f")", "\n\t\r\b\f"},
        {R"("\u0041\u00e9\u20ac")", "A\xC3\xA9\xE2\x82\xAC"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {R"("\ud83dx")", "\xEF\xBF\xBDx"},
        {R"("a\qb")", "ab"},
        {R"("a\uZZb")", "aZZb"},
        {"\"raw\ttab\"", "raw\ttab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const JSONObject doc(std::string("{\"s\":") + c.json + "}");
        EXPECT_EQ(doc.GetString("s"), c.expected);
    }
}

// Setting a key again overwrites the value in its old slot: a starts at position 0 with 1 and ends
// there with 3, and b stays second.
TEST(JSONObject, DuplicateKeyKeepsTheLastValueAtTheFirstPosition) {
    const JSONObject doc(R"({"a": 1, "b": 2, "a": 3})");
    EXPECT_EQ(doc.GetInt("a"), 3);
    EXPECT_EQ(doc.ToString(), R"({"a":3,"b":2})");
}

TEST(JSONObject, WritesMembersInInsertionOrderWithEscapes) {
    const JSONObject doc(R"({"z": [1, 2.5, true, null, "q\"\n"], "a": {"m": -3}, "e": []})");
    EXPECT_EQ(doc.ToString(), R"({"z":[1,2.5,true,null,"q\"\n"],"a":{"m":-3},"e":[]})");
}

// The digits depend on the stored type: 0.1f is written from the float and not as the wider
// 0.100000001490116, while 1.0 / 3.0 stops at 15 significant digits. A whole double loses its
// point, so 5.0 is written as 5 and would read back as an int64_t.
TEST(JSONObject, SerializeFormatsEveryKind) {
    auto map = std::make_shared<JSONMap>();
    map->Set("i", int32_t{-4});
    map->Set("f", 0.1f);
    map->Set("d", 1.0 / 3.0);
    map->Set("w", 5.0);
    map->Set("t", platform::DateTime(2024, 3, 9, 7, 5, 2));
    map->Set("c", std::string("\x01"));
    EXPECT_EQ(JSONObject::Serialize(JSONValue(map)),
              R"({"i":-4,"f":0.1,"d":0.333333333333333,"w":5,"t":"03/09/2024 07:05:02","c":"\u0001"})");
    EXPECT_EQ(JSONObject::Serialize(JSONValue()), "null");
}

TEST(JSONObject, FractionsWrittenWithAnExponentReadBackAsThemselves) {
    struct Case {
        double value;
        const char* text;
    };
    // Without the point, the exponent forms would read back as 0.
    const Case cases[] = {{1e30, "1.0E+30"}, {-2.5e-7, "-2.5E-07"}, {1e-5, "1.0E-05"}, {123.5, "123.5"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const std::string written = JSONObject::Serialize(JSONValue(k.value));
        EXPECT_EQ(written, k.text);
        const JSONValue read = JSONObject::Deserialize(written);
        // The type matters as much as the value: text without a point would come back as int64_t,
        // and the test must stop here before the dereference.
        ASSERT_TRUE(read.Is<double>());
        EXPECT_DOUBLE_EQ(*read.As<double>(), k.value);
    }
    // 1e20f really holds 100000002004087734272, so writing it with a double's 15 digits would show
    // the excess; the float's shorter form hides it.
    EXPECT_EQ(JSONObject::Serialize(JSONValue(1e20f)), "1.0E+20");
}

// Unlike the document constructor, this accepts a number or a list at the top, with spaces around
// it. Empty text gives a nothing value and no error.
TEST(JSONObject, DeserializeGivesAnyValueAndNothingForNoText) {
    EXPECT_TRUE(JSONObject::Deserialize("").IsNothing());
    EXPECT_EQ(JSONObject::Deserialize(" 42 ").value, JSONValue(int64_t{42}).value);
    const JSONValue list = JSONObject::Deserialize("[1, \"x\"]");
    ASSERT_TRUE(list.Is<JSONListPtr>());
    EXPECT_EQ((*list.As<JSONListPtr>())->size(), 2u);
}

// 100000 brackets make the whole document fail while 100 pass, so the limit lies between the two.
// The brackets are balanced, so depth alone is what refuses the first text.
TEST(JSONObject, DeepNestingIsRefusedRatherThanExhaustingTheStack) {
    std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_EQ(JSONObject(deep).Data(), nullptr);
    std::string fine = "{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}";
    EXPECT_NE(JSONObject(fine).Data(), nullptr);
}

// Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values outside int32_t stop at
// its nearest end: 5000000000 gives 2147483647.
TEST(JSONObject, IntegerGetterRoundsHalvesToEvenAndSaturates) {
    struct Case {
        JSONValue stored;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {2.4f, 2},
        {int64_t{7}, 7},
        {int32_t{-9}, -9},
        {int64_t{5000000000}, std::numeric_limits<int32_t>::max()},
        {int64_t{-5000000000}, std::numeric_limits<int32_t>::min()},
        {1e300, std::numeric_limits<int32_t>::max()},
        {-1e300, std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(JSONObject::Serialize(c.stored));
        auto map = std::make_shared<JSONMap>();
        map->Set("v", c.stored);
        const JSONObject doc(map);
        EXPECT_EQ(doc.GetInt("v"), c.expected);
        // A default must not replace a number that was rounded or clamped, so the answer is the
        // same as without one.
        EXPECT_EQ(doc.GetInt("v", 9999), c.expected);
    }
}

TEST(JSONObject, GettersOfAStoredFraction) {
    const JSONObject doc(R"({"v": 2.5})");
    // GetLong does not round a stored double: it gives 0 here, where GetInt would give 2. Swapping
    // one getter for the other therefore changes results for fractions.
    EXPECT_EQ(doc.GetLong("v"), 0);
    EXPECT_FLOAT_EQ(doc.GetFloat("v"), 2.5f);
    EXPECT_DOUBLE_EQ(doc.GetDouble("v"), 2.5);
    EXPECT_FALSE(doc.GetBoolean("v"));
    EXPECT_EQ(doc.GetString("v"), "2.5");
}

TEST(JSONObject, GettersOfAStoredIntegerToken) {
    const JSONObject doc(R"({"v": 7, "big": 123456789012})");
    EXPECT_EQ(doc.GetString("v"), "7");
    // Passing a default changes the rule: without one the number is turned into text, but with one
    // the stored 7 does not count as text and the default wins.
    EXPECT_EQ(doc.GetString("v", "dflt"), "dflt");
    EXPECT_DOUBLE_EQ(doc.GetDouble("v"), 7.0);
    EXPECT_FALSE(doc.GetBoolean("v"));
    EXPECT_TRUE(doc.GetBoolean("v", true));
    EXPECT_EQ(doc.GetLong("big"), 123456789012);
    EXPECT_EQ(doc.GetString("big"), "123456789012");
}

TEST(JSONObject, NumberTextDropsTrailingZeros) {
    // The text is made from the parsed double, so the spelling of the token, here its last zero,
    // is gone.
    EXPECT_EQ(JSONObject(R"({"v": 1.50})").GetString("v"), "1.5");
}

// The key is kept with a nothing value, so Contains says yes while the boolean getter acts as if
// the key were missing and gives the default.
TEST(JSONObject, CapitalisedTrueStoresNothing) {
    const JSONObject doc(R"({"v": True})");
    ASSERT_NE(doc.Data(), nullptr);
    EXPECT_TRUE(doc.Data()->Contains("v"));
    EXPECT_TRUE(doc.Get("v").IsNothing());
    EXPECT_TRUE(doc.GetBoolean("v", true));
    EXPECT_FALSE(doc.GetBoolean("v"));
}

TEST(JSONObject, GettersOfAStoredText) {
    const JSONObject doc(R"({"s": "true", "n": "12"})");
    EXPECT_EQ(doc.GetInt("s"), 0);
    EXPECT_EQ(doc.GetInt("s", 9999), 9999);
    // The quotes make this text and so no boolean, although the bare word true would be one.
    EXPECT_FALSE(doc.GetBoolean("s"));
    EXPECT_EQ(doc.GetInt("n"), 0);  // text is never parsed as a number
    EXPECT_FLOAT_EQ(doc.GetFloat("s", 1.5f), 1.5f);
    EXPECT_EQ(doc.GetString("s"), "true");
    EXPECT_EQ(doc.GetString("s", "d"), "true");
}

// Without a default, numbers give zero and dates give MinValue, which a stored value could equal,
// while text, documents and lists give nullopt, which cannot be mistaken for stored content.
TEST(JSONObject, MissingKeysGiveEachGettersDefault) {
    const JSONObject doc(R"({"a": 1})");
    EXPECT_EQ(doc.GetInt("x"), 0);
    EXPECT_EQ(doc.GetInt("x", -1), -1);
    EXPECT_EQ(doc.GetLong("x"), 0);
    EXPECT_EQ(doc.GetFloat("x"), 0.0f);
    EXPECT_EQ(doc.GetFloat("x", 2.0f), 2.0f);
    EXPECT_EQ(doc.GetDouble("x"), 0.0);
    EXPECT_EQ(doc.GetString("x"), std::nullopt);
    EXPECT_EQ(doc.GetString("x", "d"), "d");
    EXPECT_EQ(doc.GetDataTime("x"), platform::DateTime::MinValue());
    EXPECT_EQ(doc.GetJSONObject("x"), std::nullopt);
    EXPECT_EQ(doc.GetJSONList("x"), std::nullopt);
    EXPECT_EQ(doc.GetIntList("x"), std::nullopt);
    EXPECT_EQ(doc.GetIntList("a"), std::nullopt);  // a stored value that is no list
}

TEST(JSONObject, DateTimesComeOnlyFromCode) {
    const platform::DateTime when(2023, 12, 31, 23, 59, 58);
    auto map = std::make_shared<JSONMap>();
    map->Set("d", when);
    const JSONObject doc(map);
    EXPECT_EQ(doc.GetDataTime("d"), when);
    EXPECT_EQ(doc.GetString("d"), std::nullopt);

    // JSON has no date kind, so the written date is a plain string when read back. GetDataTime
    // does not parse it and gives MinValue or the caller's default.
    const JSONObject read(doc.ToString());
    EXPECT_EQ(read.GetDataTime("d"), platform::DateTime::MinValue());
    EXPECT_EQ(read.GetDataTime("d", when), when);
}

// GetJSONObject and GetJSONList wrap the nested maps without copying them, which is why the const
// parent shows the new n and added. Copy the map first if a change must stay local.
TEST(JSONObject, NestedDocumentsShareTheirMaps) {
    const JSONObject doc(R"({"child": {"n": 1}, "list": [{"k": 1}]})");
    std::optional<JSONObject> child = doc.GetJSONObject("child");
    ASSERT_TRUE(child);
    child->Data()->Set("n", int64_t{2});
    child->Data()->Set("added", true);
    EXPECT_EQ(doc.ToString(), R"({"child":{"n":2,"added":true},"list":[{"k":1}]})");

    std::optional<std::vector<JSONObject>> rows = doc.GetJSONList("list");
    ASSERT_TRUE(rows);
    rows->front().Data()->Set("k", int64_t{5});
    EXPECT_EQ(doc.GetJSONList("list")->front().GetInt("k"), 5);

    // The same holds for a map handed to the constructor: a key set later through map is seen by
    // wrapped.
    auto map = std::make_shared<JSONMap>();
    const JSONObject wrapped(map);
    map->Set("late", int32_t{1});
    EXPECT_EQ(wrapped.GetInt("late"), 1);
}

// Skipped items leave no gap, so an index into rows is not an index into the stored list: id 2
// sits at 5 in the JSON but at 1 in rows.
TEST(JSONObject, JSONListKeepsOnlyObjectsInOrder) {
    const JSONObject doc(R"({"l": [{"id": 1}, 5, "x", null, [], {"id": 2}]})");
    std::optional<std::vector<JSONObject>> rows = doc.GetJSONList("l");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].GetInt("id"), 1);
    EXPECT_EQ((*rows)[1].GetInt("id"), 2);
}

// Items of other kinds are dropped without an error, so a result can be shorter than the stored
// eight items. The integer lists round halves to even, 2.5 to 2 and 3.5 to 4, even the long one,
// although GetLong gives 0 for a lone 2.5. An empty stored list gives an empty vector and not
// nullopt.
TEST(JSONObject, TypedListsConvertNumbersAndSkipOtherKinds) {
    const JSONObject doc(R"({"l": [1, 2.5, 3.5, "4", true, null, 5000000000, {"a":1}]})");
    EXPECT_EQ(doc.GetIntList("l"), (std::vector<int32_t>{1, 2, 4, std::numeric_limits<int32_t>::max()}));
    EXPECT_EQ(doc.GetLongList("l"), (std::vector<int64_t>{1, 2, 4, 5000000000}));
    EXPECT_EQ(doc.GetDoubleList("l"), (std::vector<double>{1.0, 2.5, 3.5, 5000000000.0}));
    EXPECT_EQ(doc.GetBooleanList("l"), (std::vector<bool>{true}));
    EXPECT_EQ(doc.GetStringList("l"), (std::vector<std::string>{"4"}));
    EXPECT_EQ(JSONObject(R"({"l": []})").GetIntList("l"), std::vector<int32_t>{});
}

// 1e300 is above the largest float, about 3.4e38. This getter lets it become infinity with its
// sign, where GetInt would clamp to the end of its range.
TEST(JSONObject, FloatGetterOfAHugeDoubleIsInfinite) {
    auto map = std::make_shared<JSONMap>();
    map->Set("v", 1e300);
    map->Set("w", -1e300);
    const JSONObject doc(map);
    EXPECT_EQ(doc.GetFloat("v"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(doc.GetFloat("w"), -std::numeric_limits<float>::infinity());
}

TEST(JSONMap, LargeMapsFindEveryKeyAfterRemovals) {
    JSONMap map;
    for (int i = 0; i < 100; ++i) map.Set("k" + std::to_string(i), int32_t{i});
    // Removing k10 moves the later keys one place down, k99 from 99 to 98, so a lookup with stale
    // positions would fail on k99 below. Setting k50 overwrites in place, hence 99 entries and not
    // 100.
    EXPECT_TRUE(map.Remove("k10"));
    EXPECT_FALSE(map.Remove("k10"));
    map.Set("k50", int32_t{-50});
    EXPECT_EQ(map.size(), 99u);
    EXPECT_EQ(map.Find("k10"), nullptr);
    EXPECT_EQ(*map.Find("k99")->As<int32_t>(), 99);
    EXPECT_EQ(*map.Find("k50")->As<int32_t>(), -50);
    EXPECT_EQ(map.begin()->first, "k0");
}

// Table text of `width` integer columns c0, c1, ... and `rows` rows; cell (i, j) holds 100 * i + j.
std::string NumberTable(int width, int rows) {
    std::string text;
    for (int j = 0; j < width; ++j) text += (j ? "\tc" : "c") + std::to_string(j);
    for (int i = 0; i < rows; ++i) {
        text += '\n';
        // Both widths in use are below 100, so no two cells are equal and a value read from the
        // wrong row or column shows up: cell (1, 2) is 102.
        for (int j = 0; j < width; ++j) text += (j ? "\t" : "") + std::to_string(100 * i + j);
    }
    return text + '\n';
}

// Both sides of the scan-or-index threshold.
constexpr int kWidths[] = {3, 30};

TEST(JSONMapSharedKeys, RowsOfOneTableShareOneKeyIndexAndFindEveryColumn) {
    for (const int width : kWidths) {
        SCOPED_TRACE(width);
        const std::string text = NumberTable(width, 3);
        const std::optional<std::vector<JSONObject>> rows = JSONObject::TsvToRows(text, "T");
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 3u);
        // The first row's index is the reference. The loop compares pointers, so an equal copy of
        // the index would not pass.
        const JSONMap::KeyIndexPtr& keys = rows->front().Data()->SharedKeys();
        ASSERT_TRUE(keys);
        for (size_t i = 0; i < rows->size(); ++i) {
            const JSONObject& row = (*rows)[i];
            EXPECT_EQ(row.Data()->SharedKeys(), keys) << "row " << i;
            for (int j = 0; j < width; ++j)
                EXPECT_EQ(row.GetLong("c" + std::to_string(j)), static_cast<int64_t>(100 * i) + j);
            // Neither name is a column: "c" begins every name, and the number equal to width is
            // one past the last, so a prefix match would be noticed.
            EXPECT_FALSE(row.Data()->Contains("c"));
            EXPECT_FALSE(row.Data()->Contains("c" + std::to_string(width)));
        }
        // The same rows read as JSON hold their own keys, and serialize the same.
        const std::optional<std::vector<JSONObject>> viaJson =
            JSONObject("{\"T\":" + *JSONObject::TsvToJson(text) + "}").GetJSONList("T");
        ASSERT_TRUE(viaJson);
        for (size_t i = 0; i < rows->size(); ++i) {
            EXPECT_FALSE((*viaJson)[i].Data()->SharedKeys());
            EXPECT_EQ((*rows)[i].ToString(), (*viaJson)[i].ToString());
        }
    }
}

// Each change runs on a row with a shared index and on a twin that owns its keys, and both must
// end with the same text and lookups. A new value leaves the index shared; adding or removing a
// key must part the row from it, or the other row would change too.
TEST(JSONMapSharedKeys, ChangingOneRowActsAsOnItsOwnMapAndLeavesTheOthersAsTheyWere) {
    struct Case {
        const char* name;
        void (*change)(JSONMap&);
        bool keepsSharing;
    };
    const Case cases[] = {
        {"replace a value", [](JSONMap& m) { m.Set("c1", std::string("new")); }, true},
        {"add a key", [](JSONMap& m) { m.Set("extra", true); }, false},
        {"remove the first key", [](JSONMap& m) { EXPECT_TRUE(m.Remove("c0")); }, false},
        {"remove then add back",
         [](JSONMap& m) {
             // c2 is the last of 3 columns but the third of 30, so adding it back keeps the order
             // in the narrow table and moves it to the end in the wide one. Sharing does not
             // return even when the keys end up the same.
             EXPECT_TRUE(m.Remove("c2"));
             m.Set("c2", int32_t{-1});
         },
         false},
        {"remove a missing key", [](JSONMap& m) { EXPECT_FALSE(m.Remove("nope")); }, true},
    };
    for (const int width : kWidths) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in " + std::to_string(width) + " columns");
            const std::string text = NumberTable(width, 2);
            std::optional<std::vector<JSONObject>> rows = JSONObject::TsvToRows(text, "T");
            std::optional<std::vector<JSONObject>> own =
                JSONObject("{\"T\":" + *JSONObject::TsvToJson(text) + "}").GetJSONList("T");
            ASSERT_TRUE(rows && own);
            const JSONObject& changed = rows->front();
            const JSONObject& other = (*rows)[1];
            const std::string otherBefore = other.ToString();

            c.change(*changed.Data());
            c.change(*own->front().Data());

            EXPECT_EQ(changed.ToString(), own->front().ToString());
            // Lookup is checked apart from the text, because a stale index could give wrong
            // answers while the members are still written in the right order.
            for (const auto& [key, value] : *own->front().Data()) {
                const JSONValue* found = changed.Data()->Find(key);
                ASSERT_NE(found, nullptr) << key;
                EXPECT_EQ(found->value, value.value) << key;
            }
            EXPECT_EQ(changed.Data()->SharedKeys() == other.Data()->SharedKeys(), c.keepsSharing);
            EXPECT_EQ(other.ToString(), otherBefore);
            EXPECT_TRUE(other.Data()->SharedKeys());
        }
    }
}

// Values are matched to keys by position, so with two keys a list of one or three has no meaning
// and the constructor throws. A null index is refused even with no values.
TEST(JSONMapSharedKeys, OneValuePerKeyOrTheMapIsRefused) {
    const auto keys = std::make_shared<const JSONMap::KeyIndex>(std::vector<std::string>{"a", "b"});
    EXPECT_THROW(JSONMap(keys, std::vector<JSONValue>(1)), std::invalid_argument);
    EXPECT_THROW(JSONMap(keys, std::vector<JSONValue>(3)), std::invalid_argument);
    EXPECT_THROW(JSONMap(nullptr, std::vector<JSONValue>()), std::invalid_argument);
    const JSONMap map(keys, {int32_t{1}, JSONValue()});
    EXPECT_EQ(map.size(), 2u);
    // Find gives a null pointer for a missing key; b is present with a nothing value, so the
    // pointer can be followed.
    EXPECT_TRUE(map.Find("b")->IsNothing());
}

TEST(JSONMapSharedKeys, ARepeatedNameIsFoundAtItsFirstPosition) {
    for (const size_t width : {size_t{3}, size_t{30}}) {
        std::vector<std::string> names;
        for (size_t j = 0; j < width; ++j) names.push_back("n" + std::to_string(j));
        // The last name now repeats n1, at position 2 or 29. The scan of a narrow index and the
        // lookup of a wide one must both answer 1, the earlier place.
        names.back() = "n1";
        EXPECT_EQ(JSONMap::KeyIndex(names).Find("n1"), 1u) << width;
        EXPECT_EQ(JSONMap::KeyIndex(names).Find("zz"), std::string_view::npos) << width;
    }
}

}  // namespace
}  // namespace Tollbrook

namespace Tollbrook {
namespace {

TEST(JSONObjectTableText, SplitQuotedLineFollowsTheFieldPattern) {
    struct Case {
        const char* line;
        char separator;
        std::vector<std::string> fields;
    };
    // A field that starts with a quote runs to its closing quote, may contain separators and keeps
    // its quotes; text between that quote and the next separator is dropped, so "x"tail gives "x".
    // The carriage returns in these cases vanish, even in mid-field. A separator at either end
    // makes an empty field, and an empty line still yields one field.
    const std::vector<Case> cases = {
        {"abc", '\t', {"abc"}},
        {"", '\t', {""}},
        {"\r", '\t', {""}},
        {"a\t\tb", '\t', {"a", "", "b"}},
        {"a\t", '\t', {"a", ""}},
        {"\ta", '\t', {"", "a"}},
        {"a\rb\tc\r", '\t', {"ab", "c"}},
        {"\"x\ty\"\tz", '\t', {"\"x\ty\"", "z"}},
        {"\"x\"tail\tz", '\t', {"\"x\"", "z"}},
        {"\"a\"\"b\"\tc", '\t', {"\"a\"\"b\"", "c"}},
        {"\"a\"\"\tc", '\t', {"\"a\"", "c"}},  // the closing quote comes from the last doubled pair
        {"\"open\tc", '\t', {"\"open", "c"}},  // no closing quote: a plain run
        {"mid\"dle\tc", '\t', {"mid\"dle", "c"}},
        {"a,\"b,c\",d", ',', {"a", "\"b,c\"", "d"}},
        {"a\tb", ',', {"a\tb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(JSONObject::SplitQuotedLine(c.line, c.separator), c.fields);
    }
}

// Numbers and the word true are written bare, other text is quoted. True keeps its capital, so the
// JSON reader would store nothing for it.
TEST(JSONObjectTableText, TsvToJsonWritesTheJsonFormOfTheTable) {
    EXPECT_EQ(JSONObject::TsvToJson(std::nullopt), std::nullopt);
    EXPECT_EQ(JSONObject::TsvToJson("ID\tName\tOn\n1\tA \"b\"\ttrue\n2.5\t\tTrue\n"),
              "[{\"ID\":1,\"Name\":\"A \\\"b\\\"\",\"On\":true},\n{\"ID\":2.5,\"Name\":\"\",\"On\":True}]\n");
}

// Quotes protect the comma but stay in the value, so they come out escaped. A row with too few
// cells and a header without rows both throw.
TEST(JSONObjectTableText, CsvToJsonUsesCommasAndTheSameRules) {
    EXPECT_EQ(JSONObject::CsvToJson("ID,Name\n1,\"x,y\"\n"), "[{\"ID\":1,\"Name\":\"\\\"x,y\\\"\"}]\n");
    EXPECT_THROW((void)JSONObject::CsvToJson("ID,Name\n1\n"), TableError);
    EXPECT_THROW((void)JSONObject::CsvToJson("ID,Name\n"), TableError);
}

}  // namespace
}  // namespace Tollbrook
