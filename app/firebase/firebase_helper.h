#pragma once

#include "platform/firebase/database/database_reference.h"

#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;
struct ChatData;
struct CommentPost;
struct GroupChatRoomModel;
struct LiveCommentModel;
struct SignInData;

namespace firebase {
class DatabaseException;
class ValueListener;
} // namespace firebase

// The app's one way into the Realtime Database: one operation per use, none
// of the logic of the features that call them. Made where it is needed; the
// database handles are fixed when it is made. Operations pass failures of the
// database to the caller.
//
// Every path is built from validated keys: an id that holds "/", ".", "#",
// "$", "[", "]" or a control character, or is empty, is refused with
// firebase::DatabaseException "invalid-path" before anything is sent, so no
// outside text can move a read or a write to another location.
class FirebaseHelper final {
public:
    // Opens, on the flavor's Firebase app, the institute's own database (at
    // FlavorConfig::firebaseUrl). Throws firebase::FirebaseException when the
    // app or the database cannot be had.
    FirebaseHelper();

    [[nodiscard]] const firebase::DatabaseReference& staticDatabaseReference() const
    {
        return m_staticDatabaseReference;
    }
    // The current institute's database, looked up at each use: a page opened
    // right after a switch to a linked course reaches the linked database
    // once its address has arrived.
    [[nodiscard]] firebase::DatabaseReference dynamicDatabaseReference() const;

    // `parent`'s child named `key`, which must be one valid key (see above).
    [[nodiscard]] static firebase::DatabaseReference childOf(const firebase::DatabaseReference& parent,
                                                             const QString& key);

    // Records this device as the one `user` last signed in on: sets
    // "userLogins"/user id, on the own database, to this installation's
    // device id (Utility::getDeviceId). Completes when written.
    [[nodiscard]] QCoro::Task<> setUserLoginData(SignInData user) const;

    // The forced update: reads "data/ios/version_macos" and then
    // "data/ios/enforce_compulsory_update_at_macos" once each from the own
    // database and, when isUpdateForced says so, makes the update screen the
    // only route on the navigator of `context` (nothing when `context` is
    // gone by then). A failed read fails the task and opens nothing.
    // Widget code: in the widget half of the app.
    [[nodiscard]] QCoro::Task<> checkLatestVersion(QWidget* context) const;

    // Whether the guest login is offered to this version: true when
    // "data/ios/guest_version" holds this app's version (compared part by
    // part, as text or number); false when absent or not a version.
    [[nodiscard]] QCoro::Task<bool> getGuestLoginVersion() const;

    // The value events of "data/ios/guest_login": its whole value now and
    // after every change, until the listener goes. The caller shows the guest
    // login while the value's text is "1".
    [[nodiscard]] std::unique_ptr<firebase::ValueListener>
    showGuestLoginButton(std::function<void(const firebase::DataSnapshot&)> onValue,
                         std::function<void(const firebase::DatabaseException&)> onError = {}) const;

    // This desktop has no push token: completes at once.
    [[nodiscard]] static QCoro::Task<> getFirebaseToken();

    // --- Help chat and broadcasts, on the own database ---------------------
    //
    // A student's help chat is "helpChats"/user id: its messages under push
    // keys in "chats", the counters the institute reads in "unread", the
    // student's name in "userDetails" and the time of the newest broadcast
    // copied into it in "lastSyncedBroadcastTimestamp".

    // The help chat's pages by "postedAt": without `endAt` the newest 100;
    // with it the 50 before it (`endAt` itself excluded). The caller pages by
    // passing the oldest "postedAt" it holds.
    [[nodiscard]] firebase::Query chatQuery(const QString& userId, std::optional<qint64> endAt = std::nullopt) const;
    // chatQuery's value events, until the listener goes; chatMessages reads
    // them.
    [[nodiscard]] std::unique_ptr<firebase::ValueListener> chatStream(const QString& userId,
                                                                      std::optional<qint64> endAt = std::nullopt) const;
    // Every message child of `snapshot` by ascending "postedAt". A child that
    // is not a message (no "postedAt") or does not read as one is skipped,
    // so one malformed child never hides the others.
    [[nodiscard]] static QList<ChatData> chatMessages(const firebase::DataSnapshot& snapshot);

    // Writes a text message from the signed-in student to the room (group
    // chat) or to the student's help chat, whose unread node it then
    // updates. Completes when written.
    [[nodiscard]] QCoro::Task<> onSendButtonPressed(QString message, bool isFolderCourse, bool isGroupChat,
                                                    QString roomId) const;
    // Lets the student pick an image from the gallery, uploads it and writes
    // an image message. A cancelled pick or a failed upload writes nothing;
    // the upload's failure is shown on `context` and fails the task. Widget
    // code: in the widget half of the app.
    [[nodiscard]] QCoro::Task<> onImageUploadButtonPressed(QWidget* context, bool isFolderCourse, bool isGroupChat,
                                                           QString roomId) const;
    // Uploads the voice note at `audioFilePath` and writes an audio message.
    // Widget code, as above.
    [[nodiscard]] QCoro::Task<> onAudioUploadButtonPressed(QWidget* context, QString audioFilePath, bool isFolderCourse,
                                                           bool isGroupChat, QString roomId) const;
    // Raises the institute's unread counter by one with the database's own
    // increment and keeps the last message. Never fails: a failure is logged.
    [[nodiscard]] QCoro::Task<> updateUnreadNode(QString message, qint64 postedAt, QString userId) const;
    // Writes the student's name into "userDetails" when it is not there yet.
    // Returns at once; the read and the write go on without anyone waiting.
    void setUserDetails() const;
    // The newest 50 broadcasts, newest first; children that are not
    // messages are skipped.
    [[nodiscard]] QCoro::Task<QList<ChatData>> getBroadcastMessages() const;
    // None when absent or not an integer.
    [[nodiscard]] QCoro::Task<std::optional<qint64>> getLastSyncedBroadcastTimestamp() const;
    // Copies `messages`, chosen against the sync time `syncedBefore`, into
    // the user's help chat in merges of 250. Each merge first claims its
    // broadcasts by moving the sync time, from what it read, to the newest
    // broadcast copied so far, in one compare-and-set; a merge that fails
    // hands its claim back the same way. When another device has moved the
    // time meanwhile, that device copies them: this one stops, copying
    // nothing more, so two devices syncing at once copy a broadcast once.
    [[nodiscard]] QCoro::Task<> pushBroadcastMessagesToHelpChats(QString userId, QList<ChatData> messages,
                                                                 std::optional<qint64> syncedBefore) const;

    // --- Group chats and their polls, on the own database ------------------

    // The rooms the student may see in the course, the general room first,
    // with their push topics synced; the general room alone (made when
    // missing) when the student has no room list. Room ids that are blank or
    // not usable as keys, and rooms that are missing or do not read, are
    // left out. A room list that is not a list fails the task.
    [[nodiscard]] QCoro::Task<QList<GroupChatRoomModel>> getChatRooms(QString courseId, QString courseSlug,
                                                                      bool isFolderCourse) const;
    // The course's general room, "room_" + course id; made, named
    // "General", when it is not stored yet.
    [[nodiscard]] QCoro::Task<QList<GroupChatRoomModel>> setGeneralRoom(QString courseId, bool isFolderCourse) const;
    // The room's newest 20 messages, or the 20 before `endAtTimestamp` (which
    // is excluded), oldest first.
    [[nodiscard]] QCoro::Task<QList<ChatData>>
    fetchGroupChatMessages(bool isFolderCourse, QString roomId,
                           std::optional<qint64> endAtTimestamp = std::nullopt) const;
    // The room's messages by "postedAt", from after `after` when given.
    [[nodiscard]] std::unique_ptr<firebase::ValueListener>
    groupChatRealTimeMessagesStream(bool isFolderCourse, const QString& roomId,
                                    std::optional<qint64> after = std::nullopt) const;
    // The room's newest pinned message.
    [[nodiscard]] std::unique_ptr<firebase::ValueListener> groupChatPinnedMessageStream(bool isFolderCourse,
                                                                                        const QString& roomId) const;
    [[nodiscard]] QCoro::Task<firebase::DataSnapshot> getCommunityPollData(QString roomId) const;
    [[nodiscard]] QCoro::Task<firebase::DataSnapshot> getCommunityPollUserAnswer(QString roomId) const;
    // The poll's answer counts once (getCommunityPollAnswers) or live.
    [[nodiscard]] QCoro::Task<firebase::DataSnapshot> getCommunityPollAnswers(QString roomId) const;
    [[nodiscard]] std::unique_ptr<firebase::ValueListener> getCommunityPollAnswersStream(const QString& roomId) const;
    // Counts the vote under `optionKey` ("option" + index) with the
    // database's increment, when the poll's counts exist, then merges
    // `answer` (user_<id> and the student's answer) into the users' answers.
    // Completes once both are written and fails when a read or write fails.
    // An id or key that is not one is refused before anything is sent.
    [[nodiscard]] QCoro::Task<> countCommunityPollVote(tk::Json answer, QString optionKey, QString roomId) const;
    // countCommunityPollVote without waiting: returns at once; failures of
    // the writes are logged.
    void markCommunityPollVote(tk::Json answer, QString optionKey, QString roomId) const;

    // --- Live classes, on the current institute's database -----------------

    [[nodiscard]] std::unique_ptr<firebase::ValueListener> getLiveChatStatus(const QString& liveId) const;
    [[nodiscard]] std::unique_ptr<firebase::ValueListener> getLiveChatPrivacyStatus(const QString& liveId) const;
    // Pushes the comment's map form; the write is not waited for.
    void sendLiveClassComment(const QString& liveId, const LiveCommentModel& comment) const;
    // Admin messages whose "pinstatus" is the text "1".
    [[nodiscard]] firebase::Query getPinnedAdminMessages(const QString& liveId) const;
    // The newest 30 by "postedAt", from `startAt` (included) when given.
    [[nodiscard]] firebase::Query getStudentsLiveComments(const QString& liveId,
                                                          std::optional<qint64> startAt = std::nullopt) const;
    [[nodiscard]] firebase::Query getAdminLiveComments(const QString& liveId,
                                                       std::optional<qint64> startAt = std::nullopt) const;
    // Marks the student as watching until removeLiveUser, or until the
    // connection to the database ends first; not waited for.
    void addLiveUser(const QString& liveId) const;
    // Unmarks the student now and drops the removal at disconnect.
    void removeLiveUser(const QString& liveId) const;

    [[nodiscard]] std::unique_ptr<firebase::ValueListener> getPollForLiveClass(const QString& liveId) const;
    [[nodiscard]] std::unique_ptr<firebase::ValueListener> getPollResponses(const QString& liveId) const;
    // True only for the number 1.
    [[nodiscard]] QCoro::Task<bool> isPollingAllowed(QString liveId) const;
    [[nodiscard]] std::unique_ptr<firebase::ValueListener> getPollTimer(const QString& liveId) const;
    [[nodiscard]] std::unique_ptr<firebase::ValueListener> isPollLeaderBoardEnabled(const QString& liveId) const;
    // The ten highest scores.
    [[nodiscard]] std::unique_ptr<firebase::ValueListener> getPollLeaderBoard(const QString& liveId) const;
    [[nodiscard]] QCoro::Task<tk::Json> getPositiveMarksforPoll(QString liveId) const;
    [[nodiscard]] QCoro::Task<tk::Json> getNegativeMarksForPoll(QString liveId) const;
    // Counts the vote under `optionKey` ("option_" + index) with the
    // database's increment, when the poll's counts exist; with an `answer`
    // (user_<id> and the student's answer) also adds the poll's marks to the
    // student's leaderboard score, again by increment. Marks that are not
    // integers leave the score alone. `shownAtMs`: when the poll was shown.
    // Completes once the count is written (at once after the read when the
    // poll has no counts) and fails when that read or write fails; the score
    // follows without anyone waiting, its failure logged. An id or key that
    // is not one is refused before anything is sent.
    [[nodiscard]] QCoro::Task<> countPollVote(std::optional<tk::Json> answer, qint64 shownAtMs, QString optionKey,
                                              QString liveId) const;
    // countPollVote without waiting: returns at once; failures of the writes
    // are logged.
    void markPollVote(std::optional<tk::Json> answer, qint64 shownAtMs, QString optionKey, QString liveId) const;

    // --- Hand raise ----------------------------------------------------------

    // Makes a "Pending" request on the own database, keeps its key for the
    // live class and answers the key; the write is not waited for.
    [[nodiscard]] QString raiseHand(const QString& liveId) const;
    // Fail when absent or not a text.
    [[nodiscard]] QCoro::Task<QString> getHandraiseVoiceCallToken(QString liveId) const;
    [[nodiscard]] QCoro::Task<QString> getHandraiseRoomId(QString liveId) const;
    // The request's status and mute flag, on the current institute's
    // database.
    [[nodiscard]] std::unique_ptr<firebase::ValueListener> raiseHandStream(const QString& liveId,
                                                                           const QString& requestKey) const;
    [[nodiscard]] QCoro::Task<> endHandRaiseCall(QString liveId, QString requestKey) const;
    [[nodiscard]] std::unique_ptr<firebase::ValueListener> handRaiseMuteStream(const QString& liveId,
                                                                               const QString& requestKey) const;

    // --- YouTube connection and comments, on the own database ---------------

    [[nodiscard]] std::unique_ptr<firebase::ValueListener> ytConnectionStream(const QString& userId) const;
    [[nodiscard]] QCoro::Task<> clearYtData(QString userId) const;
    // Comments on a recorded video live under the video id, with "_f" added
    // for a folder course's video.
    [[nodiscard]] static QString recordedVideoKey(const QString& videoId, bool isFolderCourse);
    [[nodiscard]] QCoro::Task<> addCommentToRecordedVideo(QString videoId, bool isFolderCourse,
                                                          CommentPost comment) const;
    [[nodiscard]] QCoro::Task<> addCommentToFeedPost(QString postId, CommentPost comment) const;
    // By "postedAt", the newest 50 unless `all`.
    [[nodiscard]] std::unique_ptr<firebase::ValueListener>
    recordedVideoCommentsStream(const QString& videoId, bool isFolderCourse, bool all) const;
    [[nodiscard]] std::unique_ptr<firebase::ValueListener> feedCommentsStream(const QString& postId, bool all) const;
    // A reply goes into the comment's "replies" at the decimal index
    // `firstIndex` or, when the stored list already reaches it, one past its
    // highest index. The index is taken in a transaction on "replies", so two
    // replies sent at once, or a reply to a comment with more replies than
    // were loaded, never overwrite one another; the indexes stay "0", "1",
    // ..., which the database hands back as an array.
    [[nodiscard]] QCoro::Task<> pushMessagesToRecordedVideoCommentRepoly(QString commentKey, QString videoId,
                                                                         bool isFolderCourse, CommentPost reply,
                                                                         qint64 firstIndex) const;
    [[nodiscard]] QCoro::Task<> addReplyToFeedPostComment(QString commentKey, CommentPost reply, QString postId,
                                                          qint64 firstIndex) const;
    // The newest 50 replies by key.
    [[nodiscard]] std::unique_ptr<firebase::ValueListener>
    recordedVideoCommentsReplyStream(const QString& commentKey, const QString& videoId, bool isFolderCourse) const;
    [[nodiscard]] std::unique_ptr<firebase::ValueListener> feedCommentsReplyStream(const QString& postId,
                                                                                   const QString& commentKey) const;

    // A message's display time: local "hh:mm aa" (help and group chats).
    [[nodiscard]] static QString chatTime(qint64 postedAtMs);

    // Whether this app, at `appVersion`, must update: the `latest` version
    // (text or number; null or blank for none) is newer part by part (1.10 is
    // newer than 1.9.2), and `enforceAt` (milliseconds since the epoch, text
    // or number) is absent, blank, not a whole number, zero or less, or not
    // later than `nowMs`. A `latest` or `appVersion` that is not a version
    // forces nothing.
    [[nodiscard]] static bool isUpdateForced(const QString& appVersion, const tk::Json& latest,
                                             const tk::Json& enforceAt, qint64 nowMs);
    // This app's version from its package information.
    [[nodiscard]] static QCoro::Task<QString> appVersion();

private:
    firebase::DatabaseReference m_staticDatabaseReference;
};
