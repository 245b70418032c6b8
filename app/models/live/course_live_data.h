#pragma once

#include "app/models/video/course_recorded_live_stream_link.h"
#include "toolkit/json/json.h"

#include <QList>
#include <QString>

#include <optional>

struct ChatData;

// A live class as the server describes it: an element of the live and
// upcoming lists and of the live timetable, and the details looked up by
// stream id. Members of type tk::Json are kept exactly as the server sent
// them (flags are the texts "1" and "0" as a rule and are tested through
// their text form); links, meeting ids and passwords arrive enciphered and
// are deciphered only where used. Direct construction sets only the members
// it names.
struct CourseLiveData final {
    // Also the video id of the details request and of the watch report.
    tk::Json id;
    tk::Json title;
    tk::Json materialType;
    // The stream, meeting or player link.
    tk::Json fileLink;
    QList<CourseRecordedLiveStreamLink> livestreamLinks;
    bool lowLatencyEnabled = false;
    tk::Json meetingId;
    tk::Json meetingPassword;
    tk::Json thumbnail;
    tk::Json courseId;
    // "6": a webinar.
    tk::Json liveType;
    // "0": still processing; "1": live now; "2" and "3": not playable.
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
    tk::Json strtotime;
    tk::Json downloadLink;
    tk::Json downloadLink2;
    QList<tk::Json> downloadLinks;
    QList<tk::Json> links;
    // Handed through the players to the live chat panel.
    tk::Json chatStatus;
    // When present, preview time is counted under this id.
    tk::Json videoId;
    // "0": the platform's stream; "1": YouTube; "2": a web embed.
    tk::Json ytFlag;
    tk::Json appStatus;
    // The live id: the key of the class's chat, polls, hand raise and
    // presence.
    tk::Json recordingSchedule;
    tk::Json recordingHls;
    tk::Json mediaId;
    // "1": free; "2": a free preview with a time allowance; else paid.
    tk::Json freeFlag;
    tk::Json openOutsideFlag;
    tk::Json isPremiere;
    tk::Json filter;
    tk::Json filterName;
    tk::Json specialCourse;
    tk::Json quizTitleId;
    tk::Json liveQuizId;
    tk::Json saveFlag;
    tk::Json sortingparam;
    // "1": the rewind player.
    tk::Json liveRewindEnable;
    QList<tk::Json> encryptedLinks;
    tk::Json embedUrl;
    // The cookie and the page the hosted live player uses.
    std::optional<QString> cookieKey;
    std::optional<QString> cookieValue;
    std::optional<QString> videoPlayerToken;
    std::optional<QString> videoPlayerUrl;
    // "1" when the class belongs to a folder course.
    tk::Json folderWiseCourse;
    // "1" when the student owns the course.
    tk::Json isPurchased;
    tk::Json pdfSummaryLink;
    tk::Json pdf2SummaryLink;

    // Throws tk::FormatError, naming the key, when "livestream_links",
    // "download_links", "links" or "encrypted_links" is missing or not a
    // list, a stream link is not a {quality, path} object,
    // "low_latency_enabled" is not a boolean, or one of the four hosted-player
    // keys is neither a text nor absent (null).
    [[nodiscard]] static CourseLiveData fromJson(const tk::Json& json);
    // fromJson of an object its caller hands over, moving members out of it.
    [[nodiscard]] static CourseLiveData takeFromJson(tk::Json& json);
    // The live class a chat message of kind "live_video" announces: its id
    // and video id, picture, course, chat status (the message's read
    // status), stream kind and folder flag; the lists empty, the low-latency,
    // premiere, save, rewind and purchase flags false (booleans, whose text
    // forms are "true" and "false"), every other member absent.
    [[nodiscard]] static CourseLiveData fromChat(const ChatData& message);
    // Every key fromJson reads, in the order of the members above.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CourseLiveData&, const CourseLiveData&) = default;
};
