#pragma once

#include "app/models/video/course_recorded_download_link.h"
#include "app/models/video/course_recorded_encrypted_link.h"
#include "app/models/video/course_recorded_live_stream_link.h"
#include "toolkit/json/json.h"

#include <QList>
#include <QString>

struct AudioData;
struct FreeCourseRecordedData;

// One content item of a course: a recorded or live class, a PDF, a test, a
// quiz, a link or, in a folder course, a folder of such items. Members other
// than the four lists and the low-latency switch are kept exactly as the
// server sent them (absent as null).
struct CourseRecordData final {
    tk::Json studyMaterialLink;
    // The protected-hosting scheme; from version 5 on its player is used.
    tk::Json zelVersion;
    // "1" when the signed-in student bought the item's course; never written.
    tk::Json isPurchased;
    tk::Json id;
    tk::Json parentId;
    tk::Json title;
    // "VIDEO", "PDF", "QUIZ" and the other kinds the content browser routes.
    tk::Json materialType;
    // Link-like members arrive enciphered with the field cipher and are kept so.
    tk::Json fileLink;
    QList<CourseRecordedLiveStreamLink> livestreamLinks;
    bool lowLatencyEnabled = false;
    tk::Json meetingId;
    tk::Json meetingPassword;
    tk::Json thumbnail;
    tk::Json courseId;
    tk::Json liveType;
    tk::Json liveStatus;
    tk::Json exam;
    tk::Json subject;
    tk::Json topic;
    // Named "concept" on the wire; the name is a keyword in C++.
    tk::Json concept_;
    tk::Json section;
    tk::Json pdfLink;
    tk::Json pdfLink2;
    tk::Json dateAndTime;
    // The moment of `dateAndTime` in seconds since 1970.
    tk::Json strtotime;
    tk::Json downloadLink;
    tk::Json downloadLink2;
    QList<CourseRecordedDownloadLink> downloadLinks;
    // Further links, elements kept as they came.
    QList<tk::Json> links;
    tk::Json chatStatus;
    tk::Json videoId;
    // Hosting marker: the numbers 0, 1, 2 or the texts "0", "1".
    tk::Json ytFlag;
    tk::Json appStatus;
    tk::Json recordingSchedule;
    tk::Json recordingHls;
    tk::Json mediaId;
    // "1": a free item; "2": a free preview of a paid course.
    tk::Json freeFlag;
    tk::Json openOutsideFlag;
    tk::Json isPremiere;
    tk::Json filter;
    tk::Json filterName;
    tk::Json specialCourse;
    tk::Json quizTitleId;
    tk::Json testTitleId;
    tk::Json liveQuizId;
    tk::Json saveFlag;
    tk::Json sortingparam;
    tk::Json liveRewindEnable;
    QList<CourseRecordedEncryptedLink> encryptedLinks;
    tk::Json embedUrl;
    tk::Json videosCount;
    tk::Json filesCount;
    tk::Json testsCount;
    tk::Json maxTimeAllowed;
    tk::Json duration;
    tk::Json currentPosition;
    tk::Json recordingType;
    tk::Json videoPlayerToken;
    tk::Json videoPlayerUrl;
    tk::Json cookieKey;
    tk::Json cookieValue;
    tk::Json enableVideoDownload;
    tk::Json pdfSummaryLink;
    tk::Json pdf2SummaryLink;
    tk::Json lectureSummaryUrl;
    tk::Json folderWiseCourse;

    // Throws tk::FormatError, naming the member, when "livestream_links",
    // "links" or "encrypted_links" is missing, null or not a list, when
    // "download_links" is present and not a list, when an element of the
    // three link lists is not an object or not a valid link, and when
    // "low_latency_enabled" is not a boolean.
    [[nodiscard]] static CourseRecordData fromJson(const tk::Json& json);
    // The item an audio class plays as: its id, the low-latency switch off,
    // the four lists empty and nothing else.
    [[nodiscard]] static CourseRecordData fromAudioData(const AudioData& audio);
    // The item a recorded free class opens as: the free record's own keys,
    // its video link also as the PDF link, the low-latency switch off, the
    // four lists empty and nothing else (its exam and its two PDF links are
    // not carried).
    [[nodiscard]] static CourseRecordData fromFreeCourseRecordedData(const FreeCourseRecordedData& free);
    // Every member but "is_purchased", in the order of the fields above; the
    // link lists as their links' maps, an empty list for no download links.
    [[nodiscard]] tk::Json toJson() const;

    // Whether a student who has not bought the course may open the item as a
    // free preview: `freeFlag` reads "2" and `isPurchased` does not read "1".
    [[nodiscard]] bool isPreviewEnabled() const;

    // One line naming the item and its main members, for logs only. It
    // leaves out the meeting password and every enciphered link.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const CourseRecordData&, const CourseRecordData&) = default;
};
