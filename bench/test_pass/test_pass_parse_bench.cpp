// What reading the test-pass records costs over reading their JSON: a
// category reply of 500 records (the demo platform's test pass, all 78 keys,
// under new ids) parsed into TestPassResponse, against parsing the same text
// into tk::Json alone, in the same run. Each side takes the median of its
// runs. The last lines are the ratio of the two and its target.

#include "app/models/tests/test_pass_response.h"
#include "bench/best_of.h"
#include "bench/ratio_report.h"
#include "config/build_tree.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <string>

namespace {

constexpr int kRecords = 500;
constexpr int kRuns = 41;

QByteArray categoryReply()
{
    QFile file(build_tree::sourcePath(
        QStringLiteral("tools/local-platform/fixtures/test-pass/get/test_pass_subscription_list.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const tk::Json pass = tk::parseJson(file.readAll())["data"][0];
    tk::Json data = tk::Json::array();
    for (int index = 0; index < kRecords; ++index) {
        tk::Json record = pass;
        record["id"] = std::to_string(6000 + index);
        record["exam_id"] = std::to_string(index);
        record["exam_name"] = "Exam " + std::to_string(index);
        record["total_testseries"] = index % 20;
        data.push_back(std::move(record));
    }
    const tk::Json reply = {{"message", "Exams fetched"}, {"status", 200}, {"data", data}, {"total", kRecords}};
    return QByteArray::fromStdString(reply.dump());
}

} // namespace

int main(int argc, char** argv)
{
    tk::prepareApplication();
    const QCoreApplication application(argc, argv);
    const QByteArray text = categoryReply();
    if (text.isEmpty()) {
        std::fprintf(stderr, "the demo platform's test pass could not be read\n");
        return 1;
    }
    std::size_t records = 0;
    std::size_t members = 0;
    const qint64 parsed =
        medianOf(0, kRuns, [&] { records += TestPassResponse::fromJson(tk::parseJson(text)).data.size(); });
    const qint64 json = medianOf(0, kRuns, [&] { members += tk::parseJson(text)["data"].size(); });
    if (records != members) {
        std::fprintf(stderr, "the records were not all read\n");
        return 1;
    }
    std::printf("%d records, %lld bytes\n", kRecords, static_cast<long long>(text.size()));
    std::printf("TestPassResponse: %.3f ms\n", double(parsed) / 1e6);
    std::printf("tk::Json alone:   %.3f ms\n", double(json) / 1e6);
    printRatio(Ratio::of(parsed, json), 3);
    return 0;
}
