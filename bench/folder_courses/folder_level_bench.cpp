// What a folder level costs over bare rows: a level of 1,000 entries (the
// demo platform's folders and courses of every level, repeated under new
// ids), from its FolderLevelCoursesLoaded state to the first painted frame,
// drawn as FolderLevelCoursesScreen draws that state (the topic sync, the
// list with the flavor's cards, in the scaffold), against the same entries'
// names as plain QLabel rows in a LazyList in the same window. Each side
// takes the best of several runs. The last lines are the ratio of the two and
// its target.

#include "app/blocs/folder_level_courses/folder_level_courses_state.h"
#include "app/config/screen_factories.h"
#include "app/helpers/style_helper.h"
#include "app/models/courses/course_text.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/folder_courses/folder_course_list.h"
#include "app/screens/folder_courses/folder_course_screens.h"
#include "app/storage/shared_store.h"
#include "bench/best_of.h"
#include "bench/label_rows.h"
#include "bench/lindmar_bench_flavor.h"
#include "bench/platform_fixture.h"
#include "bench/ratio_report.h"
#include "config/build_tree.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

constexpr int kEntries = 1000;
constexpr int kRuns = 7;
const QSize kWindow(420, 900);

// Every entry of the platform's folder levels.
tk::Json platformEntries()
{
    tk::Json entries = tk::Json::array();
    const QDir levels(build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures/api/get/folder_courses")));
    for (const QString& name : levels.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        const tk::Json level = platformFixture(QStringLiteral("api/get/folder_courses/") + name);
        for (const tk::Json& entry : level.at("data"))
            entries.push_back(entry);
    }
    if (entries.empty())
        qFatal("the demo platform has no folder levels");
    return entries;
}

QList<AllCourseData> level()
{
    const tk::Json entries = platformEntries();
    QList<AllCourseData> courses;
    for (int i = 0; i < kEntries; ++i) {
        tk::Json entry = entries.at(std::size_t(i) % entries.size());
        const std::string id = std::to_string(20000 + i);
        entry["id"] = id;
        entry["course_slug"] = "folder-" + id;
        entry["course_name"] = entry.at("course_name").get<std::string>() + " " + id;
        courses.append(AllCourseData::fromJson(entry));
    }
    return courses;
}

// The loaded state drawn as the level screen draws it, shown and painted.
qint64 screenFrame(QWidget& window, const FolderLevelCoursesState& loaded)
{
    QElapsedTimer timer;
    timer.start();
    QWidget* list = folder_course_list::forState(
        loaded,
        [](const AllCourseData& course) { return StyleHelper::getFolderLevelCourseCard(course, QStringLiteral("-1")); },
        true, folder_course_list::kFolderCoursesSlugsKey, [] {});
    auto* page = new CustomScaffold({.body = list, .title = QStringLiteral("Folder Level Courses")});
    window.layout()->addWidget(page);
    paintFrame(window);
    const qint64 elapsed = timer.nsecsElapsed();
    delete page;
    QCoreApplication::processEvents();
    return elapsed;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QTemporaryDir folder;
    (void)useLindmarBenchFlavor(folder);
    addFolderCourseScreens(ScreenFactories::shared());

    const QList<AllCourseData> courses = level();
    const FolderLevelCoursesState loaded = FolderLevelCoursesLoaded{courses};
    QStringList names;
    for (const AllCourseData& course : courses)
        names.append(courseText(course.courseName));

    QWidget screenWindow;
    showBenchWindow(screenWindow, kWindow);

    QWidget labelWindow;
    showBenchWindow(labelWindow, kWindow);

    const auto [screenTime, labelTime] = bestOfInTurn(
        kRuns, [&] { return screenFrame(screenWindow, loaded); }, [&] { return labelRowsFrame(labelWindow, names); });

    std::printf("level: %d entries, window %dx%d\n", kEntries, kWindow.width(), kWindow.height());
    std::printf("folder level to first frame: %.2f ms\n", double(screenTime) / 1e6);
    std::printf("label rows to first frame: %.2f ms\n", double(labelTime) / 1e6);
    printRatio(Ratio::of(screenTime, labelTime), 3);
    SharedStore::closeForTesting();
    return 0;
}
