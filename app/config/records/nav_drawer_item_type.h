/*
 * Keeps the drawer item kinds and their wire names in a single macro list, which is expanded once
 * here into the enum and once in the source file into the table of names. Enum and table therefore
 * have the same entries in the same order, and a kind is added by adding one X(...) row. A kind
 * read from a remote record goes through navDrawerItemTypeFromString, and wireName gives the text
 * back: "LIVE_TEST" becomes `liveTest` and then "LIVE_TEST" again. Unknown text ends as `none`, so
 * its wording is lost on the way back.
 */
#pragma once

#include <QString>
#include <QStringView>

// The kinds of side-drawer items, each with the name that stands in a remote
// drawer record's "type" (its wire name). The kind decides what a tap does
// besides opening the item's screen; built-in items that only open a screen
// are `none`.
#define LINDMAR_NAV_DRAWER_ITEM_TYPES(X)                                                                               \
    X(none, "NONE")                                                                                                    \
    X(home, "HOME")                                                                                                    \
    X(appTutorial, "APP_TUTORIAL")                                                                                     \
    X(downloads, "DOWNLOADS")                                                                                          \
    X(jobAlerts, "JOB_ALERTS")                                                                                         \
    X(createTest, "CREATE_TEST")                                                                                       \
    X(liveTest, "LIVE_TEST")                                                                                           \
    X(externalBook, "EXTERNAL_BOOK")                                                                                   \
    X(studentProgressReport, "STUDENT_PROGRESS_REPORT")                                                                \
    X(myPurchases, "MY_PURCHASES")                                                                                     \
    X(myCourses, "MY_COURSES")                                                                                         \
    X(myDoubts, "MY_DOUBTS")                                                                                           \
    X(timetable, "TIMETABLE")                                                                                          \
    X(testimonial, "TESTIMONIAL")                                                                                      \
    X(eligibilityCalculator, "ELIGIBILITY_CALCULATOR")                                                                 \
    X(help, "HELP")                                                                                                    \
    X(settings, "SETTINGS")                                                                                            \
    X(myBooks, "MY_BOOKS")                                                                                             \
    X(rate, "RATE")                                                                                                    \
    X(share, "SHARE")                                                                                                  \
    X(termsConditions, "TERMS_CONDITIONS")                                                                             \
    X(privacyPolicy, "PRIVACY_POLICY")                                                                                 \
    X(refundPolicy, "REFUND_POLICY")                                                                                   \
    X(appCategory, "APP_CATEGORY")                                                                                     \
    X(referAndEarn, "REFER_AND_EARN")                                                                                  \
    X(callUs, "CALL_US")                                                                                               \
    X(socialHelp, "SOCIAL_HELP")                                                                                       \
    X(feed, "FEED")                                                                                                    \
    X(syllabus, "SYLLABUS")                                                                                            \
    X(helpChat, "HELP_CHAT")                                                                                           \
    X(clearChache, "CLEAR_CACHE")                                                                                      \
    X(logout, "LOGOUT")

// The values count up from 0 in list order: `none` is 0, `home` is 1 and `logout`, the last of the
// 32 rows, is 31. `none` has to stay first if a value-initialised kind is to mean `none`.
// Inserting or moving a row renumbers the kinds after it, so a stored or exchanged kind should be
// its wire name, not its number. Renaming an enumerator changes what toString returns but leaves
// the wire name alone, because the two are separate arguments of the row.
enum class NavDrawerItemType {
// Takes both arguments of a row because the list passes both, but uses only the first. The comma
// after each name also follows the last one, which an enum allows. The helper is undefined right
// after use so that it doesn't reach the including files, while the list itself stays defined for
// the table of names.
#define LINDMAR_NAV_DRAWER_ITEM_TYPE_VALUE(name, wireName) name,
    LINDMAR_NAV_DRAWER_ITEM_TYPES(LINDMAR_NAV_DRAWER_ITEM_TYPE_VALUE)
#undef LINDMAR_NAV_DRAWER_ITEM_TYPE_VALUE
};

// The name that stands for the kind in a remote drawer record; `clearChache`
// is "CLEAR_CACHE".
[[nodiscard]] QString wireName(NavDrawerItemType type);

// The first kind whose wire name is exactly `name` (case-sensitive), else
// `none`.
[[nodiscard]] NavDrawerItemType navDrawerItemTypeFromString(QStringView name);

// "NavDrawerItemType." followed by the value's name.
[[nodiscard]] QString toString(NavDrawerItemType type);
