/*
 * Reads and writes the help chat, the course group rooms and the room polls in the realtime
 * database. Small free functions turn ids into locations, and the FirebaseHelper methods build
 * queries, listeners or coroutines on top of them. Stored children become messages through
 * chatMessages and rooms through roomOf, which log and drop an unreadable record instead of
 * failing the whole list. Broadcasts are copied into the help chat in batches, and a stored sync
 * time is claimed before each batch is written. The coroutines here take their arguments by value,
 * since they can outlive the caller's variables.
 */
#include "app/firebase/firebase_helper.h"

#include "app/firebase/background_write.h"
#include "app/firebase/chat_message_record.h"
#include "app/helpers/notification_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/live/chat_data.h"
#include "app/models/live/group_chat_room_model.h"
#include "app/storage/local_repo.h"
#include "platform/firebase/database/server_value.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/date/date_format.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/time/clock.h"

#include <QDebug>

#include <algorithm>
#include <exception>

namespace {

constexpr int kHelpChatFirstPage = 100;
constexpr int kHelpChatOlderPage = 50;
constexpr int kGroupChatPage = 20;
constexpr int kBroadcastsRead = 50;
// Upper bound on the copies put into one multi-key update. It also sets how often the sync time is
// claimed, which happens once per batch.
constexpr qsizetype kBroadcastBatch = 250;

const QString kPostedAt = QStringLiteral("postedAt");

// Folder courses and classic courses keep their rooms and messages apart.
firebase::DatabaseReference roomsRoot(const firebase::DatabaseReference& root, bool isFolderCourse)
{
    return root.child(isFolderCourse ? QStringLiteral("folderCourseRoom") : QStringLiteral("data/CourseRoom"));
}

firebase::DatabaseReference messagesRoot(const firebase::DatabaseReference& root, bool isFolderCourse)
{
    return root.child(isFolderCourse ? QStringLiteral("folderCourseRoomChat") : QStringLiteral("data/CourseRoomChat"));
}

// Root of one user's help chat. The messages, the unread counters, the user details and the
// broadcast sync time are all children of this node, so a change here moves them together.
firebase::DatabaseReference helpChat(const firebase::DatabaseReference& root, const QString& userId)
{
    return FirebaseHelper::childOf(root.child(QStringLiteral("helpChats")), userId);
}

// An absent room and an unreadable one both come back as none, so a caller that must tell them
// apart has to check exists() itself, as setGeneralRoom does.
std::optional<GroupChatRoomModel> roomOf(const firebase::DataSnapshot& snapshot)
{
    if (!snapshot.exists())
        return std::nullopt;
    try {
        return GroupChatRoomModel::fromRTDB(snapshot.value());
    } catch (const tk::FormatError& error) {
        qWarning().noquote() << QStringLiteral("Skipping the unreadable room ") + snapshot.key() +
                                    QStringLiteral(": ") + QString::fromUtf8(error.what());
        return std::nullopt;
    }
}

// Wrapping the write in a coroutine keeps the location and the room in its own frame, so they stay
// alive after setGeneralRoom has returned.
QCoro::Task<> writeGeneralRoom(firebase::DatabaseReference location, tk::Json room)
{
    co_await location.set(std::move(room));
}

// Writes the name only when no details are stored yet. A record that is already there is left as
// it is, even if the user's name has changed since.
QCoro::Task<> writeUserDetailsOnce(firebase::DatabaseReference details, QString name)
{
    const firebase::DataSnapshot stored = co_await details.get();
    if (stored.exists())
        co_return;
    tk::Json record = tk::Json::object();
    record["name"] = name;
    co_await details.set(std::move(record));
}

// Records one vote in two steps: first the option's counter, then the user's answer. An exception
// from the counter step ends the coroutine before the answer is written.
QCoro::Task<> countCommunityVote(firebase::DatabaseReference poll, tk::Json answer, QString optionKey)
{
    const firebase::DatabaseReference counts = poll.child(QStringLiteral("activePollAnswer"));
    const firebase::DataSnapshot existing = co_await counts.once();
    // Counters are raised only where the poll already has a counts node. Without one the vote
    // creates no counter, but the answer below is still stored.
    if (existing.exists()) {
        tk::Json raise = tk::Json::object();
        // The database does the addition, so votes arriving together from several devices each add
        // one. Writing back a count read earlier would lose some of them.
        raise[optionKey.toStdString()] = firebase::server_value::increment(qint64(1));
        co_await counts.update(std::move(raise));
    }
    // An update merges the given keys into the node and leaves the other users' answers in place,
    // where a set would replace them all.
    co_await poll.child(QStringLiteral("userAnswers")).update(std::move(answer));
}

// The ten keys of a broadcast's copy in the help chat.
tk::Json broadcastCopy(const ChatData& message)
{
    // Missing text becomes an explicit JSON null, which the database treats as no value, so the
    // copy is stored without that key.
    const auto textOrNull = [](const std::optional<QString>& text) { return text ? tk::Json(*text) : tk::Json(); };
    tk::Json copy = tk::Json::object();
    copy["userComment"] = textOrNull(message.userComment);
    copy["readStatus"] = message.readStatus.value_or(QStringLiteral("0"));
    copy["postedAt"] = message.postedAt;
    copy["userFlag"] = message.userFlag.value_or(QStringLiteral("0"));
    copy["userId"] = textOrNull(message.userId);
    copy["userName"] = textOrNull(message.userName);
    // A broadcast without a display time gets one derived from its own postedAt, not from the
    // moment of copying, so the shown time agrees with the sort order.
    copy["userTime"] = message.userTime.value_or(FirebaseHelper::chatTime(message.postedAt));
    copy["image"] = textOrNull(message.image);
    copy["type"] = textOrNull(message.type);
    copy["url"] = textOrNull(message.url);
    return copy;
}

// Compare-and-set of the help chat's sync time: `to` (none removes it) is
// stored only while the time still reads `from` (none: absent or not an
// integer). False when another device moved it first.
QCoro::Task<bool> moveSyncTime(firebase::DatabaseReference synced, std::optional<qint64> from, std::optional<qint64> to)
{
    // Returning none aborts the transaction and leaves the stored time alone, while returning a
    // null value removes it. The handler depends only on its captured copies and its argument,
    // because the database may call it again with a newer value.
    const firebase::TransactionHandler handler = [from, to](const tk::Json& current) -> std::optional<tk::Json> {
        // Anything but an integer counts as none, the same reading as in
        // getLastSyncedBroadcastTimestamp. The two must agree, or a time read there as none could
        // never be matched here.
        const std::optional<qint64> stored =
            current.is_number_integer() ? std::optional<qint64>(current.get<qint64>()) : std::nullopt;
        if (stored != from)
            return std::nullopt;
        return to ? tk::Json(*to) : tk::Json();
    };
    // With from 500 and to 900, a stored 500 becomes 900 and the result is true. A stored 700
    // stays, and the result is false.
    const firebase::TransactionResult result = co_await synced.runTransaction(handler);
    co_return result.committed;
}

// A batch whose write failed gives its claim back, so the next sync copies
// it; a device that has moved the time on since keeps its own.
QCoro::Task<> handBackSyncTime(firebase::DatabaseReference synced, std::optional<qint64> claimed,
                               std::optional<qint64> before)
{
    // A failure here is logged and swallowed, so that the caller can go on to rethrow the error of
    // the batch write, which is the one that matters to its own caller.
    try {
        (void)co_await moveSyncTime(synced, claimed, before);
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("The broadcasts' sync time could not be handed back: ") +
                                    QString::fromUtf8(error.what());
    }
}

} // namespace

// Formats the time in the device's local zone, so the same postedAt can give different text on
// devices in different zones.
QString FirebaseHelper::chatTime(qint64 postedAtMs)
{
    static const tk::DateFormat format(QStringLiteral("hh:mm aa"));
    return format.format(QDateTime::fromMSecsSinceEpoch(postedAtMs).toLocalTime());
}

// Turns the children of a query result into messages ordered from oldest to newest. One bad child
// costs only itself: it is logged and the loop goes on.
QList<ChatData> FirebaseHelper::chatMessages(const firebase::DataSnapshot& snapshot)
{
    QList<ChatData> messages;
    for (const firebase::DataSnapshot& child : snapshot.children()) {
        try {
            // fromRTDB can also return none without throwing. Such a child is left out without a
            // log line.
            if (std::optional<ChatData> message = ChatData::fromRTDB(child.value()))
                messages.append(std::move(*message));
        } catch (const tk::FormatError& error) {
            qWarning().noquote() << QStringLiteral("Skipping the unreadable message ") + child.key() +
                                        QStringLiteral(": ") + QString::fromUtf8(error.what());
        }
    }
    // Stable: messages of the same time keep the query's (key) order.
    std::stable_sort(messages.begin(), messages.end(),
                     [](const ChatData& a, const ChatData& b) { return a.postedAt < b.postedAt; });
    return messages;
}

// Without endAt this is the newest page; with it, the page of messages older than that time. For
// endAt 1000 the bound is 999 plus the key "postedAt". Push keys start with "-", which sorts
// before "p", so messages posted at exactly 999 are still included and the one at 1000 is not
// repeated.
firebase::Query FirebaseHelper::chatQuery(const QString& userId, std::optional<qint64> endAt) const
{
    const firebase::Query byTime =
        helpChat(m_staticDatabaseReference, userId).child(QStringLiteral("chats")).orderByChild(kPostedAt);
    if (!endAt)
        return byTime.limitToLast(kHelpChatFirstPage);
    // The key bound takes every push key among messages of that very time.
    return byTime.endAt(*endAt - 1, kPostedAt).limitToLast(kHelpChatOlderPage);
}

std::unique_ptr<firebase::ValueListener> FirebaseHelper::chatStream(const QString& userId,
                                                                    std::optional<qint64> endAt) const
{
    return chatQuery(userId, endAt).listen();
}

// Stores the student's message first and only then touches the unread node, so the counter is not
// raised for a message whose write failed. An error from storing the message reaches whoever
// awaits the task.
QCoro::Task<> FirebaseHelper::onSendButtonPressed(QString message, bool isFolderCourse, bool isGroupChat,
                                                  QString roomId) const
{
    const SignInData user = signedInChatUser();
    const firebase::DatabaseReference target =
        chatTarget(m_staticDatabaseReference, user, isFolderCourse, isGroupChat, roomId);
    // The coroutine keeps its own copy of the helper, because the object it was called on may be
    // gone by the time the write below has finished.
    const FirebaseHelper helper = *this;
    // Taken once and used for both the message and the unread node's lastMessageTime, so the two
    // carry the same time.
    const qint64 postedAt = tk::now().toMSecsSinceEpoch();
    tk::Json record = studentChatMessage(user, postedAt, isGroupChat);
    record["userComment"] = message;
    record["image"] = nullptr;
    co_await target.push().set(std::move(record));
    // The unread node belongs to the user's help chat, so a message to a group room must not raise
    // it.
    if (!isGroupChat)
        co_await helper.updateUnreadNode(message, postedAt, user.userid);
}

// Updates the counters that go with a help chat message. By then the message is already stored, so
// a failure is only logged; passing it on would make a delivered message look unsent.
QCoro::Task<> FirebaseHelper::updateUnreadNode(QString message, qint64 postedAt, QString userId) const
{
    try {
        // The institute's counter is raised by the database itself: messages
        // sent at the same moment from two windows both count.
        const firebase::DatabaseReference unread =
            helpChat(m_staticDatabaseReference, userId).child(QStringLiteral("unread"));
        // One update changes the four keys together: the admin side's count goes up by one, the
        // user's own count goes back to zero, and the last message and its time are replaced.
        tk::Json changes = tk::Json::object();
        changes["admin"] = firebase::server_value::increment(qint64(1));
        changes["lastMessage"] = message;
        changes["lastMessageTime"] = postedAt;
        changes["user"] = 0;
        co_await unread.update(std::move(changes));
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("Error updating unread node: ") + QString::fromUtf8(error.what());
    }
}

// Returns without waiting for the database. The signed-in user is read here, before the background
// task starts, so a later change of account does not alter what is written.
void FirebaseHelper::setUserDetails() const
{
    const SignInData user = signedInChatUser();
    writeInBackground(
        "Writing the help chat's user details",
        writeUserDetailsOnce(helpChat(m_staticDatabaseReference, user.userid).child(QStringLiteral("userDetails")),
                             user.name));
}

// Returns the latest broadcasts with the newest first. The query has no orderBy, so the limit
// takes the last children by key; the order by postedAt comes from chatMessages, and the reversal
// turns it round.
QCoro::Task<QList<ChatData>> FirebaseHelper::getBroadcastMessages() const
{
    const firebase::DataSnapshot broadcasts =
        co_await m_staticDatabaseReference.child(QStringLiteral("data/broadcast")).limitToLast(kBroadcastsRead).get();
    // An empty node reads as null and gives an empty list. Any other value that is not an object
    // is treated the same way.
    if (!broadcasts.value().is_object())
        co_return {};
    QList<ChatData> messages = chatMessages(broadcasts);
    std::reverse(messages.begin(), messages.end());
    co_return messages;
}

// The time of the newest broadcast already copied into this user's help chat, or none when no
// integer is stored there. Its result is in the form that pushBroadcastMessagesToHelpChats
// compares against.
QCoro::Task<std::optional<qint64>> FirebaseHelper::getLastSyncedBroadcastTimestamp() const
{
    const firebase::DatabaseReference synced = helpChat(m_staticDatabaseReference, LocalRepo().getUserId())
                                                   .child(QStringLiteral("lastSyncedBroadcastTimestamp"));
    const tk::Json value = (co_await synced.get()).value();
    if (!value.is_number_integer())
        co_return std::nullopt;
    co_return value.get<qint64>();
}

// Copies the messages batch by batch, each guarded by the sync time. syncedBefore must be the time
// as it was stored when the messages were chosen, with none for no time; if it has changed since,
// the first claim fails and nothing is copied. All of the given messages are copied: choosing the
// new ones is the caller's task.
QCoro::Task<> FirebaseHelper::pushBroadcastMessagesToHelpChats(QString userId, QList<ChatData> messages,
                                                               std::optional<qint64> syncedBefore) const
{
    const firebase::DatabaseReference chats =
        helpChat(m_staticDatabaseReference, userId).child(QStringLiteral("chats"));
    const firebase::DatabaseReference synced =
        helpChat(m_staticDatabaseReference, userId).child(QStringLiteral("lastSyncedBroadcastTimestamp"));
    std::optional<qint64> claimedBefore = syncedBefore;
    for (qsizetype start = 0; start < messages.size(); start += kBroadcastBatch) {
        // The last batch may be shorter. With 600 messages the ranges are 0 to 250, 250 to 500 and
        // 500 to 600, the end being excluded.
        const qsizetype end = std::min(messages.size(), start + kBroadcastBatch);
        tk::Json batch = tk::Json::object();
        // The sync time only goes forward: it is the newest broadcast copied
        // so far, whatever order the batches come in.
        qint64 newest = claimedBefore.value_or(messages[start].postedAt);
        // push() only makes a new key locally, so the whole batch can be built first and then sent
        // as one update. Given newest first with times 900 down to 400, the first batch already
        // claims 900, and later batches keep it.
        for (qsizetype i = start; i < end; ++i) {
            batch[chats.push().key().toStdString()] = broadcastCopy(messages[i]);
            newest = std::max(newest, messages[i].postedAt);
        }
        const std::optional<qint64> claimed = newest;
        // The claim comes before the write. Of two devices that start from the same earlier time
        // and claim a newer one, one wins; the other stops here without having written a
        // duplicate.
        if (!co_await moveSyncTime(synced, claimedBefore, claimed)) {
            qInfo("The broadcasts are being copied by another device");
            co_return;
        }
        // C++ does not allow co_await inside a catch handler. The error is therefore stored, and
        // the time is handed back after the handler has ended.
        std::exception_ptr failure;
        try {
            co_await chats.update(std::move(batch));
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            co_await handBackSyncTime(synced, claimed, claimedBefore);
            std::rethrow_exception(failure);
        }
        // The next batch must compare against the time this one has just stored. Keeping the old
        // value would make its claim fail.
        claimedBefore = claimed;
    }
}

// Returns the user's rooms in a course. With a stored list these are the general room followed by
// the listed rooms; without one, or with an empty list, it falls back to setGeneralRoom, which
// makes the general room if needed.
QCoro::Task<QList<GroupChatRoomModel>> FirebaseHelper::getChatRooms(QString courseId, QString courseSlug,
                                                                    bool isFolderCourse) const
{
    const FirebaseHelper helper = *this;
    const firebase::DatabaseReference rooms = childOf(roomsRoot(m_staticDatabaseReference, isFolderCourse), courseId);
    const firebase::DatabaseReference listed =
        childOf(childOf(roomsRoot(m_staticDatabaseReference, isFolderCourse).child(QStringLiteral("user")), courseId),
                LocalRepo().getUserId());
    const tk::Json ids = (co_await listed.get()).value();
    QList<GroupChatRoomModel> found;
    // Null means the user has no list yet and is a normal case. Any other value that is not an
    // array is reported as an error, so that damaged data is not mistaken for a user without
    // rooms.
    if (!ids.is_null() && !ids.is_array())
        throw tk::FormatError("expected a list of room ids", "user");
    if (ids.is_array() && !ids.empty()) {
        // The reads go out together and are awaited in list order.
        std::vector<QCoro::Task<firebase::DataSnapshot>> reads;
        // The general room is read even though the list need not name it, and being first here
        // puts it first in the result. For course 12 its key is room_12.
        reads.push_back(childOf(rooms, QStringLiteral("room_") + courseId).get());
        for (const tk::Json& id : ids) {
            if (!id.is_string())
                continue;
            const QString roomId = id.get<QString>();
            // An id that is blank or not a valid database key is skipped, so one bad entry does
            // not cost the user the other rooms.
            if (roomId.trimmed().isEmpty() || !firebase::DatabasePath::keyProblem(roomId).isEmpty())
                continue;
            reads.push_back(rooms.child(roomId).get());
        }
        // A room that is listed but absent or unreadable gives none and is left out, so the result
        // can be shorter than the list.
        for (QCoro::Task<firebase::DataSnapshot>& read : reads)
            if (std::optional<GroupChatRoomModel> room = roomOf(co_await std::move(read)))
                found.append(std::move(*room));
    } else {
        found = co_await helper.setGeneralRoom(courseId, isFolderCourse);
    }
    // Runs on the final list, after either branch, so the notification subscriptions match the
    // rooms about to be returned. The rooms are returned only once this has finished.
    co_await NotificationHelper::syncGroupChatRoomSubscriptions(found, courseSlug);
    co_return found;
}

// Returns the course's general room as a list of one, making it if it is not stored.
QCoro::Task<QList<GroupChatRoomModel>> FirebaseHelper::setGeneralRoom(QString courseId, bool isFolderCourse) const
{
    const QString roomId = QStringLiteral("room_") + courseId;
    const firebase::DatabaseReference location =
        childOf(childOf(roomsRoot(m_staticDatabaseReference, isFolderCourse), courseId), roomId);
    const firebase::DataSnapshot stored = co_await location.get();
    // A room that exists but cannot be read gives an empty list. It is not replaced by a new one,
    // which would overwrite what is stored.
    if (stored.exists()) {
        if (std::optional<GroupChatRoomModel> room = roomOf(stored))
            co_return QList<GroupChatRoomModel>{*room};
        co_return {};
    }
    const qint64 createdAt = tk::now().toMSecsSinceEpoch();
    const GroupChatRoomModel room{
        .roomId = roomId, .roomName = QStringLiteral("General"), .onlyAdminCanMessage = false, .createdAt = createdAt};
    // The caller gets the room without waiting for the write. The record holds the same id, name,
    // flag and time as the returned model, so a later read should give an equal room.
    writeInBackground("Making the general room", writeGeneralRoom(location, {{"room_id", roomId},
                                                                             {"room_name", room.roomName},
                                                                             {"only_admin_can_message", false},
                                                                             {"created_at", createdAt}}));
    co_return QList<GroupChatRoomModel>{room};
}

// One page of a room's messages, oldest first. The limit keeps the newest ones below the bound:
// for endAtTimestamp 1000 these are the last twenty with a postedAt of 999 or less.
QCoro::Task<QList<ChatData>> FirebaseHelper::fetchGroupChatMessages(bool isFolderCourse, QString roomId,
                                                                    std::optional<qint64> endAtTimestamp) const
{
    firebase::Query page =
        childOf(messagesRoot(m_staticDatabaseReference, isFolderCourse), roomId).orderByChild(kPostedAt);
    if (endAtTimestamp)
        page = page.endAt(*endAtTimestamp - 1);
    co_return chatMessages(co_await page.limitToLast(kGroupChatPage).get());
}

// Listens without a limit. With after 1000 it starts at 1001, so a message at 1000 that the caller
// already holds is not delivered again; without after it covers the whole room.
std::unique_ptr<firebase::ValueListener>
FirebaseHelper::groupChatRealTimeMessagesStream(bool isFolderCourse, const QString& roomId,
                                                std::optional<qint64> after) const
{
    firebase::Query live =
        childOf(messagesRoot(m_staticDatabaseReference, isFolderCourse), roomId).orderByChild(kPostedAt);
    if (after)
        live = live.startAt(*after + 1);
    return live.listen();
}

// Pinned messages are kept per room under their own node. Ordering by time and taking the last one
// gives the most recent by postedAt.
std::unique_ptr<firebase::ValueListener> FirebaseHelper::groupChatPinnedMessageStream(bool isFolderCourse,
                                                                                      const QString& roomId) const
{
    return childOf(messagesRoot(m_staticDatabaseReference, isFolderCourse).child(QStringLiteral("pinnedMessages")),
                   roomId)
        .orderByChild(kPostedAt)
        .limitToLast(1)
        .listen();
}

namespace {

firebase::DatabaseReference roomPoll(const firebase::DatabaseReference& root, const QString& roomId)
{
    return FirebaseHelper::childOf(root.child(QStringLiteral("data/polls_course_room")), roomId)
        .child(QStringLiteral("poll"));
}

} // namespace

QCoro::Task<firebase::DataSnapshot> FirebaseHelper::getCommunityPollData(QString roomId) const
{
    co_return co_await roomPoll(m_staticDatabaseReference, roomId)
        .child(QStringLiteral("activePoll/activePollData"))
        .once();
}

// Answers are keyed by the user id with the prefix user_, so user 7 is read at user_7. Any code
// that writes answers has to use the same form.
QCoro::Task<firebase::DataSnapshot> FirebaseHelper::getCommunityPollUserAnswer(QString roomId) const
{
    const firebase::DatabaseReference answers =
        roomPoll(m_staticDatabaseReference, roomId).child(QStringLiteral("userAnswers"));
    co_return co_await childOf(answers, QStringLiteral("user_") + LocalRepo().getUserId())
        .child(QStringLiteral("selectedOptionAnswers"))
        .once();
}

QCoro::Task<firebase::DataSnapshot> FirebaseHelper::getCommunityPollAnswers(QString roomId) const
{
    co_return co_await roomPoll(m_staticDatabaseReference, roomId).child(QStringLiteral("activePollAnswer")).once();
}

// Follows the same counters that getCommunityPollAnswers reads once and countCommunityVote raises,
// so a counted vote shows up here.
std::unique_ptr<firebase::ValueListener> FirebaseHelper::getCommunityPollAnswersStream(const QString& roomId) const
{
    return roomPoll(m_staticDatabaseReference, roomId).child(QStringLiteral("activePollAnswer")).listen();
}

// The returned task carries the outcome of the database writes, for callers that need to know
// whether the vote was stored.
QCoro::Task<> FirebaseHelper::countCommunityPollVote(tk::Json answer, QString optionKey, QString roomId) const
{
    // Not a coroutine itself: an id or key that is not one is refused before
    // anything starts.
    const firebase::DatabaseReference poll = roomPoll(m_staticDatabaseReference, roomId);
    (void)childOf(poll, optionKey);
    return countCommunityVote(poll, std::move(answer), std::move(optionKey));
}

// For callers that do not wait for the outcome. The task is made before writeInBackground is
// entered, so a refused id or key surfaces here directly and not in the background.
void FirebaseHelper::markCommunityPollVote(tk::Json answer, QString optionKey, QString roomId) const
{
    writeInBackground("Recording the room poll vote",
                      countCommunityPollVote(std::move(answer), std::move(optionKey), std::move(roomId)));
}
