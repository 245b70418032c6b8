/*
 * Keeps the picture catalogue as two X-macro lists, so that one entry yields both the getter's
 * declaration here and its definition in the .cpp, and the two cannot drift apart. The list an
 * entry stands in decides its folder. Both lists expand into the same namespace, so a getter name
 * may occur once across the two; a repeat would be defined twice and fail to compile. The list
 * macros stay defined after this header for code that walks the catalogue, while the macro that
 * declares the getters is undefined again.
 */
#pragma once

#include "app/helpers/asset_image.h"

#include <QString>

// The catalogue of the pictures the shared screens show. Screens ask for a
// picture here by name instead of spelling its path.
//
// A flavor picture lies in the build's own folder,
// "assets/images/flavors/" + FlavorConfig.alias + "/"; a common picture in
// "assets/images/". Each getter makes its picture on first use and returns
// that same one ever after, so a flavor picture keeps the alias of its first
// read (the alias never changes once the flavor entry has set it).
//
// The lists below hold each getter with its file name; they declare the
// getters and let code walk the whole catalogue. The two app-bar icons drawn
// from flavor pictures, searchIcon and notificationIcon, need widgets and
// live in asset_helper_widgets.h.

#define ASSET_HELPER_FLAVOR_IMAGES(X)                                                                                  \
    X(appLogo, "app_logo.png")                                                                                         \
    X(toolbarLogo, "toolbar_logo.png")                                                                                 \
    X(splashLogo, "splash_logo.png")                                                                                   \
    X(sliderBanner, "banner.png")                                                                                      \
    X(loginOptionBg, "login_option_bg.png")                                                                            \
    X(liveTag, "live_tag.png")                                                                                         \
    X(upcommingTag, "upcomming_tag.png")                                                                               \
    X(tileIcon, "tile.png")                                                                                            \
    X(recentActivity, "recent_activity.png")                                                                           \
    X(studentProgressReport, "student_progress_report.png")                                                            \
    X(downloads, "downloads.png")                                                                                      \
    X(categoryWiseFolderCourses, "category_wise_courses.png")                                                          \
    X(testMaker, "test_maker.png")                                                                                     \
    X(savedQuestion, "saved_question.png")                                                                             \
    X(liveTest, "live_test.png")                                                                                       \
    X(counselling, "counselling.png")                                                                                  \
    X(workshops, "workshops.png")                                                                                      \
    X(myZone, "my_zone.png")                                                                                           \
    X(jobAlertCombinedTile, "job_alert_combined_tile.png")                                                             \
    X(jobAlertAdmitCard, "job_alert_admit_card.png")                                                                   \
    X(jobAlertResults, "job_alert_results.png")                                                                        \
    X(jobAlertVacancy, "job_alert_vacancy.png")                                                                        \
    X(mainSecondary, "main_secondary_tile.png")                                                                        \
    X(mainPrimary, "main_primary_tile.png")                                                                            \
    X(testPass, "test_pass.png")                                                                                       \
    X(timetable, "timetable.png")                                                                                      \
    X(feed, "feed.png")                                                                                                \
    X(myCourses, "my_courses.png")                                                                                     \
    X(syllabus, "syllabus.png")                                                                                        \
    X(videoShortsIcon, "video_shorts.png")                                                                             \
    X(instantDoubts, "instant_doubts.png")                                                                             \
    X(discussion, "discussion.png")                                                                                    \
    X(pedometer, "pedometer.png")                                                                                      \
    X(tobrinetFilterOne, "tobrinet_filter_one.png")                                                                    \
    X(tobrinetFilterTwo, "tobrinet_filter_two.png")                                                                    \
    X(tobrinetFilterThree, "tobrinet_filter_three.png")                                                                \
    X(tobrinetFilterFour, "tobrinet_filter_four.png")                                                                  \
    X(tobrinetFilterFive, "tobrinet_filter_five.png")                                                                  \
    X(tobrinetFilterSix, "tobrinet_filter_six.png")                                                                    \
    X(tobrinetFilterSeven, "tobrinet_filter_seven.png")                                                                \
    X(tobrinetFilterEight, "tobrinet_filter_eight.png")                                                                \
    X(folderFilterOne, "folder_filter_one.png")                                                                        \
    X(folderFilterTwo, "folder_filter_two.png")                                                                        \
    X(folderFilterThree, "folder_filter_three.png")                                                                    \
    X(folderFilterFour, "folder_filter_four.png")                                                                      \
    X(folderFilterFive, "folder_filter_five.png")                                                                      \
    X(folderFilterSix, "folder_filter_six.png")                                                                        \
    X(folderFilterSeven, "folder_filter_seven.png")                                                                    \
    X(folderFilterEight, "folder_filter_eight.png")                                                                    \
    X(folderFilterNine, "folder_filter_nine.png")                                                                      \
    X(eBooks, "eBooks.png")                                                                                            \
    X(quiz, "quiz.png")                                                                                                \
    X(dailyQuiz, "daily_quiz.png")                                                                                     \
    X(docs, "docs.png")                                                                                                \
    X(notes, "notes.png")                                                                                              \
    X(externalBooks, "external_books.png")                                                                             \
    X(store, "store.png")                                                                                              \
    X(tests, "tests.png")                                                                                              \
    X(paidCourses, "paid_courses.png")                                                                                 \
    X(linkedCourses, "linked_courses.png")                                                                             \
    X(categerisedCourses, "categerised_courses.png")                                                                   \
    X(courses, "courses.png")                                                                                          \
    X(marketNewsIcon, "market_news.png")                                                                               \
    X(stocksTrackerIcon, "stock_tracker.png")                                                                          \
    X(shortsIcon, "shorts.png")                                                                                        \
    X(currentAffairs, "current_affairs.png")                                                                           \
    X(blogIcon, "blog.png")                                                                                            \
    X(quickLinksIcon, "quick_links.png")                                                                               \
    X(featuredVideosIcon, "featured_videos.png")                                                                       \
    X(freeTests, "free_tests.png")                                                                                     \
    X(freeFolderCourses, "free_folder_courses.png")                                                                    \
    X(freeClassIcon, "free_class.png")                                                                                 \
    X(audio, "audio.png")

// File names go into the path unchanged, so odd spellings such as "course_plan_chek.png" have to
// match the picture file exactly, and correcting one means renaming the file too. Getter and file
// names may differ: "delete.png" is reached through deleteDownload, as delete is a reserved word
// in C++. Every line but the last needs its closing backslash, and a // comment inside the list
// would swallow the entries after it, because lines are joined before comments are removed.
#define ASSET_HELPER_COMMON_IMAGES(X)                                                                                  \
    X(drawerHome, "drawer_home.png")                                                                                   \
    X(drawerMyZone, "drawer_my_zone.png")                                                                              \
    X(drawerPurchases, "drawer_my_purchases.png")                                                                      \
    X(drawerSetting, "drawer_setting.png")                                                                             \
    X(drawerRate, "drawer_rate.png")                                                                                   \
    X(drawerShare, "drawer_share.png")                                                                                 \
    X(drawerLogout, "drawer_logout.png")                                                                               \
    X(drawerAppTutorial, "drawer_app_tutorial.png")                                                                    \
    X(drawerDownloads, "drawer_downloads.png")                                                                         \
    X(drawerJobAlerts, "drawer_job_alerts.png")                                                                        \
    X(drawerCreateTest, "drawer_create_test.png")                                                                      \
    X(drawerLiveTest, "drawer_live_test.png")                                                                          \
    X(drawerExternalBook, "drawer_external_book.png")                                                                  \
    X(drawerStudentProgressReport, "drawer_student_progress_report.png")                                               \
    X(drawerMyDoubts, "drawer_my_doubts.png")                                                                          \
    X(drawerTimetable, "drawer_timetable.png")                                                                         \
    X(drawerTestimonial, "drawer_testimonial.png")                                                                     \
    X(drawerEligibilityCalculator, "drawer_eligibility_calculator.png")                                                \
    X(drawerHelp, "drawer_help.png")                                                                                   \
    X(drawerMyBooks, "drawer_my_books.png")                                                                            \
    X(drawerTermsConditions, "drawer_terms_conditions.png")                                                            \
    X(drawerPrivacyPolicy, "drawer_privacy_policy.png")                                                                \
    X(drawerRefundPolicy, "drawer_refund_policy.png")                                                                  \
    X(drawerAppCategory, "drawer_app_category.png")                                                                    \
    X(drawerReferAndEarn, "drawer_refer_and_earn.png")                                                                 \
    X(drawerCallUs, "drawer_call_us.png")                                                                              \
    X(drawerSocialHelp, "drawer_social_help.png")                                                                      \
    X(drawerFeed, "drawer_feed.png")                                                                                   \
    X(drawerSyllabus, "drawer_syllabus.png")                                                                           \
    X(drawerHelpChat, "drawer_help_chat.png")                                                                          \
    X(drawerClearCache, "drawer_clear_cache.png")                                                                      \
    X(resultScore, "result_score.png")                                                                                 \
    X(resultRank, "result_rank.png")                                                                                   \
    X(resultPercentile, "result_percentile.png")                                                                       \
    X(resultAccuracy, "result_accuracy.png")                                                                           \
    X(resultCorrectQues, "result_correct_ques.png")                                                                    \
    X(resultIncorrectQues, "result_incorrect_ques.png")                                                                \
    X(resultUnattemptedQues, "result_unattempted_ques.png")                                                            \
    X(testMarks, "test_marks.png")                                                                                     \
    X(testQuestions, "test_questions.png")                                                                             \
    X(testMinutes, "test_minutes.png")                                                                                 \
    X(testViewPdf, "test_view_pdf.png")                                                                                \
    X(quizOverview, "quiz_overview.png")                                                                               \
    X(contentPdf, "content_pdf.png")                                                                                   \
    X(contentStudyMaterial, "content_study_material.png")                                                              \
    X(duration, "duration.png")                                                                                        \
    X(folderIcon, "folder.png")                                                                                        \
    X(folderDocIcon, "folder_doc.png")                                                                                 \
    X(folderPdfIcon, "folder_pdf.png")                                                                                 \
    X(upcommingLiveVideo, "upcomming_live_video.png")                                                                  \
    X(viewPdfDialog, "view_pdf_dialog.png")                                                                            \
    X(viewPdfOne, "view_pdf_one.png")                                                                                  \
    X(viewPdfTwo, "view_pdf_two.png")                                                                                  \
    X(newGif, "new.gif")                                                                                               \
    X(coursePlanCheck, "course_plan_chek.png")                                                                         \
    X(coursePlanUnCheck, "course_plan_unchek.png")                                                                     \
    X(counsellingContent, "counselling_content.png")                                                                   \
    X(audioContent, "audio_content.png")                                                                               \
    X(dailyQuizContent, "daily_quiz_content.png")                                                                      \
    X(dailyQuizContentNew, "daily_quiz_content_new.png")                                                               \
    X(calender, "calender.png")                                                                                        \
    X(time, "time.png")                                                                                                \
    X(addDoubt, "add_doubt.png")                                                                                       \
    X(attachment, "attachment.png")                                                                                    \
    X(send, "send.png")                                                                                                \
    X(addDiscussion, "add_discussion.png")                                                                             \
    X(chatSend, "chat_send.png")                                                                                       \
    X(chatReply, "chat_reply.png")                                                                                     \
    X(done, "done.png")                                                                                                \
    X(deleteDownload, "delete.png")                                                                                    \
    X(pauseDownload, "pause.png")                                                                                      \
    X(share, "share.png")                                                                                              \
    X(redirect, "redirect.png")                                                                                        \
    X(referAndEarn, "refer_earn.png")                                                                                  \
    X(groups, "groups.png")                                                                                            \
    X(close, "close.png")                                                                                              \
    X(camera, "camera.png")                                                                                            \
    X(gallery, "gallery.png")                                                                                          \
    X(useAi, "use_ai.png")

namespace AssetHelper {

// The flavor picture `fileName` in the folder of the current
// FlavorConfig.alias. Throws std::logic_error before FlavorConfig exists or
// while it has no alias: screens are built after the flavor entry.
[[nodiscard]] AssetImage flavorImage(const QString& fileName);
// The common picture `fileName`.
[[nodiscard]] AssetImage commonImage(const QString& fileName);

// Uses only the getter name; the file name matters to the definitions in the .cpp. The semicolon
// belongs to the macro because the lists put no separator between their entries.
#define ASSET_HELPER_DECLARE_IMAGE(getter, fileName) [[nodiscard]] const AssetImage& getter();
// The first entry expands to [[nodiscard]] const AssetImage& appLogo(); and the others follow the
// same pattern. Expanding inside the namespace keeps getters such as time, close and send apart
// from the C library functions of the same names. The declarations do not show which list a getter
// came from, so a caller cannot tell from its type whether it needs the flavor's alias.
ASSET_HELPER_FLAVOR_IMAGES(ASSET_HELPER_DECLARE_IMAGE)
ASSET_HELPER_COMMON_IMAGES(ASSET_HELPER_DECLARE_IMAGE)
#undef ASSET_HELPER_DECLARE_IMAGE

} // namespace AssetHelper
