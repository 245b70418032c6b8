/*
 * Checks how events reach handlers, how emitted states reach observers, and what happens on close,
 * destruction or a thrown error. The tests of timed loads send events under a fake clock, whose
 * `advance` resumes handlers waiting on a delay, and then compare the states a recorder collected.
 * A recorder starts after the controller is made and does not hold the initial state, so the
 * expected lists begin with the first change. The cubit tests have no events: they call `set` and
 * look at delivery to observers alone.
 */
#include "toolkit/bloc/bloc.h"

#include "tests/support/fake_clock.h"
#include "tests/support/uncaught_errors.h"
#include "tests/toolkit/runtime/items_bloc.h"
#include "toolkit/bloc/bloc_recorder.h"
#include "toolkit/bloc/cubit.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ts::ItemsBloc;
using ts::ItemsInitial;
using ts::ItemsLoaded;
using ts::ItemsLoading;
using ts::ItemsState;
using ts::LoadItems;
using States = std::vector<ItemsState>;

// A controller that registers one of its two event types.
struct Registered {
    friend bool operator==(const Registered&, const Registered&) = default;
};
struct Forgotten {
    friend bool operator==(const Forgotten&, const Forgotten&) = default;
};
class PartialBloc final : public tk::Bloc<std::variant<Registered, Forgotten>, int> {
public:
    PartialBloc() : Bloc(0)
    {
        on<Registered>([](Registered, tk::Emitter<int> emit) -> QCoro::Task<> {
            emit(1);
            co_return;
        });
    }
    void registerAgain()
    {
        on<Registered>([](Registered, tk::Emitter<int>) -> QCoro::Task<> { co_return; });
    }
    // Whether `on` takes a handler of type H.
    template<typename H>
    static constexpr bool kTakesHandler = requires(PartialBloc& bloc, H handler)
    {
        // Inside a template a call that `on` rejects makes the constant false instead of stopping
        // compilation, which lets a test assert the rejection.
        bloc.template on<Registered>(handler);
    };
};

class CounterCubit final : public tk::Cubit<int> {
public:
    CounterCubit() : Cubit(0) {}
    void set(int value) { emit(value); }
};

TEST(Bloc, EveryHandlerTakesTheEmitter)
{
    // A handler taking only the event could not tell that the controller is gone.
    using EventOnly = QCoro::Task<> (*)(Registered);
    using WithEmitter = QCoro::Task<> (*)(Registered, tk::Emitter<int>);
    EXPECT_FALSE(PartialBloc::kTakesHandler<EventOnly>);
    EXPECT_TRUE(PartialBloc::kTakesHandler<WithEmitter>);
}

TEST(Bloc, HandlersRunConcurrentlyAndEqualStatesAreDropped)
{
    // Two loads sent back to back: both start at once (one request each),
    // the second Loading equals the current state and is dropped, and the
    // shorter wait finishes first.
    ts::FakeClock clock;
    ItemsBloc bloc;
    const tk::BlocRecorder recorder(bloc);

    bloc.add(LoadItems{1, 300ms});
    bloc.add(LoadItems{2, 100ms});
    // Each handler runs inside `add` up to its first wait, so both loads are counted before the
    // clock moves.
    EXPECT_EQ(bloc.requests(), 2);
    clock.advance(300ms);

    // Load 2 resumes at 100 ms and load 1 at 300 ms, so the load sent first has the last word.
    EXPECT_EQ(recorder.states(), (States{ItemsLoading{}, ItemsLoaded{2}, ItemsLoaded{1}}));
    EXPECT_EQ(bloc.state(), ItemsState(ItemsLoaded{1}));
}

TEST(Bloc, RecordsWrappedForIdentityCountAsNewUnlessTheSameObject)
{
    ItemsBloc bloc;
    const tk::BlocRecorder recorder(bloc);
    const tk::Identity<QString> record(QStringLiteral("session"));

    // The first two events carry the same identity object, so the second state equals the current
    // one and is dropped. The third holds equal text in a new object and passes: three events, two
    // states.
    bloc.add(ts::ShowRecord{record});
    bloc.add(ts::ShowRecord{record});
    bloc.add(ts::ShowRecord{tk::Identity<QString>(QStringLiteral("session"))});

    ASSERT_EQ(recorder.states().size(), 2u);
    EXPECT_EQ(std::get<ts::RecordShown>(recorder.states()[0]).record, record);
    EXPECT_EQ(*std::get<ts::RecordShown>(recorder.states()[1]).record, QStringLiteral("session"));
}

TEST(Bloc, NothingIsEmittedOrHandledAfterClose)
{
    ts::FakeClock clock;
    ItemsBloc bloc;
    const tk::BlocRecorder recorder(bloc);
    bloc.add(LoadItems{1, 100ms});

    // Load 1 is waiting when the controller closes, so its emitter reports done on resuming and no
    // Loaded follows. Load 2 never reaches the handler, which keeps the request count at 1.
    bloc.close();
    bloc.add(LoadItems{2, 0ms});
    clock.advance(100ms);

    EXPECT_TRUE(bloc.isClosed());
    EXPECT_EQ(bloc.requests(), 1);
    EXPECT_EQ(recorder.states(), (States{ItemsLoading{}}));
}

TEST(Bloc, AHandlerResumedAfterItsControllerWasDestroyedStopsQuietly)
{
    ts::FakeClock clock;
    ts::UncaughtErrors errors;
    auto bloc = std::make_unique<ItemsBloc>();
    bloc->add(LoadItems{1, 100ms});
    // The handler is still suspended here and its captured `this` is about to dangle. After the
    // wait it may consult the emitter, not the controller.
    bloc.reset();
    clock.advance(100ms);
    EXPECT_TRUE(errors.messages().empty());
}

TEST(Bloc, AFailingHandlerReachesTheHookAndTheControllerGoesOn)
{
    // The handler throws either inside `add` or on resuming 10 ms later; both paths must end at
    // the same hook.
    for (const bool afterWait : {false, true}) {
        SCOPED_TRACE(afterWait);
        ts::FakeClock clock;
        ts::UncaughtErrors errors;
        ItemsBloc bloc;
        const tk::BlocRecorder recorder(bloc);

        bloc.add(ts::FailLoading{afterWait});
        clock.advance(10ms);
        bloc.add(LoadItems{3, 0ms});

        EXPECT_EQ(errors.messages(), (std::vector<std::string>{"loading failed"}));
        EXPECT_EQ(recorder.states(), (States{ItemsLoading{}, ItemsLoaded{3}}));
    }
}

TEST(Bloc, AnEventWithoutHandlerGoesToTheHook)
{
    ts::UncaughtErrors errors;
    PartialBloc bloc;
    bloc.add(Forgotten{});
    bloc.add(Registered{});
    EXPECT_EQ(errors.messages().size(), 1u);
    EXPECT_EQ(bloc.state(), 1);
    // One handler per event type is the rule: a second registration throws to the caller instead
    // of replacing the first or going to the hook.
    EXPECT_THROW(bloc.registerAgain(), std::logic_error);
}

TEST(Cubit, ObserversHearChangesOnlyWhileSubscribed)
{
    CounterCubit cubit;
    cubit.set(1);
    std::vector<int> heard;
    auto subscription = cubit.subscribe([&heard](const int& value) { heard.push_back(value); });

    cubit.set(2);
    cubit.set(2);
    cubit.set(3);
    subscription.cancel();
    cubit.set(4);

    EXPECT_EQ(heard, (std::vector<int>{2, 3}));
    EXPECT_EQ(cubit.state(), 4);
}

TEST(Cubit, AStateEmittedByAnObserverReachesEveryObserverAfterTheCurrentOne)
{
    CounterCubit cubit;
    std::vector<int> first;
    std::vector<int> second;
    const auto a = cubit.subscribe([&](const int& value) {
        first.push_back(value);
        // This emits 2 while 1 is still being delivered. Had 2 gone out at once, the second
        // observer would have heard 2 before 1; it has to wait until the round for 1 is over.
        if (value == 1)
            cubit.set(2);
    });
    const auto b = cubit.subscribe([&](const int& value) { second.push_back(value); });

    cubit.set(1);

    EXPECT_EQ(first, (std::vector<int>{1, 2}));
    EXPECT_EQ(second, (std::vector<int>{1, 2}));
}

TEST(Cubit, AFailingObserverDoesNotKeepTheOthersFromTheState)
{
    ts::UncaughtErrors errors;
    CounterCubit cubit;
    int heard = 0;
    const auto failing = cubit.subscribe([](const int&) { throw std::runtime_error("observer failed"); });
    const auto other = cubit.subscribe([&heard](const int& value) { heard = value; });
    cubit.set(5);
    EXPECT_EQ(heard, 5);
    EXPECT_EQ(errors.messages(), (std::vector<std::string>{"observer failed"}));
}

TEST(Cubit, AnObserverMayDestroyTheControllerAndItsOwnSubscription)
{
    auto cubit = std::make_unique<CounterCubit>();
    int later = 0;
    // Held by pointer so that the callback can destroy the subscription it is running under.
    std::unique_ptr<tk::Subscription> own = std::make_unique<tk::Subscription>();
    *own = cubit->subscribe([&](const int&) {
        // The callback goes on to use its captures after its subscription is gone, so the emitting
        // code has to keep the callable alive until it returns, and must not touch the cubit
        // afterwards.
        own.reset();
        cubit.reset();
    });
    const auto other = cubit->subscribe([&later](const int&) { ++later; });
    cubit->set(1);
    EXPECT_EQ(cubit, nullptr);
    // The second observer was still due when the cubit went, and delivery stops there.
    EXPECT_EQ(later, 0);
}

} // namespace
