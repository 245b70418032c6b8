// What reading a help chat's first page as chat records costs next to the
// database's own work: the help chat's first page (the newest 100 of 5,000
// messages by "postedAt") read and turned into ChatData by
// FirebaseHelper::chatMessages, against the same query on the in-memory
// database alone. The last lines printed are "ratio: <page time / query time>"
// and its target.

#include "app/firebase/firebase_helper.h"
#include "app/models/live/chat_data.h"
#include "bench/recording_reporter.h"
#include "platform/firebase/database/firebase_database.h"
#include "toolkit/json/json.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int kMessages = 5'000;
const QString kUserId = QStringLiteral("58213");

firebase::FirebaseDatabase& database()
{
    static const std::unique_ptr<firebase::FirebaseDatabase> instance = [] {
        auto made = firebase::FirebaseDatabase::inMemory();
        std::mt19937 random(20261215);
        std::uniform_int_distribution<qint64> jitter(0, 999);
        tk::Json chats = tk::Json::object();
        for (int i = 0; i < kMessages; ++i) {
            const qint64 postedAt = 1'781'500'000'000 + qint64(i) * 1000 + jitter(random);
            chats[made->reference(QString()).push().key().toStdString()] = {
                {"userComment", "Hello, I have a doubt about question " + std::to_string(i)},
                {"readStatus", "0"},
                {"postedAt", postedAt},
                {"userFlag", "0"},
                {"userId", kUserId.toStdString()},
                {"userName", "aarav.sharma"},
                {"userTime", FirebaseHelper::chatTime(postedAt).toStdString()}};
        }
        QCoro::waitFor(made->reference(QStringLiteral("helpChats/58213/chats")).set(std::move(chats)));
        return made;
    }();
    return *instance;
}

// The help chat's first page as FirebaseHelper::chatQuery asks for it.
firebase::Query firstPage()
{
    return database()
        .reference(QStringLiteral("helpChats/58213/chats"))
        .orderByChild(QStringLiteral("postedAt"))
        .limitToLast(100);
}

void firstPageAsChatData(benchmark::State& state)
{
    const firebase::Query page = firstPage();
    for (auto _ : state) {
        const QList<ChatData> messages = FirebaseHelper::chatMessages(QCoro::waitFor(page.get()));
        benchmark::DoNotOptimize(messages.size());
    }
}
BENCHMARK(firstPageAsChatData)->Unit(benchmark::kMicrosecond);

void queryAlone(benchmark::State& state)
{
    const firebase::Query page = firstPage();
    for (auto _ : state) {
        const firebase::DataSnapshot snapshot = QCoro::waitFor(page.get());
        benchmark::DoNotOptimize(snapshot.childrenCount());
    }
}
BENCHMARK(queryAlone)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    return runCompared(argc, argv,
                       {"firstPageAsChatData", "page",
                        "first help-chat page of " + std::to_string(kMessages) + " messages as ChatData"},
                       {"queryAlone", "query", "the same query alone"}, 2);
}
