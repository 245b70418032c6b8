/*
 * Checks how a home tile gets its look, its place in the list and the screen it opens. The style
 * tests lay a tile's own values over a default. The list tests take the built-in tiles through
 * local configuration, sorting and filtering, and the router tests turn a tile's kind and fields
 * into a screen request. All of it reads the shared FlavorConfig, so the tests obtain that first,
 * and those that change the test mode or the tile sequence put it back.
 */
#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/config/records/secondary_home_config.h"
#include "app/config/records/tile_style.h"
#include "app/helpers/app_settings_helper.h"
#include "app/models/home/tile_model.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using fixture::lindmarConfig;
using T = TileType;

// The leading FF is the alpha byte, so both colours are opaque. Using two different ones shows
// whether fill, stroke and text are kept apart.
constexpr tk::Color kRed(0xFFFF0000);
constexpr tk::Color kGreen(0xFF00FF00);

// Review mode on for the test's lifetime.
class ReviewMode {
public:
    ReviewMode() { lindmarConfig().testMode = true; }
    // Sets the mode to false rather than to its former value, so guards must not be nested: the
    // inner one would end review mode for the outer.
    ~ReviewMode() { lindmarConfig().testMode = false; }
    // Not copyable, because a copy's destructor would switch the mode off while the original is
    // still alive.
    ReviewMode(const ReviewMode&) = delete;
    ReviewMode& operator=(const ReviewMode&) = delete;
};

// Keeps the list's order, so one comparison of titles checks both which tiles are left and how
// they are sorted.
QStringList titlesOf(const QList<TileModel>& tiles)
{
    QStringList titles;
    for (const TileModel& tile : tiles)
        titles << tile.title;
    return titles;
}

// The built-in list as the tile controller shapes it, test-pass tile kept.
QList<TileModel> builtInOrder(bool review)
{
    // One default secondary-home config serves both the table and the local configuration. The two
    // helpers then change the same list in place. Review is passed as an argument, and this
    // function leaves the shared modes alone.
    const SecondaryHomeConfig config;
    QList<TileModel> tiles = DefaultConfig::defaultHomeTiles(config);
    AppSettingsHelper::handleLocalTileConfiguration(config, tiles);
    AppSettingsHelper::sortAndFilterTiles(tiles, review);
    return tiles;
}

// No style at all gives the default unchanged. Otherwise a given field wins and an absent one is
// filled in, as the gradient, shadow and text colour show. An explicit false counts as given, so
// hideBorder comes out false.
TEST(TileStyle, CombineFillsWhatAStyleLeavesOutFromTheDefault)
{
    EXPECT_EQ(TileStyle::combine(std::nullopt), TileStyle::defaultStyle());
    const TileStyle own{.backgroundColor = kRed, .strokeRadius = 2, .showArrow = true, .hideBorder = false};
    const TileStyle combined = TileStyle::combine(own);
    EXPECT_EQ(combined.backgroundColor, kRed);
    EXPECT_EQ(combined.strokeRadius, 2);
    EXPECT_EQ(combined.showArrow, true);
    EXPECT_EQ(combined.hideBorder, false);
    EXPECT_EQ(combined.gradient, TileStyle::defaultStyle().gradient);
    EXPECT_EQ(combined.boxShadow, TileStyle::defaultStyle().boxShadow);
    EXPECT_EQ(combined.textStyle->color, tk::Color(0xFFFFFFFF));
}

// Two rules apply side by side. Gradient and shadow fall back to the base when not given, but
// hideBorder and textStyle are replaced even by an absent value and end up as nullopt. A caller
// who wants to keep those two has to pass them again.
TEST(TileStyle, CopyWithKeepsWhatIsNotGivenButTakesTheTitleAndBorderFlagAsGiven)
{
    const TileStyle base = TileStyle::defaultStyle();
    const TileStyle copy = base.copyWith({.strokeColor = kGreen});
    EXPECT_EQ(copy.gradient, base.gradient);
    EXPECT_EQ(copy.strokeColor, kGreen);
    EXPECT_EQ(copy.hideBorder, std::nullopt);
    EXPECT_EQ(copy.textStyle, std::nullopt);
    EXPECT_EQ(copy.boxShadow, base.boxShadow);
}

TEST(TileStyle, ARemoteTilesLookLiesOverTheStyleWithItsGradientAngle)
{
    (void)lindmarConfig();
    struct Case {
        double angle;
        Alignment begin;
        Alignment end;
    };
    // The gradient begins at (cos a, sin a) and ends at the opposite point. For 90 degrees that is
    // (0, 1) to (0, -1), for 180 degrees (-1, 0) to (1, 0).
    const std::vector<Case> cases = {
        {0, {1, 0}, {-1, 0}}, {90, {0, 1}, {0, -1}}, {180, {-1, 0}, {1, 0}}, {270, {0, -1}, {0, 1}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.angle);
        const TileModel tile{.isGradient = true, .gradients = QList{kRed, kGreen}, .gradientAngle = each.angle};
        const TileStyle style = TileStyle::fromRemote(tile, TileStyle::defaultStyle());
        ASSERT_TRUE(style.gradient);
        EXPECT_EQ(style.gradient->colors, (QList{kRed, kGreen}));
        // Compared with a tolerance because the cosine of 90 degrees, worked out in floating
        // point, is a tiny number rather than exactly zero.
        EXPECT_NEAR(style.gradient->begin.x, each.begin.x, 1e-9);
        EXPECT_NEAR(style.gradient->begin.y, each.begin.y, 1e-9);
        EXPECT_NEAR(style.gradient->end.x, each.end.x, 1e-9);
        EXPECT_NEAR(style.gradient->end.y, each.end.y, 1e-9);
    }
    // Not marked as a gradient tile, so the default's gradient stays even though the background
    // colour is taken over. Its text style holds just the given colour and size. The border is
    // shown for this tile but hidden for the empty one checked last.
    const TileModel plain{.backgroundColor = kRed, .strokeColor = kGreen, .fontSize = 13, .textColor = kGreen};
    const TileStyle overlaid = TileStyle::fromRemote(plain, TileStyle::defaultStyle());
    EXPECT_EQ(overlaid.backgroundColor, kRed);
    EXPECT_EQ(overlaid.gradient, TileStyle::defaultStyle().gradient);
    EXPECT_EQ(overlaid.hideBorder, false);
    EXPECT_EQ(overlaid.textStyle, (TextStyle{.color = kGreen, .fontSize = 13}));
    EXPECT_EQ(TileStyle::fromRemote(TileModel{}, TileStyle::defaultStyle()).hideBorder, true);

    // Created only now, because the guard lasts to the end of the test and the checks above need
    // the normal mode. In review mode the tile's look is ignored and the passed style comes back
    // whole.
    const ReviewMode review;
    EXPECT_EQ(TileStyle::fromRemote(plain, TileStyle::defaultStyle()), TileStyle::defaultStyle());
}

TEST(HomeTiles, TheBuiltInListFollowsTheFlavorsSwitchesAndOrderInBothModes)
{
    (void)lindmarConfig();
    // The full table has 45 tiles. The flavor's switches and sequence leave 14 of them in normal
    // mode and 13 in review mode.
    EXPECT_EQ(DefaultConfig::defaultHomeTiles(SecondaryHomeConfig()).size(), 45);
    const QStringList ordered = {"Neet 2026 Course",
                                 "NEET 2027 Course",
                                 "NCERT Based Course for NEET",
                                 "NEET 2026 Test Series",
                                 "Class 12th Chemistry",
                                 "Class 11th Chemistry",
                                 "Neet 2024 Counselling",
                                 "Schedule Timetable",
                                 "NEET Exam News & Update",
                                 "Free Test/Quizzes",
                                 "Free Material",
                                 "Blogs",
                                 "Lindmar Store",
                                 "TestPass"};
    EXPECT_EQ(titlesOf(builtInOrder(false)), ordered);
    // Derived from the normal order, so the check also proves that review mode drops the store
    // tile without moving the others.
    QStringList review = ordered;
    review.removeAll(QStringLiteral("Lindmar Store"));
    EXPECT_EQ(titlesOf(builtInOrder(true)), review);

    // A filter tile carries its exam's catalogue; its record names no exam.
    const TileModel first = builtInOrder(false).front();
    EXPECT_EQ(first.examId, std::nullopt);
    // The exam id sits in the fourth place, the same layout the router gives a filter tile that
    // has an exam id.
    EXPECT_EQ(first.screen, (ScreenRequest{ScreenId::FilterFolderCoursesScreen,
                                           {"-1", "-1", "-1", "4", "Neet 2026 Course", true, true, true}}));
}

TEST(HomeTiles, WithoutACustomSequenceReviewModeKeepsTheTablesOrderLessThePaidTiles)
{
    FlavorConfig& config = lindmarConfig();
    // An empty list, not an absent one, stands for having no custom sequence. The old value goes
    // back before the comparison, since later tests read the same config.
    const auto sequence = std::exchange(config.customTileSequence, QList<TileType>());
    const QStringList titles = titlesOf(builtInOrder(true));
    config.customTileSequence = sequence;
    // These are the same 13 titles as in review mode with the custom sequence, the store again
    // left out, but in another order: TestPass moves from last to first.
    EXPECT_EQ(titles, (QStringList{"TestPass", "Free Material", "Free Test/Quizzes", "NEET Exam News & Update", "Blogs",
                                   "Schedule Timetable", "NEET 2027 Course", "Class 12th Chemistry",
                                   "NCERT Based Course for NEET", "Neet 2026 Course", "Class 11th Chemistry",
                                   "Neet 2024 Counselling", "NEET 2026 Test Series"}));
}

TEST(TileRouter, EveryKindOpensItsScreenOrNothing)
{
    (void)lindmarConfig();
    using S = ScreenId;
    // The rows follow the enumeration's order, and nullopt marks a kind that opens nothing. A new
    // kind needs its row at its own position, and the two totals below must be adjusted with it.
    const std::vector<std::pair<TileType, std::optional<ScreenId>>> kinds = {
        {T::audio, S::Audio},
        {T::freeClass, S::FreeCourses},
        {T::freeFolderCourses, S::FreeFolderCoursesScreen},
        {T::freeTests, S::PreviousYear},
        {T::featuredVideos, S::FeaturedClasses},
        {T::quickLinks, S::QuickLinks},
        {T::blog, S::Blogs},
        {T::study, S::StudyMaterialScreen},
        {T::currentAffairs, S::CurrentAffairs},
        {T::shorts, S::CurrentAffairBytes},
        {T::stockTracker, std::nullopt},
        {T::marketNews, std::nullopt},
        {T::folderCourses, S::FolderLevelCoursesScreen},
        {T::categorizedCourses, S::CategorizedCourses},
        {T::linkedCourses, S::LinkedCoursesScreen},
        {T::paidCourses, S::PaidCourses},
        {T::freePaidCourses, S::FreePaidCourse},
        {T::videoTimetable, S::VideoTimetable},
        {T::tests, S::TestSeriesWithTab},
        {T::store, S::Store},
        {T::externalBooks, S::ExternalBooks},
        {T::notes, S::DynamicNotes},
        {T::notes2, S::Notes2},
        {T::dailyQuiz, S::DailyQuiz},
        {T::quizSeries, S::QuizSeries},
        {T::eBooks, S::EBooks},
        {T::folderFilter, S::FolderLevelCoursesScreen},
        {T::folderFilter1, S::FolderLevelCoursesScreen},
        {T::folderFilter2, S::FolderLevelCoursesScreen},
        {T::folderFilter3, S::FolderLevelCoursesScreen},
        {T::folderFilter4, S::FolderLevelCoursesScreen},
        {T::folderFilter5, S::FolderLevelCoursesScreen},
        {T::folderFilter6, S::FolderLevelCoursesScreen},
        {T::folderFilter7, S::FolderLevelCoursesScreen},
        {T::folderFilter8, S::FolderLevelCoursesScreen},
        {T::folderFilter9, std::nullopt},
        {T::tobrinetFilter, S::TobrinetFilterCourses},
        {T::tobrinetFilter1, S::TobrinetFilterCourses},
        {T::tobrinetFilter2, S::TobrinetFilterCourses},
        {T::tobrinetFilter3, S::TobrinetFilterCourses},
        {T::tobrinetFilter4, S::TobrinetFilterCourses},
        {T::tobrinetFilter5, S::TobrinetFilterCourses},
        {T::tobrinetFilter6, S::TobrinetFilterCourses},
        {T::tobrinetFilter7, S::TobrinetFilterCourses},
        {T::tobrinetFilter8, S::TobrinetFilterCourses},
        {T::folderFilter1WithFolderId, std::nullopt},
        {T::folderFilter2WithFolderId, std::nullopt},
        {T::folderFilter3WithFolderId, std::nullopt},
        {T::folderFilter4WithFolderId, std::nullopt},
        {T::folderFilter5WithFolderId, std::nullopt},
        {T::folderFilter6WithFolderId, std::nullopt},
        {T::folderFilter7WithFolderId, std::nullopt},
        {T::folderFilter8WithFolderId, std::nullopt},
        {T::pedometer, S::PedometerScreen},
        {T::allDoubts, S::Discussion},
        {T::instantDoubts, S::InstantDoubts},
        {T::videoShorts, S::VideoShorts},
        {T::syllabus, S::Syllabus},
        {T::myCourses, S::MyCourses},
        {T::feeds, S::Feed},
        {T::timeTablePdf, S::TimeTablePdf},
        {T::myDoubts, S::Discussion},
        {T::testPass, S::TestPassScreen},
        {T::webview, S::MyWebView},
        {T::additionalTobrinetFilter, std::nullopt},
        {T::additionalFolderFilterWithFolderId, std::nullopt},
        {T::additionalFolderFilter, std::nullopt},
        {T::mainPrimary, std::nullopt},
        {T::mainSecondary, std::nullopt},
        {T::jobAlertVacancy, S::JobAlertVacancy},
        {T::jobAlertResult, S::JobAlertResult},
        {T::jobAlertAdmitCard, S::JobAlertAdmitCard},
        {T::jobAlertsCombinedTile, S::JobAlertsCombinedScreen},
        {T::myZone, S::MyZone},
        {T::workshops, S::WorkshopScreen},
        {T::counselling, S::CounsellingPage},
        {T::liveTest, S::LiveTestSeries},
        {T::savedQuestions, S::SavedQuestionsScreen},
        {T::testMaker, S::TestMakerHomeScreen},
        {T::categoryWiseFolderCourses, S::CategoryWiseFolderCoursesScreen},
        {T::downloads, S::Downloads},
        {T::studentProgressReport, S::StudentReport},
        {T::recentActivity, S::RecentActivityScreen},
        {T::newBlog, S::Blogs},
    };
    ASSERT_EQ(kinds.size(), 84U);
    int opening = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const auto& [kind, screen] = kinds[i];
        SCOPED_TRACE(toString(kind).toStdString());
        // Ties each row to its enumeration value, so a missing, doubled or misplaced row fails at
        // the index where the order breaks.
        EXPECT_EQ(int(kind), int(i));
        // The tile has a title and a kind but no exam or folder id. That is why folderFilter3
        // opens the folder-level screen here, while the next test, which gives it an exam id, gets
        // the filter screen.
        const std::optional<ScreenRequest> opened =
            DefaultConfig::getScreenByTileTypeForRemoteAppSettings(TileModel{.title = "Tile", .type = kind});
        EXPECT_EQ(opened ? std::optional(opened->id) : std::nullopt, screen);
        // Counts kinds, not distinct screens: allDoubts and myDoubts both add one although they
        // share Discussion. With 16 of the 84 kinds opening nothing, 68 remain.
        opening += opened ? 1 : 0;
    }
    EXPECT_EQ(opening, 68);
}

TEST(TileRouter, FilterAndWebTilesTakeTheirScreensValuesFromTheTile)
{
    (void)lindmarConfig();
    const auto screenOf = [](TileModel tile) { return DefaultConfig::getScreenByTileTypeForRemoteAppSettings(tile); };
    // The tile has both ids, but only the exam's is passed on: "12" lands in the fourth place and
    // folder "7" does not appear.
    EXPECT_EQ(screenOf({.title = "Exam", .type = T::folderFilter3, .examId = "12", .folderId = "7"}),
              (ScreenRequest{ScreenId::FilterFolderCoursesScreen, {"-1", "-1", "-1", "12", "Exam", true, true, true}}));
    // An empty exam id counts as none. The folder id then fills the first two places and the
    // tile's title is kept.
    EXPECT_EQ(screenOf({.title = "Folder", .type = T::folderFilter, .examId = "", .folderId = "55"}),
              (ScreenRequest{ScreenId::FolderLevelCoursesScreen, {"55", "55", "-1", "-1", "Folder", true, true}}));
    // With neither id the places hold "-1", and the tile's own title "Mine" gives way to the
    // screen's general one.
    EXPECT_EQ(screenOf({.title = "Mine", .type = T::folderFilter}),
              (ScreenRequest{ScreenId::FolderLevelCoursesScreen,
                             {"-1", "-1", "-1", "-1", "Folder Level Courses", true, true}}));
    // A missing link still opens the web view, with an empty string as its address argument.
    EXPECT_EQ(screenOf({.type = T::webview}), (ScreenRequest{ScreenId::MyWebView, {"", true, 0.0}}));
    EXPECT_EQ(screenOf({.type = T::webview, .link = "https://example.com/a"}),
              (ScreenRequest{ScreenId::MyWebView, {"https://example.com/a", true, 0.0}}));
    EXPECT_EQ(screenOf({.type = T::tobrinetFilter6}), (ScreenRequest{ScreenId::TobrinetFilterCourses, {""}}));
    // Compares the whole requests, arguments included, where the table above compares only the
    // screen's id.
    EXPECT_EQ(screenOf({.title = "Blog", .type = T::blog}), screenOf({.title = "Blog", .type = T::newBlog}));
}

TEST(TileRouter, BuiltInTilesCarryTheRoutersScreenButDownloadsKeepsItsOwnTitle)
{
    (void)lindmarConfig();
    for (const TileModel& tile : DefaultConfig::defaultHomeTiles(SecondaryHomeConfig())) {
        SCOPED_TRACE(toString(tile.type).toStdString());
        // Routes the built-in tile a second time to compare it with the screen it already carries.
        // The dereference requires that the built-in table holds only kinds that open a screen.
        ScreenRequest routed = *DefaultConfig::getScreenByTileTypeForRemoteAppSettings(tile);
        // The router's request for downloads has one more argument at its end than the built-in
        // tile's, so that one is dropped and the rest must still agree.
        if (tile.type == T::downloads)
            routed.arguments.removeLast();
        EXPECT_EQ(tile.screen, routed);
        EXPECT_FALSE(tile.remote);
    }
}

} // namespace
