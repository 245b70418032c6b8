#include "platform/firebase/common/firebase_exception.h"
#include "platform/firebase/database/database_path.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace firebase {
namespace {

TEST(DatabasePath, ReadsKeysIgnoringOneOuterSlash)
{
    EXPECT_EQ(DatabasePath::parse(u"/helpChats/u1/chats/").keys(), QStringList({"helpChats", "u1", "chats"}));
    EXPECT_TRUE(DatabasePath::parse(u"").isRoot());
    EXPECT_TRUE(DatabasePath::parse(u"/").isRoot());
    EXPECT_EQ(DatabasePath::parse(u"a b/é-ü_~").keys(), QStringList({"a b", "é-ü_~"}));
}

class InvalidPathTest : public ::testing::TestWithParam<QString> {};

TEST_P(InvalidPathTest, IsRefused)
{
    try {
        (void)DatabasePath::parse(GetParam());
        FAIL() << "accepted " << GetParam().toStdString();
    } catch (const DatabaseException& error) {
        EXPECT_EQ(error.code(), "invalid-path");
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, InvalidPathTest,
                         ::testing::Values("a//b", "//a", "a.b", "a#b", "a$b", "a[0]", "a]", QStringLiteral("a\nb"),
                                           QStringLiteral("a\x7f"), QString(769, QLatin1Char('k')),
                                           QStringLiteral("a/").repeated(33)));

TEST(DatabasePath, AcceptsTheLongestKeyAndDeepestPath)
{
    EXPECT_NO_THROW((void)DatabasePath::parse(QString(768, QLatin1Char('k'))));
    EXPECT_NO_THROW((void)DatabasePath::parse(QStringLiteral("a/").repeated(32)));
}

TEST(DatabasePath, NavigatesUpAndDown)
{
    const DatabasePath path = DatabasePath::parse(u"data/ios");
    EXPECT_EQ(path.child(u"version_macos").toString(), "data/ios/version_macos");
    EXPECT_EQ(path.child(u"a/b").keys().size(), 4);
    EXPECT_EQ(path.key(), "ios");
    EXPECT_EQ(path.parent()->toString(), "data");
    EXPECT_FALSE(DatabasePath().parent());
    EXPECT_TRUE(DatabasePath().key().isNull());
    EXPECT_TRUE(path.contains(path.child(u"x")));
    EXPECT_FALSE(path.child(u"x").contains(path));
    EXPECT_EQ(path.relative(path.child(u"x/y")).toString(), "x/y");
    EXPECT_THROW((void)path.child(u""), DatabaseException);
}

} // namespace
} // namespace firebase
