#include "toolkit/json/strict_reader.h"

#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"
#include "toolkit/json/json_kind.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Lesson {
    QString title;
    qint64 minutes = 0;

    bool operator==(const Lesson&) const = default;

    static Lesson fromJson(const tk::Json& json)
    {
        const tk::StrictReader read(json);
        return {.title = read.text("title"), .minutes = read.integer("minutes")};
    }
};

class StrictReaderTest : public ::testing::Test {
protected:
    const tk::Json m_json = tk::parseJson(QByteArray(R"({
        "title": "Algebra",
        "count": 5,
        "ratio": 1.0,
        "price": 12.5,
        "free": false,
        "nothing": null,
        "huge": 9223372036854775808,
        "teacher": {"name": "Ada", "lesson": {"title": "Sets", "minutes": "ten"}},
        "lessons": [{"title": "Sets", "minutes": 10}, {"title": "Maps", "minutes": 25}],
        "brokenLessons": [{"title": "Sets", "minutes": 10}, {"title": 2, "minutes": 5}],
        "tags": ["a", "b"],
        "mixed": ["a", 1]
    })"));
    const tk::StrictReader m_read{m_json};
};

TEST_F(StrictReaderTest, ReadsMembersOfTheRightKind)
{
    EXPECT_EQ(m_read.text("title"), u"Algebra");
    EXPECT_EQ(m_read.integer("count"), 5);
    EXPECT_EQ(m_read.number("count"), 5.0);
    EXPECT_EQ(m_read.number("ratio"), 1.0);
    EXPECT_EQ(m_read.optNumber("price"), 12.5);
    EXPECT_EQ(m_read.optBoolean("free"), false);
    EXPECT_EQ(m_read.object("teacher").text("name"), u"Ada");
    EXPECT_EQ(m_read.strings("tags"), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    const QList<Lesson> lessons = {{QStringLiteral("Sets"), 10}, {QStringLiteral("Maps"), 25}};
    EXPECT_EQ(m_read.records("lessons", &Lesson::fromJson), lessons);
    EXPECT_EQ(m_read.optRecords("lessons", &Lesson::fromJson), lessons);
    EXPECT_EQ(m_read.record("teacher", [](const tk::Json& json) { return tk::StrictReader(json).text("name"); }),
              u"Ada");
    EXPECT_TRUE(m_read.raw("huge").is_number_float());
    EXPECT_TRUE(m_read.raw("absent").is_null());
    EXPECT_TRUE(m_read.has("title"));
    EXPECT_FALSE(m_read.has("nothing"));
}

// The search starts where the last one ended, which must not hide a member
// asked for out of order, again, or after an absent one.
TEST_F(StrictReaderTest, FindsEveryMemberWhateverTheOrderItIsAskedIn)
{
    std::vector<std::string> keys;
    for (const auto& member : m_json.items())
        keys.push_back(member.key());
    std::vector<std::string> asked(keys.rbegin(), keys.rend());
    for (std::size_t index = 0; index < keys.size(); ++index) {
        asked.push_back(keys[index]);
        asked.push_back(keys[(index * 5) % keys.size()]);
        asked.push_back("absent");
    }
    for (const std::string& key : asked)
        EXPECT_EQ(m_read.raw(key), key == "absent" ? tk::Json() : m_json.at(key)) << key;
}

TEST_F(StrictReaderTest, AbsentAndNullMembersAreEmptyOptionals)
{
    for (const char* key : {"absent", "nothing"}) {
        EXPECT_EQ(m_read.optText(key), std::nullopt) << key;
        EXPECT_EQ(m_read.optInteger(key), std::nullopt) << key;
        EXPECT_EQ(m_read.optNumber(key), std::nullopt) << key;
        EXPECT_EQ(m_read.optBoolean(key), std::nullopt) << key;
        EXPECT_EQ(m_read.optStrings(key), std::nullopt) << key;
        EXPECT_FALSE(m_read.optObject(key).has_value()) << key;
        EXPECT_EQ(m_read.optRecord(key, &Lesson::fromJson), std::nullopt) << key;
        EXPECT_EQ(m_read.optRecords(key, &Lesson::fromJson), std::nullopt) << key;
    }
}

struct ErrorCase {
    const char* message;
    std::function<void(const tk::StrictReader&)> read;
};

TEST_F(StrictReaderTest, ErrorsNameTheMemberAndWhatWasWrong)
{
    const ErrorCase cases[] = {
        {R"("count": expected a string, got an integer)", [](auto& r) { (void)r.text("count"); }},
        {R"("count": expected a string, got an integer)", [](auto& r) { (void)r.optText("count"); }},
        {R"("ratio": expected an integer, got a double)", [](auto& r) { (void)r.integer("ratio"); }},
        {R"("huge": expected an integer, got a double)", [](auto& r) { (void)r.optInteger("huge"); }},
        {R"("title": expected a number, got a string)", [](auto& r) { (void)r.number("title"); }},
        {R"("count": expected a boolean, got an integer)", [](auto& r) { (void)r.boolean("count"); }},
        {R"("tags": expected an object, got a list)", [](auto& r) { (void)r.object("tags"); }},
        {R"("title": expected a list, got a string)", [](auto& r) { (void)r.strings("title"); }},
        {R"("absent": missing (expected an integer))", [](auto& r) { (void)r.integer("absent"); }},
        {R"("nothing": expected a string, got null)", [](auto& r) { (void)r.text("nothing"); }},
        {R"("nothing": expected an object, got null)", [](auto& r) { (void)r.record("nothing", &Lesson::fromJson); }},
        {R"("mixed[1]": expected a string, got an integer)", [](auto& r) { (void)r.strings("mixed"); }},
        {R"("tags[0]": expected an object, got a string)", [](auto& r) { (void)r.records("tags", &Lesson::fromJson); }},
        {R"("brokenLessons[1].title": expected a string, got an integer)",
         [](auto& r) { (void)r.records("brokenLessons", &Lesson::fromJson); }},
        {R"("teacher.lesson.minutes": expected an integer, got a string)",
         [](auto& r) { (void)r.object("teacher").record("lesson", &Lesson::fromJson); }},
        {R"("teacher.missing": missing (expected a string))",
         [](auto& r) { (void)r.optObject("teacher")->text("missing"); }},
    };
    for (const auto& [message, read] : cases) {
        try {
            read(m_read);
            ADD_FAILURE() << "no error for " << message;
        } catch (const tk::FormatError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST(StrictReader, RefusesValuesThatAreNotObjects)
{
    for (const char* json : {"[]", "null", "\"text\"", "3"}) {
        EXPECT_THROW(tk::StrictReader(tk::parseJson(QByteArray(json))), tk::FormatError) << json;
    }
}

TEST(StrictReader, ErrorsKeepPathAndProblemApart)
{
    try {
        (void)tk::StrictReader(tk::parseJson(QByteArray(R"({"a": {"b": [true]}})"))).object("a").strings("b");
        ADD_FAILURE() << "no error";
    } catch (const tk::FormatError& error) {
        EXPECT_EQ(error.path(), "a.b[0]");
        EXPECT_EQ(error.problem(), "expected a string, got a boolean");
    }
}

TEST(StrictReader, ATakingReaderMovesMembersOutOfItsTreeAndAnyOtherCopiesThem)
{
    const tk::Json original = tk::parseJson(QByteArray(R"({"title": "Algebra", "list": [{"a": 1}, {"a": 2}]})"));
    tk::Json tree = original;
    EXPECT_EQ(tk::StrictReader(tree).take("title"), "Algebra");
    EXPECT_EQ(tree, original);

    const tk::StrictReader taking = tk::StrictReader::takingFrom(tree);
    EXPECT_EQ(taking.take("title"), "Algebra");
    EXPECT_TRUE(tree["title"].is_null());
    EXPECT_TRUE(taking.take("absent").is_null());
    const auto readA = [](tk::Json& element) { return tk::StrictReader::takingFrom(element).take("a").get<int>(); };
    EXPECT_EQ(taking.takeRecords("list", readA), QList<int>({1, 2}));
    EXPECT_TRUE(tree["list"][0]["a"].is_null());

    EXPECT_THROW((void)tk::StrictReader(original).takeRecords("list", readA), std::logic_error);
}

TEST(StrictReader, TakenRecordsFailAsReadOnesDoNamingTheElement)
{
    tk::Json tree = tk::parseJson(QByteArray(R"({"list": [{"a": "1"}, {"a": true}, 3]})"));
    const auto readA = [](tk::Json& element) { return tk::StrictReader::takingFrom(element).text("a"); };
    const auto path = [&](const std::function<void()>& read) {
        try {
            read();
        } catch (const tk::FormatError& error) {
            return error.path() + ": " + error.problem();
        }
        return std::string("no error");
    };
    const tk::Json copy = tree;
    const std::string read = path([&] {
        (void)tk::StrictReader(copy).records("list", [](const tk::Json& e) { return tk::StrictReader(e).text("a"); });
    });
    EXPECT_EQ(path([&] { (void)tk::StrictReader::takingFrom(tree).takeRecords("list", readA); }), read);
    EXPECT_EQ(read, "list[2]: expected an object, got an integer");
    tree["list"].erase(2);
    EXPECT_EQ(path([&] { (void)tk::StrictReader::takingFrom(tree).takeRecords("list", readA); }),
              "list[1].a: expected a string, got a boolean");
}

} // namespace

TEST(StrictReader, FindsEachMemberWhateverTheOrderItIsAskedFor)
{
    const tk::Json object = tk::parseJson(QByteArray(R"({"a": "1", "b": "2", "c": null, "d": "4", "e": "5"})"));
    const std::vector<std::vector<std::string>> orders = {
        {"a", "b", "c", "d", "e"}, {"e", "d", "c", "b", "a"}, {"d", "a", "e", "b"},
        {"b", "b", "a", "a"},      {"e", "x", "a", "y", "e"}, {"c", "d", "c", "e", "a"},
    };
    for (const std::vector<std::string>& order : orders) {
        const tk::StrictReader read(object);
        for (const std::string& key : order) {
            const tk::Json& expected = tk::memberOrNull(object, key);
            EXPECT_EQ(read.raw(key), expected) << key;
            EXPECT_EQ(read.has(key), !expected.is_null()) << key;
        }
    }
}

TEST(StrictReader, KeysAlikeButForOneCharacterAreToldApart)
{
    // Of every length, differing only in the middle: in the part a long
    // key's filter bits leave out, among others.
    const auto keyOf = [](std::size_t size, char middle) {
        std::string key(size, 'k');
        key[size / 2] = middle;
        return key;
    };
    tk::Json object = tk::Json::object();
    for (std::size_t size = 1; size <= 24; ++size)
        object[keyOf(size, 'x')] = std::to_string(size);
    const tk::StrictReader read(object);
    for (std::size_t size = 1; size <= 24; ++size) {
        SCOPED_TRACE(size);
        EXPECT_EQ(read.optText(keyOf(size, 'x')), QString::number(size));
        EXPECT_FALSE(read.has(keyOf(size, 'y')));
    }
    EXPECT_FALSE(read.has(""));
}
