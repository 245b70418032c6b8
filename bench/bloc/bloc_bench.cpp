// Cost of the controller path against a bare Qt signal: 100,000 events
// through a Bloc whose builder rebuilds a label, then as many direct signal
// emissions that set the same label. The last lines are the ratio of the two
// times and its target, at most 5.

#include "bench/ratio_report.h"
#include "toolkit/bloc/bloc.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/reuse.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <variant>

namespace {

constexpr int kEvents = 100'000;
// Best of several rounds, so a stray scheduler hiccup does not decide.
constexpr int kRounds = 5;

struct Increment {
    friend bool operator==(const Increment&, const Increment&) = default;
};
using CounterEvent = std::variant<Increment>;

struct Counted {
    int value = 0;
    friend bool operator==(const Counted&, const Counted&) = default;
};
using CounterState = std::variant<Counted>;

class CounterBloc final : public tk::Bloc<CounterEvent, CounterState> {
public:
    CounterBloc() : Bloc(Counted{})
    {
        on<Increment>([this](Increment, tk::Emitter<CounterState> emit) -> QCoro::Task<> {
            emit(Counted{++m_count});
            co_return;
        });
    }

private:
    int m_count = 0;
};

class DirectCounter final : public QObject {
    Q_OBJECT

public:
    void increment() { Q_EMIT changed(++m_count); }

Q_SIGNALS:
    void changed(int value);

private:
    int m_count = 0;
};

// Nanoseconds of the fastest of kRounds runs of `body`.
qint64 bestOf(const std::function<void()>& body)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        body();
        best = std::min(best, timer.nsecsElapsed());
        QCoreApplication::processEvents();
    }
    return best;
}

double perSecond(qint64 nanoseconds)
{
    return kEvents / (double(nanoseconds) / 1e9);
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    CounterBloc bloc;
    layout->addWidget(new tk::BlocBuilder(bloc, [](const CounterState& state, QWidget* current) {
        auto* label = tk::reuse<QLabel>(current);
        label->setNum(std::get<Counted>(state).value);
        return label;
    }));
    auto* directLabel = new QLabel;
    layout->addWidget(directLabel);
    DirectCounter direct;
    QObject::connect(&direct, &DirectCounter::changed, directLabel,
                     [directLabel](int value) { directLabel->setNum(value); });
    window.show();
    QCoreApplication::processEvents();

    const qint64 blocTime = bestOf([&bloc] {
        for (int i = 0; i < kEvents; ++i)
            bloc.add(Increment{});
    });
    const qint64 directTime = bestOf([&direct] {
        for (int i = 0; i < kEvents; ++i)
            direct.increment();
    });

    std::printf("bloc: %.0f events/s\n", perSecond(blocTime));
    std::printf("direct: %.0f emissions/s\n", perSecond(directTime));
    printRatio(Ratio::of(blocTime, directTime), 5);
    return 0;
}

#include "bloc_bench.moc"
