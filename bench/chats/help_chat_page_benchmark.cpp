// What reading a help chat's first page as chat records costs next to the
// database's own work: the help chat's first page (the newest 100 of 5,000
// messages by "postedAt") read and turned into ChatData by
// FirebaseHelper::chatMessages, against the same query on the in-memory
// database alone. The last lines printed are "ratio: <page time / query time>"
// and its target.

#include "app/firebase/firebase_helper.h"
#include "app/models/live/chat_data.h"
#include "bench/chats/help_chat_database.h"
#include "bench/recording_reporter.h"
#include "toolkit/engine/application_setup.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using help_chat_bench::kHelpChatMessages;

void firstPageAsChatData(benchmark::State& state)
{
    const firebase::Query page = help_chat_bench::newestPage();
    for (auto _ : state) {
        const QList<ChatData> messages = FirebaseHelper::chatMessages(QCoro::waitFor(page.get()));
        benchmark::DoNotOptimize(messages.size());
    }
}
BENCHMARK(firstPageAsChatData)->Unit(benchmark::kMicrosecond);

void queryAlone(benchmark::State& state)
{
    const firebase::Query page = help_chat_bench::newestPage();
    for (auto _ : state) {
        const firebase::DataSnapshot snapshot = QCoro::waitFor(page.get());
        benchmark::DoNotOptimize(snapshot.childrenCount());
    }
}
BENCHMARK(queryAlone)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QCoreApplication application(argc, argv);
    return runCompared(argc, argv,
                       {"firstPageAsChatData", "page",
                        "first help-chat page of " + std::to_string(kHelpChatMessages) + " messages as ChatData"},
                       {"queryAlone", "query", "the same query alone"}, 2);
}
