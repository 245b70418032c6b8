#include "app/blocs/saved_questions/saved_questions_bloc.h"

#include "app/config/flavor_config.h"
#include "app/helpers/test_helper.h"
#include "app/storage/local_repo.h"
#include "app/storage/session_generation.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/time/clock.h"

#include <QDateTime>

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

SavedQuestionsBloc::SavedQuestionsBloc(NetworkHelper networkHelper)
    : Bloc(SavedQuestionsInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadSavedQuestionsEvent>(
        [this](LoadSavedQuestionsEvent, Emit emit) { return loadSavedQuestions(std::move(emit)); });
    on<RefreshSavedQuestionsEvent>([this](RefreshSavedQuestionsEvent, Emit emit) -> QCoro::Task<> {
        // Two refreshes within one millisecond would be one state, and the
        // second would not redraw: each takes a later time than the last.
        m_lastRefresh = std::max(tk::now().toMSecsSinceEpoch(), m_lastRefresh + 1);
        emit(RefreshedSavedQuestionState{.refreshedAt = m_lastRefresh});
        co_return;
    });
    on<RemoveSavedQuestionsEvent>([](RemoveSavedQuestionsEvent event, Emit emit) -> QCoro::Task<> {
        emit(RemovedFromBookmarked{.question = std::move(event.question)});
        co_return;
    });
}

QCoro::Task<> SavedQuestionsBloc::loadSavedQuestions(Emit emit)
{
    emit(SavedQuestionsLoading{});
    // Held by the frame: the request outlives a controller closed meanwhile.
    const NetworkHelper api = m_networkHelper;
    const SessionFence session;
    std::optional<SavedQuestionsState> next;
    try {
        const QList<TestQuestionPaperResponse> records = co_await api.getSavedQuestion();
        if (records.isEmpty()) {
            next = SavedQuestionsNoData{};
        } else {
            QList<QuestionDetails> questions = TestHelper::getQuestionDetailsList(records, 1);
            // A reply to the account that signed out is not kept for the next.
            if (session.holds()) {
                FlavorConfig::instance().savedQuestionsList = questions;
                (void)LocalRepo().setSavedQuestions(records);
            }
            next = SavedQuestionsLoaded{.questions = std::move(questions)};
        }
    } catch (...) {
        next = SavedQuestionsError{.message = QString::fromStdString(tk::describeError(std::current_exception()))};
    }
    if (emit.isDone())
        co_return;
    emit(std::move(*next));
}
