/*
 * Checks what the helpers treat as absent in texts, lists, maps and JSON values: a missing value,
 * an empty one and, for texts, one of white space only. What a container holds does not matter,
 * only whether it holds something.
 */
#include "app/helpers/ui_helper_noe.h"

#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <QList>
#include <QVariantMap>

#include <optional>
#include <utility>
#include <vector>

namespace {

TEST(UIHelperNoe, BlankTextsCountAsAbsent)
{
    const std::vector<std::pair<QString, bool>> cases = {
        {QString(), true},
        {QStringLiteral(""), true},
        {QStringLiteral("   "), true},
        {QStringLiteral("\t\n\u00a0"), true},
        {QStringLiteral(" a "), false},
        {QStringLiteral("0"), false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(UIHelper::isStringNOE(text), expected) << text.toStdString();
    }
}

TEST(UIHelperNoe, ListsAreAbsentWhenNoneOrEmpty)
{
    // A missing list and a present but empty one give the same answer. The list holding just 0 is
    // present, because its elements are not looked at.
    EXPECT_TRUE(UIHelper::isListNOE(std::optional<QList<int>>()));
    EXPECT_TRUE(UIHelper::isListNOE(std::optional<QList<int>>(QList<int>())));
    EXPECT_FALSE(UIHelper::isListNOE(std::optional<QList<int>>(QList<int>{0})));
    // The same helper takes containers without the optional, from Qt or the standard library.
    EXPECT_TRUE(UIHelper::isListNOE(QStringList()));
    EXPECT_FALSE(UIHelper::isListNOE(std::vector<int>{1}));
}

TEST(UIHelperNoe, MapsAreAbsentWhenNoneOrEmpty)
{
    EXPECT_TRUE(UIHelper::isMapNOE(std::optional<QVariantMap>()));
    EXPECT_TRUE(UIHelper::isMapNOE(QVariantMap()));
    EXPECT_FALSE(UIHelper::isMapNOE(QVariantMap{{QStringLiteral("a"), 1}}));
}

TEST(UIHelperNoe, JsonNullCountsAsAbsent)
{
    // Both helpers run on every value, so an empty object is also an absent list and an empty
    // array an absent map. The object whose only value is null still has one entry and is present.
    const std::vector<std::pair<tk::Json, bool>> cases = {
        {tk::Json(), true},
        {tk::Json::array(), true},
        {tk::Json::object(), true},
        {tk::Json::array({1}), false},
        {tk::Json::object({{"a", nullptr}}), false},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(UIHelper::isListNOE(json), expected) << json.dump();
        EXPECT_EQ(UIHelper::isMapNOE(json), expected) << json.dump();
    }
}

} // namespace
