// What reading a global-search reply costs over parsing its text: a reply of
// 2,000 results, a quarter of each shown kind (folder courses and test
// series from the demo platform's search fixture, classic courses, store
// products and notes PDFs), parsed from its text into SearchResponseModel,
// against the same text parsed into tk::Json alone. Both sides take the best
// of several runs in turn. The last lines are the ratio of the two and its
// target.

#include "app/models/home/search_response_model.h"
#include "bench/best_of.h"
#include "bench/platform_fixture.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <string>

namespace {

constexpr int kResults = 2000;
constexpr int kRuns = 15;

tk::Json searchFixture()
{
    return platformFixture(QStringLiteral("api/get/search.json"));
}

const tk::Json kProduct = {{"id", "31"},
                           {"title", "Atlas"},
                           {"mrp", "500"},
                           {"price", "400"},
                           {"price_without_shipping", "360"},
                           {"shipping_price", "40"},
                           {"image", "https://media.example.com/a.png"},
                           {"description", "Maps of India"}};
const tk::Json kNotes = {{"id", "61"},
                         {"title", "Polity notes"},
                         {"pdf_link", "https://x.example/p.pdf"},
                         {"demo_pdf", ""},
                         {"save_flag", "1"},
                         {"free_status", "0"},
                         {"mrp", "299"},
                         {"price", "199"},
                         {"image", ""},
                         {"price_kicker", ""},
                         {"validity", "365"},
                         {"purchased_status", "1"},
                         {"pdf_summary_link", nullptr}};

// `count` copies of the list's items in turn, each under a new id.
tk::Json repeated(const tk::Json& items, int count, int firstId)
{
    tk::Json list = tk::Json::array();
    for (int i = 0; i < count; ++i) {
        tk::Json item = items.at(std::size_t(i) % items.size());
        item["id"] = std::to_string(firstId + i);
        list.push_back(std::move(item));
    }
    return list;
}

QString replyText()
{
    const tk::Json fixture = searchFixture();
    const int each = kResults / 5;
    tk::Json reply = {{"status", 200}};
    reply["courses"] = repeated(fixture.at("courses_with_folder"), each, 10000);
    reply["courses_with_folder"] = repeated(fixture.at("courses_with_folder"), each, 20000);
    reply["test_series"] = repeated(fixture.at("test_series"), each, 30000);
    reply["products"] = repeated(tk::Json::array({kProduct}), each, 40000);
    reply["notes2"] = repeated(tk::Json::array({kNotes}), each, 50000);
    return QString::fromStdString(reply.dump());
}

template<typename Work>
qint64 timed(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QCoreApplication application(argc, argv);
    const QString text = replyText();
    std::size_t results = 0;
    const auto [modelTime, jsonTime] = bestOfInTurn(
        kRuns,
        [&] {
            return timed([&] {
                const SearchResponseModel model = SearchResponseModel::fromJson(tk::parseJson(text));
                results = std::size_t(model.courses->size() + model.coursesWithFolder->size() +
                                      model.testSeries->size() + model.products->size() + model.notes2->size());
            });
        },
        [&] {
            return timed([&] {
                const tk::Json json = tk::parseJson(text);
                if (json.size() < 2)
                    qFatal("the reply lost its lists");
            });
        });
    std::printf("reply: %zu results, %lld bytes of text\n", results, static_cast<long long>(text.toUtf8().size()));
    std::printf("into SearchResponseModel: %.2f ms\n", double(modelTime) / 1e6);
    std::printf("into tk::Json alone: %.2f ms\n", double(jsonTime) / 1e6);
    printRatio(Ratio::of(modelTime, jsonTime), 3);
    return 0;
}
