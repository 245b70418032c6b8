/*
 * Checks how NotificationHelper brings the messaging service's topic subscriptions into line with
 * a wanted list. A test hands over topics or chat rooms, runs the returned coroutine to its end,
 * then compares two records that can differ: the topics the messaging object reports as
 * subscribed, and the list stored under a key. The next sync works out its additions and removals
 * from that stored list, so most expectations look at both. The fixture gives each test its own
 * preferences file and flavor settings, and deletes the default Firebase app afterwards.
 */
#include "app/helpers/notification_helper.h"

#include "app/config/flavor_config.h"
#include "app/models/live/group_chat_room_model.h"
#include "app/storage/local_repo.h"
#include "app/storage/shared_store.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/messaging/firebase_messaging.h"
#include "tests/support/run_task.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kTopicsKey = QStringLiteral("ALL_COURSES_SLUGS_LIST");

// Collects warnings while it lives.
class TopicWarnings final {
public:
    // qInstallMessageHandler takes a plain function pointer, so the lambda can capture nothing and
    // has to write to a static list. That list outlives the object, hence the clearing here before
    // a new collection starts.
    TopicWarnings()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            // Messages of other types are dropped, not handed on to the previous handler, so they
            // print nothing while the object lives.
            if (type == QtWarningMsg)
                s_messages.append(message);
        });
    }
    // Puts back the handler found at construction, so nested objects have to end in reverse order.
    ~TopicWarnings() { qInstallMessageHandler(m_previous); }
    Q_DISABLE_COPY_MOVE(TopicWarnings)

    [[nodiscard]] static const QStringList& messages() { return s_messages; }

private:
    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

class NotificationHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a store
        // without a directory.
        ASSERT_TRUE(m_dir.isValid());
        SharedStore::useFileForTesting(m_dir.filePath(QStringLiteral("preferences.sqlite")));
        // Tests switch guestMode and testMode through FlavorConfig::instance(), so the values are
        // set again before each one.
        FlavorConfig& config = FlavorConfig::create({});
        config.packageName = QStringLiteral("com.example.app");
        config.guestMode = false;
        config.testMode = false;
    }

    void TearDown() override
    {
        firebase::FirebaseApp::deleteApp(QStringLiteral("[DEFAULT]"));
        // The store has to close here: m_dir is destroyed only after TearDown and removes the file
        // along with the directory.
        SharedStore::closeForTesting();
    }

    static QStringList subscribed() { return NotificationHelper::messaging().subscribedTopics(); }
    static std::optional<QStringList> stored(const QString& key = kTopicsKey) { return LocalRepo().getSlugs(key); }
    static void sync(const QStringList& topics, const QString& key = kTopicsKey)
    {
        ts::runTask(NotificationHelper::syncTopicSubscriptions(topics, key));
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(NotificationHelperTest, NamesTopicsAfterThePackage)
{
    // The package name, a hyphen and the slug make the topic; passing false puts "np-" before the
    // slug.
    EXPECT_EQ(NotificationHelper::composeTopicfromSlug(QStringLiteral("maths-101")),
              QStringLiteral("com.example.app-maths-101"));
    EXPECT_EQ(NotificationHelper::composeTopicfromSlug(QStringLiteral("maths-101"), false),
              QStringLiteral("com.example.app-np-maths-101"));

    // Two of these four rooms give a topic; the lobby and the room without an id are left out.
    // "Doubt Room 1" becomes "doubt-room-1", in lower case with hyphens for blanks, while the
    // underscore of "Maths_2" stays.
    const QList<GroupChatRoomModel> rooms = {
        {.roomId = QStringLiteral("Doubt Room 1"), .roomName = QStringLiteral("Doubts")},
        {.roomId = QStringLiteral("lobby"), .roomName = QStringLiteral("General")},
        {.roomId = std::nullopt, .roomName = QStringLiteral("Announcements")},
        {.roomId = QStringLiteral("Maths_2"), .roomName = QStringLiteral("Maths")},
    };
    ts::runTask(NotificationHelper::syncGroupChatRoomSubscriptions(rooms, QStringLiteral("ssc-2025")));
    const QStringList topics = {QStringLiteral("com.example.app-ssc-2025-doubt-room-1"),
                                QStringLiteral("com.example.app-ssc-2025-maths_2")};
    EXPECT_EQ(subscribed(), topics);
    // Room topics are stored under a key of their own that ends in the slug, so a sync of the
    // course list does not take them for topics that left.
    EXPECT_EQ(stored(QStringLiteral("GROUP_CHAT_TOPICS_ssc-2025")), topics);
}

TEST_F(NotificationHelperTest, TheMainTopicIsLeftOutInGuestAndTestMode)
{
    // The two flags are raised one at a time, which shows that either alone keeps the main topic
    // out.
    FlavorConfig& config = FlavorConfig::instance();
    config.guestMode = true;
    ts::runTask(NotificationHelper::subscribeToMainTopic());
    config.guestMode = false;
    config.testMode = true;
    ts::runTask(NotificationHelper::subscribeToMainTopic());
    EXPECT_EQ(subscribed(), QStringList());

    // Course topics still sync in review mode.
    sync({QStringLiteral("com.example.app-a")});
    EXPECT_EQ(subscribed(), QStringList{QStringLiteral("com.example.app-a")});

    config.testMode = false;
    ts::runTask(NotificationHelper::subscribeToMainTopic());
    // Looks for the topic with contains() because the course topic from the step before is still
    // subscribed.
    EXPECT_TRUE(subscribed().contains(QStringLiteral("com.example.app-all")));
}

TEST_F(NotificationHelperTest, SyncAddsWhatIsNewDropsWhatLeftAndStoresTheListAsGiven)
{
    // "b" is given twice: it is subscribed once, but the stored list keeps both entries.
    sync({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(subscribed(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("c")}));

    // Compared with the stored a, b, b, c, only "d" is new, "a" and "c" have left, and "b" stays
    // subscribed.
    sync({QStringLiteral("b"), QStringLiteral("d")});
    EXPECT_EQ(subscribed(), (QStringList{QStringLiteral("b"), QStringLiteral("d")}));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("b"), QStringLiteral("d")}));

    sync({});
    EXPECT_EQ(subscribed(), QStringList());
    // An empty list is stored as such: the optional has to hold a value to equal an empty
    // QStringList, so a missing entry would fail here.
    EXPECT_EQ(stored(), QStringList());
}

TEST_F(NotificationHelperTest, TheSameTopicsInAnyOrderMakeNoCallAndKeepTheStoredList)
{
    sync({QStringLiteral("a"), QStringLiteral("b")});
    // Unsubscribed behind the helper's back: a call to the service would
    // bring it back.
    ts::runTask(NotificationHelper::messaging().unsubscribeFromTopic(QStringLiteral("a")));

    sync({QStringLiteral("a"), QStringLiteral("b")});
    sync({QStringLiteral("b"), QStringLiteral("a")});
    EXPECT_EQ(subscribed(), QStringList{QStringLiteral("b")});
    // The reordered list counted as unchanged, so the stored order is still a, b and not b, a.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(NotificationHelperTest, AFailingTopicIsLoggedAndSkippedAndStillStored)
{
    // The refused name, the one with a blank, stands in the middle, so t3 to t5 show that the loop
    // goes on after a failure.
    const QStringList wanted = {QStringLiteral("t1"), QStringLiteral("t 2"), QStringLiteral("t3"), QStringLiteral("t4"),
                                QStringLiteral("t5")};
    const TopicWarnings warnings;
    sync(wanted);
    EXPECT_EQ(subscribed(),
              (QStringList{QStringLiteral("t1"), QStringLiteral("t3"), QStringLiteral("t4"), QStringLiteral("t5")}));
    EXPECT_EQ(stored(), wanted);
    ASSERT_EQ(TopicWarnings::messages().size(), 1);
    EXPECT_EQ(TopicWarnings::messages().front(),
              QStringLiteral("Error the messaging service refuses the topic name subscribing to t 2"));

    // Not tried again while it stays in the list.
    sync(wanted);
    EXPECT_EQ(TopicWarnings::messages().size(), 1);
}

TEST_F(NotificationHelperTest, SyncsUnderOneKeyRunOneAfterAnother)
{
    sync({QStringLiteral("a")});
    // A QCoro task starts running when it is called, not when it is awaited, so both syncs are
    // under way before either result is collected.
    QCoro::Task<> first = NotificationHelper::syncTopicSubscriptions({QStringLiteral("b")}, kTopicsKey);
    QCoro::Task<> second = NotificationHelper::syncTopicSubscriptions({QStringLiteral("c")}, kTopicsKey);
    ts::runTask(std::move(first));
    ts::runTask(std::move(second));
    // The second compared with what the first stored, so "b" did not stay
    // subscribed without any list remembering it.
    EXPECT_EQ(subscribed(), QStringList{QStringLiteral("c")});
    EXPECT_EQ(stored(), QStringList{QStringLiteral("c")});
}

} // namespace
