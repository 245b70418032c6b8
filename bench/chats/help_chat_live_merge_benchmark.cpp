// What the help chat's live merge costs next to a bare sorted merge: a live
// value of the newest page (100 of 5,000 messages) merged into the 5,000
// messages the chat has loaded (ChatMessageList::merge, which finds each
// child's time, sender and text among the loaded messages), against merging
// the same (postedAt, key) pairs of the same snapshot into a sorted
// std::vector. Every value of a live query repeats the page, so nothing is
// new and neither side changes its list; neither repaints. The last lines
// printed are "ratio: <merge time / vector time>" and its target.

#include "app/firebase/chat_message_list.h"
#include "app/firebase/firebase_helper.h"
#include "bench/chats/help_chat_database.h"
#include "bench/recording_reporter.h"
#include "platform/firebase/database/data_snapshot.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using help_chat_bench::kHelpChatMessages;

using TimeAndKey = std::pair<qint64, QString>;

const firebase::DataSnapshot& liveValue()
{
    static const firebase::DataSnapshot value = QCoro::waitFor(help_chat_bench::newestPage().get());
    return value;
}

const firebase::DataSnapshot& wholeChat()
{
    static const firebase::DataSnapshot value =
        QCoro::waitFor(help_chat_bench::database().reference(help_chat_bench::kChatsPath).get());
    return value;
}

void liveValueIntoChat(benchmark::State& state)
{
    ChatMessageList loaded;
    loaded.reset(FirebaseHelper::chatMessages(wholeChat()));
    const firebase::DataSnapshot& value = liveValue();
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded.merge(value));
    state.counters["loaded"] = double(loaded.size());
}
BENCHMARK(liveValueIntoChat)->Unit(benchmark::kMicrosecond);

void pairsIntoSortedVector(benchmark::State& state)
{
    std::vector<TimeAndKey> loaded;
    for (const firebase::DataSnapshot& child : wholeChat().children())
        loaded.emplace_back(child.value().at("postedAt").get<qint64>(), child.key());
    std::sort(loaded.begin(), loaded.end());
    const firebase::DataSnapshot& value = liveValue();
    for (auto _ : state) {
        qsizetype added = 0;
        for (const firebase::DataSnapshot& child : value.children()) {
            TimeAndKey pair{child.value().at("postedAt").get<qint64>(), child.key()};
            const auto place = std::lower_bound(loaded.begin(), loaded.end(), pair);
            if (place == loaded.end() || *place != pair) {
                loaded.insert(place, std::move(pair));
                ++added;
            }
        }
        benchmark::DoNotOptimize(added);
    }
    state.counters["loaded"] = double(loaded.size());
}
BENCHMARK(pairsIntoSortedVector)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QCoreApplication application(argc, argv);
    return runCompared(
        argc, argv,
        {"liveValueIntoChat", "merge",
         "live value of the newest page merged into " + std::to_string(kHelpChatMessages) + " loaded messages"},
        {"pairsIntoSortedVector", "vector", "the same (postedAt, key) pairs merged into a sorted vector"}, 2);
}
