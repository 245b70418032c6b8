// How much the live-class records add to decoding a live-class list reply:
// the timetable's answer of 2,000 live classes (the demo platform's live and
// upcoming classes and the class of its details answer, repeated under new
// ids) decoded and taken into VideoTimetableResponse's CourseLiveData
// records as the timetable request does, against tk::parseJson of the same
// bytes alone. Each side takes the best of several runs. The last lines are
// the ratio of the two and its target.

#include "app/models/courses/video_timetable_response.h"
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

constexpr int kLiveClasses = 2000;
constexpr int kRuns = 7;

QByteArray liveClassListReply()
{
    const tk::Json byStatus =
        platformFixture(QStringLiteral("api/get/course_contents_by_live_status/course_id=9201.json")).at("data");
    tk::Json demo = tk::Json::array();
    for (const char* list : {"live", "upcoming"})
        for (const tk::Json& live : byStatus.at(list))
            demo.push_back(live);
    demo.push_back(platformFixture(QStringLiteral("api/get/live_video_details.json")).at("data"));

    tk::Json classes = tk::Json::array();
    for (int i = 0; i < kLiveClasses; ++i) {
        tk::Json live = demo.at(std::size_t(i) % demo.size());
        live["id"] = std::to_string(60000 + i);
        live["recording_schedule"] = "class_" + std::to_string(60000 + i);
        classes.push_back(std::move(live));
    }
    tk::Json reply = tk::Json::object();
    reply["status"] = 200;
    reply["msg"] = "Live classes fetched";
    reply["data"] = std::move(classes);
    reply["message"] = "Live classes fetched";
    return tk::dumpJson(reply);
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    const QCoreApplication application(argc, argv);
    const QByteArray reply = liveClassListReply();

    qsizetype parsed = 0;
    // As the timetable request reads its answer: decoded, then taken apart.
    const qint64 recordsTime = bestOf(kRuns, [&reply, &parsed] {
        tk::Json body = tk::parseJson(reply);
        parsed = VideoTimetableResponse::takeFromJson(body).data.size();
    });
    std::size_t decoded = 0;
    const qint64 decodeTime = bestOf(kRuns, [&reply, &decoded] { decoded = tk::parseJson(reply).at("data").size(); });
    if (parsed != kLiveClasses || decoded != std::size_t(kLiveClasses))
        qFatal("the reply did not hold %d live classes", kLiveClasses);

    std::printf("reply: %lld bytes, %d live classes\n", static_cast<long long>(reply.size()), kLiveClasses);
    std::printf("records: %.1f ms\n", double(recordsTime) / 1e6);
    std::printf("decode only: %.1f ms\n", double(decodeTime) / 1e6);
    printRatio(Ratio::of(recordsTime, decodeTime), 3);
    return 0;
}
