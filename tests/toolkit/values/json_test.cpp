#include "toolkit/json/json.h"

#include "tests/support/qt_printers.h"
#include "toolkit/json/format_error.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Json, DumpKeepsMemberOrderAndWritesNumbersAsDartDoes)
{
    const tk::Json value = tk::parseJson(QByteArray(
        R"({"b": 1, "a": 1.0, "n": [1e21, 1.5e-7, 0.000001, 1e16, -0.0, 12345678901234567890], "s": null, "t": true})"));
    EXPECT_EQ(tk::dumpJson(value),
              R"({"b":1,"a":1.0,"n":[1e+21,1.5e-7,0.000001,10000000000000000.0,-0.0,12345678901234567000.0],)"
              R"("s":null,"t":true})");
    EXPECT_TRUE(value["b"].is_number_integer());
    EXPECT_TRUE(value["a"].is_number_float());
}

TEST(Json, IntegersBeyondInt64BecomeDoubles)
{
    const tk::Json value = tk::parseJson(QByteArray("[9223372036854775807, 9223372036854775808]"));
    EXPECT_TRUE(value[0].is_number_integer());
    EXPECT_EQ(value[0].get<qint64>(), std::numeric_limits<qint64>::max());
    EXPECT_TRUE(value[1].is_number_float());
}

TEST(Json, StringsAreEscapedAsDartDoes)
{
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("quote \" and \\"), R"("quote \" and \\")"},
        {QStringLiteral("\b\t\n\f\r"), R"("\b\t\n\f\r")"},
        {QString(QChar(0x01)) + QChar(0x1f), R"("\u0001\u001f")"},
        {QStringLiteral("/ and \x7f stay"), "\"/ and \x7f stay\""},
        {QStringLiteral("Ünïcødé ✓"), "\"Ünïcødé ✓\""},
    };
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(tk::dumpJson(tk::Json(text)), json);
        EXPECT_EQ(tk::parseJson(json).get<QString>(), text);
    }
}

TEST(Json, NonFiniteDoublesAreWrittenAsNull)
{
    const tk::Json value = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    EXPECT_EQ(tk::dumpJson(value), "[null,null]");
}

TEST(Json, ParsesFromQString)
{
    EXPECT_EQ(tk::parseJson(QStringLiteral(R"({"title": "Ärger"})")).at("title").get<QString>(), u"Ärger");
}

TEST(Json, MalformedInputRaisesFormatError)
{
    const QByteArray cases[] = {
        "",
        "   ",
        "{",
        R"({"a":})",
        "[1,]",
        "{'a': 1}",
        "nul",
        "1 2",
        R"({"a": 1} x)",
        "\"\xff\"",
        "[1e400]",
        R"("\ud800")",
        QByteArray(100'000, '['),
    };
    for (const QByteArray& text : cases) {
        try {
            (void)tk::parseJson(text);
            ADD_FAILURE() << "accepted " << text.left(20).toStdString();
        } catch (const tk::FormatError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("malformed JSON: ")) << error.what();
        }
    }
}

TEST(Json, NestingUpToTheLimitIsAccepted)
{
    const QByteArray deepest = QByteArray(tk::kMaxJsonDepth, '[') + QByteArray(tk::kMaxJsonDepth, ']');
    EXPECT_NO_THROW((void)tk::parseJson(deepest));
    EXPECT_THROW((void)tk::parseJson(QByteArray('[' + deepest + ']')), tk::FormatError);
}

TEST(Json, QStringConvertsToAndFromJsonStrings)
{
    const tk::Json value = QStringLiteral("name");
    EXPECT_TRUE(value.is_string());
    EXPECT_EQ(value.get<QString>(), u"name");
    try {
        (void)tk::Json(5).get<QString>();
        ADD_FAILURE() << "a number read as a string";
    } catch (const tk::FormatError& error) {
        EXPECT_STREQ(error.what(), "expected a string, got an integer");
    }
}

} // namespace
