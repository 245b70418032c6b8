#pragma once

#include "app/models/live/course_live_data.h"
#include "toolkit/json/json_fwd.h"

#include <QList>

// A course's live classes as the server sorts them: those live now and those
// still to come.
struct CourseLiveUpcomingData final {
    QList<CourseLiveData> upcoming;
    QList<CourseLiveData> live;

    // Throws tk::FormatError, naming the key, unless "upcoming" and "live"
    // are both lists of valid live classes.
    [[nodiscard]] static CourseLiveUpcomingData fromJson(const tk::Json& json);
    // "upcoming", "live".
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CourseLiveUpcomingData&, const CourseLiveUpcomingData&) = default;
};
