#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/test_series/test_series_event.h"
#include "app/blocs/test_series/test_series_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the test series lists: all, purchased, live
// and previous-year series from the server and from their stored copies,
// the subjects of a series, one series by id, the test-pass series of an
// exam and the quiz series page by page. One instance, made with the shared
// API client.
//
// Handlers run concurrently. A cache event reads its stored list on the next
// turn of the event loop, so the network event a screen sends with it shares
// its loading state and the stored list shows before the server's. The
// controller never writes the stores: the list screens write what they show.
// A failure, a reply or stored list that breaks a record's rules included,
// ends in the kind's error state with the failure's text and changes neither
// the stores nor the quiz series gathered so far. A stored text that is not
// a JSON list reads as an empty list, with a warning in the log.
class TestSeriesBloc final : public tk::Bloc<TestSeriesEvent, TestSeriesState> {
public:
    // Quiz series come in pages of this many.
    static constexpr int kQuizPageSize = 10;

    explicit TestSeriesBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<TestSeriesState>;

    template<typename E>
    void handle(QCoro::Task<> (TestSeriesBloc::*handler)(E, Emit));

    QCoro::Task<> loadAllTestSeries(LoadAllTestSeries event, Emit emit);
    QCoro::Task<> loadAllTestSeriesCache(LoadAllTestSeriesCache event, Emit emit);
    QCoro::Task<> loadMyTestSeries(LoadMyTestSeries event, Emit emit);
    QCoro::Task<> loadMyTestSeriesCache(LoadMyTestSeriesCache event, Emit emit);
    QCoro::Task<> loadLiveTestSeries(LoadLiveTestSeries event, Emit emit);
    QCoro::Task<> loadLiveTestSeriesCache(LoadLiveTestSeriesCache event, Emit emit);
    QCoro::Task<> loadPreviousYearPapers(LoadPreviousYearPapers event, Emit emit);
    QCoro::Task<> loadPreviousYearPapersCache(LoadPreviousYearPapersCache event, Emit emit);
    QCoro::Task<> loadTestSeriesSubjects(LoadTestSeriesSubjects event, Emit emit);
    QCoro::Task<> loadTestSeriesById(LoadTestSeriesById event, Emit emit);
    QCoro::Task<> loadTestPassTests(LoadTestPassTests event, Emit emit);
    QCoro::Task<> loadAllQuizSeries(LoadAllQuizSeries event, Emit emit);
    QCoro::Task<> loadMoreQuizSeries(LoadMoreQuizSeries event, Emit emit);

    NetworkHelper m_networkHelper;
    // The quiz paging: the offset of the last page received, whether another
    // may follow, whether one is on its way, and the series gathered.
    int m_start = 0;
    bool m_hasMore = true;
    bool m_isLoadingMore = false;
    QList<TestSeriesData> m_quizSeries;
};
