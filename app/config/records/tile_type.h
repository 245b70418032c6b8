/*
 * Keeps each tile kind's enumerator, number and wire text together in one macro list that is
 * expanded more than once. The expansion below makes the enumeration, and the one in the source
 * file makes a table of names in the same order, so a kind's number is also its row. A text from a
 * tile record is matched against the rows to find a kind, while the two conversions to text go
 * straight from the kind to its row. Nothing here changes at run time, so the functions can be
 * called in any order. The list macro stays defined after this header because the source file
 * expands it again.
 */
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The kinds of home tiles, each with the text that names it in a tile record's
// "type" (its wire text). The declaration order is also the order in which
// home tiles are sorted when no custom sequence places them. Several kinds
// share a wire text ("SHORTS") or have the empty one; a record can only name
// the first kind of each.
#define LINDMAR_TILE_TYPES(X)                                                                                          \
    X(audio, "AUDIO")                                                                                                  \
    X(freeClass, "FREE_COURSES")                                                                                       \
    X(freeFolderCourses, "FOLDER_FREE_COURSE")                                                                         \
    X(freeTests, "PREVIOUS_YEAR")                                                                                      \
    X(featuredVideos, "FEATURED_CLASSES")                                                                              \
    X(quickLinks, "QUICK_LINKS")                                                                                       \
    X(blog, "BLOG")                                                                                                    \
    X(study, "STUDY_MATERIAL")                                                                                         \
    X(currentAffairs, "CURRENT_AFFAIRS")                                                                               \
    X(shorts, "SHORTS")                                                                                                \
    X(stockTracker, "")                                                                                                \
    X(marketNews, "MARKET_NEWS")                                                                                       \
    X(folderCourses, "FOLDER_LEVEL_COURSES")                                                                           \
    X(categorizedCourses, "CATEGORIZED_COURSES")                                                                       \
    X(linkedCourses, "LINKED_COURSES")                                                                                 \
    X(paidCourses, "PAID_COURSES")                                                                                     \
    X(freePaidCourses, "FREE_PAID_COURSE")                                                                             \
    X(videoTimetable, "TIMETABLE")                                                                                     \
    X(tests, "TEST_SERIES")                                                                                            \
    X(store, "ONLY_BOOKS")                                                                                             \
    X(externalBooks, "EXTERNAL_BOOK")                                                                                  \
    X(notes, "NOTES")                                                                                                  \
    X(notes2, "PDF_DYNAMIC")                                                                                           \
    X(dailyQuiz, "DAILY_QUIZ")                                                                                         \
    X(quizSeries, "QUIZ_SERIES")                                                                                       \
    X(eBooks, "E_BOOKS")                                                                                               \
    X(folderFilter, "FOLDER_COURSES_FILTER")                                                                           \
    X(folderFilter1, "FOLDER_COURSES_FILTER_ONE")                                                                      \
    X(folderFilter2, "FOLDER_COURSES_FILTER_TWO")                                                                      \
    X(folderFilter3, "FOLDER_COURSES_FILTER_THREE")                                                                    \
    X(folderFilter4, "FOLDER_COURSES_FILTER_FOUR")                                                                     \
    X(folderFilter5, "FOLDER_COURSES_FILTER_FIVE")                                                                     \
    X(folderFilter6, "FOLDER_COURSES_FILTER_SIX")                                                                      \
    X(folderFilter7, "FOLDER_COURSES_FILTER_SEVEN")                                                                    \
    X(folderFilter8, "FOLDER_COURSES_FILTER_EIGHT")                                                                    \
    X(folderFilter9, "FOLDER_COURSES_FILTER_NINE")                                                                     \
    X(tobrinetFilter, "PAID_COURSES_FILTER")                                                                           \
    X(tobrinetFilter1, "PAID_COURSES_FILTER_ONE")                                                                      \
    X(tobrinetFilter2, "PAID_COURSES_FILTER_TWO")                                                                      \
    X(tobrinetFilter3, "PAID_COURSES_FILTER_THREE")                                                                    \
    X(tobrinetFilter4, "PAID_COURSES_FILTER_FOUR")                                                                     \
    X(tobrinetFilter5, "PAID_COURSES_FILTER_FIVE")                                                                     \
    X(tobrinetFilter6, "PAID_COURSES_FILTER_SIX")                                                                      \
    X(tobrinetFilter7, "PAID_COURSES_FILTER_SEVEN")                                                                    \
    X(tobrinetFilter8, "PAID_COURSES_FILTER_EIGHT")                                                                    \
    X(folderFilter1WithFolderId, "")                                                                                   \
    X(folderFilter2WithFolderId, "")                                                                                   \
    X(folderFilter3WithFolderId, "")                                                                                   \
    X(folderFilter4WithFolderId, "")                                                                                   \
    X(folderFilter5WithFolderId, "")                                                                                   \
    X(folderFilter6WithFolderId, "")                                                                                   \
    X(folderFilter7WithFolderId, "")                                                                                   \
    X(folderFilter8WithFolderId, "")                                                                                   \
    X(pedometer, "PEDOMETER")                                                                                          \
    X(allDoubts, "DISCUSSION")                                                                                         \
    X(instantDoubts, "LIVE_DOUBTS")                                                                                    \
    X(videoShorts, "SHORTS")                                                                                           \
    X(syllabus, "SYLLABUS")                                                                                            \
    X(myCourses, "MY_COURSES")                                                                                         \
    X(feeds, "FEED")                                                                                                   \
    X(timeTablePdf, "PDF_TIMETABLE")                                                                                   \
    X(myDoubts, "MY_DOUBT")                                                                                            \
    X(testPass, "TEST_PASS")                                                                                           \
    X(webview, "WEB_VIEW_LINK")                                                                                        \
    X(additionalTobrinetFilter, "")                                                                                    \
    X(additionalFolderFilterWithFolderId, "")                                                                          \
    X(additionalFolderFilter, "")                                                                                      \
    X(mainPrimary, "")                                                                                                 \
    X(mainSecondary, "")                                                                                               \
    X(jobAlertVacancy, "")                                                                                             \
    X(jobAlertResult, "")                                                                                              \
    X(jobAlertAdmitCard, "")                                                                                           \
    X(jobAlertsCombinedTile, "JOB_ALERTS")                                                                             \
    X(myZone, "MY_ZONE")                                                                                               \
    X(workshops, "WORKSHOP")                                                                                           \
    X(counselling, "COUNSELLING")                                                                                      \
    X(liveTest, "LIVE_TEST")                                                                                           \
    X(savedQuestions, "SAVED_TEST")                                                                                    \
    X(testMaker, "CREATE_TEST")                                                                                        \
    X(categoryWiseFolderCourses, "CATEGORY_WISE_FOLDER_COURSES")                                                       \
    X(downloads, "DOWNLOADS")                                                                                          \
    X(studentProgressReport, "STUDENT_PROGRESS_REPORT")                                                                \
    X(recentActivity, "RECENT_ACTIVITY")                                                                               \
    X(newBlog, "NEW_BLOG")

// A kind's number is its place in the list, counted from 0: audio is 0, blog 6, study 7, shorts 9
// and videoShorts 56. An entry inserted between blog and study would make study 8 and move the
// later kinds up by one, which also changes the default tile order, so a number kept outside the
// program would then mean another kind. Order also decides between equal wire texts: with
// videoShorts moved ahead of shorts, a record saying "SHORTS" would give videoShorts. A repeated
// enumerator name stops the build, but a repeated wire text compiles without complaint.
enum class TileType {
// Takes both values because each list entry passes two, but keeps just the enumerator and drops
// the wire text, which an enumeration can't hold. The comma belongs to the helper because the list
// puts nothing between its entries; the one left after the last enumerator is allowed. The
// parameter called wireText exists only inside this macro and has no link to the function declared
// below. The helper is undefined right after its use, so it doesn't leak into the files that
// include this header.
#define LINDMAR_TILE_TYPE_VALUE(name, wireText) name,
    // Expands to audio, freeClass, freeFolderCourses and so on, with no explicit numbers, so the
    // values run from 0 without gaps. The table lookup relies on this: wireNamesOf uses the number
    // as an index without a range check, and findWireText casts a row index straight back to a
    // kind. A new kind therefore belongs in the list, which gives it a value and a row together.
    // An enumerator written by hand after this line would have no row, and looking up its name
    // would read past the end of the table.
    LINDMAR_TILE_TYPES(LINDMAR_TILE_TYPE_VALUE)
#undef LINDMAR_TILE_TYPE_VALUE
};

// The text that names the kind in a tile record; empty for the kinds that a
// record cannot name.
[[nodiscard]] QString wireText(TileType type);

// The first kind, in declaration order, whose wire text is exactly `text`
// (case-sensitive); none when no kind has it. The empty text finds
// `stockTracker`.
[[nodiscard]] std::optional<TileType> tileTypeForWireText(QStringView text);

// "TileType." followed by the value's name.
[[nodiscard]] QString toString(TileType type);
