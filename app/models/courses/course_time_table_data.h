#pragma once

#include "toolkit/json/json.h"

#include <QList>
#include <QString>

// One scheduled class of a course's timetable of upcoming classes. Its keys
// are a subset of the content item's, but every one must be present with its
// fixed kind; the link lists keep their elements as they came.
struct CourseTimeTableData final {
    QString id;
    QString title;
    QString materialType;
    // Link-like members arrive enciphered with the field cipher and are kept so.
    QString fileLink;
    QList<tk::Json> livestreamLinks;
    bool lowLatencyEnabled = false;
    QString meetingId;
    QString meetingPassword;
    QString thumbnail;
    QString courseId;
    QString liveType;
    QString liveStatus;
    QString exam;
    QString subject;
    QString topic;
    // Named "concept" on the wire; the name is a keyword in C++.
    QString concept_;
    QString section;
    QString pdfLink;
    QString pdfLink2;
    QString dateAndTime;
    // The moment of `dateAndTime` in seconds since 1970.
    qint64 strtotime = 0;
    QString downloadLink;
    QString downloadLink2;
    QList<tk::Json> downloadLinks;
    QList<tk::Json> links;
    QList<tk::Json> encryptedLinks;
    QString embedUrl;
    QString chatStatus;
    QString videoId;
    // Hosting marker.
    qint64 ytFlag = 0;
    QString appStatus;
    QString recordingSchedule;
    QString recordingHls;
    QString mediaId;
    QString freeFlag;
    QString openOutsideFlag;
    QString isPremiere;
    QString filter;
    QString filterName;
    // Kept as the server sent it; null when absent.
    tk::Json specialCourse;
    QString quizTitleId;
    QString liveQuizId;
    QString saveFlag;
    QString sortingparam;
    QString liveRewindEnable;

    // Throws tk::FormatError, naming the member, for any member but
    // "special_course" that is missing, null or of another kind: texts must
    // be texts, "strtotime" and "ytFlag" integers ("12" fails),
    // "low_latency_enabled" a boolean and the four link members lists.
    [[nodiscard]] static CourseTimeTableData fromJson(const tk::Json& json);
    // All 45 keys in the order of the fields above.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CourseTimeTableData&, const CourseTimeTableData&) = default;
};
