// What the request pipeline costs next to the plainest client: 2,000
// sequential GETs on a loopback server through an endpoint method (headers
// from the store, a fresh enciphered token each, the reply decoded and
// checked) against a bare QNetworkAccessManager loop that only reads the
// replies. The rounds alternate and the fastest of each is kept, to damp
// noise from the machine. The last lines printed are "ratio: <pipeline time /
// bare time>" and its target.

#include "app/api/endpoint.h"
#include "app/config/flavor_config.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/shared_store.h"
#include "bench/network/loopback_server.h"
#include "bench/ratio_report.h"
#include "toolkit/engine/application_setup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

constexpr int kRequests = 2'000;
constexpr int kRounds = 3;

const Endpoint kItems{.label = QStringLiteral("getItems"), .path = QStringLiteral("get/items")};

QCoro::Task<> bareLoop(QNetworkAccessManager& network, QUrl url, int count)
{
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
        co_await qCoro(reply.get()).waitForFinished();
        if (reply->readAll().isEmpty())
            throw std::runtime_error("empty reply");
    }
}

QCoro::Task<> pipelineLoop(int count)
{
    for (int i = 0; i < count; ++i) {
        const tk::Json body = co_await callEndpoint(kItems);
        if (!body.is_object())
            throw std::runtime_error("unexpected reply");
    }
}

template<typename MakeTask>
double seconds(MakeTask makeTask)
{
    QElapsedTimer timer;
    timer.start();
    QCoro::waitFor(makeTask());
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    tk::prepareApplication();
    QCoreApplication app(argc, argv);
    QTemporaryDir store;
    SharedStore::useFileForTesting(store.filePath(QStringLiteral("preferences.sqlite")));
    (void)LocalRepo::writeText(local_repo_keys::kAuthorization, QStringLiteral("bench-token"));
    (void)LocalRepo::writeText(local_repo_keys::kUserId, QStringLiteral("42"));

    LoopbackServer server(R"({"status":200,"message":"ok","data":[{"id":"1","title":"Algebra"}]})");
    const QString root = QStringLiteral("http://127.0.0.1:%1/api/").arg(server.port());
    FlavorConfig& config = FlavorConfig::create({});
    config.baseUrl = root;
    config.baseUrlAlias = root;
    QNetworkAccessManager bare;
    const QUrl bareUrl(root + kItems.path);

    // Warm both up: connections, the app version, the store.
    QCoro::waitFor(bareLoop(bare, bareUrl, 100));
    QCoro::waitFor(pipelineLoop(100));

    double bareBest = std::numeric_limits<double>::max();
    double pipelineBest = std::numeric_limits<double>::max();
    for (int round = 0; round < kRounds; ++round) {
        bareBest = std::min(bareBest, seconds([&] { return bareLoop(bare, bareUrl, kRequests); }));
        pipelineBest = std::min(pipelineBest, seconds([] { return pipelineLoop(kRequests); }));
    }

    const Ratio ratio = Ratio::of(pipelineBest, bareBest);
    std::printf("bare QNetworkAccessManager: %.0f requests/s\n", kRequests / bareBest);
    std::printf("request pipeline:           %.0f requests/s\n", kRequests / pipelineBest);
    std::printf("overhead per request: %.1f us (%.1f%%)\n", (pipelineBest - bareBest) / kRequests * 1e6,
                (ratio.value() - 1.0) * 100.0);
    printRatio(ratio, 1.25, 3);
    SharedStore::closeForTesting();
    return 0;
}
