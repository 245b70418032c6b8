/*
 * Runs a test attempt from its start to its last answer, with a start number guarding the waits.
 * The fetch handlers note that number before they wait and compare it afterwards, so a reply that
 * belongs to an earlier start is dropped. Two handlers fill the static question lists; the paper
 * handler waits for the translation, then builds from both lists or takes over the journal's
 * paper. Later changes copy the held paper, replace it, announce it and hand it to the journal;
 * they do nothing while no paper is held.
 */
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"

#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/blocs/test_series/test_paper_bloc/answer_paper_changes.h"
#include "app/helpers/test_helper.h"
#include "app/models/tests/section_details.h"
#include "app/models/tests/test_attempt_journal.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/text/dart_text.h"

#include <QRandomGenerator>

#include <utility>

namespace {

// A member of the test record as the paper's text: texts as they are, other
// values in their text form, a missing one as "".
QString paperText(const tk::Json& value)
{
    return value.is_null() ? QString() : tk::dartText(value);
}

tk::Json sectionListQuery(const TestTitleData& test)
{
    tk::Json query = tk::Json::object();
    query["test_title_id"] = test.id;
    return query;
}

// Compared in text form, so the number 1 and the text "1" both count as shuffled.
bool isShuffled(const TestTitleData& test)
{
    return tk::dartText(test.shuffleQuestions) == QLatin1String("1");
}

// The answer paper of `test` from the fetched question lists and `sections`.
// Throws tk::FormatError when the test's time does not read.
TestAnswerPaper assembledPaper(const TestTitleData& test, const QList<SectionDetails>& sections)
{
    const QString time = paperText(test.time);
    // The paper counts as translated when both lists are equally long: 50 and 50 items do, 50 and
    // 0 do not. Both lists therefore have to be final before this runs.
    TestAnswerPaper paper{.completed = false,
                          .currentSectionPosition = -1,
                          .examTheme = paperText(test.examTheme),
                          .freeFlag = test.freeFlag,
                          .id = paperText(test.id),
                          .marks = paperText(test.marks),
                          .questions = paperText(test.questions),
                          .testSections = {},
                          .testSeriesId = paperText(test.testSeriesId),
                          .time = time,
                          .timeRemaining = TestHelper::getTotalTestTime(time),
                          .title = paperText(test.title),
                          .hasTranslation = TestPaperBloc::globalQuestionsList.size() ==
                                            TestPaperBloc::globalQuestionsListTranslated.size()};
    paper.testSections = TestHelper::getTestAnswerSectionsList(TestPaperBloc::globalQuestionsList, sections,
                                                               isShuffled(test), TestPaperBloc::seedForShuffling,
                                                               TestPaperBloc::globalQuestionsListTranslated);
    return paper;
}

} // namespace

// The event type is deduced from the handler's parameter, so a handler is registered by its
// address alone and cannot be paired with the wrong event.
template<typename E>
void TestPaperBloc::handle(QCoro::Task<> (TestPaperBloc::*handler)(E, Emit))
{
    on<E>([this, handler](E event, Emit emit) { return (this->*handler)(std::move(event), std::move(emit)); });
}

TestPaperBloc::TestPaperBloc(NetworkHelper networkHelper, AttemptJournal& journal)
    : tk::Bloc<TestPaperEvent, TestPaperState>(TestPaperInitial{}),
      m_networkHelper(std::move(networkHelper)),
      m_journal(journal)
{
    handle(&TestPaperBloc::updateTestSubmitted);
    handle(&TestPaperBloc::updateQuestion);
    handle(&TestPaperBloc::updateTranslationQuestion);
    handle(&TestPaperBloc::getJsonModel);
    handle(&TestPaperBloc::updateQuestionDetails);
    handle(&TestPaperBloc::updateQuestionState);
    handle(&TestPaperBloc::updateTimeConsumed);
    handle(&TestPaperBloc::updateTestSubmissionTime);
    handle(&TestPaperBloc::generateTestMakerQuestions);
    handle(&TestPaperBloc::getTestMakerJsonModel);
}

QCoro::Task<> TestPaperBloc::updateTestSubmitted(UpdateTestsubmissionEvent event, Emit emit)
{
    // Only false begins a new start; true is just announced, and the paper and both lists stay for
    // whoever still reads them.
    if (!event.submitted) {
        // With the number raised, a fetch still running for the earlier start fails isCurrentStart
        // when it returns, so it can neither fill the cleared lists nor report its error.
        ++m_attempt;
        m_attemptFailed = false;
        m_translationFetch.reset();
        globalQuestionsList.clear();
        globalQuestionsListTranslated.clear();
        m_answerPaper.reset();
        m_journal.end();
    }
    emit(TestPaperSubmission{.submitted = event.submitted});
    co_return;
}

QCoro::Task<> TestPaperBloc::updateQuestion(UpdateQuestionDetailsEvent event, Emit emit)
{
    // Copied before the wait, because m_attempt may move on while the request runs.
    const quint64 attempt = m_attempt;
    QList<TestQuestionPaperResponse> questions;
    try {
        questions = co_await m_networkHelper.getQuestionPaper(event.url);
    } catch (...) {
        if (!emit.isDone())
            failStart(attempt, emit, std::current_exception());
        co_return;
    }
    if (emit.isDone() || !isCurrentStart(attempt))
        co_return;
    // Stored before the announcement: TestQuestionsLoaded prompts GetJsonModelEvent, and the paper
    // is built from this list.
    globalQuestionsList = questions;
    emit(TestQuestionsLoaded{.questions = std::move(questions)});
}

QCoro::Task<> TestPaperBloc::updateTranslationQuestion(UpdateTranslationQuestionDetailsEvent event, Emit emit)
{
    const quint64 attempt = m_attempt;
    const auto fetch = std::make_shared<tk::Completer<>>();
    // Put in place before the first wait, so a GetJsonModelEvent that comes during the fetch finds
    // something to wait for. The local pointer lets this handler complete its own fetch even after
    // a new start has reset the member.
    m_translationFetch = fetch;
    QList<TestQuestionPaperResponse> translated;
    std::exception_ptr failure;
    // Without an address there is no second language: the translated list becomes empty and the
    // fetch still completes.
    if (!event.url.isEmpty()) {
        try {
            translated = co_await m_networkHelper.getQuestionPaper(event.url);
        } catch (...) {
            // Kept for later instead of returning here, since control has to reach complete()
            // below; otherwise a paper waiting for the translation would never go on.
            failure = std::current_exception();
        }
    }
    if (!emit.isDone()) {
        if (failure)
            failStart(attempt, emit, failure);
        else if (isCurrentStart(attempt))
            globalQuestionsListTranslated = std::move(translated);
    }
    // Resumes a paper waiting for it, which sees a failed start as ended.
    fetch->complete();
}

QCoro::Task<> TestPaperBloc::getJsonModel(GetJsonModelEvent event, Emit emit)
{
    const quint64 attempt = m_attempt;
    emit(TestPaperLoading{});
    const std::optional<TestAttemptJournal> resumed = m_journal.begin(event.test);
    QList<SectionDetails> sections;
    if (resumed) {
        // The journal of an unshuffled test holds -1, which must not replace the shared seed.
        if (resumed->seed >= 0)
            seedForShuffling = resumed->seed;
    } else {
        if (isShuffled(event.test))
            seedForShuffling = QRandomGenerator::global()->bounded(10000);
        try {
            sections = co_await m_networkHelper.getTestSectionList(sectionListQuery(event.test));
        } catch (...) {
            if (!emit.isDone())
                failStart(attempt, emit, std::current_exception());
            co_return;
        }
        if (emit.isDone())
            co_return;
    }
    // The local copy keeps the completer alive during the wait, as a new start resets the member.
    if (const std::shared_ptr<tk::Completer<>> translation = m_translationFetch; translation) {
        co_await translation->future();
        if (emit.isDone())
            co_return;
    }
    // Catches a start that was replaced, or ended by another failed fetch, during the waits above.
    // Building now would mix the lists of two attempts or announce a paper after its error.
    if (!isCurrentStart(attempt))
        co_return;
    TestAnswerPaper paper;
    try {
        paper = resumed ? resumed->paper : assembledPaper(event.test, sections);
    } catch (...) {
        failStart(attempt, emit, std::current_exception());
        co_return;
    }
    // Recorded before commitChange, so that its commit comes after both the seed and the paper are
    // in the journal. A resumed journal already has its seed.
    if (!resumed)
        m_journal.recordSeed(isShuffled(event.test) ? seedForShuffling : -1);
    co_await commitChange(std::move(paper), std::move(emit));
}

QCoro::Task<> TestPaperBloc::updateQuestionDetails(UpdateOptionEvent event, Emit emit)
{
    // A change that comes before the paper is built, or after a new start cleared it, is dropped.
    if (!m_answerPaper)
        co_return;
    // The lambda may hold the event by reference because withQuestion calls it before returning
    // and does not keep it.
    TestAnswerPaper next = answer_paper_changes::withQuestion(
        *m_answerPaper, event.questionNumber,
        [&event](const QuestionDetails& question) { return answer_paper_changes::answeredQuestion(question, event); });
    co_await commitChange(std::move(next), std::move(emit));
}

QCoro::Task<> TestPaperBloc::updateQuestionState(UpdateQuestionStateEvent event, Emit emit)
{
    if (!m_answerPaper)
        co_return;
    TestAnswerPaper next = answer_paper_changes::withQuestion(
        *m_answerPaper, event.questionNumber,
        [&event](const QuestionDetails& question) { return question.copyWith({.state = event.state}); });
    co_await commitChange(std::move(next), std::move(emit));
}

QCoro::Task<> TestPaperBloc::updateTimeConsumed(UpdateTimeConsumedEvent event, Emit emit)
{
    if (!m_answerPaper)
        co_return;
    // Times bypass commitChange: they are recorded without a commit of their own, and timeOnly
    // lets a listener tell them from a changed answer.
    m_answerPaper = answer_paper_changes::withQuestion(
        *m_answerPaper, event.questionNumber,
        [&event](const QuestionDetails& question) { return question.copyWith({.timeConsumed = event.seconds}); });
    emit(TestPaperLoaded{.paper = tk::Identity(*m_answerPaper), .timeOnly = true});
    m_journal.recordTimes(*m_answerPaper);
    co_return;
}

QCoro::Task<> TestPaperBloc::updateTestSubmissionTime(UpdateTotalTimeRemainingEvent event, Emit emit)
{
    if (!m_answerPaper)
        co_return;
    TestAnswerPaper next = m_answerPaper->copyWith({.timeRemaining = event.timeRemaining});
    co_await commitChange(std::move(next), std::move(emit));
}

QCoro::Task<> TestPaperBloc::commitChange(TestAnswerPaper next, Emit emit)
{
    // The paper is replaced before the first wait, so a change that comes while the commit runs
    // builds on this one and does not undo it.
    m_answerPaper = std::move(next);
    emit(TestPaperLoaded{.paper = tk::Identity(*m_answerPaper), .timeOnly = false});
    m_journal.recordAnswer(*m_answerPaper);
    // The journal reports a failed write itself and carries it with the next.
    (void)co_await m_journal.commit();
}

// Emits without asking whether the emitter is done, so a caller that has waited checks that first.
// If both files fail, the first failure sets m_attemptFailed and the second returns at the check,
// which leaves one error for the start.
void TestPaperBloc::failStart(quint64 attempt, const Emit& emit, const std::exception_ptr& error)
{
    if (!isCurrentStart(attempt))
        return;
    m_attemptFailed = true;
    emit(TestPaperError{.message = QString::fromStdString(tk::describeError(error))});
}
