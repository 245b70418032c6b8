/*
 * Finds something to draw for a picture slot, either the bundled picture or a Material icon in its
 * place. resolvePicture is the entry for a whole AssetImage: it asks first whether the resource
 * exists, then cuts the asset name down to its last segment and passes that to pictureStandInIcon.
 * That lookup reads one constant table, built on first use and shared by later calls. An empty
 * optional travels back through both functions when the table has no row, so the caller has to
 * handle a slot with nothing to show.
 */
#include "app/helpers/picture_stand_in_icons.h"

#include <QFile>
#include <QHash>

namespace {

// Code points from the font's own list (its scss/_variables.scss), by icon name.
const QHash<QString, MaterialIcon>& pictureStandIns()
{
    // A function-local static is built once, on the first call, and C++ makes that first
    // construction thread-safe. Keys are bare file names matched exactly, case included:
    // "eBooks.png" is found, "ebooks.png" is not. A key with a folder in it would never match what
    // resolvePicture passes. Several names may share an icon, as the folder filters do with
    // 0xE2C7, but a name may have one row: the hash inserts rows in order, so a repeated key
    // silently keeps the later icon. The icon names at the row ends are plain comments, so change
    // them together with the code point.
    static const QHash<QString, MaterialIcon> icons = {
        // The bottom bar's tabs.
        {QStringLiteral("bottom_nav_home.png"), {0xE88A}},        // home
        {QStringLiteral("bottom_nav_store.png"), {0xEA12}},       // storefront
        {QStringLiteral("bottom_nav_my_courses.png"), {0xE80C}},  // school
        {QStringLiteral("bottom_nav_help.png"), {0xE887}},        // help
        {QStringLiteral("bottom_nav_doubt_buddy.png"), {0xF06C}}, // smart_toy
        {QStringLiteral("bottom_nav_downloads.png"), {0xF090}},   // download
        // The home tiles.
        {QStringLiteral("audio.png"), {0xF01F}},                   // headphones
        {QStringLiteral("free_class.png"), {0xE63A}},              // ondemand_video
        {QStringLiteral("free_folder_courses.png"), {0xE2C8}},     // folder_open
        {QStringLiteral("free_tests.png"), {0xF0C5}},              // fact_check
        {QStringLiteral("featured_videos.png"), {0xE04A}},         // video_library
        {QStringLiteral("quick_links.png"), {0xE157}},             // link
        {QStringLiteral("blog.png"), {0xEF42}},                    // article
        {QStringLiteral("current_affairs.png"), {0xEB81}},         // newspaper
        {QStringLiteral("shorts.png"), {0xE064}},                  // subscriptions
        {QStringLiteral("video_shorts.png"), {0xF06A}},            // smart_display
        {QStringLiteral("stock_tracker.png"), {0xE6E1}},           // show_chart
        {QStringLiteral("market_news.png"), {0xE8E5}},             // trending_up
        {QStringLiteral("categerised_courses.png"), {0xE574}},     // category
        {QStringLiteral("category_wise_courses.png"), {0xE5C3}},   // apps
        {QStringLiteral("linked_courses.png"), {0xE431}},          // collections_bookmark
        {QStringLiteral("paid_courses.png"), {0xE7AF}},            // workspace_premium
        {QStringLiteral("timetable.png"), {0xE616}},               // event_note
        {QStringLiteral("tests.png"), {0xE85D}},                   // assignment
        {QStringLiteral("store.png"), {0xEA12}},                   // storefront
        {QStringLiteral("external_books.png"), {0xEA19}},          // menu_book
        {QStringLiteral("notes.png"), {0xE873}},                   // description
        {QStringLiteral("docs.png"), {0xE02F}},                    // library_books
        {QStringLiteral("daily_quiz.png"), {0xF04C}},              // quiz
        {QStringLiteral("quiz.png"), {0xE6B1}},                    // checklist
        {QStringLiteral("eBooks.png"), {0xE666}},                  // auto_stories
        {QStringLiteral("pedometer.png"), {0xE536}},               // directions_walk
        {QStringLiteral("discussion.png"), {0xE0BF}},              // forum
        {QStringLiteral("instant_doubts.png"), {0xE0C6}},          // live_help
        {QStringLiteral("syllabus.png"), {0xE0EE}},                // list_alt
        {QStringLiteral("my_courses.png"), {0xE80C}},              // school
        {QStringLiteral("courses.png"), {0xE86E}},                 // class
        {QStringLiteral("feed.png"), {0xEA14}},                    // dynamic_feed
        {QStringLiteral("test_pass.png"), {0xE638}},               // confirmation_number
        {QStringLiteral("main_primary_tile.png"), {0xE871}},       // dashboard
        {QStringLiteral("main_secondary_tile.png"), {0xE1BD}},     // widgets
        {QStringLiteral("job_alert_vacancy.png"), {0xE8F9}},       // work
        {QStringLiteral("job_alert_results.png"), {0xEA23}},       // emoji_events
        {QStringLiteral("job_alert_admit_card.png"), {0xEA67}},    // badge
        {QStringLiteral("job_alert_combined_tile.png"), {0xEF49}}, // campaign
        {QStringLiteral("my_zone.png"), {0xE853}},                 // account_circle
        {QStringLiteral("workshops.png"), {0xEAF0}},               // co_present
        {QStringLiteral("counselling.png"), {0xEA4A}},             // psychology
        {QStringLiteral("live_test.png"), {0xE425}},               // timer
        {QStringLiteral("saved_question.png"), {0xE866}},          // bookmark
        {QStringLiteral("test_maker.png"), {0xE745}},              // edit_note
        {QStringLiteral("downloads.png"), {0xF090}},               // download
        {QStringLiteral("student_progress_report.png"), {0xF092}}, // insights
        {QStringLiteral("recent_activity.png"), {0xE889}},         // history
        {QStringLiteral("tile.png"), {0xE1BD}},                    // widgets
        // Folder filters open a folder of the catalogue.
        {QStringLiteral("folder_filter_one.png"), {0xE2C7}}, // folder
        {QStringLiteral("folder_filter_two.png"), {0xE2C7}},
        {QStringLiteral("folder_filter_three.png"), {0xE2C7}},
        {QStringLiteral("folder_filter_four.png"), {0xE2C7}},
        {QStringLiteral("folder_filter_five.png"), {0xE2C7}},
        {QStringLiteral("folder_filter_six.png"), {0xE2C7}},
        {QStringLiteral("folder_filter_seven.png"), {0xE2C7}},
        {QStringLiteral("folder_filter_eight.png"), {0xE2C7}},
        {QStringLiteral("folder_filter_nine.png"), {0xE2C7}},
        {QStringLiteral("tobrinet_filter_one.png"), {0xE2C7}},
        {QStringLiteral("tobrinet_filter_two.png"), {0xE2C7}},
        {QStringLiteral("tobrinet_filter_three.png"), {0xE2C7}},
        {QStringLiteral("tobrinet_filter_four.png"), {0xE2C7}},
        {QStringLiteral("tobrinet_filter_five.png"), {0xE2C7}},
        {QStringLiteral("tobrinet_filter_six.png"), {0xE2C7}},
        {QStringLiteral("tobrinet_filter_seven.png"), {0xE2C7}},
        {QStringLiteral("tobrinet_filter_eight.png"), {0xE2C7}},
        // The drawer's rows.
        {QStringLiteral("drawer_home.png"), {0xE88A}},                    // home
        {QStringLiteral("drawer_my_zone.png"), {0xE853}},                 // account_circle
        {QStringLiteral("drawer_my_purchases.png"), {0xEF6E}},            // receipt_long
        {QStringLiteral("drawer_setting.png"), {0xE8B8}},                 // settings
        {QStringLiteral("drawer_rate.png"), {0xF0EC}},                    // star_rate
        {QStringLiteral("drawer_share.png"), {0xE80D}},                   // share
        {QStringLiteral("drawer_logout.png"), {0xE9BA}},                  // logout
        {QStringLiteral("drawer_app_tutorial.png"), {0xF06A}},            // smart_display
        {QStringLiteral("drawer_downloads.png"), {0xF090}},               // download
        {QStringLiteral("drawer_job_alerts.png"), {0xE8F9}},              // work
        {QStringLiteral("drawer_create_test.png"), {0xE745}},             // edit_note
        {QStringLiteral("drawer_live_test.png"), {0xE425}},               // timer
        {QStringLiteral("drawer_external_book.png"), {0xEA19}},           // menu_book
        {QStringLiteral("drawer_student_progress_report.png"), {0xE76F}}, // data_exploration
        {QStringLiteral("drawer_my_doubts.png"), {0xF0E2}},               // support_agent
        {QStringLiteral("drawer_timetable.png"), {0xE616}},               // event_note
        {QStringLiteral("drawer_testimonial.png"), {0xE244}},             // format_quote
        {QStringLiteral("drawer_eligibility_calculator.png"), {0xEA5F}},  // calculate
        {QStringLiteral("drawer_help.png"), {0xE887}},                    // help
        {QStringLiteral("drawer_my_books.png"), {0xE666}},                // auto_stories
        {QStringLiteral("drawer_terms_conditions.png"), {0xE90E}},        // gavel
        {QStringLiteral("drawer_privacy_policy.png"), {0xF0DC}},          // privacy_tip
        {QStringLiteral("drawer_refund_policy.png"), {0xEF63}},           // payments
        {QStringLiteral("drawer_app_category.png"), {0xE574}},            // category
        {QStringLiteral("drawer_refer_and_earn.png"), {0xE8F6}},          // card_giftcard
        {QStringLiteral("drawer_call_us.png"), {0xE0B0}},                 // call
        {QStringLiteral("drawer_social_help.png"), {0xF233}},             // groups
        {QStringLiteral("drawer_feed.png"), {0xEA14}},                    // dynamic_feed
        {QStringLiteral("drawer_syllabus.png"), {0xE0EE}},                // list_alt
        {QStringLiteral("drawer_help_chat.png"), {0xE0B7}},               // chat
        {QStringLiteral("drawer_clear_cache.png"), {0xF0FF}},             // cleaning_services
        // The parts of list rows and cards.
        {QStringLiteral("test_marks.png"), {0xE885}},             // grade
        {QStringLiteral("test_questions.png"), {0xF04C}},         // quiz
        {QStringLiteral("test_minutes.png"), {0xE8B5}},           // schedule
        {QStringLiteral("test_view_pdf.png"), {0xE415}},          // picture_as_pdf
        {QStringLiteral("view_pdf_dialog.png"), {0xE415}},        // picture_as_pdf
        {QStringLiteral("view_pdf_one.png"), {0xE400}},           // looks_one
        {QStringLiteral("view_pdf_two.png"), {0xE401}},           // looks_two
        {QStringLiteral("duration.png"), {0xE8B5}},               // schedule
        {QStringLiteral("upcomming_live_video.png"), {0xE8B5}},   // schedule
        {QStringLiteral("content_pdf.png"), {0xE415}},            // picture_as_pdf
        {QStringLiteral("content_study_material.png"), {0xE02F}}, // library_books
        {QStringLiteral("folder.png"), {0xE2C7}},                 // folder
        {QStringLiteral("folder_doc.png"), {0xE873}},             // description
        {QStringLiteral("folder_pdf.png"), {0xE415}},             // picture_as_pdf
        {QStringLiteral("pdf.png"), {0xE415}},                    // picture_as_pdf
        {QStringLiteral("calender.png"), {0xE935}},               // calendar_today
        {QStringLiteral("time.png"), {0xE8B5}},                   // schedule
        {QStringLiteral("send.png"), {0xE163}},                   // send
        {QStringLiteral("chat_reply.png"), {0xE15E}},             // reply
        {QStringLiteral("chat_send.png"), {0xE163}},              // send
        {QStringLiteral("add_discussion.png"), {0xE266}},         // add_comment
        {QStringLiteral("add_doubt.png"), {0xEA20}},              // post_add
        {QStringLiteral("attachment.png"), {0xE226}},             // attach_file
        {QStringLiteral("camera.png"), {0xE412}},                 // photo_camera
        {QStringLiteral("gallery.png"), {0xE413}},                // photo_library
        {QStringLiteral("close.png"), {0xE5CD}},                  // close
        {QStringLiteral("done.png"), {0xE86C}},                   // check_circle
        {QStringLiteral("delete.png"), {0xE872}},                 // delete
        {QStringLiteral("pause.png"), {0xE034}},                  // pause
        {QStringLiteral("share.png"), {0xE80D}},                  // share
        {QStringLiteral("redirect.png"), {0xE89E}},               // open_in_new
        {QStringLiteral("refer_earn.png"), {0xE8B1}},             // redeem
        {QStringLiteral("trophy.png"), {0xEA23}},                 // emoji_events
        {QStringLiteral("groups.png"), {0xF233}},                 // groups
        {QStringLiteral("use_ai.png"), {0xE65F}},                 // auto_awesome
        {QStringLiteral("quiz_overview.png"), {0xE85C}},          // assessment
        {QStringLiteral("audio_content.png"), {0xF01F}},          // headphones
        {QStringLiteral("counselling_content.png"), {0xF0E2}},    // support_agent
        {QStringLiteral("daily_quiz_content.png"), {0xF04C}},     // quiz
        {QStringLiteral("daily_quiz_content_new.png"), {0xE031}}, // new_releases
        {QStringLiteral("course_plan_chek.png"), {0xE834}},       // check_box
        // The OMR submit sheet's and result's figures.
        {QStringLiteral("time_remaining.png"), {0xE425}},     // timer
        {QStringLiteral("questions.png"), {0xF04C}},          // quiz
        {QStringLiteral("correct_questions.png"), {0xE86C}},  // check_circle
        {QStringLiteral("info.png"), {0xE88E}},               // info
        {QStringLiteral("course_plan_unchek.png"), {0xE835}}, // check_box_outline_blank
    };
    // Handing out a reference to the static avoids copying the hash on each lookup and gives every
    // caller the same object. pictureStandInIcon depends on that, since it calls this function
    // twice and compares iterators from the two calls. The reference is const, so the table stays
    // as it was first filled.
    return icons;
}

} // namespace

// Looks the name up exactly as given; taking the folder off is the caller's part, which
// resolvePicture does before calling. "notes.png" gives 0xE873, while "tiles/notes.png" would give
// nothing. It does not check whether the picture itself exists, so a direct caller gets the icon
// even when the picture is in the build. An unknown or empty name is an ordinary outcome and
// returns an empty optional.
std::optional<MaterialIcon> pictureStandInIcon(const QString& fileName)
{
    // constFind searches without inserting, so an unknown name leaves the table unchanged, and on
    // a const hash nothing is detached or copied. The average cost does not grow with the number
    // of rows, which makes it cheap enough to call for each tile or list row.
    const auto found = pictureStandIns().constFind(fileName);
    // This test has to come before the iterator is dereferenced, because reading through the end
    // iterator is undefined behaviour. The comparison is valid because both calls of
    // pictureStandIns() refer to the same static hash; iterators from two separate copies could
    // not be compared.
    if (found == pictureStandIns().constEnd())
        return std::nullopt;
    // Dereferencing a hash iterator gives the value, not the key, so this is the icon of the
    // matching row. It is copied into the optional, and the caller holds no reference into the
    // table.
    return *found;
}

// Tries the two sources in a fixed order: the real picture wins, and the table is consulted when
// the resource is missing. Adding a picture to the build therefore replaces its icon without
// touching the table, whose row then simply goes unused by this function. The result says which of
// the two it is through the variant's held type, so callers branch on that and need no separate
// flag.
std::optional<PictureOrIcon> resolvePicture(const AssetImage& picture)
{
    // The check runs on every call and nothing is remembered between calls. It uses the full
    // resource path, unlike the table lookup below, so a picture of the same file name in another
    // folder does not count as this one. On success the variant holds a copy of the AssetImage.
    if (QFile::exists(picture.resourcePath()))
        return picture;
    // Section -1 is the part after the last slash: "images/tiles/notes.png" becomes "notes.png",
    // and a name without a slash is passed on whole. Pictures of the same file name in different
    // folders therefore get the same icon. A name ending in a slash leaves an empty segment, which
    // matches no key and ends in the empty result below.
    const std::optional<MaterialIcon> icon = pictureStandInIcon(picture.assetName.section(u'/', -1));
    // Neither source has anything for this slot. The empty optional is kept apart from a variant
    // holding some default icon, so the caller can tell that there is nothing to draw and choose
    // its own layout.
    if (!icon)
        return std::nullopt;
    // The icon is present here, so the dereference is valid. The value becomes the MaterialIcon
    // alternative of the variant, which is then wrapped in the returned optional.
    return *icon;
}
