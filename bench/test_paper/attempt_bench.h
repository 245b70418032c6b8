#pragma once

#include "app/config/flavor_config.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/shared_store.h"
#include "bench/test_paper/paper_text.h"
#include "platform/os/package_info.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <chrono>
#include <functional>
#include <type_traits>
#include <vector>

// What the benchmarks of a running test attempt share: a generated paper on
// a loopback server, the app's store in a folder of the benchmark's, and
// the median of timed rounds.
namespace bench {

inline void runUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The median of `rounds` timed calls of `work`, which may take the round's
// number, in microseconds.
template<typename Work>
double medianMicroseconds(int rounds, Work work)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        if constexpr (std::is_invocable_v<Work, int>)
            work(round);
        else
            work();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// Serves a paper of `questions` in `sections` at "/paper" and its section
// list at the API, points the app at `server` and its store at
// `storeFile`, with user "41" signed in.
inline void prepareAttempt(ts::FakeHttpServer& server, int questions, int sections, const QString& storeFile)
{
    server.on("GET", QStringLiteral("/paper"),
              ts::FakeReply::jsonText(QByteArray::fromStdString(paperText("en", questions, sections))));
    server.on("GET", QStringLiteral("/api/Test_Series/test_section"),
              ts::FakeReply::jsonText(QByteArray::fromStdString(sectionsText(sections))));
    os::PackageInfo::setSourceForTesting([] { return os::PackageInfo{.version = QStringLiteral("1.0.0")}; });
    FlavorConfig::create({}).baseUrl = server.url(QStringLiteral("api/")).toString();
    SharedStore::useFileForTesting(storeFile);
    (void)LocalRepo::writeText(local_repo_keys::kUserId, QStringLiteral("41"));
}

} // namespace bench
