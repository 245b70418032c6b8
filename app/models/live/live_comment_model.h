#pragma once

#include "toolkit/json/json.h"

#include <QString>

#include <optional>

// One live-chat message, from a student or (user id "-1") the institute.
struct LiveCommentModel final {
    // "1" pinned, "0" not; students always send "0".
    std::optional<QString> pinstatus;
    // Milliseconds since the epoch: the server's time in the database, the
    // device's in the local copy, and the server-timestamp placeholder while
    // being sent, so it is kept whatever its kind.
    tk::Json postedAt;
    QString userComment;
    // "0" for student messages.
    std::optional<QString> userFlag;
    QString userId;
    QString userName;
    // The sender's clock time at sending, "h:mm a"; not shown.
    std::optional<QString> userTime;

    // Throws tk::FormatError, naming the key, when "postedAt" is missing or
    // null, "userComment", "userId" or "userName" is missing or not a text,
    // or an optional text is of another kind.
    [[nodiscard]] static LiveCommentModel fromJson(const tk::Json& json);
    // The seven keys in the order of the members above, none as null.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const LiveCommentModel&, const LiveCommentModel&) = default;
};
