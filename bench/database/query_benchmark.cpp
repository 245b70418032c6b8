// How much a windowed query on the in-memory database costs next to the
// plainest way to get the same window: limitToLast(50) ordered by a child over
// 10,000 children, against std::sort of the 10,000 values and taking the last
// 50. The last lines printed are "ratio: <query time / sort time>" and its
// target.

#include "platform/firebase/database/firebase_database.h"

#include "bench/recording_reporter.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kChildren = 10'000;
constexpr int kWindow = 50;

// Scores and names with a fixed seed, so every run measures the same data.
std::vector<qint64> makeScores()
{
    std::mt19937 random(20240607);
    std::uniform_int_distribution<qint64> score(0, 1'000'000);
    std::vector<qint64> scores(kChildren);
    for (qint64& value : scores)
        value = score(random);
    return scores;
}

const std::vector<qint64>& scores()
{
    static const std::vector<qint64> values = makeScores();
    return values;
}

firebase::FirebaseDatabase& database()
{
    static const std::unique_ptr<firebase::FirebaseDatabase> instance = [] {
        auto made = firebase::FirebaseDatabase::inMemory();
        tk::Json children = tk::Json::object();
        for (int i = 0; i < kChildren; ++i) {
            char key[16];
            std::snprintf(key, sizeof key, "child%05d", i);
            children[key] = {{"score", scores()[std::size_t(i)]}, {"name", "student"}};
        }
        QCoro::waitFor(made->reference("leaderboard").set(std::move(children)));
        return made;
    }();
    return *instance;
}

void windowedQuery(benchmark::State& state)
{
    const firebase::Query query = database().reference("leaderboard").orderByChild("score").limitToLast(kWindow);
    for (auto _ : state) {
        const firebase::DataSnapshot window = QCoro::waitFor(query.get());
        benchmark::DoNotOptimize(window.childrenCount());
    }
}
BENCHMARK(windowedQuery)->Unit(benchmark::kMicrosecond);

void sortAndTakeLast(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<qint64> values = scores();
        std::sort(values.begin(), values.end());
        const std::vector<qint64> window(values.end() - kWindow, values.end());
        benchmark::DoNotOptimize(window.data());
    }
}
BENCHMARK(sortAndTakeLast)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QCoreApplication application(argc, argv);
    return runCompared(
        argc, argv,
        {"windowedQuery", "query",
         "limitToLast(" + std::to_string(kWindow) + ") over " + std::to_string(kChildren) + " children"},
        {"sortAndTakeLast", "sort",
         "std::sort of " + std::to_string(kChildren) + " values and taking the last " + std::to_string(kWindow)},
        3);
}
