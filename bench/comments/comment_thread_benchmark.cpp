// What turning a comment thread's value event into the comment panel's list
// costs next to decoding the event itself: a snapshot of 1,000 comments (a
// fifth with a few replies) read by CommonCommentsBloc::commentsOf into the
// newest-first CommonCommentsLoaded list, against the snapshot's value decoded
// alone. The last lines printed are "ratio: <list time / decode time>" and its
// target.

#include "app/blocs/common_comments/common_comments_bloc.h"
#include "bench/recording_reporter.h"
#include "platform/firebase/database/data_snapshot.h"
#include "platform/firebase/database/push_id_generator.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int kComments = 1'000;

tk::Json storedComment(int index, qint64 postedAt)
{
    tk::Json comment = {
        {"postedAt", postedAt},
        {"userComment", "Why does the discriminant decide the roots? Question " + std::to_string(index)},
        {"userId", std::to_string(40'000 + index % 300)},
        {"userName", "student " + std::to_string(index % 300)}};
    if (index % 5 == 0) {
        tk::Json replies = tk::Json::object();
        for (int reply = 0; reply < 3; ++reply)
            replies[std::to_string(reply)] = {{"postedAt", postedAt + 60'000 * (reply + 1)},
                                              {"userComment", "Because b squared minus 4ac tells"},
                                              {"userId", "41"},
                                              {"userName", "asha"}};
        comment["replies"] = std::move(replies);
    }
    return comment;
}

// As the live query hands it over: push keys in creation order, the
// "postedAt" of clients whose clocks differ a little.
const firebase::DataSnapshot& thread()
{
    static const firebase::DataSnapshot snapshot = [] {
        std::mt19937 random(20261216);
        std::uniform_int_distribution<qint64> jitter(-5'000, 5'000);
        tk::Json comments = tk::Json::object();
        for (int i = 0; i < kComments; ++i) {
            const qint64 postedAt = 1'781'500'000'000 + qint64(i) * 30'000 + jitter(random);
            comments[firebase::PushIdGenerator::shared().next().toStdString()] = storedComment(i, postedAt);
        }
        return firebase::DataSnapshot(QStringLiteral("6101_f"), std::move(comments));
    }();
    return snapshot;
}

void valueEventToLoadedList(benchmark::State& state)
{
    const firebase::DataSnapshot& snapshot = thread();
    for (auto _ : state) {
        const common_comments::CommonCommentsLoaded loaded{.comments = CommonCommentsBloc::commentsOf(snapshot)};
        benchmark::DoNotOptimize(loaded.comments.size());
    }
}
BENCHMARK(valueEventToLoadedList)->Unit(benchmark::kMicrosecond);

void decodeAlone(benchmark::State& state)
{
    const firebase::DataSnapshot& snapshot = thread();
    for (auto _ : state) {
        const tk::Json value = snapshot.value();
        benchmark::DoNotOptimize(value.size());
    }
}
BENCHMARK(decodeAlone)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QCoreApplication application(argc, argv);
    return runCompared(argc, argv,
                       {"valueEventToLoadedList", "list",
                        "value event of " + std::to_string(kComments) + " comments to the sorted list"},
                       {"decodeAlone", "decode", "the same snapshot decoded alone"}, 3);
}
