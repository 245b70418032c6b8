#pragma once

#include "app/models/live/live_comment_model.h"

#include <QList>
#include <QString>

#include <optional>

namespace firebase {
class DataSnapshot;
} // namespace firebase

// What the live chat panel makes of the database's message lists: the
// panel's rules without its widgets.
namespace live_chat {

// The user id the institute's messages carry.
inline const QString kAdminUserId = QStringLiteral("-1");

// The two views of the chat, in the selector's order.
enum class ChatView { SelfChats, AllChats };

[[nodiscard]] QString viewTitle(ChatView view);

// The message's "postedAt" as milliseconds since the epoch: a whole number
// or its text, or a decimal one or its text cut to whole milliseconds; none
// for anything else (a word, the server-timestamp placeholder).
[[nodiscard]] std::optional<qint64> postedAtMs(const LiveCommentModel& message);

// Every child of `snapshot` that reads as a message, in the snapshot's
// order; none for an absent or null node. A child that does not read is
// skipped and logged as `errorPrefix` and the reason.
[[nodiscard]] QList<LiveCommentModel> commentsIn(const firebase::DataSnapshot& snapshot, const QString& errorPrefix);

// The students' messages without any that claims to be the institute's.
[[nodiscard]] QList<LiveCommentModel> withoutAdminMessages(QList<LiveCommentModel> messages);

// `messages` followed by `adminMessages`, ordered by postedAtMs (0 for a
// message without one); messages at the same time keep that order.
[[nodiscard]] QList<LiveCommentModel> combinedMessages(const QList<LiveCommentModel>& messages,
                                                       const QList<LiveCommentModel>& adminMessages);

// What the list shows of `emitted`: with `onlyOwnAndAdmin` the messages of
// `userId` and of the institute, otherwise all.
[[nodiscard]] QList<LiveCommentModel> shownMessages(const QList<LiveCommentModel>& emitted, bool onlyOwnAndAdmin,
                                                    const QString& userId);

// The pinned message to show: of those whose "pinstatus" is "1", the one
// with the largest postedAtMs (the first of equals); none when none is.
[[nodiscard]] std::optional<LiveCommentModel> newestPinned(const QList<LiveCommentModel>& messages);

} // namespace live_chat
