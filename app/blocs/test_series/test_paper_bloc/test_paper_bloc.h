#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_event.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_state.h"
#include "toolkit/async/completer.h"
#include "toolkit/bloc/bloc.h"

#include <QList>

#include <exception>
#include <memory>
#include <optional>

class AttemptJournal;
struct SectionDetails;

// The app-wide controller of the running test attempt: fetches the question
// paper, its second-language twin and the section list, builds the answer
// paper and applies every change the student makes to it. One instance,
// made with the shared API client and the answer journal.
//
// An attempt starts with UpdateTestsubmissionEvent false, which clears what
// the previous attempt left (both question lists, the paper), then the two
// file events, sent together, and GetJsonModelEvent once TestQuestionsLoaded
// came. The paper is built once the section list and the translation have
// both come, so a translation is never mixed with another test's paper. A
// fetch that fails, or a reply that does not read, ends the start in
// TestPaperError with its text, and nothing more of that start is
// announced. A test whose journal is stored for this user resumes from it:
// the files are fetched again, the paper and its answers are the journal's.
//
// Each change goes to the paper the controller holds, is announced as a new
// TestPaperLoaded and committed to the journal before the handler ends;
// question times are committed every few seconds or with the next answer.
//
// A test-maker attempt starts with GenerateTestMakerQuestionsEvent, which
// makes the generated items the shared question list and announces
// TestMakerQuestionsGenerated, then GetTestMakerJsonModelEvent builds its
// paper. A generated paper cannot be drawn again, so it keeps no journal.
class TestPaperBloc final : public tk::Bloc<TestPaperEvent, TestPaperState> {
public:
    TestPaperBloc(NetworkHelper networkHelper, AttemptJournal& journal);

    // The question items of the latest attempt's paper file and of its
    // second-language file (empty without one), and the seed of the latest
    // shuffled paper (0 to 9999; -1 before the first). The answer file is
    // written from them.
    static inline QList<TestQuestionPaperResponse> globalQuestionsList;
    static inline QList<TestQuestionPaperResponse> globalQuestionsListTranslated;
    static inline qint64 seedForShuffling = -1;

private:
    using Emit = tk::Emitter<TestPaperState>;

    template<typename E>
    void handle(QCoro::Task<> (TestPaperBloc::*handler)(E, Emit));

    QCoro::Task<> updateTestSubmitted(UpdateTestsubmissionEvent event, Emit emit);
    QCoro::Task<> updateQuestion(UpdateQuestionDetailsEvent event, Emit emit);
    QCoro::Task<> updateTranslationQuestion(UpdateTranslationQuestionDetailsEvent event, Emit emit);
    QCoro::Task<> getJsonModel(GetJsonModelEvent event, Emit emit);
    QCoro::Task<> updateQuestionDetails(UpdateOptionEvent event, Emit emit);
    QCoro::Task<> updateQuestionState(UpdateQuestionStateEvent event, Emit emit);
    QCoro::Task<> updateTimeConsumed(UpdateTimeConsumedEvent event, Emit emit);
    QCoro::Task<> updateTestSubmissionTime(UpdateTotalTimeRemainingEvent event, Emit emit);
    // Test-maker papers (test_paper_bloc_test_maker.cpp).
    QCoro::Task<> generateTestMakerQuestions(GenerateTestMakerQuestionsEvent event, Emit emit);
    QCoro::Task<> getTestMakerJsonModel(GetTestMakerJsonModelEvent event, Emit emit);

    // Announces and commits `next` as the attempt's paper.
    QCoro::Task<> commitChange(TestAnswerPaper next, Emit emit);
    // TestPaperError for the first failure of the start `attempt`, if it is
    // still the current one.
    void failStart(quint64 attempt, const Emit& emit, const std::exception_ptr& error);
    [[nodiscard]] bool isCurrentStart(quint64 attempt) const { return attempt == m_attempt && !m_attemptFailed; }

    NetworkHelper m_networkHelper;
    AttemptJournal& m_journal;
    // The paper of the running attempt as the last change left it.
    std::optional<TestAnswerPaper> m_answerPaper;
    // The current start: its number, whether one of its fetches failed, and
    // its translation fetch, which the paper waits for.
    quint64 m_attempt = 0;
    bool m_attemptFailed = false;
    std::shared_ptr<tk::Completer<>> m_translationFetch;
};
