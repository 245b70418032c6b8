/*
 * Loads sections page by page into one growing list. Each request emits the list so far as
 * loading, waits for its page, then emits the outcome. The list and the visit number are shared by
 * all loads, so both are checked again after the wait.
 */
#include "app/blocs/test_maker_sections/test_maker_sections_bloc.h"

#include "toolkit/json/json.h"

#include <optional>
#include <utility>

TestMakerSectionsBloc::TestMakerSectionsBloc(NetworkHelper networkHelper)
    : Bloc(TestMakerSectionsInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadTestMakerSections>(
        [this](LoadTestMakerSections event, Emit emit) { return loadSections(std::move(event), std::move(emit)); });
}

QCoro::Task<> TestMakerSectionsBloc::loadSections(LoadTestMakerSections event, Emit emit)
{
    if (event.start == u"0") {
        m_data = {};
        ++m_visit;
    }
    // Copied before the wait: if another load with start "0" runs meanwhile, m_visit moves from,
    // say, 1 to 2 and this page, still holding 1, is dropped, even if it failed.
    const quint64 visit = m_visit;
    emit(TestMakerSectionsLoading{.sections = m_data});
    // Held by the frame: the request outlives a controller closed meanwhile.
    const NetworkHelper api = m_networkHelper;
    const tk::Json queries = {{"test_series_id", event.testSeriesIds}, {"start", event.start}};
    std::optional<TestMakerSectionResponse> reply;
    try {
        reply = co_await api.getTestMakerSections(queries);
    } catch (...) {
        reply.reset();
    }
    if (emit.isDone() || visit != m_visit)
        co_return;
    if (!reply) {
        if (m_data.isEmpty())
            emit(TestMakerSectionsError{});
        else
            emit(TestMakerSectionsLoaded{.sections = m_data, .hasMore = true});
        co_return;
    }
    for (const TestMakerSectionData& section : reply->data)
        m_data.append(TestMakerSectionEntry(section));
    // Tests the whole list, not the page: an empty page after 20 sections gives those 20 with
    // hasMore false.
    if (m_data.isEmpty())
        emit(TestMakerSectionsNoData{});
    else
        emit(TestMakerSectionsLoaded{.sections = m_data, .hasMore = !reply->data.isEmpty()});
}
