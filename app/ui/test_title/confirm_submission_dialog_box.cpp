/*
 * Carries an attempt from the tap, or the expired clock, to the result dialog. submitTest() checks
 * and copies the paper, sendSubmission() records it, uploads it and posts the end request, and the
 * end controller's reply comes back through react(), which leads to openResult() or fail().
 * m_running spans that whole path and turns a second start into a join; m_awaitingEnd marks the
 * stretch in which the next end state belongs to this dialog. redraw() picks the visible panel
 * from both controllers' states and the forced flag.
 */
#include "app/ui/test_title/confirm_submission_dialog_box.h"

#include "app/blocs/test_series/attempt_journal/attempt_journal.h"
#include "app/blocs/test_series/end_test_attempt/end_test_attempt_bloc.h"
#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/config/api_root_switch.h"
#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/test_helper.h"
#include "app/helpers/test_submission.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/ui/offline_text.h"
#include "app/ui/test_card_parts.h"
#include "app/ui/test_title/test_submission_button.h"
#include "app/ui/test_title/unanswered_section_bottom_sheet.h"
#include "app/ui/test_title/view_result_dialog_box.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/clock.h"

#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The values are indexes into m_stack, so their order must match the order in which the
// constructor adds the panels.
enum SubmissionPanel { kOfflinePanel, kWaitPanel, kForcedPanel, kNormalPanel };

QLabel* submissionText(const QString& text, double size, int weight = 400)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    applyTextStyle(label, {.color = tk::Color(0xFF212121), .fontSize = size, .fontWeight = weight});
    return label;
}

QWidget* spinnerPanel(const QStringList& lines)
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    column->addWidget(new Loading, 0, Qt::AlignHCenter);
    // The first of several lines is a heading, at size 17 and weight 700; a lone line, such as
    // "Please wait...", stays at 15 and 400.
    for (qsizetype line = 0; line < lines.size(); ++line)
        column->addWidget(submissionText(lines.at(line), line == 0 && lines.size() > 1 ? 17 : 15,
                                         line == 0 && lines.size() > 1 ? 700 : 400));
    return panel;
}

} // namespace

ConfirmSubmissionDialogBox::ConfirmSubmissionDialogBox(Inputs inputs, QWidget* parent)
    : QWidget(parent), m_inputs(std::move(inputs)), m_stack(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("ConfirmSubmissionDialogBox"));
    setMinimumWidth(320);
    m_stack->addWidget(new Offline);
    m_stack->addWidget(spinnerPanel({QStringLiteral("Please wait...")}));
    m_stack->addWidget(spinnerPanel({QStringLiteral("Time Out!"), QStringLiteral("Submitting your test...")}));
    m_stack->addWidget(normalPanel());

    m_paperSubscription = tk::read<TestPaperBloc>(this).subscribe([this](const TestPaperState&) { redraw(); });
    // The redraw comes first because react() may close the dialog.
    m_endSubscription = tk::read<EndTestAttemptBloc>(this).subscribe([this](const EndTestAttemptState& state) {
        redraw();
        react(state);
    });
    redraw();
}

ConfirmSubmissionDialogBox::~ConfirmSubmissionDialogBox() = default;

QWidget* ConfirmSubmissionDialogBox::normalPanel()
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(24, 28, 24, 20);
    column->setSpacing(16);
    auto* question = submissionText(kQuestion, 16, 600);
    question->setObjectName(QStringLiteral("submitTestQuestion"));
    column->addWidget(question);
    m_error = submissionText(kErrorMessage, 14);
    m_error->setObjectName(QStringLiteral("submitTestError"));
    // This second style replaces the dark one from submissionText() with red. The label stays
    // hidden until fail() shows it, and submitTest() hides it again for the next try.
    applyTextStyle(m_error, {.color = tk::Color(0xFFD32F2F), .fontSize = 14});
    m_error->hide();
    column->addWidget(m_error);
    // The first callback runs the submission, the second closes the dialog. Closing is ignored
    // while a submission runs, because the reply is handled by this dialog.
    m_button = new TestSubmissionButton([this] { return submitTest(); },
                                        [this] {
                                            if (!m_running)
                                                tk::Navigator::of(this).pop();
                                        });
    column->addWidget(m_button);
    return panel;
}

// Any paper state other than a loaded one shows the offline panel, but m_lastPaper keeps the last
// loaded paper for the result dialog. With a paper loaded, a pending end request takes precedence
// over the forced and the normal form.
void ConfirmSubmissionDialogBox::redraw()
{
    const TestPaperState& paper = tk::read<TestPaperBloc>(this).state();
    if (const auto* loaded = std::get_if<TestPaperLoaded>(&paper))
        m_lastPaper = *loaded->paper;
    else {
        m_stack->setCurrentIndex(kOfflinePanel);
        return;
    }
    if (std::holds_alternative<EndTestAttemptLoading>(tk::read<EndTestAttemptBloc>(this).state()))
        m_stack->setCurrentIndex(kWaitPanel);
    else
        m_stack->setCurrentIndex(m_inputs.forced ? kForcedPanel : kNormalPanel);
}

// A dialog created in its forced form starts when it is shown. Later show events change nothing,
// because startForcedSubmission() lets one start through.
void ConfirmSubmissionDialogBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_inputs.forced)
        startForcedSubmission();
}

void ConfirmSubmissionDialogBox::force()
{
    if (m_inputs.forced)
        return;
    // The flag is set before anything else, so that a submission already under way sees it in
    // fail() and is retried instead of returning to the question.
    m_inputs.forced = true;
    redraw();
    startForcedSubmission();
}

void ConfirmSubmissionDialogBox::startForcedSubmission()
{
    if (m_forcedSubmissionStarted)
        return;
    // The coroutine lambda takes the dialog as a parameter and captures nothing: parameters are
    // copied into the coroutine frame, while captures would die with the temporary lambda.
    m_forcedSubmissionStarted = true;
    // A submission that runs already is joined; its failure is retried.
    if (!m_running)
        tk::detach([](QPointer<ConfirmSubmissionDialogBox> dialog) -> QCoro::Task<> {
            (void)co_await dialog->submitTest();
        }(this));
}

QCoro::Task<bool> ConfirmSubmissionDialogBox::submitTest()
{
    // Reporting true here joins the caller to the submission that runs already, without sending a
    // second one.
    if (m_running)
        co_return true;
    const TestPaperState& state = tk::read<TestPaperBloc>(this).state();
    const auto* loaded = std::get_if<TestPaperLoaded>(&state);
    if (!loaded)
        co_return false;
    // The paper is copied because its remaining time is overwritten below and because the event
    // added further down may replace the controller's state. Without a secondsLeft function the
    // paper keeps the time it carries.
    TestAnswerPaper paper = *loaded->paper;
    if (m_inputs.secondsLeft)
        paper.timeRemaining = m_inputs.secondsLeft();
    // Once the time has run out the compulsory rule is skipped, since the student can no longer go
    // back to answer. Otherwise the sheet lists the sections with gaps, and the return comes
    // before m_running is set, so another try stays possible.
    if (!m_inputs.forced && test_card::shownValue(m_inputs.test.allQuestionCompulsory) == QLatin1String("1")) {
        const QList<UnansweredSectionCount> unanswered = TestHelper::unansweredQuestionsPerSection(paper);
        if (!unanswered.isEmpty()) {
            (void)BottomSheetHelper().showCustomBottomSheet(
                this, false, [unanswered] { return new UnansweredSectionBottomSheet(unanswered); });
            co_return false;
        }
    }
    m_running = true;
    m_error->hide();
    tk::read<TestPaperBloc>(this).add(UpdateTestsubmissionEvent{.submitted = true});
    co_await sendSubmission(std::move(paper));
    co_return true;
}

// Takes one of two routes. A test from the test maker is scored here and goes straight to the end
// controller; any other is fixed in the journal and uploaded as a file, whose address goes into
// the end request. An exception on either route ends in fail() if the dialog still exists.
QCoro::Task<> ConfirmSubmissionDialogBox::sendSubmission(TestAnswerPaper paper)
{
    const QPointer<ConfirmSubmissionDialogBox> self(this);
    EndTestAttemptBloc& end = tk::read<EndTestAttemptBloc>(this);
    try {
        if (m_inputs.test.fromTestMaker) {
            const double score = TestHelper::calculateScore(paper);
            // The flag is set before the event is added, so that a state sent out at once is
            // already recognised as the answer.
            m_awaitingEnd = true;
            end.add(LoadTestMakerEndTestAttempt{
                .paper = paper, .timeRemaining = QString::number(paper.timeRemaining), .score = score});
            co_return;
        }
        AttemptJournal& journal = tk::read<AttemptJournal>(this);
        // A submission begun before (a retry) goes on with what it fixed.
        std::optional<TestSubmissionRecord> record =
            journal.isRunning(m_inputs.test) ? journal.submission() : std::nullopt;
        // The new record is committed before the upload begins, so a retry finds it in the journal
        // and does not build another from a changed paper.
        if (!record) {
            record = test_submission::begin(m_inputs.partialMarking, paper, m_inputs.testSeriesId);
            journal.recordSubmission(*record);
            (void)co_await journal.commit();
            if (!self)
                co_return;
        }
        // The upload may outlive the dialog, so its messages go through the guarded pointer and
        // not through a plain this.
        BucketFileUploadHelper::ShowMessage showMessage = [self](const QString& text) {
            if (self)
                UIHelper::showMessage(self, text);
        };
        const QString url = co_await test_submission::createAndUploadJsonFile(std::move(showMessage), journal, *record);
        if (!self)
            co_return;
        if (isOnTestPassRoot())
            LocalRepo().addAttemptedTest(m_inputs.test.copyWith({.isCompleted = true,
                                                                 .isTestAttempted = true,
                                                                 .testSeriesId = tk::Json(m_inputs.testSeriesId),
                                                                 .testSubjectId = tk::Json(m_inputs.subjectId)}));
        m_awaitingEnd = true;
        tk::Json body = test_submission::endRequestBody(*record, url);
        end.add(LoadEndTestAttempt{.body = std::move(body)});
    } catch (...) {
        dLog(QStringLiteral("[ConfirmSubmissionDialogBox] submission failed: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
        if (self)
            self->fail();
    }
}

void ConfirmSubmissionDialogBox::react(const EndTestAttemptState& state)
{
    // End states that arrive when no request of this dialog is pending are ignored, and the
    // loading state is only a step on the way to the answer.
    if (!m_awaitingEnd || std::holds_alternative<EndTestAttemptLoading>(state))
        return;
    m_awaitingEnd = false;
    if (const auto* loaded = std::get_if<EndTestAttemptLoaded>(&state)) {
        openResult(loaded->attempt);
        return;
    }
    // An error, or a reply without an attempt id: nothing was recorded.
    UIHelper::showMessage(this, kErrorMessage);
    fail();
}

void ConfirmSubmissionDialogBox::fail()
{
    // Clearing m_running is what lets the next submitTest() pass its first check, both for a tap
    // and for the timed retry.
    m_running = false;
    m_awaitingEnd = false;
    ++m_failures;
    if (!m_inputs.forced) {
        m_error->show();
        m_button->reset();
        redraw();
        return;
    }
    // The pauses are 2, 4, 8 and 16 seconds; the fifth would be 32 and is cut to 30. Capping the
    // shift at 4 keeps the factor from growing with the count. Failures in the normal form count
    // too: after two of them, the first forced failure waits 8 seconds.
    const std::chrono::milliseconds delay =
        std::min(kLastRetryDelay, kFirstRetryDelay * (1 << std::min(m_failures - 1, 4)));
    m_retry = tk::singleShot(delay, [self = QPointer<ConfirmSubmissionDialogBox>(this)] {
        if (self)
            tk::detach([](QPointer<ConfirmSubmissionDialogBox> dialog) -> QCoro::Task<> {
                (void)co_await dialog->submitTest();
            }(self));
    });
}

void ConfirmSubmissionDialogBox::openResult(const TestAttempt& attempt)
{
    m_running = false;
    if (m_inputs.submitted)
        m_inputs.submitted();
    tk::Navigator& navigator = tk::Navigator::of(this);
    // Everything the result dialog needs is gathered before pop(), as this dialog's fields must
    // not be relied on afterwards. For the same reason the result is shown through the navigator
    // reference fetched above.
    ViewResultDialogBox::Inputs result{.testId = attempt.testId,
                                       .answerPaper = m_lastPaper,
                                       .testTitleData = m_inputs.test,
                                       .isAfterSubmission = true,
                                       .partialMarking = m_inputs.partialMarking,
                                       .questionsUrl = m_inputs.testQuestionsUrl,
                                       .translationQuestionsUrl = m_inputs.testQuestionsUrl2,
                                       .subjectId = m_inputs.subjectId,
                                       .testSeriesId = m_inputs.testSeriesId};
    navigator.pop();
    ViewResultDialogBox::show(&navigator, std::move(result));
}
