#include "toolkit/json/lenient_reader.h"

#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

namespace {

struct Slide {
    QString image;
    qint64 order = 0;

    bool operator==(const Slide&) const = default;

    static Slide fromJson(const tk::Json& json)
    {
        const tk::LenientReader read(json);
        return {.image = read.text("image"), .order = read.integer("order", -1)};
    }
};

class LenientReaderTest : public ::testing::Test {
protected:
    const tk::Json m_json = tk::parseJson(QByteArray(R"({
        "title": "Welcome",
        "count": 5,
        "ratio": 1.0,
        "visible": true,
        "nothing": null,
        "link": {"url": "https://example.invalid/a"},
        "slides": [{"image": "a.png", "order": 2}, "junk", {"image": 7}, null],
        "tags": ["a", 1, null, "b"]
    })"));
    const tk::LenientReader m_read{m_json};
};

TEST_F(LenientReaderTest, ReadsMembersOfTheRightKind)
{
    EXPECT_EQ(m_read.text("title"), u"Welcome");
    EXPECT_EQ(m_read.integer("count"), 5);
    EXPECT_EQ(m_read.number("count"), 5.0);
    EXPECT_EQ(m_read.number("ratio"), 1.0);
    EXPECT_TRUE(m_read.boolean("visible"));
    EXPECT_EQ(m_read.object("link").text("url"), u"https://example.invalid/a");
    EXPECT_TRUE(m_read.has("link"));
    EXPECT_FALSE(m_read.has("nothing"));
}

TEST_F(LenientReaderTest, WrongKindsAndAbsentMembersGiveTheFallback)
{
    for (const char* key : {"absent", "nothing", "link"}) {
        EXPECT_EQ(m_read.text(key), QString()) << key;
        EXPECT_EQ(m_read.text(key, QStringLiteral("fallback")), u"fallback") << key;
        EXPECT_EQ(m_read.integer(key), 0) << key;
        EXPECT_EQ(m_read.number(key, 2.5), 2.5) << key;
        EXPECT_TRUE(m_read.boolean(key, true)) << key;
        EXPECT_TRUE(m_read.strings(key).isEmpty()) << key;
        EXPECT_TRUE(m_read.records(key, &Slide::fromJson).isEmpty()) << key;
    }
    EXPECT_EQ(m_read.integer("ratio", 7), 7) << "1.0 is a double, not an integer";
    EXPECT_EQ(m_read.record("title", &Slide::fromJson), std::nullopt);
    EXPECT_EQ(m_read.object("title").integer("x", 3), 3);
}

TEST_F(LenientReaderTest, ListsKeepOnlyElementsOfTheRightKind)
{
    const QList<Slide> slides = {{QStringLiteral("a.png"), 2}, {QString(), -1}};
    EXPECT_EQ(m_read.records("slides", &Slide::fromJson), slides);
    EXPECT_EQ(m_read.strings("tags"), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(LenientReader, ValuesThatAreNotObjectsReadAsEmpty)
{
    for (const char* json : {"[1]", "null", "\"text\"", "3"}) {
        const tk::Json value = tk::parseJson(QByteArray(json));
        const tk::LenientReader read(value);
        EXPECT_EQ(read.text("title", QStringLiteral("none")), u"none") << json;
        EXPECT_FALSE(read.has("title")) << json;
    }
}

} // namespace
