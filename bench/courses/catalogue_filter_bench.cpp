// The course catalogue at 10,000 courses (the demo platform's 36, repeated
// under new ids): the reply read into records, the stored catalogue written
// and read back, and the category pages' filter
// (CategorizedAllCourses::filter) against a plain loop that keeps the
// courses whose category is the name in any letter case, over the same
// parsed records in the same run. Each timing is the best of several runs;
// the last lines are the filter's time over the plain loop's and its target.

#include "app/models/courses/all_course_response.h"
#include "app/screens/courses/categorized_all_courses.h"
#include "app/storage/local_repo.h"
#include "app/storage/shared_store.h"
#include "bench/best_of.h"
#include "bench/platform_fixture.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"

#include <QAnyStringView>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

namespace {

constexpr int kCatalogueSize = 10000;
constexpr int kRuns = 7;
const QString kCategory = QStringLiteral("Engineering");

QByteArray catalogueReply()
{
    const tk::Json fixture = platformFixture(QStringLiteral("api/get/courselist.json"));
    const tk::Json& demo = fixture.at("data");
    tk::Json courses = tk::Json::array();
    for (int i = 0; i < kCatalogueSize; ++i) {
        tk::Json course = demo.at(std::size_t(i) % demo.size());
        course["id"] = std::to_string(20000 + i);
        courses.push_back(std::move(course));
    }
    tk::Json reply = tk::Json::object();
    reply["message"] = "Courses";
    reply["status"] = 200;
    reply["data"] = std::move(courses);
    return tk::dumpJson(reply);
}

double milliseconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    const QApplication application(argc, argv);
    QTemporaryDir folder;
    SharedStore::useFileForTesting(folder.filePath(QStringLiteral("preferences.sqlite")));
    const QByteArray reply = catalogueReply();

    QList<AllCourseData> courses;
    const qint64 parseTime = bestOf(kRuns, [&] { courses = AllCourseResponse::fromJson(tk::parseJson(reply)).data; });
    const qint64 writeTime = bestOf(kRuns, [&] { (void)LocalRepo().setAllCourses(courses); });
    qsizetype read = 0;
    const qint64 readTime = bestOf(kRuns, [&] { read = LocalRepo().getAllCourses().size(); });

    qsizetype filtered = 0;
    const qint64 filterTime =
        bestOf(kRuns, [&] { filtered = CategorizedAllCourses::filter(courses, kCategory).size(); });
    qsizetype looped = 0;
    const qint64 loopTime = bestOf(kRuns, [&] {
        QList<AllCourseData> kept;
        for (const AllCourseData& course : courses) {
            const std::string& category = course.examCategory.get_ref<const std::string&>();
            if (QAnyStringView::compare(QUtf8StringView(category.data(), qsizetype(category.size())), kCategory,
                                        Qt::CaseInsensitive) == 0)
                kept.append(course);
        }
        looped = kept.size();
    });
    if (courses.size() != kCatalogueSize || read != kCatalogueSize || filtered == 0 || looped == 0)
        qFatal("the catalogue did not hold %d courses", kCatalogueSize);

    std::printf("reply: %lld bytes, %d courses\n", static_cast<long long>(reply.size()), kCatalogueSize);
    std::printf("parse: %.1f ms\n", milliseconds(parseTime));
    std::printf("cache write: %.1f ms\n", milliseconds(writeTime));
    std::printf("cache read: %.1f ms\n", milliseconds(readTime));
    std::printf("category filter: %.2f ms (%lld courses)\n", milliseconds(filterTime),
                static_cast<long long>(filtered));
    std::printf("plain loop: %.2f ms (%lld courses)\n", milliseconds(loopTime), static_cast<long long>(looped));
    printRatio(Ratio::of(filterTime, loopTime), 2);
    SharedStore::closeForTesting();
    return 0;
}
