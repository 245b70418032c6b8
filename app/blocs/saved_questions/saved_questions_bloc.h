#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/saved_questions/saved_questions_event.h"
#include "app/blocs/saved_questions/saved_questions_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the student's saved (bookmarked) questions. A
// load fetches them, keeps them numbered from 1 as the in-memory saved list
// (FlavorConfig::savedQuestionsList) and stores the server's records; a
// refresh and a removal only tell the list screen to redraw: the bookmark
// toggle has already changed the in-memory list, and the server.
class SavedQuestionsBloc final : public tk::Bloc<SavedQuestionsEvent, SavedQuestionsState> {
public:
    explicit SavedQuestionsBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<SavedQuestionsState>;

    QCoro::Task<> loadSavedQuestions(Emit emit);

    NetworkHelper m_networkHelper;
    // The time the last refresh carried.
    qint64 m_lastRefresh = 0;
};
