/*
 * Holds the "folder_course" settings as the server sent them and answers for the tab titles drawn
 * from them. The key list macro is the single source of the section: it is expanded once here to
 * declare the members and once in the source file to build the table that fromJson and toJson
 * share. Adding or removing a key is therefore one line in the list. Defaults are not filled in
 * while reading; they appear only when a title method is called, so a record read from JSON and
 * written back keeps its absent keys absent.
 */
#pragma once

#include "app/models/configuration/remote_value.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// The keys of the "folder_course" section, in the record's order: for each
// tab kind its switch, its title and its position.
#define LINDMAR_FOLDER_COURSE_REMOTE_CONFIG_FIELDS(X)                                                                  \
    X(RemoteText, FC_LIVE_UPCOMING)                                                                                    \
    X(RemoteText, FC_LIVE_UPCOMING_TITLE)                                                                              \
    X(RemoteText, FC_LIVE_UPCOMING_POSITION)                                                                           \
    X(RemoteText, FC_RECORDED)                                                                                         \
    X(RemoteText, FC_RECORDED_TITLE)                                                                                   \
    X(RemoteText, FC_RECORDED_POSITION)                                                                                \
    X(RemoteText, FC_RECORDED_UPCOMING)                                                                                \
    X(RemoteText, FC_RECORDED_UPCOMING_TITLE)                                                                          \
    X(RemoteText, FC_RECORDED_UPCOMING_POSITION)                                                                       \
    X(RemoteText, FC_TEST)                                                                                             \
    X(RemoteText, FC_TEST_TITLE)                                                                                       \
    X(RemoteText, FC_TEST_POSITION)                                                                                    \
    X(RemoteText, FC_TELEGRAM)                                                                                         \
    X(RemoteText, FC_TELEGRAM_TITLE)                                                                                   \
    X(RemoteText, FC_TELEGRAM_POSITION)                                                                                \
    X(RemoteText, FC_ALL_DOUBTS)                                                                                       \
    X(RemoteText, FC_ALL_DOUBTS_TITLE)                                                                                 \
    X(RemoteText, FC_ALL_DOUBTS_POSITION)                                                                              \
    X(RemoteText, FC_MY_DOUBTS)                                                                                        \
    X(RemoteText, FC_MY_DOUBTS_TITLE)                                                                                  \
    X(RemoteText, FC_MY_DOUBTS_POSITION)                                                                               \
    X(RemoteText, FC_DEMO)                                                                                             \
    X(RemoteText, FC_DEMO_TITLE)                                                                                       \
    X(RemoteText, FC_DEMO_POSITION)                                                                                    \
    X(RemoteText, FC_WEB)                                                                                              \
    X(RemoteText, FC_WEB_TITLE)                                                                                        \
    X(RemoteText, FC_WEB_POSITION)                                                                                     \
    X(RemoteText, FC_FEED)                                                                                             \
    X(RemoteText, FC_FEED_TITLE)                                                                                       \
    X(RemoteText, FC_FEED_POSITION)                                                                                    \
    X(RemoteText, FC_LIVE_DOUBTS)                                                                                      \
    X(RemoteText, FC_LIVE_DOUBTS_TITLE)                                                                                \
    X(RemoteText, FC_LIVE_DOUBTS_POSITION)                                                                             \
    X(RemoteText, FC_VIDEO_DOUBTS)                                                                                     \
    X(RemoteText, FC_VIDEO_DOUBTS_TITLE)                                                                               \
    X(RemoteText, FC_VIDEO_DOUBTS_POSITION)                                                                            \
    X(RemoteText, FC_QUIZ)                                                                                             \
    X(RemoteText, FC_QUIZ_TITLE)                                                                                       \
    X(RemoteText, FC_QUIZ_POSITION)                                                                                    \
    X(RemoteText, FC_ONLY_UPCOMING)                                                                                    \
    X(RemoteText, FC_ONLY_UPCOMING_TITLE)                                                                              \
    X(RemoteText, FC_ONLY_UPCOMING_POSITION)                                                                           \
    X(RemoteText, FC_GROUPS)                                                                                           \
    X(RemoteText, FC_GROUPS_TITLE)                                                                                     \
    X(RemoteText, FC_GROUPS_POSITION)

// The "folder_course" section of the remote configuration, one member per key,
// named after it. Which tabs a course shows is the course record's choice;
// this section only names five of them, on the folder-level and the classic
// course page. The switches and positions are carried only.
struct FolderCourseRemoteConfig final {
    // Expands to 45 members, a switch, a title and a position for each of 15 tab kinds, declared
    // in the order of the list. Since the key is also the member's name, renaming an entry changes
    // both the JSON key that is read and the C++ name used by the title methods. All the members
    // have the same type, so code that filled the record by position would still compile after a
    // reordering but would put values under the wrong keys; name the members instead.
    LINDMAR_FOLDER_COURSE_REMOTE_CONFIG_FIELDS(LINDMAR_DECLARE_SECTION_FIELD)

    // The tab titles; an absent or empty one gives the built-in title.
    [[nodiscard]] QString feedTabTitle() const;
    // "Telegram" when the section gives no title. The switch FC_TELEGRAM is not consulted: a title
    // comes back even while that is "0", so the caller must already have decided that the tab is
    // shown.
    [[nodiscard]] QString telegramTabTitle() const;
    // "All Doubts" when the section gives no title. It reads FC_ALL_DOUBTS_TITLE alone and never
    // borrows the title of the other doubts tabs.
    [[nodiscard]] QString allDoubtsTabTitle() const;
    // "My Doubts" when the section gives no title. FC_LIVE_DOUBTS_TITLE and FC_VIDEO_DOUBTS_TITLE
    // belong to other tab kinds and have no method here.
    [[nodiscard]] QString myDoubtsTabTitle() const;
    // "Groups" when the section gives no title. Like the other titles it is returned by value, so
    // the caller may keep it after the record is gone.
    [[nodiscard]] QString groupsTabTitle() const;

    // Throws tk::FormatError naming the key for a value that is not a text
    // or null.
    [[nodiscard]] static FolderCourseRemoteConfig fromJson(const tk::Json& json);
    // Every key, null for none.
    [[nodiscard]] tk::Json toJson() const;

    // Compares every member, including the switches and positions that no method here uses. It
    // compares what was sent, not what is displayed: a record with FC_FEED_TITLE absent and one
    // with it empty both answer "Feed" from feedTabTitle, yet they are unequal.
    friend bool operator==(const FolderCourseRemoteConfig&, const FolderCourseRemoteConfig&) = default;
};
