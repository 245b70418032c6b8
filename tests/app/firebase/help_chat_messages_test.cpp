/*
 * Checks how HelpChatMessages fills the signed-in user's help chat: a first page or a welcome
 * message, older pages on request, and a live query that adds what is not shown yet. The first
 * page comes first and the live query follows it; suspending the app closes the query and making
 * it active opens it again. One fixture tests the list's contents, the other uses a served
 * database to cut streams and refuse reads. Most results are compared as lists of postedAt times.
 */
#include "app/screens/chat_screen/help_chat_messages.h"

#include "app/firebase/chat_subscription.h"
#include "tests/app/firebase/chat_times.h"
#include "tests/app/firebase/served_database_fixture.h"
#include "tests/app/firebase/signed_in_database_fixture.h"
#include "tests/support/fake_clock.h"
#include "toolkit/widgets/app_lifecycle.h"

#include <QSignalSpy>

#include <string>

namespace {

using ts::timesOf;

// 41 is the user id in the sample sign-in data, which the chat's path is made from.
const QString kHelpChat = QStringLiteral("helpChats/41/chats");

tk::Json helpChatMessage(qint64 postedAt, const std::string& text, const std::string& userId = "41")
{
    return {{"postedAt", postedAt}, {"userComment", text}, {"userId", userId}, {"userName", "asha"}};
}

// Messages at the times first, first + 1, ... last, keyed so that key order
// differs from time order.
tk::Json helpChatMessages(qint64 first, qint64 last)
{
    tk::Json chats = tk::Json::object();
    // Time 1 gets the key m99999 and time 120 the key m99880. The keys keep five digits for the
    // times used here, so their text order is exactly the reverse of time.
    for (qint64 t = first; t <= last; ++t)
        chats["m" + std::to_string(100000 - t)] = helpChatMessage(t, "message " + std::to_string(t));
    return chats;
}

QList<qint64> helpChatRange(qint64 first, qint64 last)
{
    QList<qint64> times;
    for (qint64 t = first; t <= last; ++t)
        times.append(t);
    return times;
}

class HelpChatMessagesTest : public SignedInDatabaseTest {
protected:
    void TearDown() override
    {
        // The chat goes first, so that the change to active below does not open its live query
        // again. The lifecycle is one shared object and must be active for the next test.
        chat.reset();
        tk::AppLifecycle::instance().handleStateChange(Qt::ApplicationActive);
        SignedInDatabaseTest::TearDown();
    }

    HelpChatMessages& started()
    {
        chat = std::make_unique<HelpChatMessages>();
        chat->start();
        // Both are awaited, so that what a test writes afterwards reaches the chat through the
        // live query.
        EXPECT_TRUE(ts::waitFor([&] { return chat->initialLoadDone() && chat->isListening(); }));
        return *chat;
    }
    // Waits for an older page to come back.
    void loadMore()
    {
        chat->loadMoreMessages();
        EXPECT_TRUE(ts::waitFor([&] { return !chat->isLoadingMore(); }));
    }

    std::unique_ptr<HelpChatMessages> chat;
};

TEST_F(HelpChatMessagesTest, NoConversationShowsTheWelcomeThenLiveMessagesAndPagesBehindThem)
{
    HelpChatMessages& shown = started();
    ASSERT_EQ(shown.messages().size(), 1);
    EXPECT_EQ(shown.messages().constFirst().userComment, FlavorConfig::instance().customHelpChatMessage);
    EXPECT_EQ(shown.messages().constFirst().userId, QStringLiteral("-1"));
    // The welcome's own time is not taken as a paging bound, since the database has given no
    // message yet.
    EXPECT_FALSE(shown.oldestPostedAt());
    // Starting the chat also stores the user's name next to the messages.
    EXPECT_TRUE(eventually(QStringLiteral("helpChats/41/userDetails"), {{"name", "Asha"}}));

    // Nothing from the database yet: an older page has no bound and waits.
    shown.loadMoreMessages();
    EXPECT_FALSE(shown.isLoadingMore());
    // A request that was put off must not be mistaken for the end of the conversation.
    EXPECT_FALSE(shown.hasReachedEnd());

    // 120 messages arrive at once (older than the welcome, as copied
    // broadcasts are): the live query brings the newest 100, and paging goes
    // on before the oldest of them, not from the newest page again.
    const qint64 welcomeTime = shown.messages().constFirst().postedAt;
    put(kHelpChat, helpChatMessages(1, 120));
    // The newest hundred, 21 to 120, plus the welcome.
    ASSERT_TRUE(ts::waitFor([&] { return shown.messages().size() == 101; }));
    // Reads 1 to 20, the messages before the oldest that the live query brought.
    loadMore();
    QList<qint64> expected = helpChatRange(1, 120);
    // The welcome carries a later time than the copied messages, so it ends up last.
    expected.append(welcomeTime);
    EXPECT_EQ(timesOf(shown.messages()), expected);
    EXPECT_EQ(shown.oldestPostedAt(), 1);
    // This page is empty, and that marks the end: 120 messages and the welcome remain.
    loadMore();
    EXPECT_TRUE(shown.hasReachedEnd());
    EXPECT_EQ(shown.messages().size(), 121);
}

TEST_F(HelpChatMessagesTest, APageWithoutTimesShowsTheWelcomeAndTakesItsTime)
{
    // Messages without postedAt are not shown, so the page counts as having nothing to show
    // although it is not empty.
    put(kHelpChat, {{"a", {{"userComment", "no time"}}}, {"b", {{"userComment", "none either"}}}});
    HelpChatMessages& shown = started();
    ASSERT_EQ(shown.messages().size(), 1);
    EXPECT_EQ(shown.messages().constFirst().userId, QStringLiteral("-1"));
    // Here the oldest time is set, unlike in a chat with no messages at all, where it stays unset.
    EXPECT_EQ(shown.oldestPostedAt(), shown.messages().constFirst().postedAt);
}

TEST_F(HelpChatMessagesTest, PagesGoBackToTheFirstMessageAndThenReadNoMore)
{
    put(kHelpChat, helpChatMessages(1, 120));
    HelpChatMessages& shown = started();
    // The newest hundred of 120, so 21 is the oldest.
    EXPECT_EQ(timesOf(shown.messages()), helpChatRange(21, 120));
    EXPECT_EQ(shown.oldestPostedAt(), 21);
    QSignalSpy loading(&shown, &HelpChatMessages::loadingMoreChanged);
    // Brings the remaining twenty. A short page is not yet taken as the end, so the next request
    // still reads.
    loadMore();
    EXPECT_EQ(timesOf(shown.messages()), helpChatRange(1, 120));
    loadMore();
    EXPECT_TRUE(shown.hasReachedEnd());
    EXPECT_EQ(loading.size(), 4) << "two reads, each on and off";
    shown.loadMoreMessages();
    EXPECT_FALSE(shown.isLoadingMore()) << "no read after the end";
    EXPECT_EQ(loading.size(), 4);
}

TEST_F(HelpChatMessagesTest, LiveValuesAddOnlyWhatIsNotShownYet)
{
    put(kHelpChat, {{"a", helpChatMessage(10, "Hello")}});
    HelpChatMessages& shown = started();
    QSignalSpy added(&shown, &HelpChatMessages::messagesAdded);

    // The same text within the same millisecond from the same sender is one
    // message; another sender's is not.
    put(kHelpChat + QStringLiteral("/b"), helpChatMessage(10, "Hello"));
    put(kHelpChat + QStringLiteral("/c"), helpChatMessage(10, "Hello", "-1"));
    put(kHelpChat + QStringLiteral("/d"), helpChatMessage(30, "later"));
    // Shown are a, c and d; b has the same time, sender and text as a and is dropped.
    ASSERT_TRUE(ts::waitFor([&] { return shown.messages().size() == 3; }));
    // At equal times the message that came later is placed behind the one already shown.
    EXPECT_EQ(shown.messages().value(1).userId, QStringLiteral("-1"));

    // A text changed in place comes again next to the old one; a deleted
    // message stays.
    put(kHelpChat + QStringLiteral("/d/userComment"), "later, changed");
    // The changed text makes d a different message, so both versions are listed at time 30.
    ASSERT_TRUE(ts::waitFor([&] { return shown.messages().size() == 4; }));
    put(kHelpChat + QStringLiteral("/a"), nullptr);
    put(kHelpChat + QStringLiteral("/e"), helpChatMessage(20, "between"));
    // The arrival of e, written after the deletion, shows that the deletion has been passed over:
    // four messages and e make five.
    ASSERT_TRUE(ts::waitFor([&] { return shown.messages().size() == 5; }));
    EXPECT_EQ(timesOf(shown.messages()), (QList<qint64>{10, 10, 20, 30, 30}));
    EXPECT_EQ(shown.messages().value(4).userComment, QStringLiteral("later, changed"));
    // Each of the three waits above needs at least one signal. It is no exact count, because c and
    // d may come together or apart.
    EXPECT_GE(added.size(), 3);
}

TEST_F(HelpChatMessagesTest, PausedTheLiveQueryStopsAndResumedItBringsTheNewestHundred)
{
    put(kHelpChat, helpChatMessages(1, 5));
    HelpChatMessages& shown = started();
    tk::AppLifecycle::instance().handleStateChange(Qt::ApplicationSuspended);
    // Checked without waiting: the query closes within the state change itself.
    EXPECT_FALSE(shown.isListening());
    // Two hundred messages, twice what the live query brings, so the limit shows after resuming.
    tk::Json later = helpChatMessages(6, 205);
    for (auto& [key, value] : later.items())
        put(kHelpChat + u'/' + QString::fromStdString(key), value);
    // Other states change nothing.
    tk::AppLifecycle::instance().handleStateChange(Qt::ApplicationHidden);
    EXPECT_FALSE(shown.isListening());
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(shown.messages().size(), 5);

    tk::AppLifecycle::instance().handleStateChange(Qt::ApplicationActive);
    EXPECT_TRUE(shown.isListening());
    // The five already shown and the newest hundred. Times 6 to 105 were written during the pause
    // and are not fetched by resuming, which leaves a gap after 5.
    ASSERT_TRUE(ts::waitFor([&] { return shown.messages().size() == 105; }));
    QList<qint64> expected = helpChatRange(1, 5);
    expected.append(helpChatRange(106, 205));
    EXPECT_EQ(timesOf(shown.messages()), expected);
}

// The database on a loopback server, whose streams can be cut.
class HelpChatStreamTest : public ServedDatabaseTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first and puts the configuration and storage in place; the user is
        // stored after it, as the chat needs the user's id for its path.
        ServedDatabaseTest::SetUp();
        (void)LocalRepo().setUserData(SignInData::fromJson(samples::signInDataJson()));
    }
};

TEST_F(HelpChatStreamTest, AFailedLiveQueryIsOpenedAgainEveryFiveSecondsWhileShown)
{
    database.setValue(kHelpChat, {{"a", helpChatMessage(10, "Hello")}});
    // Made before the chat, so that the retry timer runs on this clock and the test decides when
    // it is due.
    ts::FakeClock clock;
    auto chat = std::make_unique<HelpChatMessages>();
    chat->start();
    // The one open stream is the chat's live query.
    ASSERT_TRUE(ts::waitFor([&] { return chat->initialLoadDone() && database.openStreams().size() == 1; }));

    database.cancelStreams();
    // The cut has to reach the chat before the clock moves; the pending timer is the sign that it
    // has.
    ASSERT_TRUE(ts::waitFor([&] { return clock.pendingTimersDueWithin(ChatSubscription::kRetryDelay) == 1; }));
    EXPECT_TRUE(database.openStreams().isEmpty());
    // One millisecond short of the delay nothing may be open; the last millisecond below sets the
    // retry off.
    clock.advance(ChatSubscription::kRetryDelay - std::chrono::milliseconds(1));
    EXPECT_TRUE(database.openStreams().isEmpty()) << "not before five seconds";
    clock.advance(std::chrono::milliseconds(1));
    // The timer only starts the request, and the stream opens over the loopback connection, so
    // this needs a wait.
    ASSERT_TRUE(ts::waitFor([&] { return database.openStreams().size() == 1; }));
    database.setValue(kHelpChat + QStringLiteral("/b"), helpChatMessage(20, "back"));
    EXPECT_TRUE(ts::waitFor([&] { return chat->messages().size() == 2; }));

    // Closed, it tries no more.
    database.cancelStreams();
    // The second cut has set a new retry timer, so there is one to take away when the chat is
    // destroyed.
    ASSERT_TRUE(ts::waitFor([&] { return clock.pendingTimers() == 1; }));
    chat.reset();
    // A timer that outlived the chat would call into a destroyed object.
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(HelpChatStreamTest, AFirstPageThatCannotBeReadIsReportedAndRetried)
{
    database.http().on("GET", QStringLiteral("/helpChats/41/chats.json"),
                       ts::FakeReply::json({{"error", "Service Unavailable"}}, 503));
    HelpChatMessages chat;
    QSignalSpy failed(&chat, &HelpChatMessages::loadFailed);
    chat.start();
    ASSERT_TRUE(ts::waitFor([&] { return failed.size() == 1; }));
    // The error stays readable after the signal, so a view opened later can still show it; a
    // successful retry clears it.
    EXPECT_TRUE(chat.loadError());
    EXPECT_FALSE(chat.isListening()) << "the live query follows the first page";

    // Lets the fake database answer this path again, so the retry reads its real, empty contents.
    database.http().on("GET", QStringLiteral("/helpChats/41/chats.json"),
                       [this](const ts::RecordedRequest& request) { return database.serve(request); });
    chat.retry();
    ASSERT_TRUE(ts::waitFor([&] { return chat.initialLoadDone(); }));
    EXPECT_FALSE(chat.loadError());
    EXPECT_TRUE(chat.isListening());
}

TEST_F(HelpChatStreamTest, AnOlderPageThatCannotBeReadIsReportedAndAskedForAgain)
{
    // One more than a page: the first read brings 2 to 101 and leaves time 1 for the older page.
    tk::Json chats = helpChatMessages(1, 101);
    database.setValue(kHelpChat, chats);
    HelpChatMessages chat;
    chat.start();
    ASSERT_TRUE(ts::waitFor([&] { return chat.initialLoadDone(); }));
    // Set only once the first page is in, because both pages are read from the same path.
    database.http().on("GET", QStringLiteral("/helpChats/41/chats.json"),
                       ts::FakeReply::json({{"error", "Service Unavailable"}}, 503));
    QSignalSpy failed(&chat, &HelpChatMessages::olderPageFailed);
    chat.loadMoreMessages();
    ASSERT_TRUE(ts::waitFor([&] { return failed.size() == 1 && !chat.isLoadingMore(); }));
    // A failed read must not look like an empty page, or the chat would never ask again.
    EXPECT_FALSE(chat.hasReachedEnd());
    EXPECT_EQ(chat.messages().size(), 100);

    database.http().on("GET", QStringLiteral("/helpChats/41/chats.json"),
                       [this](const ts::RecordedRequest& request) { return database.serve(request); });
    // The same call serves as the retry. It reads from the unchanged bound and brings the one
    // missing message.
    chat.loadMoreMessages();
    EXPECT_TRUE(ts::waitFor([&] { return chat.messages().size() == 101; }));
}

} // namespace
