#include "app/config/default_config.h"

#include "app/config/records/secondary_home_config.h"
#include "app/models/home/tile_model.h"

#include <QDebug>

#include <functional>
#include <map>

namespace {

using TileScreenMaker = std::function<ScreenRequest(const TileModel& tile)>;

const QString kTileTopFolder = QStringLiteral("-1");

ScreenRequest titledTileScreen(ScreenId id, const TileModel& tile, QVariantList after = {})
{
    after.prepend(tile.title);
    return {id, after};
}

TileScreenMaker titledTileScreenFor(ScreenId id, QVariantList after = {})
{
    return [id, after](const TileModel& tile) { return titledTileScreen(id, tile, after); };
}

TileScreenMaker fixedTileScreen(ScreenId id, QVariantList arguments = {})
{
    return [id, arguments](const TileModel&) { return ScreenRequest{id, arguments}; };
}

ScreenRequest discussionTileScreen(const TileModel& tile, bool ownDoubtsOnly)
{
    return {ScreenId::Discussion, {tile.title, ownDoubtsOnly, kTileTopFolder, true}};
}

// The kinds that open a screen, each with the values that screen is made
// with, in the order it declares them. The other kinds open nothing.
const std::map<TileType, TileScreenMaker>& tileScreens()
{
    using T = TileType;
    static const std::map<TileType, TileScreenMaker> screens = [] {
        std::map<TileType, TileScreenMaker> table = {
            {T::counselling, titledTileScreenFor(ScreenId::CounsellingPage)},
            {T::workshops, titledTileScreenFor(ScreenId::WorkshopScreen)},
            // Opened as a page of its own, it shows its page header.
            {T::myZone,
             [](const TileModel& tile) {
                 return ScreenRequest{ScreenId::MyZone, {true, tile.title}};
             }},
            {T::audio, titledTileScreenFor(ScreenId::Audio)},
            {T::testPass,
             [](const TileModel& tile) {
                 return ScreenRequest{ScreenId::TestPassScreen, {true, true, tile.title}};
             }},
            {T::timeTablePdf, titledTileScreenFor(ScreenId::TimeTablePdf)},
            {T::feeds, titledTileScreenFor(ScreenId::Feed, {QString(), true, true})},
            {T::instantDoubts, titledTileScreenFor(ScreenId::InstantDoubts, {true})},
            {T::syllabus, titledTileScreenFor(ScreenId::Syllabus, {true})},
            {T::myCourses,
             [](const TileModel& tile) {
                 return ScreenRequest{ScreenId::MyCourses, {true, tile.title, true, true, false, false}};
             }},
            {T::externalBooks, titledTileScreenFor(ScreenId::ExternalBooks, {true})},
            {T::allDoubts, [](const TileModel& tile) { return discussionTileScreen(tile, false); }},
            {T::myDoubts, [](const TileModel& tile) { return discussionTileScreen(tile, true); }},
            {T::freeFolderCourses, titledTileScreenFor(ScreenId::FreeFolderCoursesScreen)},
            {T::freeTests, titledTileScreenFor(ScreenId::PreviousYear, {true, false})},
            {T::folderCourses,
             [](const TileModel& tile) {
                 return ScreenRequest{
                     ScreenId::FolderLevelCoursesScreen,
                     {kTileTopFolder, kTileTopFolder, kTileTopFolder, kTileTopFolder, tile.title, true, true}};
             }},
            {T::categorizedCourses, fixedTileScreen(ScreenId::CategorizedCourses)},
            {T::paidCourses, fixedTileScreen(ScreenId::PaidCourses, {true})},
            {T::freePaidCourses, titledTileScreenFor(ScreenId::FreePaidCourse)},
            // The flavor's own tile parameters travel with the screen's owner,
            // which reads them from the flavor configuration.
            {T::tests, fixedTileScreen(ScreenId::TestSeriesWithTab)},
            {T::freeClass, titledTileScreenFor(ScreenId::FreeCourses, {true})},
            {T::featuredVideos, titledTileScreenFor(ScreenId::FeaturedClasses)},
            {T::quickLinks, titledTileScreenFor(ScreenId::QuickLinks)},
            {T::store, titledTileScreenFor(ScreenId::Store, {false, false})},
            // The page frame around the bytes: white, with its app bar.
            {T::shorts, titledTileScreenFor(ScreenId::CurrentAffairBytes, {true, true})},
            {T::blog, titledTileScreenFor(ScreenId::Blogs)},
            {T::newBlog, titledTileScreenFor(ScreenId::Blogs)},
            {T::dailyQuiz, titledTileScreenFor(ScreenId::DailyQuiz)},
            {T::quizSeries, titledTileScreenFor(ScreenId::QuizSeries)},
            {T::linkedCourses, fixedTileScreen(ScreenId::LinkedCoursesScreen)},
            {T::eBooks, titledTileScreenFor(ScreenId::EBooks)},
            {T::notes2, titledTileScreenFor(ScreenId::Notes2, {true, false, false})},
            {T::videoTimetable, titledTileScreenFor(ScreenId::VideoTimetable)},
            {T::pedometer, fixedTileScreen(ScreenId::PedometerScreen)},
            // A fresh pager on its first page, then the switch.
            {T::videoShorts, fixedTileScreen(ScreenId::VideoShorts, {0, true})},
            {T::notes, titledTileScreenFor(ScreenId::DynamicNotes, {false, true})},
            {T::currentAffairs, titledTileScreenFor(ScreenId::CurrentAffairs)},
            {T::jobAlertsCombinedTile,
             [](const TileModel& tile) {
                 const QStringList tabs = {QStringLiteral("Vacancy"), QStringLiteral("Result"),
                                           QStringLiteral("Admit Card")};
                 return ScreenRequest{ScreenId::JobAlertsCombinedScreen, {tabs, tile.title, true, true, true, true}};
             }},
            {T::jobAlertVacancy, titledTileScreenFor(ScreenId::JobAlertVacancy, {true})},
            {T::jobAlertAdmitCard, fixedTileScreen(ScreenId::JobAlertAdmitCard, {true})},
            {T::jobAlertResult, fixedTileScreen(ScreenId::JobAlertResult, {true})},
            {T::liveTest, titledTileScreenFor(ScreenId::LiveTestSeries)},
            {T::savedQuestions, titledTileScreenFor(ScreenId::SavedQuestionsScreen)},
            {T::testMaker, fixedTileScreen(ScreenId::TestMakerHomeScreen, {true})},
            {T::webview,
             [](const TileModel& tile) {
                 return ScreenRequest{ScreenId::MyWebView, {tile.link.value_or(QString()), true, 0.0}};
             }},
            {T::categoryWiseFolderCourses, titledTileScreenFor(ScreenId::CategoryWiseFolderCoursesScreen)},
            {T::downloads,
             [](const TileModel& tile) {
                 return ScreenRequest{ScreenId::Downloads, {0, true, tile.title}};
             }},
            {T::studentProgressReport, titledTileScreenFor(ScreenId::StudentReport)},
            {T::recentActivity, fixedTileScreen(ScreenId::RecentActivityScreen)},
            {T::study, titledTileScreenFor(ScreenId::StudyMaterialScreen, {true})},
        };
        const TileScreenMaker byExam = [](const TileModel& tile) {
            return ScreenRequest{ScreenId::TobrinetFilterCourses, {tile.examId.value_or(QString())}};
        };
        for (const T kind :
             {T::tobrinetFilter, T::tobrinetFilter1, T::tobrinetFilter2, T::tobrinetFilter3, T::tobrinetFilter4,
              T::tobrinetFilter5, T::tobrinetFilter6, T::tobrinetFilter7, T::tobrinetFilter8})
            table.emplace(kind, byExam);
        for (const T kind : {T::folderFilter, T::folderFilter1, T::folderFilter2, T::folderFilter3, T::folderFilter4,
                             T::folderFilter5, T::folderFilter6, T::folderFilter7, T::folderFilter8})
            table.emplace(kind, &DefaultConfig::getFolderFilterScreen);
        return table;
    }();
    return screens;
}

std::optional<ScreenRequest> screenOfKind(const TileModel& tile)
{
    const auto found = tileScreens().find(tile.type);
    if (found == tileScreens().end())
        return std::nullopt;
    return found->second(tile);
}

bool isEmptyTileId(const std::optional<QString>& id)
{
    return !id || id->isEmpty();
}

// The built-in table's kinds, in its order.
constexpr TileType kDefaultHomeTileKinds[] = {
    TileType::counselling,
    TileType::workshops,
    TileType::myZone,
    TileType::audio,
    TileType::testPass,
    TileType::timeTablePdf,
    TileType::feeds,
    TileType::instantDoubts,
    TileType::syllabus,
    TileType::myCourses,
    TileType::externalBooks,
    TileType::allDoubts,
    TileType::myDoubts,
    TileType::freeFolderCourses,
    TileType::freeTests,
    TileType::folderCourses,
    TileType::categorizedCourses,
    TileType::paidCourses,
    TileType::tests,
    TileType::freeClass,
    TileType::featuredVideos,
    TileType::quickLinks,
    TileType::store,
    TileType::shorts,
    TileType::blog,
    TileType::dailyQuiz,
    TileType::quizSeries,
    TileType::linkedCourses,
    TileType::eBooks,
    TileType::notes2,
    TileType::videoTimetable,
    TileType::pedometer,
    TileType::videoShorts,
    TileType::notes,
    TileType::currentAffairs,
    TileType::jobAlertVacancy,
    TileType::jobAlertAdmitCard,
    TileType::jobAlertResult,
    TileType::liveTest,
    TileType::savedQuestions,
    TileType::testMaker,
    TileType::categoryWiseFolderCourses,
    TileType::downloads,
    TileType::studentProgressReport,
    TileType::recentActivity,
};

} // namespace

std::optional<ScreenRequest> DefaultConfig::getScreenByTileTypeForRemoteAppSettings(const TileModel& tile)
{
    qDebug().noquote() << tile.toString();
    return screenOfKind(tile);
}

ScreenRequest DefaultConfig::getFolderFilterScreen(const TileModel& tile)
{
    if (!isEmptyTileId(tile.examId)) {
        return {ScreenId::FilterFolderCoursesScreen,
                {kTileTopFolder, kTileTopFolder, kTileTopFolder, *tile.examId, tile.title, true, true, true}};
    }
    if (!isEmptyTileId(tile.folderId)) {
        return {ScreenId::FolderLevelCoursesScreen,
                {*tile.folderId, *tile.folderId, kTileTopFolder, kTileTopFolder, tile.title, true, true}};
    }
    return {ScreenId::FolderLevelCoursesScreen,
            {kTileTopFolder, kTileTopFolder, kTileTopFolder, kTileTopFolder, QStringLiteral("Folder Level Courses"),
             true, true}};
}

QList<TileModel> DefaultConfig::defaultHomeTiles(const SecondaryHomeConfig& config)
{
    QList<TileModel> tiles;
    for (const TileType kind : kDefaultHomeTileKinds) {
        TileModel tile{.title = config.title(kind), .type = kind};
        tile.screen = screenOfKind(tile);
        // The downloads page keeps its own title.
        if (kind == TileType::downloads)
            tile.screen->arguments.removeLast();
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

const QList<TileType>& DefaultConfig::paidTiles()
{
    using T = TileType;
    static const QList<TileType> kinds = {
        T::paidCourses,     T::counselling,     T::categorizedCourses, T::eBooks,          T::notes2,
        T::tests,           T::store,           T::linkedCourses,      T::tobrinetFilter1, T::tobrinetFilter2,
        T::tobrinetFilter3, T::tobrinetFilter4, T::tobrinetFilter5,    T::tobrinetFilter6, T::tobrinetFilter7,
        T::tobrinetFilter8, T::myCourses,       T::syllabus,           T::externalBooks,   T::myZone,
        T::feeds,           T::workshops};
    return kinds;
}
