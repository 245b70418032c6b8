// How much the course records add to decoding a course list reply: the
// get/courselist answer of 2,000 courses (the demo platform's courses, each
// with two content items, repeated under new ids) parsed into
// AllCourseResponse, against tk::parseJson of the same bytes alone. Each side
// takes the best of several runs. The last lines are the ratio of the two and
// its target.

#include "app/models/courses/all_course_response.h"
#include "bench/best_of.h"
#include "bench/platform_fixture.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>
#include <string>

namespace {

constexpr int kCourses = 2000;
constexpr int kRuns = 7;

QByteArray courseListReply()
{
    const tk::Json fixture = platformFixture(QStringLiteral("api/get/courselist.json"));

    // Every course with content items, so that each record carries some.
    tk::Json withContents = tk::Json::array();
    for (const tk::Json& course : fixture.at("data"))
        if (!course.at("contents").empty())
            withContents.push_back(course);

    tk::Json courses = tk::Json::array();
    for (int i = 0; i < kCourses; ++i) {
        tk::Json course = withContents.at(std::size_t(i) % withContents.size());
        course["id"] = std::to_string(10000 + i);
        course["course_slug"] = "course-" + std::to_string(10000 + i);
        courses.push_back(std::move(course));
    }
    tk::Json reply = tk::Json::object();
    reply["message"] = "Courses fetched successfully";
    reply["status"] = 200;
    reply["data"] = std::move(courses);
    return tk::dumpJson(reply);
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    const QCoreApplication application(argc, argv);
    const QByteArray reply = courseListReply();

    qsizetype parsed = 0;
    const qint64 recordsTime =
        bestOf(kRuns, [&reply, &parsed] { parsed = AllCourseResponse::fromJson(tk::parseJson(reply)).data.size(); });
    std::size_t decoded = 0;
    const qint64 decodeTime = bestOf(kRuns, [&reply, &decoded] { decoded = tk::parseJson(reply).at("data").size(); });
    if (parsed != kCourses || decoded != std::size_t(kCourses))
        qFatal("the reply did not hold %d courses", kCourses);

    std::printf("reply: %lld bytes, %d courses\n", static_cast<long long>(reply.size()), kCourses);
    std::printf("records: %.1f ms\n", double(recordsTime) / 1e6);
    std::printf("decode only: %.1f ms\n", double(decodeTime) / 1e6);
    printRatio(Ratio::of(recordsTime, decodeTime), 3);
    return 0;
}
