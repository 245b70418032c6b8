// How much the test records add to decoding a test list reply: the
// get/test_titleV2 answer of the demo platform's first series with its timed
// tests repeated under new ids up to 2,000, parsed into
// TestTitleResponseModel, against tk::parseJson of the same bytes alone.
// Each side takes the best of several runs. The last lines are the ratio and
// its target.

#include "app/models/tests/test_title_response_model.h"
#include "bench/best_of.h"
#include "bench/ratio_report.h"
#include "bench/repeated_test_list.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int kTests = 2000;
constexpr int kTestRuns = 15;

QByteArray testListReply()
{
    return tk::dumpJson(repeatedTestListReply(kTests));
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    const QCoreApplication application(argc, argv);
    const QByteArray reply = testListReply();

    qsizetype parsed = 0;
    const qint64 recordsTime = bestOf(kTestRuns, [&reply, &parsed] {
        parsed = TestTitleResponseModel::fromJson(tk::parseJson(reply)).testTitles.size();
    });
    std::size_t decoded = 0;
    const qint64 decodeTime =
        bestOf(kTestRuns, [&reply, &decoded] { decoded = tk::parseJson(reply).at("test_titles").size(); });
    if (parsed != kTests || decoded != std::size_t(kTests))
        qFatal("the reply did not hold %d tests", kTests);

    std::printf("reply: %lld bytes, %d tests\n", static_cast<long long>(reply.size()), kTests);
    std::printf("records: %.1f ms\n", double(recordsTime) / 1e6);
    std::printf("decode only: %.1f ms\n", double(decodeTime) / 1e6);
    printRatio(Ratio::of(recordsTime, decodeTime), 3);
    return 0;
}
