#include "app/blocs/test_titles/test_title_bloc.h"

#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <exception>
#include <optional>
#include <utility>

TestTitleBloc::TestTitleBloc(NetworkHelper networkHelper)
    : tk::Bloc<TestTitleEvent, TestTitleState>(TestTitleInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadTestTitle>([this](LoadTestTitle event, tk::Emitter<TestTitleState> emit) {
        return loadTestTitle(std::move(event), std::move(emit));
    });
}

QCoro::Task<> TestTitleBloc::loadTestTitle(LoadTestTitle event, tk::Emitter<TestTitleState> emit)
{
    emit(TestTitleLoading{});
    // Held by the frame: the request outlives a controller closed meanwhile.
    const NetworkHelper api = m_networkHelper;
    std::optional<TestTitleState> next;
    try {
        const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
        tk::Json query = tk::Json::object();
        query["start"] = event.start;
        query["testseriesid"] = event.testSeriesId;
        query["userid"] = LocalRepo().getUserId();
        query["subject_id"] = event.subjectId;
        TestTitleResponseModel response = co_await api.getTestSeries(std::move(query));
        next = TestTitleLoaded{.response = std::move(response),
                               .testRemoteConfig =
                                   configuration ? std::optional(configuration->testRemoteConfig) : std::nullopt};
    } catch (...) {
        next = TestTitleError{.message = QString::fromStdString(tk::describeError(std::current_exception()))};
    }
    emit(std::move(*next));
}
