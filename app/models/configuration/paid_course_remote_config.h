/*
 * Holds one section of tab settings as optional texts, built from a single macro list that is
 * expanded twice: inside the struct to declare the members, and in the source to build the field
 * table that fromJson and toJson work from. A key added to or taken from the list therefore
 * changes the members, the parsing, the writing and the comparison together. Switches and
 * positions stay texts here, so giving them a meaning is left to the caller, for instance with
 * isOn or wholeNumber. Only the title read by doubtBuddyTabTitle has a default applied, and no
 * call order is needed because the record keeps no derived state.
 */
#pragma once

#include "app/models/configuration/remote_value.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// The keys of the "paid_course" section, in the record's order: for each tab
// kind its switch, its title and its position.
#define LINDMAR_PAID_COURSE_REMOTE_CONFIG_FIELDS(X)                                                                    \
    X(RemoteText, PC_LIVE_UPCOMING)                                                                                    \
    X(RemoteText, PC_LIVE_UPCOMING_TITLE)                                                                              \
    X(RemoteText, PC_LIVE_UPCOMING_POSITION)                                                                           \
    X(RemoteText, PC_RECORDED)                                                                                         \
    X(RemoteText, PC_RECORDED_TITLE)                                                                                   \
    X(RemoteText, PC_RECORDED_POSITION)                                                                                \
    X(RemoteText, PC_RECORDED_UPCOMING)                                                                                \
    X(RemoteText, PC_RECORDED_UPCOMING_TITLE)                                                                          \
    X(RemoteText, PC_RECORDED_UPCOMING_POSITION)                                                                       \
    X(RemoteText, PC_TEST)                                                                                             \
    X(RemoteText, PC_TEST_TITLE)                                                                                       \
    X(RemoteText, PC_TEST_POSITION)                                                                                    \
    X(RemoteText, PC_TELEGRAM)                                                                                         \
    X(RemoteText, PC_TELEGRAM_TITLE)                                                                                   \
    X(RemoteText, PC_TELEGRAM_POSITION)                                                                                \
    X(RemoteText, PC_ALL_DOUBTS)                                                                                       \
    X(RemoteText, PC_ALL_DOUBTS_TITLE)                                                                                 \
    X(RemoteText, PC_ALL_DOUBTS_POSITION)                                                                              \
    X(RemoteText, PC_MY_DOUBTS)                                                                                        \
    X(RemoteText, PC_MY_DOUBTS_TITLE)                                                                                  \
    X(RemoteText, PC_MY_DOUBTS_POSITION)                                                                               \
    X(RemoteText, PC_DEMO)                                                                                             \
    X(RemoteText, PC_DEMO_TITLE)                                                                                       \
    X(RemoteText, PC_DEMO_POSITION)                                                                                    \
    X(RemoteText, PC_FEED)                                                                                             \
    X(RemoteText, PC_FEED_TITLE)                                                                                       \
    X(RemoteText, PC_FEED_POSITION)                                                                                    \
    X(RemoteText, PC_LIVE_DOUBTS)                                                                                      \
    X(RemoteText, PC_LIVE_DOUBTS_TITLE)                                                                                \
    X(RemoteText, PC_LIVE_DOUBTS_POSITION)                                                                             \
    X(RemoteText, PC_VIDEO_DOUBTS)                                                                                     \
    X(RemoteText, PC_VIDEO_DOUBTS_TITLE)                                                                               \
    X(RemoteText, PC_VIDEO_DOUBTS_POSITION)                                                                            \
    X(RemoteText, PC_QUIZ)                                                                                             \
    X(RemoteText, PC_QUIZ_TITLE)                                                                                       \
    X(RemoteText, PC_QUIZ_POSITION)                                                                                    \
    X(RemoteText, PC_ONLY_UPCOMING)                                                                                    \
    X(RemoteText, PC_ONLY_UPCOMING_TITLE)                                                                              \
    X(RemoteText, PC_ONLY_UPCOMING_POSITION)                                                                           \
    X(RemoteText, PC_GROUPS)                                                                                           \
    X(RemoteText, PC_GROUPS_TITLE)                                                                                     \
    X(RemoteText, PC_GROUPS_POSITION)                                                                                  \
    X(RemoteText, PC_DOUBT_BUDDY)                                                                                      \
    X(RemoteText, PC_DOUBT_BUDDY_TITLE)                                                                                \
    X(RemoteText, PC_DOUBT_BUDDY_POSITION)

// The "paid_course" section of the remote configuration: the tab set of a
// classic paid course, one member per key, named after it. Only the
// DoravUvezo tab is read from here (PC_DOUBT_BUDDY on, for a course whose paid
// flag is "1"); the other tabs come from the course record's own switches.
struct PaidCourseRemoteConfig final {
    // Each list entry becomes one public member that starts out as none: X(RemoteText, PC_TEST)
    // expands to "RemoteText PC_TEST{};". The same token is also the JSON key, since the field
    // table takes both the member pointer and the key string from it. Renaming an entry therefore
    // changes the key that is read and written, and a document that still uses the old name leaves
    // the renamed member at none without an error, because unknown keys are ignored. None and
    // empty text are different states: a missing PC_TEST_TITLE gives none, while "" gives a text
    // of length zero that value_or keeps.
    LINDMAR_PAID_COURSE_REMOTE_CONFIG_FIELDS(LINDMAR_DECLARE_SECTION_FIELD)

    // PC_DOUBT_BUDDY_TITLE, "DoravUvezo" when absent.
    [[nodiscard]] QString doubtBuddyTabTitle() const;

    // Throws tk::FormatError naming the key for a value that is not a text
    // or null.
    [[nodiscard]] static PaidCourseRemoteConfig fromJson(const tk::Json& json);
    // Every key, null for none.
    [[nodiscard]] tk::Json toJson() const;

    // Compares member by member in list order, so a key added to the list takes part without a
    // change here. The texts are compared as they stand, not by what they mean: PC_TEST absent and
    // PC_TEST "0" are both off under isOn, yet the two records are unequal, and so are positions
    // "1" and "01". A none equals only another none, never an empty text. Since null and an absent
    // key both read as none, two documents that differ only in that respect give equal records, as
    // do documents that differ only in keys without a member.
    friend bool operator==(const PaidCourseRemoteConfig&, const PaidCourseRemoteConfig&) = default;
};
