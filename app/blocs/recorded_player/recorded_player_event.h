#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"

#include <QString>

#include <variant>

// What the player screens ask of the view-limit controller. Every event
// names the player screen that sends it (RecordedPlayerBloc::nextScreenId),
// and so does every state it leads to: the one controller serves every
// player, and an answer that arrives late, after its player has closed,
// must not be taken by the player opened since.

// Asks the server whether the video may still be watched.
struct CheckVideoRestriction {
    quint64 screenId = 0;
    QString courseId;
    // The video item's "id".
    QString liveCourseId;
    QString ytFlag;
    bool folderWiseCourse = false;
    bool operator==(const CheckVideoRestriction&) const = default;
};
// The video may be watched without asking (no limits configured).
struct ViewVideoWithoutRestriction {
    quint64 screenId = 0;
    bool operator==(const ViewVideoWithoutRestriction&) const = default;
};
// Reports, as a player closes, how long the video was watched.
struct UpdateVideoWatchTime {
    quint64 screenId = 0;
    QString courseId;
    // The video item's "id".
    QString videoId;
    QString ytFlag;
    // Whole seconds watched.
    QString watchTime;
    // The playback position in seconds, with a fraction.
    QString currentPosition;
    // "1" or "0".
    QString folderWiseCourse;
    CourseRecordData videoData;
    AllCourseData courseData;
    bool operator==(const UpdateVideoWatchTime&) const = default;
};

using RecordedPlayerEvent = std::variant<CheckVideoRestriction, ViewVideoWithoutRestriction, UpdateVideoWatchTime>;
