#pragma once

#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/config/flavor_config.h"
#include "app/models/tests/test_title_data.h"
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

// The test of the paper prepareAttempt serves: 200 questions, with `time`.
inline TestTitleData attemptTest(const char* time, const char* shuffle)
{
    return TestTitleData::fromJson({{"id", "301"},
                                    {"title", "Mock"},
                                    {"test_series_id", "7"},
                                    {"time", time},
                                    {"questions", "200"},
                                    {"marks", "400"},
                                    {"shuffle_questions", shuffle},
                                    {"is_completed", false},
                                    {"is_test_attempted", false},
                                    {"date_time", "2024-05-01T10:00:00"},
                                    {"enddatetime", "2024-05-02T10:00:00"}});
}

// Starts `test` on `bloc` as the exam does, with the paper at "/paper" of
// `server`, and waits until its answer paper is loaded.
inline void loadAttempt(TestPaperBloc& bloc, const ts::FakeHttpServer& server, const TestTitleData& test)
{
    bloc.add(UpdateTestsubmissionEvent{.submitted = false});
    bloc.add(UpdateQuestionDetailsEvent{.url = server.url(QStringLiteral("paper")).toString()});
    bloc.add(UpdateTranslationQuestionDetailsEvent{.url = QString()});
    runUntil([&bloc] { return std::holds_alternative<TestQuestionsLoaded>(bloc.state()); });
    bloc.add(GetJsonModelEvent{.test = test});
    runUntil([&bloc] { return std::holds_alternative<TestPaperLoaded>(bloc.state()); });
}

} // namespace bench
