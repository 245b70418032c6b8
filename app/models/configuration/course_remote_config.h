#pragma once

#include "app/models/configuration/remote_value.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// The keys of the "course" section, in the record's order, each with the kind
// of value it holds.
#define LINDMAR_COURSE_REMOTE_CONFIG_FIELDS(X)                                                                         \
    X(RemoteText, PDF_OPEN_DIRECTLY_ON_WEB)                                                                            \
    X(RemoteText, PDF_OPEN_DIRECTLY_ON_WEB_IOS)                                                                        \
    X(RemoteText, CONTENT_SEARCH_IN_FOLDER_COURSES)                                                                    \
    X(RemoteText, EXPIRY_DATE_ENABLED)                                                                                 \
    X(RemoteText, LIVE_TAB_NAME)                                                                                       \
    X(RemoteText, TEST_TAB_NAME)                                                                                       \
    X(RemoteText, RECORDED_TAB_NAME)                                                                                   \
    X(RemoteText, DYNAMIC_COURSES)                                                                                     \
    X(RemoteText, TELEGRAM_TAB)                                                                                        \
    X(RemoteText, VOD_COURSES)                                                                                         \
    X(RemoteText, VOD_TITLE)                                                                                           \
    X(RemoteText, SEARCH_IN_FOLDER_COURSES)                                                                            \
    X(RemoteText, HIDE_COUNT_IN_FOLDER_COURSES)                                                                        \
    X(RemoteText, CHAT_IN_FOLDER_COURSES)                                                                              \
    X(RemoteText, ENABLE_AADHAR)                                                                                       \
    X(RemoteText, HIDE_FOLDER_COURSE_TITLE)                                                                            \
    X(RemoteText, LIVE_TAB_ENABLED)                                                                                    \
    X(RemoteText, TELEGRAM_TAB_IN_FOLDER_COURSE)                                                                       \
    X(RemoteText, ALL_DOUBTS_IN_FOLDER_COURSE)                                                                         \
    X(RemoteText, MY_DOUBTS_IN_FOLDER_COURSE)                                                                          \
    X(RemoteText, VOD_TITLE_IN_FOLDER)                                                                                 \
    X(RemoteText, VOD_COURSES_IN_FOLDER)                                                                               \
    X(RemoteText, LIVE_REWIND_IOS)                                                                                     \
    X(RemoteText, OPEN_PDF_BELOW_VIDEO)                                                                                \
    X(RemoteText, VIDEO_TIMESTAMP)                                                                                     \
    X(RemoteText, REMOVE_VIDEO_DOWNLOAD)                                                                               \
    X(RemoteText, REMOVE_PDF_DOWNLOAD)                                                                                 \
    X(QString, VIDEO_MARK_AS_COMPLETE)                                                                                 \
    X(RemoteText, SHOW_CHAT_IN_RECORDED_VIDEOS)                                                                        \
    X(RemoteText, HIDE_PREVIOUS_LIVE)                                                                                  \
    X(RemoteText, SHOW_QUALITY_DROPDOWN_IN_PLAYER)                                                                     \
    X(RemoteText, SHOW_DATE_TIME_IN_PAID_COURSE_RECORD_ADAPTER)                                                        \
    X(RemoteText, DOUBT_BUDDY_IN_FOLDER_COURSE)                                                                        \
    X(RemoteText, EXTERNAL_ZOOM_MEETING_ENABLED)                                                                       \
    X(RemoteText, USE_SECONDARY_PDF_VIEWER_IOS)                                                                        \
    X(RemoteText, ENABLE_COURSE_VALIDITY)                                                                              \
    X(RemoteText, COURSE_CONTENT_LINK_EXTERNAL)                                                                        \
    X(RemoteText, TEST_TAB_IN_NOT_PURCHASED_FOLDER_COURSE)                                                             \
    X(RemoteText, SHOW_LIVE_FREE_CLASS_IN_TIMETABLE)

// The "course" section of the remote configuration: switches of the course
// pages, the players, PDFs and live classes, one member per key, named after
// it. Switches are on for exactly "1" (isOn), except that folder tiles hide
// their counts and the player shows its quality choice unless
// HIDE_COUNT_IN_FOLDER_COURSES and SHOW_QUALITY_DROPDOWN_IN_PLAYER are exactly
// "0" (isNotZero). EXPIRY_DATE_ENABLED and SHOW_LIVE_FREE_CLASS_IN_TIMETABLE
// are handed on as texts, "0" when absent. VIDEO_MARK_AS_COMPLETE is the one
// key the server must send.
struct CourseRemoteConfig final {
    LINDMAR_COURSE_REMOTE_CONFIG_FIELDS(LINDMAR_DECLARE_SECTION_FIELD)

    // Whether PDFs open in the secondary PDF viewer: any one of
    // PDF_OPEN_DIRECTLY_ON_WEB_IOS, PDF_OPEN_DIRECTLY_ON_WEB and
    // USE_SECONDARY_PDF_VIEWER_IOS on.
    [[nodiscard]] bool opensPdfsInSecondaryViewer() const;

    // Throws tk::FormatError naming the key for a value that is not a text
    // or null, and for a missing or null VIDEO_MARK_AS_COMPLETE.
    [[nodiscard]] static CourseRemoteConfig fromJson(const tk::Json& json);
    // Every key, null for none.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CourseRemoteConfig&, const CourseRemoteConfig&) = default;
};
