/*
 * Checks how links to the app are parsed, picked from the command line and passed from a later
 * start to the instance already running. The parsing tests are pure calls. The others let an
 * AppLinks object listen on a local socket in a temporary directory, then reach it through
 * handOverStartLink or a raw QLocalSocket and watch its linkReceived signal. An AppLinks object
 * takes its initial link from its arguments, but receives later ones only after listen().
 */
#include "platform/os/app_links.h"

#include "platform/os/app_link.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Everything after the host is taken as it stands, unescaped, so that tests can also build
// malformed links.
QByteArray appLink(const QByteArray& pathAndQuery)
{
    return os::appLinkScheme().toLatin1() + "://lindmar/" + pathAndQuery;
}

// A link of exactly `size` bytes.
QByteArray appLinkOfSize(qsizetype size)
{
    // The scheme and host count towards the size, so size must not be smaller than this head.
    const QByteArray head = appLink("courses/");
    return head + QByteArray(size - head.size(), 'a');
}

TEST(AppLink, TakesOnlyWellFormedLinksOfTheAppsScheme)
{
    // The size limit is inclusive: kMaxAppLinkBytes passes and one byte more fails. A space, a
    // control character, raw non-ASCII bytes and a broken percent escape are each refused, not
    // repaired.
    const struct {
        QByteArray text;
        bool accepted;
    } cases[] = {
        {appLink("live/171?type=4"), true},
        {appLink("").toUpper(), true}, // schemes are compared in lower case
        {appLinkOfSize(os::kMaxAppLinkBytes), true},
        {appLinkOfSize(os::kMaxAppLinkBytes + 1), false},
        {"https://lindmar/live/171", false},
        {"courses/1", false},
        {"", false},
        {appLink("live/1 71"), false},
        {appLink("live/\x01"), false},
        {appLink("live/\xc3\xa9"), false},
        {appLink("live/%zz"), false},
    };
    for (const auto& c : cases) {
        const std::optional<QUrl> link = os::parseAppLink(c.text);
        // Cutting the text to 80 bytes keeps the message readable when one of the size cases
        // fails.
        EXPECT_EQ(link.has_value(), c.accepted) << c.text.left(80).toStdString();
        if (link) {
            EXPECT_EQ(link->scheme(), os::appLinkScheme());
        }
    }
}

TEST(AppLink, TheStartLinkIsTheFirstLinkArgumentAfterTheProgram)
{
    const QString first = QString::fromLatin1(appLink("quiz"));
    // The first argument is the program's name and is skipped even though it is a link here. The
    // option and the https URL are passed over, so the link ending in /1 wins, and the one ending
    // in /2 is ignored.
    EXPECT_EQ(os::appLinkFromArguments(
                  {first, QStringLiteral("--verbose"), QStringLiteral("https://x/quiz"), first + "/1", first + "/2"}),
              QUrl(first + "/1"));
    EXPECT_EQ(os::appLinkFromArguments({QStringLiteral("Lindmar"), QStringLiteral("https://x/quiz")}), std::nullopt);
    EXPECT_EQ(os::appLinkFromArguments({}), std::nullopt);
}

class AppLinksTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running without a directory.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // A full path inside the test's own directory keeps the socket apart from those of other tests
    // and of a running app. It also lets tests treat the socket as a file, to read its permissions
    // or to put something in its place.
    [[nodiscard]] QString serverName() const { return m_dir.filePath(QStringLiteral("links")); }
    [[nodiscard]] QStringList startWith(const QByteArray& link) const
    {
        return {QStringLiteral("Lindmar"), QString::fromLatin1(link)};
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(AppLinksTest, ALaterStartHandsItsLinkToTheRunningInstance)
{
    os::AppLinks running(startWith(appLink("quiz")), serverName());
    EXPECT_EQ(running.initialLink(), QUrl(QString::fromLatin1(appLink("quiz"))));
    running.listen();
    // A repeated call on the same object must do nothing, whereas a second object on the same name
    // gets an exception.
    running.listen(); // already listening
    // The spy records only what is emitted after it is made, so it has to exist before the link is
    // handed over.
    QSignalSpy received(&running, &os::AppLinks::linkReceived);

    EXPECT_TRUE(os::handOverStartLink(startWith(appLink("live/171?type=2")), serverName()));
    ASSERT_TRUE(ts::waitFor([&] { return received.size() == 1; }));
    EXPECT_EQ(received.at(0).at(0).toUrl(), QUrl(QString::fromLatin1(appLink("live/171?type=2"))));

    // Only the user may connect.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The mask leaves out the owner's bits, so only access for the group and for others is tested.
    EXPECT_EQ(QFileInfo(serverName()).permissions() & others, QFileDevice::Permissions());
}

TEST_F(AppLinksTest, AStartWithoutALinkOrWithoutARunningInstanceGoesOn)
{
    // Nothing listens on this name yet. False tells the caller that its link was not taken over
    // and that it should start normally.
    EXPECT_FALSE(os::handOverStartLink(startWith(appLink("quiz")), serverName()));

    os::AppLinks running({}, serverName());
    running.listen();
    QSignalSpy received(&running, &os::AppLinks::linkReceived);
    EXPECT_FALSE(os::handOverStartLink({QStringLiteral("Lindmar")}, serverName()));
    EXPECT_FALSE(os::handOverStartLink(startWith("https://lindmar/quiz"), serverName()));
    EXPECT_EQ(running.initialLink(), std::nullopt);
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(AppLinksTest, DropsConnectionsThatSendAnythingButALink)
{
    os::AppLinks running({}, serverName());
    running.listen();
    QSignalSpy received(&running, &os::AppLinks::linkReceived);

    // The messages fail for different reasons: one byte over the limit, another scheme, no URL at
    // all, and a valid link without its closing newline.
    const QByteArray refused[] = {
        appLinkOfSize(os::kMaxAppLinkBytes + 1) + '\n', "https://lindmar/quiz\n", "not a link\n",
        appLink("quiz"), // no line end before the sender goes
    };
    for (const QByteArray& message : refused) {
        QLocalSocket sender;
        sender.connectToServer(serverName());
        ASSERT_TRUE(sender.waitForConnected(1000));
        sender.write(message);
        // The sender is destroyed at the end of each round, so its bytes must have left before
        // that.
        ASSERT_TRUE(sender.waitForBytesWritten(1000));
        sender.disconnectFromServer();
    }

    // A sender that never ends its line is cut off once it has sent more
    // than a link may take.
    QLocalSocket endless;
    endless.connectToServer(serverName());
    ASSERT_TRUE(endless.waitForConnected(1000));
    // No newline is sent and the test never disconnects, so the socket can only become unconnected
    // when the listening side closes it.
    endless.write(QByteArray(8 * os::kMaxAppLinkBytes, 'a'));
    EXPECT_TRUE(ts::waitFor([&] { return endless.state() == QLocalSocket::UnconnectedState; }));

    // The links after them still arrive, and only they do.
    ASSERT_TRUE(os::handOverStartLink(startWith(appLink("books")), serverName()));
    ASSERT_TRUE(ts::waitFor([&] { return !received.isEmpty(); }));
    // A count of one also shows that none of the earlier connections produced a signal.
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.at(0).at(0).toUrl(), QUrl(QString::fromLatin1(appLink("books"))));
}

TEST_F(AppLinksTest, ReplacesALeftOverSocketButNotALiveOne)
{
    {
        // An ordinary file takes the place of the socket of an instance that has ended. Closing it
        // at the end of the block leaves it on disk, so listen() finds the name occupied with
        // nobody answering.
        QFile leftOver(serverName());
        ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    }
    os::AppLinks running({}, serverName());
    EXPECT_NO_THROW(running.listen());

    os::AppLinks second({}, serverName());
    // Here the first object still answers on the name, so the second must fail and not take the
    // socket away from it.
    EXPECT_THROW(second.listen(), std::runtime_error);
}

} // namespace
