/*
 * Works out the shared tile values from the flavor configuration, with a fallback wherever the
 * flavor sets nothing. The functions keep no state of their own apart from one constant table of
 * picture names, built on first use. Column counts and pictures are looked up in the configuration
 * on each call, the cell height comes from the units the caller passes in, and the gradient and
 * shadow are built from their arguments alone.
 */
#include "app/ui/tiles/tile_helpers.h"

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/helpers/asset_helper.h"
#include "app/ui/tiles/tile_sizing.h"

#include <map>

namespace {

// The flavor picture of each type that has one of its own.
const std::map<TileType, const char*>& tileIconFiles()
{
    using T = TileType;
    // Built once, on the first lookup, and shared by later ones. Several types may name the same
    // file: both timetable types use one picture, and a folder filter with a folder id shares the
    // picture of the plain filter of the same number. A type left out here still gets a picture,
    // through the fallback in getTileIcon().
    static const std::map<TileType, const char*> files = {
        {T::audio, "audio.png"},
        {T::freeClass, "free_class.png"},
        {T::freeFolderCourses, "free_folder_courses.png"},
        {T::freeTests, "free_tests.png"},
        {T::featuredVideos, "featured_videos.png"},
        {T::quickLinks, "quick_links.png"},
        {T::blog, "blog.png"},
        {T::currentAffairs, "current_affairs.png"},
        {T::shorts, "shorts.png"},
        {T::stockTracker, "stock_tracker.png"},
        {T::marketNews, "market_news.png"},
        {T::categorizedCourses, "categerised_courses.png"},
        {T::linkedCourses, "linked_courses.png"},
        {T::paidCourses, "paid_courses.png"},
        {T::videoTimetable, "timetable.png"},
        {T::timeTablePdf, "timetable.png"},
        {T::tests, "tests.png"},
        {T::store, "store.png"},
        {T::externalBooks, "external_books.png"},
        {T::notes, "notes.png"},
        {T::notes2, "docs.png"},
        {T::dailyQuiz, "daily_quiz.png"},
        {T::quizSeries, "quiz.png"},
        {T::eBooks, "eBooks.png"},
        {T::pedometer, "pedometer.png"},
        {T::folderFilter1, "folder_filter_one.png"},
        {T::folderFilter2, "folder_filter_two.png"},
        {T::folderFilter3, "folder_filter_three.png"},
        {T::folderFilter4, "folder_filter_four.png"},
        {T::folderFilter5, "folder_filter_five.png"},
        {T::folderFilter6, "folder_filter_six.png"},
        {T::folderFilter7, "folder_filter_seven.png"},
        {T::folderFilter8, "folder_filter_eight.png"},
        {T::folderFilter1WithFolderId, "folder_filter_one.png"},
        {T::folderFilter2WithFolderId, "folder_filter_two.png"},
        {T::folderFilter3WithFolderId, "folder_filter_three.png"},
        {T::folderFilter4WithFolderId, "folder_filter_four.png"},
        {T::folderFilter5WithFolderId, "folder_filter_five.png"},
        {T::folderFilter6WithFolderId, "folder_filter_six.png"},
        {T::folderFilter7WithFolderId, "folder_filter_seven.png"},
        {T::folderFilter8WithFolderId, "folder_filter_eight.png"},
        {T::folderFilter9, "folder_filter_nine.png"},
        {T::tobrinetFilter1, "tobrinet_filter_one.png"},
        {T::tobrinetFilter2, "tobrinet_filter_two.png"},
        {T::tobrinetFilter3, "tobrinet_filter_three.png"},
        {T::tobrinetFilter4, "tobrinet_filter_four.png"},
        {T::tobrinetFilter5, "tobrinet_filter_five.png"},
        {T::tobrinetFilter6, "tobrinet_filter_six.png"},
        {T::tobrinetFilter7, "tobrinet_filter_seven.png"},
        {T::tobrinetFilter8, "tobrinet_filter_eight.png"},
        {T::allDoubts, "discussion.png"},
        {T::instantDoubts, "instant_doubts.png"},
        {T::videoShorts, "video_shorts.png"},
        {T::syllabus, "syllabus.png"},
        {T::myCourses, "my_courses.png"},
        {T::feeds, "feed.png"},
        {T::testPass, "test_pass.png"},
        {T::mainPrimary, "main_primary_tile.png"},
        {T::mainSecondary, "main_secondary_tile.png"},
        {T::jobAlertVacancy, "job_alert_vacancy.png"},
        {T::jobAlertResult, "job_alert_results.png"},
        {T::jobAlertAdmitCard, "job_alert_admit_card.png"},
        {T::jobAlertsCombinedTile, "job_alert_combined_tile.png"},
        {T::myZone, "my_zone.png"},
        {T::workshops, "workshops.png"},
        {T::counselling, "counselling.png"},
        {T::liveTest, "live_test.png"},
        {T::savedQuestions, "saved_question.png"},
        {T::testMaker, "test_maker.png"},
        {T::categoryWiseFolderCourses, "category_wise_courses.png"},
        {T::downloads, "downloads.png"},
        {T::studentProgressReport, "student_progress_report.png"},
        {T::recentActivity, "recent_activity.png"},
    };
    return files;
}

} // namespace

QMap<tk::ScreenType, int> UIHelper::getTileSpan()
{
    const FlavorConfig& config = FlavorConfig::instance();
    // Review mode swaps the whole map. A screen type missing from the review map is not looked up
    // in the normal one.
    const auto& span = DefaultConfig::inReviewMode() ? config.tileSpanReview : config.tileSpan;
    // An unset map comes back empty, not as an error, so the caller has to bring its own default,
    // as TileGrid::columnCount() does with 2.
    return span.value_or(QMap<tk::ScreenType, int>());
}

double UIHelper::getTileHeight(const TileSizing& sizing)
{
    // In a window 1000 high a tablet cell is 150 and any other cell 127. The result is not
    // rounded, so callers that need whole pixels round after adding up their rows.
    return sizing.h(sizing.tablet ? 15 : 12.7);
}

AssetImage UIHelper::getTileIcon(TileType type)
{
    const auto& custom = FlavorConfig::instance().customTileIcons;
    // The flavor's own pick is tested first, so it wins even for a type that the built-in table
    // holds. Both the map and the entry may be missing, and either case falls through to the
    // table.
    if (custom && custom->contains(type))
        return AssetHelper::flavorImage(custom->value(type));
    // One search serves both the test and the read. The end iterator must not be dereferenced, so
    // a type without an entry takes the courses picture before `found->second` is touched.
    const auto found = tileIconFiles().find(type);
    return found == tileIconFiles().end() ? AssetHelper::courses()
                                          : AssetHelper::flavorImage(QLatin1StringView(found->second));
}

// A non-empty `colors` replaces the pair entirely: `first` and `second` are then ignored. The two
// lists are taken by value so that they can be filled in here and moved into the result.
LinearGradient UIHelper::tileGradient(tk::Color first, tk::Color second, QList<tk::Color> colors, QList<double> stops)
{
    // The default stops belong to the default pair.
    if (colors.isEmpty()) {
        // With the pair, stops passed by the caller are kept, and the default 0 and 0.75 step in
        // just when there are none. With a caller's own colours, empty stops stay empty, since two
        // stops would not fit a list of, say, three colours.
        colors = {first, second};
        if (stops.isEmpty())
            stops = {0.0, 0.75};
    }
    return {.colors = std::move(colors),
            .stops = std::move(stops),
            .begin = Alignment::centerLeft(),
            .end = Alignment::centerRight()};
}

BoxShadow UIHelper::tileShadow(tk::Color color, double blurRadius)
{
    return {.color = color, .offset = QPointF(0, 4), .blurRadius = blurRadius, .spreadRadius = 0};
}
