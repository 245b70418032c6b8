/*
 * Checks JSON parsing and writing, the errors for malformed input, the QString conversions and the
 * dropping of very deep trees. Numbers, member order and string escapes are compared as exact
 * text, since Dart's output is the model. A second, stricter reader for plain documents is held
 * against the full parser: where it returns a value, that value must match down to number kinds
 * and member order, and elsewhere it must give up.
 */
#include "toolkit/json/json.h"

#include "tests/support/qt_printers.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json_drop.h"
#include "toolkit/json/plain_document_reader.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

TEST(Json, DumpKeepsMemberOrderAndWritesNumbersAsDartDoes)
{
    const tk::Json value = tk::parseJson(QByteArray(
        R"({"b": 1, "a": 1.0, "n": [1e21, 1.5e-7, 0.000001, 1e16, -0.0, 12345678901234567890], "s": null, "t": true})"));
    // "b" stays ahead of "a" and 1.0 keeps its ".0". The last number of the list is too large for
    // a signed 64-bit integer, so it is held as a double and written with the shortest digits that
    // identify it, padded with zeros.
    EXPECT_EQ(tk::dumpJson(value),
              R"({"b":1,"a":1.0,"n":[1e+21,1.5e-7,0.000001,10000000000000000.0,-0.0,12345678901234567000.0],)"
              R"("s":null,"t":true})");
    EXPECT_TRUE(value["b"].is_number_integer());
    EXPECT_TRUE(value["a"].is_number_float());
}

TEST(Json, IntegersBeyondInt64BecomeDoubles)
{
    // The largest signed 64-bit integer and the number right after it.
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
        {QStringLiteral("\"first and last\n"), R"("\"first and last\n")"},
        {QStringLiteral("Ünïcødé ✓"), "\"Ünïcødé ✓\""},
    };
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(tk::dumpJson(tk::Json(text)), json);
        EXPECT_EQ(tk::parseJson(json).get<QString>(), text);
    }
}

TEST(Json, NonFiniteDoublesAreWrittenAsNull)
{
    // JSON has no notation for NaN or infinity.
    const tk::Json value = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    EXPECT_EQ(tk::dumpJson(value), "[null,null]");
}

TEST(Json, RawJsonIsWrittenAsTheTextItHolds)
{
    // Parsing and rewriting would turn 2.50 into 2.5; the raw text has to come out unchanged.
    const tk::Json value = {{"kept", tk::rawJson(R"({"a":[1,"b\n"]})")}, {"list", {tk::rawJson("2.50"), 3}}};
    EXPECT_EQ(tk::dumpJson(value), R"({"kept":{"a":[1,"b\n"]},"list":[2.50,3]})");
}

TEST(Json, ParsesFromQString)
{
    EXPECT_EQ(tk::parseJson(QStringLiteral(R"({"title": "Ärger"})")).at("title").get<QString>(), u"Ärger");
}

TEST(Json, MalformedInputRaisesFormatError)
{
    // Besides broken syntax these include a byte that is not UTF-8, a number beyond the range of a
    // double and half of a surrogate pair. The long run of brackets must end in the same error
    // instead of exhausting the stack.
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
        // Another exception type would pass this handler and fail the test, so callers can count
        // on FormatError alone for these inputs.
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
    // Opens and closes exactly as many arrays as the limit allows; the pair added below is one too
    // many.
    const QByteArray deepest = QByteArray(tk::kMaxJsonDepth, '[') + QByteArray(tk::kMaxJsonDepth, ']');
    EXPECT_NO_THROW((void)tk::parseJson(deepest));
    EXPECT_THROW((void)tk::parseJson(QByteArray('[' + deepest + ']')), tk::FormatError);
}

// The same value down to each number's kind and each member's place.
void expectExactly(const tk::Json& read, const tk::Json& expected)
{
    // Kinds are compared before values, because 7 and 7.0 could pass as equal numbers. A mismatch
    // ends this call, as the rest assumes the same kind.
    ASSERT_EQ(read.type(), expected.type()) << expected.dump();
    EXPECT_EQ(read.dump(), expected.dump());
    if (expected.is_structured()) {
        // The loop below steps through both containers but watches the end of one, so their sizes
        // must agree first.
        ASSERT_EQ(read.size(), expected.size());
        auto member = read.begin();
        for (auto wanted = expected.begin(); wanted != expected.end(); ++wanted, ++member) {
            if (expected.is_object()) {
                EXPECT_EQ(member.key(), wanted.key());
            }
            expectExactly(*member, *wanted);
        }
    }
}

TEST(Json, ThePlainReaderReadsAsTheFullParserOrGivesUp)
{
    struct Case {
        QByteArray text;
        // Whether the plain reader should return a value. False covers broken texts and also valid
        // ones it leaves to the full parser, such as 18446744073709551616.
        bool read;
    };
    const Case cases[] = {
        {R"( {"id": "5", "n": [0, -0, 7, -7, 1.5, -0.0, 1e16, 2E-3, 9223372036854775807, -9223372036854775808],
             "t": true, "f": false, "z": null, "o": {}, "a": [], "deep": [[{"x": [1]}]]} )",
         true},
        {R"({"a": 1, "b": 2, "a": 3})", true},
        {R"(["\"\\\/\b\f\n\r\t", "\u00e9\u20B9", "\ud83d\ude00", "\u0000", "Ünïcødé ✓"])", true},
        {"\"\xf0\x9f\x98\x80 \xe0\xa4\xb9 \x7f\"", true},
        {"18446744073709551616", false},
        {"-9223372036854775809", false},
        {"1e400", false},
        {"\xef\xbb\xbf{}", false},
        {"", false},
        {"[1,]", false},
        {"01", false},
        {"-", false},
        {"1.", false},
        {"1e", false},
        {"{\"a\" 1}", false},
        {"\"\\x\"", false},
        {R"("\ud800")", false},
        {R"("\udc00")", false},
        {"\"tab\there\"", false},
        {"\"\xc0\xaf\"", false},
        {"\"\xed\xa0\x80\"", false},
        {"\"\xf4\x90\x80\x80\"", false},
        {"\"\xe2\x82\"", false},
        {"tru", false},
        {"nullx", false},
        {QByteArray(tk::kMaxJsonDepth + 1, '[') + QByteArray(tk::kMaxJsonDepth + 1, ']'), false},
    };
    // Copied into a vector so that the generated cases can join the written ones.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // Strings are scanned a word at a time: each kind of byte that stops a
    // run, at every place in a word and in the short tail.
    const std::pair<QByteArray, bool> stops[] = {{"\\n", true},  {"\"", true},    {"\xc3\xa9", true},
                                                 {"\x7f", true}, {"\x01", false}, {"\xff", false}};
    for (const auto& [stop, read] : stops) {
        // Nineteen filler bytes surround the stop, which moves from the very start (at 0) to the
        // very end (at 19).
        for (int at = 0; at < 20; ++at) {
            const QByteArray text = QByteArray(at, 'a') + stop + QByteArray(19 - at, 'b');
            // The bare quote is marked as readable but closes the string early, leaving stray text
            // behind it, so here it has to be refused.
            all.push_back({'"' + text + '"', read && stop != "\""});
            // In an array the strings begin at other offsets than on their own, and the second one
            // starts after a first has been read.
            all.push_back({"[\"" + text + "\", \"" + text + "\"]", read && stop != "\""});
        }
    }
    // Objects of more members than the last one at their depth, repeating
    // a key after they have grown.
    QByteArray wide = R"([{"a": 1}, {)";
    // Forty members, k0 to k39, each holding a small object with an array, so nested values are
    // read while the outer object is still growing.
    for (int member = 0; member < 40; ++member)
        wide += "\"k" + QByteArray::number(member) + R"(": {"n": [)" + QByteArray::number(member) + "]}, ";
    // k3 held {"n": [3]} before and now gets a string, and "a" is an object here but a number in
    // the object before. The last object is small again, so nothing of the wide one may be left in
    // it.
    wide += R"("k3": "again", "a": {"k1": 2}}, {"b": 3}])";
    all.push_back({wide, true});
    for (const Case& c : all) {
        SCOPED_TRACE(c.text.left(40).toStdString());
        const std::optional<tk::Json> read = tk::readPlainDocument(std::string_view(c.text.constData(), c.text.size()));
        EXPECT_EQ(read.has_value(), c.read);
        // Giving up leaves nothing to compare; the check above has already judged whether it was
        // right.
        if (!read)
            continue;
        try {
            // Calls the full parser directly instead of tk::parseJson, so the reference does not
            // depend on the reader under test.
            expectExactly(*read, tk::Json::parse(c.text.constBegin(), c.text.constEnd()));
        } catch (const tk::Json::exception& error) {
            // Reached when the plain reader has accepted a text that the full parser rejects.
            ADD_FAILURE() << "the full parser refuses it: " << error.what();
        }
    }
    // Unsigned integers past the signed range become doubles on both paths.
    const tk::Json beyond = tk::parseJson(QByteArray("[9223372036854775808, 18446744073709551615]"));
    EXPECT_TRUE(beyond[0].is_number_float());
    EXPECT_TRUE(beyond[1].is_number_float());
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
        // The message names both the wanted kind and the one found.
        EXPECT_STREQ(error.what(), "expected a string, got an integer");
    }
}

} // namespace

// Checks that dropJson leaves null behind for a parsed tree, a very deep one, a plain string and a
// value that is null already.
TEST(Json, ADroppedTreeIsLeftNullWhateverItsShapeAndDepth)
{
    // Built in code far deeper than a parsed tree may be, objects and
    // arrays by turns: deeper than the stack would take, taken down level by
    // level.
    tk::Json deep = "leaf";
    // Even levels wrap the tree as [tree, 1] and odd ones as {"n": null, "k": tree}, so the deep
    // child has a sibling after it in arrays and before it in objects. The tree is moved at each
    // level, since copying it would walk its whole depth.
    for (int level = 0; level < 200000; ++level) {
        tk::Json outer = level % 2 == 0 ? tk::Json::array() : tk::Json::object();
        if (outer.is_array()) {
            outer.push_back(std::move(deep));
            outer.push_back(1);
        } else {
            // The deep member last: growing an object copies its members.
            outer["n"] = nullptr;
            outer["k"] = std::move(deep);
        }
        deep = std::move(outer);
    }
    std::vector<tk::Json> trees;
    trees.push_back(tk::parseJson(QByteArray(R"({"data": [{"a": [1, {"b": "c"}], "d": {}}, [], null]})")));
    trees.push_back(std::move(deep));
    trees.push_back("text");
    trees.emplace_back();
    for (tk::Json& tree : trees) {
        // Once this has run the vector holds nulls, so its own destruction has no deep tree left
        // to take down.
        tk::dropJson(tree);
        EXPECT_TRUE(tree.is_null());
    }
}
