#pragma once

#include "toolkit/json/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One session of a recurring workshop. Text members are a text or none
// (absent or null); members of type tk::Json are kept exactly as sent.
struct WorkShopSession final {
    tk::Json id;
    std::optional<QString> title;
    // As the server wrote them, without a change of zone.
    QDateTime startDatetime;
    QDateTime endDatetime;
    // Opened by "Join Session".
    std::optional<QString> meetingLink;
    tk::Json workshopId;
    // The session may be joined only when this is the number 1; the text "1"
    // does not allow it.
    tk::Json allowJoin;
    std::optional<QString> status;

    // Throws tk::FormatError, naming the member, for a "start_datetime" or
    // "end_datetime" that is missing or not a date-time text, and for a text
    // member that is neither a text nor null.
    [[nodiscard]] static WorkShopSession fromJson(const tk::Json& json);
    // The eight keys in the order of the fields above, the two dates in
    // ISO-8601 form.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const WorkShopSession&, const WorkShopSession&) = default;
};
