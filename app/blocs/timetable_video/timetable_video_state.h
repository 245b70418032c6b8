#pragma once

#include "app/models/live/course_live_data.h"

#include <QList>
#include <QString>

#include <variant>

struct TimetableInitial {
    bool operator==(const TimetableInitial&) const = default;
};
struct VideoTimetableLoading {
    bool operator==(const VideoTimetableLoading&) const = default;
};
struct VideoTimetableLoaded {
    QList<CourseLiveData> classes;
    bool operator==(const VideoTimetableLoaded&) const = default;
};
struct VideoTimetableNoData {
    bool operator==(const VideoTimetableNoData&) const = default;
};
struct VideoTimetableError {
    // The failure's text.
    QString message;
    bool operator==(const VideoTimetableError&) const = default;
};

using TimetableVideoState = std::variant<TimetableInitial, VideoTimetableLoading, VideoTimetableLoaded,
                                         VideoTimetableNoData, VideoTimetableError>;
