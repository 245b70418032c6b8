#pragma once

#include "toolkit/json/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

// A workshop the institute sells or gives away apart from its courses: one
// meeting, or a recurring series of sessions. Text members are a text or
// none (absent or null); members of type tk::Json are kept exactly as the
// server sent them and flags are tested through their text form, so 1 and
// "1" are alike.
struct WorkShop final {
    // Sent as "workshopId" for the sessions; the item id of a purchase.
    std::optional<QString> id;
    std::optional<QString> title;
    // HTML.
    std::optional<QString> description;
    // Picture URL.
    std::optional<QString> image;
    // As the server wrote it, without a change of zone.
    QDateTime startDate;
    // The length of one session in whole minutes.
    std::optional<QString> duration;
    QDateTime endDate;
    // The selling price as decimal text; "0", "-10" and "-3" mean free.
    tk::Json price;
    tk::Json mrp;
    // "1": a recurring workshop with sessions.
    tk::Json isRecurring;
    // "1": may be bought.
    tk::Json allowPayment;
    // "1": bought by the user.
    tk::Json isPurchased;
    std::optional<QString> status;
    // Opened by "Join Session".
    std::optional<QString> meetingLink;
    tk::Json allowJoin;

    // Throws tk::FormatError, naming the member, for a "start_date" or
    // "end_date" that is missing or not a date-time text, and for a text
    // member that is neither a text nor null.
    [[nodiscard]] static WorkShop fromJson(const tk::Json& json);
    // The fifteen keys in the order of the fields above, the two dates in
    // ISO-8601 form, which fromJson reads back as the same moment.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const WorkShop&, const WorkShop&) = default;
};
