#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// A course room's pinned message, as the institute's tools store it under
// the room's "pinnedMessages".
struct PinnedComment final {
    // Milliseconds since the epoch as text; stored as text or as a number,
    // both read.
    QString postedAt;
    // "-1" for the institute; a number is read as its text.
    std::optional<QString> userId;
    std::optional<QString> userName;
    std::optional<QString> pinstatus;
    QString image;
    std::optional<QString> userComment;
    QString type;
    std::optional<QString> userFlag;
    QString url;

    // Takes what it gets: a key that is absent or of another kind reads as
    // absent (or empty).
    [[nodiscard]] static PinnedComment fromJson(const tk::Json& json);
    // The nine keys, absent ones as null.
    [[nodiscard]] tk::Json toJson() const;

    // postedAt as milliseconds since the epoch; 0 when it is not a whole
    // number.
    [[nodiscard]] qint64 postedAtMs() const;
    [[nodiscard]] bool isFromAdmin() const { return userId == QStringLiteral("-1"); }

    friend bool operator==(const PinnedComment&, const PinnedComment&) = default;
};
