#include "app/blocs/testpass/testpass_bloc.h"

#include "app/config/default_config.h"
#include "app/helpers/debouncer.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/tests/test_pass_data.h"
#include "toolkit/async/uncaught_error.h"

#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>

namespace {

constexpr std::chrono::milliseconds kTestpassSearchDelay{700};
constexpr qsizetype kTestpassSearchMinLength = 3;

// In review mode a pass on offer that is marked unpaid keeps the catalogue
// closed, as if the server could not be reached.
const QString kTestpassRefusal = QStringLiteral("Unable to connect to server");

QCoro::Task<> nothingLeft()
{
    co_return;
}

} // namespace

TestpassBloc::TestpassBloc(NetworkHelper networkHelper)
    : Bloc(TestpassInitial{}),
      m_networkHelper(std::move(networkHelper)),
      m_debouncer(std::make_unique<Debouncer>(kTestpassSearchDelay))
{
    on<LoadTestpassCategories>(
        [this](LoadTestpassCategories event, Emit emit) { return loadCategories(std::move(event), std::move(emit)); });
    on<SearchTestpass>([this](SearchTestpass event, Emit emit) { return search(std::move(event), std::move(emit)); });
}

TestpassBloc::~TestpassBloc() = default;

QCoro::Task<> TestpassBloc::loadCategories(LoadTestpassCategories, Emit emit)
{
    // Held by the frame: the requests outlive a controller closed meanwhile.
    const NetworkHelper api = m_networkHelper;
    try {
        if (DefaultConfig::inReviewMode()) {
            const std::optional<TestPassData> pass = co_await api.loadTestPass();
            if (emit.isDone())
                co_return;
            if (!pass)
                throw std::runtime_error("no test pass on offer");
            if (pass->isPaid == 0) {
                emit(TestpassCategoriesError{.message = kTestpassRefusal});
                co_return;
            }
        }
        emit(TestpassCategoriesLoading{});
        const TestPassResponse reply = co_await api.loadTestPassCategories();
        if (emit.isDone())
            co_return;
        if (reply.data.isEmpty())
            emit(TestpassCategoriesNoData{});
        else
            emit(TestpassCategoriesLoaded{.response = reply});
    } catch (...) {
        if (!emit.isDone())
            emit(TestpassCategoriesError{.message =
                                             QString::fromStdString(tk::describeError(std::current_exception()))});
    }
}

// Not a coroutine: the debounced call's task is handed back as it is, since
// GCC 12 mishandles a lambda temporary in a co_await operand.
QCoro::Task<> TestpassBloc::search(SearchTestpass event, Emit emit)
{
    const QString text = event.search.value_or(QString());
    if (UIHelper::isStringNOE(text)) {
        m_debouncer->cancel();
        add(LoadTestpassCategories{});
        return nothingLeft();
    }
    if (text.size() < kTestpassSearchMinLength) {
        m_debouncer->cancel();
        return nothingLeft();
    }
    // The debouncer goes with the controller and then completes at once
    // without running the action.
    return m_debouncer->call([emit, text] {
        if (!emit.isDone())
            emit(TestpassSearchState{.search = text});
    });
}
