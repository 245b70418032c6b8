// Sends a request through each process-wide network client and leaves a
// second one of each unanswered, lets the application object go and then
// checks that no network manager's connection thread is still running: one
// left running on past main() can crash the process while the libraries'
// statics are destroyed. Exits 0 when none is left.

#include "app/api/doubt_client.h"
#include "app/api/main_network_client.h"
#include "app/config/flavor_config.h"
#include "app/storage/shared_store.h"
#include "app/ui/network_image_cache.h"
#include "tests/support/run_task.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// The threads of this process whose name starts like a network manager's.
QStringList networkThreads()
{
    QStringList names;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly)) {
            const QString name = QString::fromUtf8(comm.readAll()).trimmed();
            if (name.startsWith(u"QNetworkAccess"))
                names.append(name);
        }
    }
    return names;
}

// One answered and one unanswered request through each client; false when
// the unanswered ones did not reach the server.
bool useEveryClient(ts::FakeHttpServer& server, const QTemporaryDir& home)
{
    server.on("GET", "/api/ping", ts::FakeReply::json({{"status", 200}}));
    server.on("POST", "/api/doubt", ts::FakeReply::json({{"status", 200}}));
    server.on("GET", "/picture.png", ts::FakeReply::text("no picture"));
    SharedStore::useFileForTesting(home.filePath(QStringLiteral("preferences.sqlite")));
    FlavorConfig::create({}).baseUrl = server.url(QStringLiteral("api/")).toString();

    (void)ts::runTask(MainNetworkClient::shared().request(RequestType::GET, QStringLiteral("ping")));
    (void)ts::runTask(DoubtClient::shared().request(QStringLiteral("doubt"), tk::Json::object()));
    (void)ts::runTask(NetworkImageCache::shared().load(server.url(QStringLiteral("picture.png"))));

    const ts::FakeReply silent{.kind = ts::FakeReply::Kind::NoAnswer};
    server.on("GET", "/api/wait", silent);
    server.on("POST", "/api/wait", silent);
    server.on("GET", "/waiting.png", silent);
    const qsizetype answered = server.requests().size();
    // QCoro tasks start at once; these never finish.
    (void)MainNetworkClient::shared().request(RequestType::GET, QStringLiteral("wait"));
    (void)DoubtClient::shared().request(QStringLiteral("wait"), tk::Json::object());
    (void)NetworkImageCache::shared().load(server.url(QStringLiteral("waiting.png")));
    return ts::waitFor([&] { return server.requests().size() == answered + 3; });
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
    {
        QCoreApplication application(argc, argv);
        ts::FakeHttpServer server;
        if (!useEveryClient(server, home) || networkThreads().isEmpty()) {
            std::fprintf(
                stderr,
                "the requests did not all reach the server, or no network thread ran: the check proves nothing\n");
            return 2;
        }
    }
    // A manager's destructor waits for its thread's loop to end, but the
    // system thread leaves /proc a moment later, longer on a loaded machine;
    // a thread nobody stopped stays on for good.
    QStringList left = networkThreads();
    for (int tries = 0; !left.isEmpty() && tries < 40; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        left = networkThreads();
    }
    if (!left.isEmpty()) {
        std::fprintf(stderr, "network threads running after the application object went: %s\n",
                     qPrintable(left.join(u", ")));
        return 1;
    }
    return 0;
}
