/*
 * Pins the value semantics of EncodableValue and EncodableMap: the kind a C++ value turns into,
 * what the typed accessors give back, and how equality, hashing and key lookup treat kinds, NaN
 * and entry order. The kind is part of a value's identity, so an int32 1 and an int64 1 are
 * different values and different map keys. Several tests loop over a table of cases and name a
 * failing row by printing its value.
 */
#include "toolkit/engine/encodable_value.h"

#include "tests/toolkit/engine/engine_printers.h"

#include <QHash>

#include <gtest/gtest.h>

#include <limits>

namespace {

using tk::EncodableList;
using tk::EncodableMap;
using tk::EncodableValue;

// The built-in == finds a NaN unequal even to itself, so the cases using it show that values
// compare by another rule.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(EncodableValueTest, ConstructionPicksTheKindOfTheCppValue)
{
    // The literal "text" must become a String: a char pointer converts to bool by a built-in
    // conversion, which overload resolution prefers to a user-defined one. A single float widens
    // to Float64, while a QList<float> keeps its own kind.
    const struct {
        EncodableValue value;
        EncodableValue::Kind kind;
    } cases[] = {
        {{}, EncodableValue::Kind::Null},
        {nullptr, EncodableValue::Kind::Null},
        {true, EncodableValue::Kind::Bool},
        {7, EncodableValue::Kind::Int32},
        {qint64(7), EncodableValue::Kind::Int64},
        {2.5, EncodableValue::Kind::Float64},
        {2.5f, EncodableValue::Kind::Float64},
        {"text", EncodableValue::Kind::String},
        {QStringLiteral("text"), EncodableValue::Kind::String},
        {QByteArray("\x01\x02"), EncodableValue::Kind::ByteList},
        {QList<qint32>{1}, EncodableValue::Kind::Int32List},
        {QList<qint64>{1}, EncodableValue::Kind::Int64List},
        {QList<float>{1}, EncodableValue::Kind::Float32List},
        {QList<double>{1}, EncodableValue::Kind::Float64List},
        {EncodableList{1, "a"}, EncodableValue::Kind::List},
        {EncodableMap{{"a", 1}}, EncodableValue::Kind::Map},
    };
    for (const auto& [value, kind] : cases)
        EXPECT_EQ(value.kind(), kind) << testing::PrintToString(value);
}

TEST(EncodableValueTest, AccessorsGiveThePayloadOfTheirKindOnly)
{
    const EncodableValue text = "Grüße";
    // The accessors return a pointer that is null for another kind, so this must stop the test
    // before the next line dereferences it.
    ASSERT_NE(text.asString(), nullptr);
    EXPECT_EQ(*text.asString(), QStringLiteral("Grüße"));
    EXPECT_EQ(text.asByteList(), nullptr);
    EXPECT_EQ(text.asMap(), nullptr);

    // 2 to the power 40 does not fit in 32 bits. The accessors do not convert, so asDouble is null
    // here as well; asNumber is the converting one.
    const EncodableValue number = qint64(1) << 40;
    ASSERT_NE(number.asInt64(), nullptr);
    EXPECT_EQ(*number.asInt64(), qint64(1) << 40);
    EXPECT_EQ(number.asInt32(), nullptr);
    EXPECT_EQ(number.asDouble(), nullptr);
}

TEST(EncodableValueTest, EqualityComparesKindAndPayload)
{
    // Zero and negative zero differ while two NaNs are equal, the opposite of floating-point ==.
    // Maps compare in entry order, so the same two entries swapped are unequal.
    const struct {
        EncodableValue a;
        EncodableValue b;
        bool equal;
    } cases[] = {
        {1, 1, true},
        {1, qint64(1), false},
        {1, 1.0, false},
        {{}, false, false},
        {"1", 1, false},
        {QByteArray("a"), "a", false},
        {QList<double>{1.0}, EncodableList{1.0}, false},
        {kNaN, kNaN, true},
        {0.0, -0.0, false},
        {QList<float>{std::numeric_limits<float>::quiet_NaN()}, QList<float>{std::numeric_limits<float>::quiet_NaN()},
         true},
        {QList<double>{0.0}, QList<double>{-0.0}, false},
        {EncodableList{1, EncodableList{"x"}}, EncodableList{1, EncodableList{"x"}}, true},
        {EncodableList{1, EncodableList{"x"}}, EncodableList{1, EncodableList{"y"}}, false},
        {EncodableMap{{"a", 1}, {"b", 2}}, EncodableMap{{"a", 1}, {"b", 2}}, true},
        {EncodableMap{{"a", 1}, {"b", 2}}, EncodableMap{{"b", 2}, {"a", 1}}, false},
        {EncodableMap{{"a", 1}}, EncodableMap{{"a", qint64(1)}}, false},
    };
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(a == b, equal) << testing::PrintToString(a) << " vs " << testing::PrintToString(b);
        // The swapped operands check that equality is symmetric.
        EXPECT_EQ(b == a, equal) << testing::PrintToString(b) << " vs " << testing::PrintToString(a);
        if (equal) {
            // Equal values must hash alike or QHash would miss them. Unequal values may collide,
            // so their hashes are not compared.
            EXPECT_EQ(qHash(a), qHash(b)) << testing::PrintToString(a);
        }
    }
}

TEST(EncodableValueTest, ValuesWorkAsHashKeys)
{
    // The NaN entry can only be found again because NaN equals itself here. The two ones differ in
    // kind, so inserting the second must not overwrite the 3 stored for the first.
    QHash<EncodableValue, int> hash;
    hash.insert(EncodableMap{{"a", EncodableList{1, 2.5}}}, 1);
    hash.insert(kNaN, 2);
    hash.insert(1, 3);
    hash.insert(qint64(1), 4);

    EXPECT_EQ(hash.value(EncodableMap{{"a", EncodableList{1, 2.5}}}), 1);
    EXPECT_EQ(hash.value(kNaN), 2);
    EXPECT_EQ(hash.value(1), 3);
    EXPECT_EQ(hash.value(qint64(1)), 4);
}

TEST(EncodableMapTest, KeepsInsertionOrderAndReplacesInPlace)
{
    // The repeated "videoUrl" overwrites "a" with "b" but keeps the first position. After the two
    // inserts below, three entries remain: videoUrl=b, title=u, 3=three.
    EncodableMap map{{"videoUrl", "a"}, {"title", "t"}, {"videoUrl", "b"}};
    map.insert(3, "three");
    map.insert("title", "u");

    ASSERT_EQ(map.size(), 3);
    std::vector<EncodableValue> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<EncodableValue>{"videoUrl", "title", 3}));
    EXPECT_EQ(map, (EncodableMap{{"videoUrl", "b"}, {"title", "u"}, {3, "three"}}));
}

TEST(EncodableMapTest, FindsByValueAndByText)
{
    const EncodableValue value = EncodableMap{{"delay", "2.5"}, {1, "one"}, {{}, "null key"}, {"empty", {}}};
    // Refers to the map held inside `value`, so it is valid only while `value` lives.
    const EncodableMap& map = *value.asMap();

    EXPECT_EQ(value["delay"], EncodableValue("2.5"));
    EXPECT_EQ(value[u"delay"], EncodableValue("2.5"));
    EXPECT_EQ(value[QStringLiteral("delay")], EncodableValue("2.5"));
    // Any kind can be a key, including an int and null, and find takes the key as a value.
    EXPECT_EQ(*map.find(1), EncodableValue("one"));
    EXPECT_EQ(*map.find(EncodableValue()), EncodableValue("null key"));

    // A missing key and a key holding null read the same through [], but not through findText.
    EXPECT_TRUE(value["missing"].isNull());
    EXPECT_EQ(map.findText(u"missing"), nullptr);
    ASSERT_NE(map.findText(u"empty"), nullptr);
    EXPECT_TRUE(map.findText(u"empty")->isNull());
    // Text lookups only match string keys.
    EXPECT_EQ(map.findText(u"1"), nullptr);
    // Indexing something that is not a map reads as null instead of failing.
    EXPECT_TRUE(EncodableValue("not a map")["delay"].isNull());
}

TEST(EncodableMapTest, FromUniqueEntriesRejectsARepeatedKey)
{
    // Four distinct keys, since int32 1 and int64 1 differ in kind.
    const auto unique = EncodableMap::fromUniqueEntries({{"a", 1}, {1, 2}, {qint64(1), 3}, {kNaN, 4}});
    ASSERT_TRUE(unique.has_value());
    EXPECT_EQ(unique->size(), 4);

    // A repeat makes the whole call fail, unlike the initializer list and insert, which replace
    // the value. Keys are compared as values, so NaN and lists with the same content count as
    // repeats.
    EXPECT_FALSE(EncodableMap::fromUniqueEntries({{"a", 1}, {"b", 2}, {"a", 3}}).has_value());
    EXPECT_FALSE(EncodableMap::fromUniqueEntries({{kNaN, 1}, {kNaN, 2}}).has_value());
    EXPECT_FALSE(EncodableMap::fromUniqueEntries({{EncodableList{1}, 1}, {EncodableList{1}, 2}}).has_value());
}

TEST(EncodableValueTest, ReadsAnyNumberKindAsADouble)
{
    // The int64 case converts exactly, as a double holds every power of two of this size. Text is
    // not parsed and a bool does not count as 0 or 1.
    const struct {
        EncodableValue value;
        std::optional<double> number;
    } cases[] = {
        {2.5, 2.5},           {7, 7.0},           {qint64(1) << 40, double(qint64(1) << 40)}, {"7", std::nullopt},
        {true, std::nullopt}, {{}, std::nullopt}, {QList<double>{1.0}, std::nullopt},
    };
    for (const auto& [value, number] : cases)
        EXPECT_EQ(value.asNumber(), number) << ::testing::PrintToString(value);
}

} // namespace
