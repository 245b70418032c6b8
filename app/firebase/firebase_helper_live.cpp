/*
 * Serves the live class screens and the comments on recorded videos and feed posts: chat, viewer
 * presence, quick polls, hand raising and replies. Helper functions build the locations, so
 * methods that share a node also share its path. Most reads are handed out as listeners or
 * queries, while writes either return a task to await or run through writeInBackground. A poll
 * vote raises the option's counter first and then, when an answer is given, scores the leaderboard
 * separately. Replies are stored as a numbered list and are therefore added in a transaction.
 */
#include "app/firebase/firebase_helper.h"

#include "app/firebase/background_write.h"
#include "app/firebase/chat_message_record.h"
#include "app/firebase/comment_post.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/live/live_comment_model.h"
#include "app/storage/local_repo.h"
#include "platform/firebase/database/server_value.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/time/clock.h"

#include <QDebug>

#include <algorithm>
#include <string>

namespace {

constexpr int kLiveChatWindow = 30;
constexpr int kLeaderboardSize = 10;
constexpr int kCommentsWindow = 50;

const QString kLivePostedAt = QStringLiteral("postedAt");

// The node may be a path with slashes, since it is written in the code, while the id is a single
// key and goes through childOf.
firebase::DatabaseReference liveNode(const firebase::DatabaseReference& root, const char* node, const QString& liveId)
{
    return FirebaseHelper::childOf(root.child(QString::fromLatin1(node)), liveId);
}

firebase::DatabaseReference quickPoll(const firebase::DatabaseReference& root, const QString& liveId)
{
    return liveNode(root, "data/live_quick_polls", liveId);
}

firebase::DatabaseReference handRaise(const firebase::DatabaseReference& root, const QString& liveId)
{
    return liveNode(root, "data/handRaise", liveId);
}

// The call entry of the user held in local storage. It is keyed by user id, unlike the hand raise
// requests, which are keyed by the key that raiseHand made.
firebase::DatabaseReference ownCall(const firebase::DatabaseReference& root, const QString& liveId)
{
    return FirebaseHelper::childOf(handRaise(root, liveId).child(QStringLiteral("current_live_call")),
                                   LocalRepo().getUserId());
}

// The newest comments in time order. The start is inclusive: with startAt 5000 a comment posted at
// exactly 5000 is returned too, so a caller that passes the time of its last comment will see that
// one again.
firebase::Query liveComments(const firebase::DatabaseReference& node, std::optional<qint64> startAt)
{
    firebase::Query byTime = node.orderByChild(kLivePostedAt);
    if (startAt)
        byTime = byTime.startAt(*startAt);
    return byTime.limitToLast(kLiveChatWindow);
}

// Reads a location that must hold text. A missing value and one of another type both throw, with
// different messages, and the error names the location's key.
QCoro::Task<QString> textAt(firebase::DatabaseReference location)
{
    const tk::Json value = (co_await location.get()).value();
    if (!value.is_string())
        throw tk::FormatError(value.is_null() ? "missing (expected a string)" : "expected a string",
                              location.key().toStdString());
    co_return value.get<QString>();
}

// This and removeValue hold their arguments in the coroutine's frame, so a background write does
// not depend on variables of the method that started it.
QCoro::Task<> setValue(firebase::DatabaseReference location, tk::Json value)
{
    co_await location.set(std::move(value));
}

QCoro::Task<> removeValue(firebase::DatabaseReference location)
{
    co_await location.remove();
}

// The marks of a correct (positive_marks) or wrong (negative_marks, taken
// away) answer; none when the poll's marks are not whole numbers.
QCoro::Task<std::optional<qint64>> scoreChange(firebase::DatabaseReference poll, bool correct)
{
    // Only the node that applies to this answer is read, so missing negative marks do not matter
    // for a correct one.
    const tk::Json marks =
        (co_await poll.child(correct ? QStringLiteral("positive_marks") : QStringLiteral("negative_marks")).get())
            .value();
    if (!marks.is_number_integer())
        co_return std::nullopt;
    const qint64 value = marks.get<qint64>();
    // The negative marks are stored as a positive amount and change sign here: a stored 1 gives -1
    // for a wrong answer, and a stored 4 under positive_marks gives 4 for a correct one.
    co_return correct ? value : -value;
}

// The leaderboard entry's score moves by the poll's marks, and its time
// becomes the time the student took since the poll was shown.
QCoro::Task<> scoreLiveVote(firebase::DatabaseReference poll, tk::Json answer, qint64 shownAtMs)
{
    // There is no entry to take the leaderboard key from, and begin() on an empty object could not
    // be dereferenced.
    if (!answer.is_object() || answer.empty())
        co_return;
    // The answer is an object whose key is the leaderboard key and whose value is that student's
    // record. Only its first entry is used.
    const auto entry = answer.begin();
    const QString leaderboardKey = QString::fromStdString(entry.key());
    const tk::Json& record = entry.value();
    // A record that is not an object, or one without the flag, counts as a wrong answer and so
    // leads to the negative marks.
    const bool correct = record.is_object() && record.contains("is_correct") && record["is_correct"] == true;
    const tk::Json name = record.is_object() && record.contains("name") ? record["name"] : tk::Json();
    const std::optional<qint64> change = co_await scoreChange(poll, correct);
    if (!change) {
        qWarning("The poll's marks are not whole numbers: the vote is counted, no score is written");
        co_return;
    }
    // The score is raised by the database, not read and written back, so
    // two polls answered quickly both count.
    const firebase::DatabaseReference leader =
        FirebaseHelper::childOf(poll.child(QStringLiteral("leaderboard")), leaderboardKey);
    // The update merges into an existing entry. Marks of 4 on a score of 8 give 12, and an entry
    // without a score starts from zero and becomes 4. The name and the time are replaced each
    // time.
    tk::Json entryChanges = tk::Json::object();
    entryChanges["name"] = name;
    entryChanges["score"] = firebase::server_value::increment(*change);
    // Both times are milliseconds on this device: a poll shown at 10000 and scored at 14500 gives
    // 4500. shownAtMs must therefore come from the same clock.
    entryChanges["time_consumed"] = tk::now().toMSecsSinceEpoch() - shownAtMs;
    co_await leader.update(std::move(entryChanges));
}

// Counts the vote and starts the scoring. Without an answer the vote is counted but no leaderboard
// entry is touched.
QCoro::Task<> countLiveVote(firebase::DatabaseReference poll, std::optional<tk::Json> answer, qint64 shownAtMs,
                            QString optionKey)
{
    const firebase::DatabaseReference counts = poll.child(QStringLiteral("active_poll_answer"));
    // As with the room polls, a poll without a counts node gets none from a vote. The scoring
    // below does not depend on it.
    if ((co_await counts.get()).exists()) {
        tk::Json raise = tk::Json::object();
        raise[optionKey.toStdString()] = firebase::server_value::increment(qint64(1));
        co_await counts.update(std::move(raise));
    }
    // Scoring runs as its own background task, so this coroutine ends once the vote is counted and
    // a scoring failure does not make the vote look lost.
    if (answer)
        writeInBackground("Scoring the live poll vote", scoreLiveVote(poll, std::move(*answer), shownAtMs));
}

// The shared form of comments and replies. The time is taken when the record is built, so it
// should be built right before it is sent.
tk::Json commentRecord(const CommentPost& comment)
{
    return {{"userComment", comment.userComment},
            {"postedAt", tk::now().toMSecsSinceEpoch()},
            {"userId", comment.userId},
            {"userName", comment.userName}};
}

// The video id passes through recordedVideoKey here, so that writers, readers and replies all end
// up at the same node.
firebase::DatabaseReference recordedComments(const firebase::DatabaseReference& root, const QString& videoId,
                                             bool isFolderCourse)
{
    return FirebaseHelper::childOf(root.child(QStringLiteral("recordedComments")),
                                   FirebaseHelper::recordedVideoKey(videoId, isFolderCourse));
}

firebase::DatabaseReference feedComments(const firebase::DatabaseReference& root, const QString& postId)
{
    return FirebaseHelper::childOf(root.child(QStringLiteral("feedComments")), postId);
}

// Without all, the listener covers just the latest window of comments by time; with it, the entire
// node.
std::unique_ptr<firebase::ValueListener> commentsOf(const firebase::DatabaseReference& node, bool all)
{
    const firebase::Query byTime = node.orderByChild(kLivePostedAt);
    return all ? byTime.listen() : byTime.limitToLast(kCommentsWindow).listen();
}

firebase::DatabaseReference repliesOf(const firebase::DatabaseReference& comments, const QString& commentKey)
{
    return FirebaseHelper::childOf(comments, commentKey).child(QStringLiteral("replies"));
}

// The replies stored at `current` (as the database hands them out: an array,
// an object of decimal indexes when sparse, or null) with `record` added at
// `firstIndex` or one past the highest index present. None when `current`
// is not a list of replies, which is left alone.
std::optional<tk::Json> withReply(const tk::Json& current, const tk::Json& record, qint64 firstIndex)
{
    // The result is always built as an object with the indexes as keys, whichever form came in.
    // Take replies at 0 and 2 with a gap at 1 and a firstIndex of 0: both keep their index, and
    // the new record goes to 3. The gap is not filled.
    tk::Json next = tk::Json::object();
    // firstIndex is a lower bound, not a fixed place. With firstIndex 1 the first reply to a
    // comment goes to 1, and with replies at 1 and 2 the next goes to 3.
    qint64 freeIndex = firstIndex;
    const auto keep = [&next, &freeIndex](qint64 index, const tk::Json& stored) {
        next[std::to_string(index)] = stored;
        freeIndex = std::max(freeIndex, index + 1);
    };
    if (current.is_array()) {
        for (std::size_t index = 0; index < current.size(); ++index) {
            // The database fills gaps in an array with nulls. They stand for no reply, so they are
            // neither copied nor allowed to raise the free index.
            if (!current[index].is_null())
                keep(qint64(index), current[index]);
        }
    } else if (current.is_object()) {
        for (const auto& [key, stored] : current.items()) {
            bool decimal = false;
            const qint64 index = QString::fromStdString(key).toLongLong(&decimal);
            // A key that is not a number, or a negative one, is carried over unchanged and has no
            // say in the next index. Leaving it out would delete it, because the result replaces
            // the whole node.
            if (decimal && index >= 0)
                keep(index, stored);
            else
                next[key] = stored;
        }
    } else if (!current.is_null()) {
        // None makes the transaction abort, which addReplyAt then reports as an error. A null does
        // not get here: it is an empty list and takes the first reply.
        return std::nullopt;
    }
    next[std::to_string(freeIndex)] = record;
    return next;
}

// Adds one reply in a transaction. If another device adds a reply first, the handler is run again
// on the newer list and picks the next index, so neither reply overwrites the other.
QCoro::Task<> addReplyAt(firebase::DatabaseReference replies, tk::Json record, qint64 firstIndex)
{
    // Named, not a temporary argument of the awaited call, which this
    // compiler would destroy twice.
    const firebase::TransactionHandler handler = [record, firstIndex](const tk::Json& current) {
        return withReply(current, record, firstIndex);
    };
    const firebase::TransactionResult result = co_await replies.runTransaction(handler);
    // The handler refuses only a value that is not a list. Without this check the caller would
    // take a reply that was never stored for a sent one.
    if (!result.committed)
        throw firebase::DatabaseException(QStringLiteral("invalid-value"),
                                          QStringLiteral("the comment's replies are not a list"));
}

} // namespace

std::unique_ptr<firebase::ValueListener> FirebaseHelper::getLiveChatStatus(const QString& liveId) const
{
    return liveNode(dynamicDatabaseReference(), "chat_switcher", liveId).listen();
}

// Listens to a different node than getLiveChatStatus, although the names are close. The two are
// separate switches and must not be swapped.
std::unique_ptr<firebase::ValueListener> FirebaseHelper::getLiveChatPrivacyStatus(const QString& liveId) const
{
    return liveNode(dynamicDatabaseReference(), "data/live_chat_switcher", liveId).listen();
}

// Returns as soon as the write has been started, so the caller learns nothing of its outcome.
// push() gives the comment a key of its own, so comments sent together do not replace each other.
void FirebaseHelper::sendLiveClassComment(const QString& liveId, const LiveCommentModel& comment) const
{
    const firebase::DatabaseReference comments = liveNode(dynamicDatabaseReference(), "youtubedata", liveId);
    writeInBackground("Sending the live comment", setValue(comments.push(), comment.toJson()));
    qDebug("Live comment sent");
}

firebase::Query FirebaseHelper::getPinnedAdminMessages(const QString& liveId) const
{
    // The comparison is with the text "1". The database compares types as well, so a pinstatus
    // stored as the number 1 does not match.
    return liveNode(dynamicDatabaseReference(), "adminMessages", liveId)
        .orderByChild(QStringLiteral("pinstatus"))
        .equalTo("1");
}

firebase::Query FirebaseHelper::getStudentsLiveComments(const QString& liveId, std::optional<qint64> startAt) const
{
    return liveComments(liveNode(dynamicDatabaseReference(), "youtubedata", liveId), startAt);
}

// The same window and start rule as for the students' comments, applied to the node that
// getPinnedAdminMessages also filters.
firebase::Query FirebaseHelper::getAdminLiveComments(const QString& liveId, std::optional<qint64> startAt) const
{
    return liveComments(liveNode(dynamicDatabaseReference(), "adminMessages", liveId), startAt);
}

// Marks the user as watching with a single entry per user id, so opening the same class twice does
// not add a second one. removeLiveUser is its counterpart and must build the same location.
void FirebaseHelper::addLiveUser(const QString& liveId) const
{
    const firebase::DatabaseReference watching =
        childOf(liveNode(dynamicDatabaseReference(), "LiveViewData", liveId), LocalRepo().getUserId());
    writeInBackground("Marking the live class as watched", setValue(watching, true));
    // Registered with the entry, so a connection that ends while the player
    // is open (the app quits) takes the entry with it.
    watching.onDisconnect().remove();
}

void FirebaseHelper::removeLiveUser(const QString& liveId) const
{
    const firebase::DatabaseReference watching =
        childOf(liveNode(dynamicDatabaseReference(), "LiveViewData", liveId), LocalRepo().getUserId());
    writeInBackground("Unmarking the live class", removeValue(watching));
    // Withdraws the removal that addLiveUser left with the database, which has no purpose once the
    // entry is gone and would otherwise still be carried out when the connection ends.
    watching.onDisconnect().cancel();
}

std::unique_ptr<firebase::ValueListener> FirebaseHelper::getPollForLiveClass(const QString& liveId) const
{
    return quickPoll(dynamicDatabaseReference(), liveId).child(QStringLiteral("active_poll")).listen();
}

// Follows the counters that countLiveVote raises, so each counted vote arrives here as a change.
std::unique_ptr<firebase::ValueListener> FirebaseHelper::getPollResponses(const QString& liveId) const
{
    return quickPoll(dynamicDatabaseReference(), liveId).child(QStringLiteral("active_poll_answer")).listen();
}

// Polling is on only when the stored value is the number 1. A missing node, a boolean true or the
// text "1" all give false.
QCoro::Task<bool> FirebaseHelper::isPollingAllowed(QString liveId) const
{
    const tk::Json value =
        (co_await quickPoll(dynamicDatabaseReference(), liveId).child(QStringLiteral("start_polling")).get()).value();
    co_return value.is_number() && value.get<double>() == 1;
}

// The remaining time lives in a node of its own next to the poll, not inside it, so its changes do
// not trigger the listeners on the poll.
std::unique_ptr<firebase::ValueListener> FirebaseHelper::getPollTimer(const QString& liveId) const
{
    return liveNode(dynamicDatabaseReference(), "data/live_quick_poll_timer", liveId)
        .child(QStringLiteral("remainingTimer"))
        .listen();
}

std::unique_ptr<firebase::ValueListener> FirebaseHelper::isPollLeaderBoardEnabled(const QString& liveId) const
{
    return quickPoll(dynamicDatabaseReference(), liveId).child(QStringLiteral("enable_leaderboard")).listen();
}

// Ordering by score is ascending and the limit keeps the end of it, so these are the highest
// scores with the best one last. A view that shows the winner first has to reverse them.
std::unique_ptr<firebase::ValueListener> FirebaseHelper::getPollLeaderBoard(const QString& liveId) const
{
    return quickPoll(dynamicDatabaseReference(), liveId)
        .child(QStringLiteral("leaderboard"))
        .orderByChild(QStringLiteral("score"))
        .limitToLast(kLeaderboardSize)
        .listen();
}

// Hands back the value as stored, null included, without checking its type. The check for whole
// numbers is done in scoreChange, which reads the same node when a vote is scored.
QCoro::Task<tk::Json> FirebaseHelper::getPositiveMarksforPoll(QString liveId) const
{
    co_return (co_await quickPoll(dynamicDatabaseReference(), liveId).child(QStringLiteral("positive_marks")).get())
        .value();
}

QCoro::Task<tk::Json> FirebaseHelper::getNegativeMarksForPoll(QString liveId) const
{
    co_return (co_await quickPoll(dynamicDatabaseReference(), liveId).child(QStringLiteral("negative_marks")).get())
        .value();
}

// The task ends when the vote is counted, not when it is scored, so awaiting it says nothing about
// the leaderboard.
QCoro::Task<> FirebaseHelper::countPollVote(std::optional<tk::Json> answer, qint64 shownAtMs, QString optionKey,
                                            QString liveId) const
{
    // Not a coroutine itself: a key that is not one is refused before
    // anything starts.
    const firebase::DatabaseReference poll = quickPoll(dynamicDatabaseReference(), liveId);
    (void)childOf(poll, optionKey);
    return countLiveVote(poll, std::move(answer), shownAtMs, std::move(optionKey));
}

// The version for callers that do not wait. countPollVote checks the key while this call is still
// running, so a bad key is refused here and not in the background.
void FirebaseHelper::markPollVote(std::optional<tk::Json> answer, qint64 shownAtMs, QString optionKey,
                                  QString liveId) const
{
    writeInBackground("Recording the live poll vote",
                      countPollVote(std::move(answer), shownAtMs, std::move(optionKey), std::move(liveId)));
}

// Creates a request and returns its key. The key is made locally by push(), so it can be saved and
// returned before the request has reached the database. The other hand raise methods need it to
// find the request again.
QString FirebaseHelper::raiseHand(const QString& liveId) const
{
    const SignInData user = signedInChatUser();
    const firebase::DatabaseReference request =
        handRaise(m_staticDatabaseReference, liveId).child(QStringLiteral("users")).push();
    (void)LocalRepo().setLiveClassHandRaiseKey(liveId, request.key());
    // A request starts as Pending. raiseHandStream follows this same request_status field, and
    // endHandRaiseCall later sets it to Ended.
    writeInBackground("Raising the hand", setValue(request, {{"created_at", tk::now().toMSecsSinceEpoch()},
                                                             {"request_status", "Pending"},
                                                             {"room_id", ""},
                                                             {"user_id", user.userid},
                                                             {"user_name", user.name},
                                                             {"voice_call_token", ""}}));
    return request.key();
}

// Reads the token from the user's entry under current_live_call, not from the request. It throws
// while no text is stored there, so it should be called once the call has been set up.
QCoro::Task<QString> FirebaseHelper::getHandraiseVoiceCallToken(QString liveId) const
{
    co_return co_await textAt(ownCall(m_staticDatabaseReference, liveId).child(QStringLiteral("voice_call_token")));
}

QCoro::Task<QString> FirebaseHelper::getHandraiseRoomId(QString liveId) const
{
    co_return co_await textAt(ownCall(m_staticDatabaseReference, liveId).child(QStringLiteral("room_id")));
}

// Follows the status of one request. requestKey is the key returned by raiseHand for the same
// class.
std::unique_ptr<firebase::ValueListener> FirebaseHelper::raiseHandStream(const QString& liveId,
                                                                         const QString& requestKey) const
{
    return childOf(handRaise(dynamicDatabaseReference(), liveId).child(QStringLiteral("users")), requestKey)
        .child(QStringLiteral("request_status"))
        .listen();
}

// Changes the status alone; the request and its other fields stay stored. Awaiting the task tells
// the caller whether the change was written.
QCoro::Task<> FirebaseHelper::endHandRaiseCall(QString liveId, QString requestKey) const
{
    co_await childOf(handRaise(dynamicDatabaseReference(), liveId).child(QStringLiteral("users")), requestKey)
        .child(QStringLiteral("request_status"))
        .set("Ended");
}

std::unique_ptr<firebase::ValueListener> FirebaseHelper::handRaiseMuteStream(const QString& liveId,
                                                                             const QString& requestKey) const
{
    return childOf(handRaise(dynamicDatabaseReference(), liveId).child(QStringLiteral("users")), requestKey)
        .child(QStringLiteral("is_admin_muted"))
        .listen();
}

// liveNode is used here with a user id in place of a class id: it only joins a node and a key.
// clearYtData removes this same node, which the listener sees as an absent value.
std::unique_ptr<firebase::ValueListener> FirebaseHelper::ytConnectionStream(const QString& userId) const
{
    return liveNode(m_staticDatabaseReference, "ytData", userId).listen();
}

QCoro::Task<> FirebaseHelper::clearYtData(QString userId) const
{
    co_await liveNode(m_staticDatabaseReference, "ytData", userId).remove();
}

// Folder and classic videos can have the same id, and the suffix keeps their comments apart: video
// 123 is stored under 123 in a classic course and under 123_f in a folder course.
QString FirebaseHelper::recordedVideoKey(const QString& videoId, bool isFolderCourse)
{
    return isFolderCourse ? videoId + QStringLiteral("_f") : videoId;
}

// Each comment gets its own push key, and that key is what the reply methods take as commentKey.
QCoro::Task<> FirebaseHelper::addCommentToRecordedVideo(QString videoId, bool isFolderCourse, CommentPost comment) const
{
    co_await recordedComments(m_staticDatabaseReference, videoId, isFolderCourse).push().set(commentRecord(comment));
}

QCoro::Task<> FirebaseHelper::addCommentToFeedPost(QString postId, CommentPost comment) const
{
    co_await feedComments(m_staticDatabaseReference, postId).push().set(commentRecord(comment));
}

std::unique_ptr<firebase::ValueListener>
FirebaseHelper::recordedVideoCommentsStream(const QString& videoId, bool isFolderCourse, bool all) const
{
    return commentsOf(recordedComments(m_staticDatabaseReference, videoId, isFolderCourse), all);
}

std::unique_ptr<firebase::ValueListener> FirebaseHelper::feedCommentsStream(const QString& postId, bool all) const
{
    return commentsOf(feedComments(m_staticDatabaseReference, postId), all);
}

// Adds a reply below a comment on a recorded video. videoId and isFolderCourse must be the ones
// the comment was stored with, since together they form the node's key.
QCoro::Task<> FirebaseHelper::pushMessagesToRecordedVideoCommentRepoly(QString commentKey, QString videoId,
                                                                       bool isFolderCourse, CommentPost reply,
                                                                       qint64 firstIndex) const
{
    const firebase::DatabaseReference replies =
        repliesOf(recordedComments(m_staticDatabaseReference, videoId, isFolderCourse), commentKey);
    const tk::Json record = commentRecord(reply);
    co_await addReplyAt(replies, record, firstIndex);
}

// The same steps for a feed post. The argument order differs from the method for recorded videos:
// the reply comes before the post id, and both ids are strings, so a mix-up of them would compile.
QCoro::Task<> FirebaseHelper::addReplyToFeedPostComment(QString commentKey, CommentPost reply, QString postId,
                                                        qint64 firstIndex) const
{
    const firebase::DatabaseReference replies = repliesOf(feedComments(m_staticDatabaseReference, postId), commentKey);
    const tk::Json record = commentRecord(reply);
    co_await addReplyAt(replies, record, firstIndex);
}

// There is no orderBy, so the limit works on keys, and the database sorts whole-number keys by
// value. The window therefore holds the highest indexes, which are the replies added last: 10
// comes after 9, not after 1.
std::unique_ptr<firebase::ValueListener> FirebaseHelper::recordedVideoCommentsReplyStream(const QString& commentKey,
                                                                                          const QString& videoId,
                                                                                          bool isFolderCourse) const
{
    return repliesOf(recordedComments(m_staticDatabaseReference, videoId, isFolderCourse), commentKey)
        .limitToLast(kCommentsWindow)
        .listen();
}

// Relies on the same numeric key order as the replies to recorded videos. The post id comes first
// here, while addReplyToFeedPostComment takes the comment key first.
std::unique_ptr<firebase::ValueListener> FirebaseHelper::feedCommentsReplyStream(const QString& postId,
                                                                                 const QString& commentKey) const
{
    return repliesOf(feedComments(m_staticDatabaseReference, postId), commentKey).limitToLast(kCommentsWindow).listen();
}
