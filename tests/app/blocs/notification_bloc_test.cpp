/*
 * Runs the notification controller over a history kept in local storage. The tests write raw JSON
 * entries, send an event and check the states emitted and, where it matters, the entries left in
 * storage. A load emits loading, the history as it was and then a count of zero, because it ends
 * by marking the entries read; an entry that cannot be read stops it at the error. The controller
 * lives for a whole test, so later rows start from the state the earlier ones left.
 */
#include "app/blocs/notification/notification_bloc.h"

#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "tests/app/storage/local_repo_fixture.h"
#include "tests/support/wait.h"
#include "toolkit/bloc/bloc_recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <vector>

// GoogleTest looks this up by the argument's type when it prints a failed comparison, so it stands
// outside the unnamed namespace. States not named below show only their index in the variant.
void PrintTo(const NotificationState& state, std::ostream* out)
{
    std::visit(
        [out, &state](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, NotificationsLoaded>)
                *out << "NotificationsLoaded " << value.notifications.size() << " unread " << value.unreadCount;
            else if constexpr (std::is_same_v<T, NotificationCountLoaded>)
                *out << "NotificationCountLoaded " << value.count;
            else if constexpr (std::is_same_v<T, NotificationError>)
                *out << "NotificationError \"" << value.message.toStdString() << '"';
            else
                *out << "state " << state.index();
        },
        state);
}

namespace {

using States = std::vector<NotificationState>;
namespace keys = local_repo_keys;

// The texts are put into the JSON without escaping, so a title or type must not hold a quote or a
// backslash.
QString storedNotification(const char* type, bool read, const char* title = "A title")
{
    return QStringLiteral(R"({"notification_title":"%1","body":"Hello","itemtype":"%2","isRead":%3})")
        .arg(QString::fromLatin1(title), QString::fromLatin1(type),
             read ? QStringLiteral("true") : QStringLiteral("false"));
}

class NotificationBlocTest : public LocalRepoTest {
protected:
    void store(const QStringList& history)
    {
        ASSERT_TRUE(saved(LocalRepo::writeTextList(keys::kPushNotifications, history)));
    }
    static void signInAs(const QString& userId) { (void)LocalRepo::writeText(keys::kUserId, userId); }

    // Sends `event` and gives the states emitted until `count` have come and
    // nothing more follows for a moment.
    States statesAfter(NotificationEvent event, std::size_t count)
    {
        // The recorder is attached before the event so that the first state is not missed. A count
        // of 0 makes the first wait end at once, leaving the 50 milliseconds to catch a state that
        // should not come.
        const tk::BlocRecorder<NotificationState> recorder(bloc);
        bloc.add(event);
        (void)ts::waitFor([&] { return recorder.states().size() >= count; });
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(50));
        return recorder.states();
    }

    NotificationBloc bloc;
};

TEST_F(NotificationBlocTest, LoadingEmitsTheHistoryThenMarksItReadAndCountsZero)
{
    signInAs(QStringLiteral("41"));
    const struct {
        const char* name;
        QStringList stored;
        int unread;
    } cases[] = {
        {"empty", {}, 0},
        {"one of three read",
         {storedNotification("1", false), storedNotification("2", true), storedNotification("4", false)},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.stored);
        // Read before the load, because the load marks the stored entries as read. Read
        // afterwards, the unread entries would have isRead true and would not match the history
        // emitted.
        const QList<PushNotification> expected = LocalRepo().getNotifications();
        EXPECT_EQ(statesAfter(LoadNotifications{}, 3),
                  (States{NotificationLoading{}, NotificationsLoaded{expected, c.unread}, NotificationCountLoaded{0}}));
        for (const PushNotification& notification : LocalRepo().getNotifications())
            EXPECT_TRUE(notification.isRead);
    }
    // A count now has nothing unread: equal to the state it is in.
    EXPECT_EQ(statesAfter(LoadNotificationCount{}, 0), States{});
    EXPECT_EQ(bloc.state(), NotificationState(NotificationCountLoaded{0}));
}

TEST_F(NotificationBlocTest, CountsTheUnreadAndZeroForAnUnreadableHistory)
{
    store({storedNotification("1", false), storedNotification("3", false), storedNotification("1", true)});
    EXPECT_EQ(statesAfter(LoadNotificationCount{}, 1), (States{NotificationCountLoaded{2}}));
    // One entry here is readable and unread, yet the count must be 0 and not 1: a single
    // unreadable entry makes the whole history count as nothing.
    store({storedNotification("1", false), QStringLiteral(R"({"body":"no type"})")});
    EXPECT_EQ(statesAfter(LoadNotificationCount{}, 1), (States{NotificationCountLoaded{0}}));
}

TEST_F(NotificationBlocTest, AnUnreadableEntryFailsTheLoadWithItsTextAndStaysStored)
{
    signInAs(QStringLiteral("41"));
    const QString unreadable = QStringLiteral(R"({"body":"no type"})");
    store({storedNotification("1", false), unreadable});
    const States states = statesAfter(LoadNotifications{}, 2);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0], NotificationState(NotificationLoading{}));
    const auto* error = std::get_if<NotificationError>(&states[1]);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->message.contains(QStringLiteral("itemtype"))) << error->message.toStdString();

    // Marking read rewrites what reads and keeps the rest as it was.
    EXPECT_EQ(statesAfter(MarkAllNotificationsAsRead{}, 1), (States{NotificationCountLoaded{0}}));
    // The stored texts are read directly so that the unreadable entry can be compared as it
    // stands. A missing list becomes an empty one and fails the size check.
    const QStringList stored = LocalRepo::readOptTextList(keys::kPushNotifications).value_or(QStringList());
    ASSERT_EQ(stored.size(), 2);
    EXPECT_TRUE(PushNotification::fromJson(stored[0]).isRead);
    EXPECT_EQ(stored[1], unreadable);
}

TEST_F(NotificationBlocTest, AnotherUsersHistoryIsEmptiedAndTheSameUserKeepsIt)
{
    const struct {
        const char* name;
        const char* lastUser;
        const char* currentUser;
        qsizetype kept;
    } cases[] = {
        {"another user signed in", "A", "B", 0},
        {"the same user again", "A", "A", 1},
        {"nobody recorded", "", "B", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store({storedNotification("1", false)});
        (void)LocalRepo().setLastLoginUserId(QString::fromLatin1(c.lastUser));
        signInAs(QString::fromLatin1(c.currentUser));
        const States states = statesAfter(LoadNotifications{}, 3);
        ASSERT_GE(states.size(), 2u);
        const auto* loaded = std::get_if<NotificationsLoaded>(&states[1]);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->notifications.size(), c.kept);
        EXPECT_EQ(LocalRepo().getNotifications().size(), c.kept);
        // Emptying the history also clears the recorded user: "A" followed by "B" leaves an empty
        // id. In the other rows the id stays as it was, even when it is empty and "B" loads, so
        // loading does not record the current user.
        EXPECT_EQ(LocalRepo().getLastLoginUserId(), c.kept ? QString::fromLatin1(c.lastUser) : QString());
    }
}

TEST_F(NotificationBlocTest, UnknownAndOldCodesLoadAsTheirTypeAndAreWrittenBackWithItsCode)
{
    signInAs(QStringLiteral("41"));
    store({storedNotification("99", false), storedNotification("27", false)});
    // Code 99 is unknown and loads as a course, written back as "1"; code 27 loads as
    // liveClassById, written back as "28". All three states are awaited because the entries are
    // rewritten when they are marked read, which belongs to the end of the load.
    const States states = statesAfter(LoadNotifications{}, 3);
    ASSERT_EQ(states.size(), 3u);
    const auto& loaded = std::get<NotificationsLoaded>(states[1]);
    EXPECT_EQ(loaded.notifications[0].type, NotificationType::course);
    EXPECT_EQ(loaded.notifications[1].type, NotificationType::liveClassById);
    const QStringList stored = LocalRepo::readOptTextList(keys::kPushNotifications).value_or(QStringList());
    ASSERT_EQ(stored.size(), 2);
    EXPECT_TRUE(stored[0].contains(QStringLiteral(R"("itemtype":"1")"))) << stored[0].toStdString();
    EXPECT_TRUE(stored[1].contains(QStringLiteral(R"("itemtype":"28")"))) << stored[1].toStdString();
}

} // namespace
