#include "app/blocs/testpass_purchase/test_pass_purchase_bloc.h"

#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"

#include <exception>
#include <optional>
#include <stdexcept>

namespace {

using TestPassEmit = tk::Emitter<TestPassPurchaseState>;

TestPassPurchaseState testPassOutcome(const std::optional<TestPassData>& testPass)
{
    if (!testPass)
        return TestPassNoData{};
    return TestPassPurchaseLoaded{.testPass = *testPass};
}

TestPassPurchaseState testPassErrorOf(const std::exception_ptr& error)
{
    return TestPassError{.message = QString::fromStdString(tk::describeError(error))};
}

QCoro::Task<> loadCachedTestPass(TestPassEmit emit)
{
    emit(TestPassLoading{});
    std::optional<TestPassPurchaseState> next;
    try {
        const LocalRepo repo;
        // Read as the home check leaves them; neither changes what is shown.
        (void)repo.getCanPurchaseTestpass();
        (void)repo.getConfiguration();
        next = testPassOutcome(repo.getTestpassData());
    } catch (...) {
        next = testPassErrorOf(std::current_exception());
    }
    emit(std::move(*next));
    co_return;
}

QCoro::Task<> reloadTestPass(NetworkHelper api, TestPassEmit emit)
{
    emit(TestPassLoading{});
    std::optional<TestPassPurchaseState> next;
    try {
        if (!LocalRepo().getConfiguration())
            throw std::runtime_error("no remote configuration is cached");
        const std::optional<TestPassData> testPass = co_await api.loadTestPass();
        next = testPassOutcome(testPass);
    } catch (...) {
        next = testPassErrorOf(std::current_exception());
    }
    emit(std::move(*next));
}

} // namespace

TestPassPurchaseBloc::TestPassPurchaseBloc(NetworkHelper networkHelper)
    : Bloc(TestPassInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadTestPassPurchase>([](LoadTestPassPurchase, Emit emit) { return loadCachedTestPass(std::move(emit)); });
    on<ReloadTestPassPurchase>(
        [this](ReloadTestPassPurchase, Emit emit) { return reloadTestPass(m_networkHelper, std::move(emit)); });
}
