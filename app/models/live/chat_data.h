#pragma once

#include "toolkit/bloc/identity.h"
#include "toolkit/json/json_fwd.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// One message of the help chat or of a course group chat, as its Realtime
// Database child holds it. The app's own messages are written key by key by
// FirebaseHelper; this record is only read (and made for the help chat's
// welcome message).
struct ChatData final {
    // "-1" marks the institute.
    std::optional<QString> userId;
    std::optional<QString> userName;
    // The text, or an attachment's caption.
    std::optional<QString> userComment;
    std::optional<QString> userPhone;
    // "0" in every message a student writes.
    std::optional<QString> userFlag;
    std::optional<QString> userEmail;
    std::optional<QString> readStatus;
    std::optional<QString> image;
    // The sender's clock time, "hh:mm aa"; never shown.
    std::optional<QString> userTime;
    // Absent for text and images; "audio", "video", "pdf", "live_video", "poll".
    std::optional<QString> type;
    std::optional<QString> url;
    // Milliseconds since the epoch; the order of every chat query and list.
    qint64 postedAt = 0;
    // Broadcasts only: the push topics of the courses they are meant for.
    // Compared by identity: two records hold equal topics only when they
    // share the very list read for one of them.
    std::optional<tk::Identity<QStringList>> topics;
    std::optional<QString> videoId;
    std::optional<QString> courseId;
    std::optional<bool> ytFlag;
    std::optional<bool> folderWiseCourse;
    std::optional<QString> pollId;
    std::optional<QString> pollStatus;
    std::optional<QString> question;

    // None when `map` has no "postedAt" (or it is null): not a message.
    // Throws tk::FormatError, naming the key, when `map` is not an object,
    // "postedAt" is not an integer, a text key holds something else, "topics"
    // is not a list of texts, or a flag is not a boolean.
    [[nodiscard]] static std::optional<ChatData> fromRTDB(const tk::Json& map);
    // The help chat's welcome message from the institute ("-1", "Admin"),
    // with the flavor's help-chat text as it is now, dated now. Never
    // written to the database.
    [[nodiscard]] static ChatData adminMessage();

    // "ChatData(userId: ..., ...)": every member in the order above, absent
    // ones as null; for logs.
    [[nodiscard]] QString toString() const;

    // Every member but the live-class ones (videoId, courseId, ytFlag,
    // folderWiseCourse), which take no part.
    friend bool operator==(const ChatData& first, const ChatData& second);
};

// Over the sixteen members equality compares, topics by identity.
[[nodiscard]] std::size_t qHash(const ChatData& message, std::size_t seed = 0) noexcept;
