/*
 * Runs one attempt as a page of two layers, driven by the states of the app-wide attempt and
 * countdown controllers. build() attaches the listeners and lays out both layers before open()
 * sends the starting events. From then on the builders redraw the bar and the controls, and
 * onAttemptState picks the layer and, outside view mode, handles the loader and the submission
 * dialogs. The end of time sends a submission of its own, whose outcome comes back through the
 * same listener. A successful submission ends in a dialog that replaces the page with the result.
 */
#include "app/screens/omr_test/omr_question_paper_screen.h"

#include "app/blocs/omr_test/omr/omr_test_bloc.h"
#include "app/blocs/omr_test/omr_test_timer/omr_question_times.h"
#include "app/blocs/omr_test/omr_test_timer/omr_test_timer_bloc.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/omr_test/omr_controls.h"
#include "app/screens/omr_test/omr_countdown.h"
#include "app/screens/omr_test/omr_exam_bar.h"
#include "app/screens/omr_test/omr_pdf_viewer.h"
#include "app/screens/omr_test/omr_result_screen.h"
#include "app/screens/omr_test/omr_test_details_screen.h"
#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"
#include "toolkit/navigation/will_pop_scope.h"
#include "toolkit/overlay/dialog_route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// A dialog that only its button closes: `text` over the button `action`.
QWidget* omrPaperDialog(const QString& text, const QString& action, std::function<void()> onPressed)
{
    // The dialog doesn't close itself: `onPressed` has to pop it, or pop past it.
    auto* dialog = new QWidget;
    dialog->setObjectName(QStringLiteral("omrPaperDialog"));
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(18);
    auto* message = new QLabel(text);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    applyTextStyle(message, {.color = tk::Color(0xFF212121), .fontSize = 16, .fontWeight = 600});
    column->addWidget(message);
    column->addWidget(new PrimaryButton({.onPressed = std::move(onPressed), .title = action}));
    return dialog;
}

} // namespace

OmrQuestionPaperScreen::OmrQuestionPaperScreen(Inputs inputs, QWidget* parent)
    : tk::Screen(parent), m_inputs(std::move(inputs))
{
    // The record is dereferenced without a check later on, when the page is laid out and when time
    // runs out, so a missing one is refused here.
    if (!m_inputs.record)
        throw std::invalid_argument("the OMR exam page needs its attempt");
    setObjectName(QStringLiteral("OmrQuestionPaperScreen"));
    // Points into this page's own m_inputs, so it stays valid as long as the page does and must
    // not outlive a change to that member. It stays null without a key.
    if (m_inputs.answerKey)
        m_answerKey = &*m_inputs.answerKey;
    // An attempt is left only by handing it in; a start that failed may be
    // left too.
    (void)new tk::WillPopScope(this, [self = QPointer(this)]() -> QCoro::Task<bool> {
        // The page may be gone by the time this coroutine runs, and then nothing is left to hold
        // back. Otherwise the state is read at the moment of leaving, so a start that fails and is
        // then retried successfully locks the page again.
        co_return !self || self->viewMode() ||
            std::holds_alternative<OmrTestError>(tk::read<OmrTestBloc>(self).state());
    });
}

OmrQuestionPaperScreen::~OmrQuestionPaperScreen() = default;

bool OmrQuestionPaperScreen::showsSummary() const
{
    // There are no layers before build(), and that counts as no summary.
    return m_layers && m_layers->currentIndex() == 1;
}

QWidget* OmrQuestionPaperScreen::build()
{
    OmrTestBloc& attempt = tk::read<OmrTestBloc>(this);
    OmrTestTimerBloc& countdown = tk::read<OmrTestTimerBloc>(this);
    // A fresh owner object drops the listeners of an earlier build, so a state isn't handled
    // twice.
    m_listeners = std::make_unique<QObject>();
    (void)new tk::BlocListener<OmrTestState>(
        attempt, [this](const OmrTestState& state) { onAttemptState(state); }, {}, m_listeners.get());
    // In view mode no countdown is started, and one belonging to another page must not submit this
    // attempt.
    if (!viewMode())
        (void)new tk::BlocListener<OmrTestTimerState>(
            countdown, [this](const OmrTestTimerState& state) { onCountdownState(state); }, {}, m_listeners.get());

    auto* page = new QWidget;
    m_layers = new QStackedLayout(page);
    // The order of these two calls fixes the layer numbers: 0 is the question view and 1 the
    // summary, as showsSummary() and onAttemptState() expect.
    m_layers->addWidget(questionView());
    m_layers->addWidget(new OMRTestDetailsScreen(attempt, countdown, viewMode(), m_answerKey));
    // Comes last, so that the listeners and both layers are in place when the first state arrives.
    open();
    return page;
}

void OmrQuestionPaperScreen::open()
{
    OmrTestTimerBloc& countdown = tk::read<OmrTestTimerBloc>(this);
    // The timer controller is shared, so times per question left from an earlier attempt are
    // cleared before this one starts. Retry passes through here as well.
    countdown.questionTimes().clear();
    if (!viewMode())
        countdown.add(StartTimer{.resume = m_inputs.resume, .record = m_inputs.record});
    OmrTestBloc& attempt = tk::read<OmrTestBloc>(this);
    // The first match wins: with both `resume` and `reattempt` set, ResumeTest is sent and the
    // reattempt is ignored. A new test is what remains when neither flag nor a result paper is
    // given, and it alone needs the solution address.
    if (m_inputs.resume)
        attempt.add(ResumeTest{.record = m_inputs.record});
    else if (m_inputs.reattempt)
        attempt.add(ReattemptTest{.record = m_inputs.record});
    else if (viewMode())
        attempt.add(ViewResult{.record = m_inputs.record});
    else
        attempt.add(StartTest{.record = m_inputs.record, .solutionUrl = m_inputs.solutionUrl});
}

bool OmrQuestionPaperScreen::isMine(const OmrTestState& state) const
{
    // The controllers are the app's: a state of another attempt is not ours.
    if (const auto* loaded = std::get_if<QuestionLoaded>(&state))
        return loaded->record == m_inputs.record;
    // As above, this compares the shared pointers and not the fields, so a copy of the same
    // attempt with equal contents still counts as foreign. Controllers must hand back the very
    // record they were given.
    if (const auto* summary = std::get_if<TestSummaryLoaded>(&state))
        return summary->record == m_inputs.record;
    // States for submitting, failure and errors end up here, so their handlers must not ask
    // isMine() first.
    return false;
}

QWidget* OmrQuestionPaperScreen::questionView()
{
    OmrTestBloc& attempt = tk::read<OmrTestBloc>(this);
    // Lets a builder redraw only for a question of this attempt. While the summary is shown, the
    // question widgets therefore stay as they are.
    const auto ours = [this](const OmrTestState&, const OmrTestState& state) {
        return isMine(state) && std::holds_alternative<QuestionLoaded>(state);
    };
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The builder's function checks the state again, and returning `current` keeps the bar already
    // there when the state isn't a question of this attempt.
    auto* bar = new tk::BlocBuilder<OmrTestState>(
        attempt,
        [this](const OmrTestState& state, QWidget* current) {
            const auto* loaded = std::get_if<QuestionLoaded>(&state);
            return loaded && isMine(state) ? topBar(*loaded) : current;
        },
        ours);
    // The stretch factors 1, 14 and 4 share the height in 19 parts: 950 pixels give about 50 for
    // the bar, 700 for the paper and 200 for the controls. At 570 the bar's share would be only
    // 30, so the minimum holds it at 48.
    bar->setMinimumHeight(OmrExamBar::kHeight);
    column->addWidget(bar, 1);
    // The same panel shows the solution paper in view mode and the question paper otherwise. It is
    // built once and isn't reloaded when the question changes.
    const QString paper = viewMode() ? m_inputs.resultPaperUrl : m_inputs.record->pdfUrl;
    column->addWidget(omr_pdf_viewer::paperPanel(*m_inputs.record, paper), 14);
    column->addWidget(new tk::BlocBuilder<OmrTestState>(
                          attempt,
                          [this](const OmrTestState& state, QWidget* current) -> QWidget* {
                              if (const auto* loaded = std::get_if<QuestionLoaded>(&state); loaded && isMine(state))
                                  return new OMRControls({.record = loaded->record,
                                                          .position = loaded->position,
                                                          .viewMode = viewMode(),
                                                          .answerKey = m_answerKey});
                              // An error isn't tested against this attempt, so any OmrTestError
                              // puts the retry panel in place of the controls.
                              if (const auto* error = std::get_if<OmrTestError>(&state))
                                  return failedStart(*error);
                              return current;
                          },
                          [ours](const OmrTestState& previous, const OmrTestState& state) {
                              return ours(previous, state) || std::holds_alternative<OmrTestError>(state);
                          }),
                      4);
    return view;
}

QWidget* OmrQuestionPaperScreen::topBar(const QuestionLoaded& state)
{
    auto* bar = new OmrExamBar;
    // In view mode the countdown shows nothing.
    if (viewMode())
        bar->addBackArrow([this] { tk::Navigator::of(this).pop(); });
    else
        bar->addClock(omr_countdown::label(tk::read<OmrTestTimerBloc>(this)), false);
    // Record and position are copied into the handler because `state` is only a reference for this
    // call, while the menu may be pressed much later. The position lets the summary know which
    // question it was opened from.
    const SharedTestOmrModel record = state.record;
    const qsizetype position = state.position;
    bar->addMenu([this, record, position] {
        tk::read<OmrTestBloc>(this).add(ViewTestSummary{.record = record, .position = position});
    });
    return bar;
}

QWidget* OmrQuestionPaperScreen::failedStart(const OmrTestError& error)
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("omrStartFailed"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 12, 16, 12);
    auto* message = new QLabel(error.message);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    applyTextStyle(message, {.color = tk::Color(0xFF212121), .fontSize = 15});
    column->addWidget(message);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new PrimaryButton({.onPressed = [this] { tk::Navigator::of(this).pop(); },
                                          .title = QStringLiteral("Back"),
                                          .backgroundColor = tk::Color(0xFF9E9E9E)}));
    // Retry repeats the whole opening: the times are cleared, the countdown is started again
    // outside view mode, and the same starting event is sent.
    buttons->addWidget(new PrimaryButton({.onPressed = [this] { open(); }, .title = QStringLiteral("Retry")}));
    column->addLayout(buttons);
    return panel;
}

void OmrQuestionPaperScreen::onAttemptState(const OmrTestState& state)
{
    // Only a summary of this attempt raises layer 1. Every other state goes back to layer 0,
    // including the submission states and a summary of another attempt.
    m_layers->setCurrentIndex(std::holds_alternative<TestSummaryLoaded>(state) && isMine(state) ? 1 : 0);
    if (viewMode())
        return;
    if (std::holds_alternative<SubmittingTest>(state)) {
        // A repeated SubmittingTest must not stack a second loader, since closeLoader() pops just
        // one.
        if (!m_loaderShown)
            UIHelper::showLoaderDialog(this);
        m_loaderShown = true;
    } else if (const auto* failed = std::get_if<OmrSubmissionFailed>(&state)) {
        // The loader goes first because closeLoader() pops whatever is on top; with the retry
        // dialog already open, it would take that one away and leave the loader.
        closeLoader();
        UIHelper::showMessage(this, failed->message);
        // After the end of time there is no sheet to submit from again.
        if (m_submittedOnTimeOver)
            (void)tk::showDialog(this,
                                 omrPaperDialog(failed->message, QStringLiteral("Retry"),
                                                [this] {
                                                    // Pops this dialog before submitting again, so that
                                                    // the new loader doesn't open above it.
                                                    tk::Navigator::of(this).pop();
                                                    submitOnTimeOver();
                                                }),
                                 {.barrierDismissible = false, .cornerRadius = 12});
    } else if (const auto* submitted = std::get_if<OmrTestSubmitted>(&state)) {
        // Again the loader must go before the next dialog opens on top of it.
        closeLoader();
        showSubmitted(submitted->record);
    }
}

void OmrQuestionPaperScreen::onCountdownState(const OmrTestTimerState& state)
{
    if (std::holds_alternative<TimeOver>(state))
        submitOnTimeOver();
}

void OmrQuestionPaperScreen::submitOnTimeOver()
{
    // Set before the event is sent and never cleared, so each later failure, including one after a
    // retry, offers the Retry dialog.
    m_submittedOnTimeOver = true;
    // The submission carries a new record made by copyWith, and m_inputs.record stays untouched,
    // so a retry starts from the same data.
    tk::read<OmrTestBloc>(this).add(
        SubmitTest{.record = std::make_shared<TestOmrModel>(m_inputs.record->copyWith(QStringLiteral("0")))});
}

void OmrQuestionPaperScreen::closeLoader()
{
    // Without this check, a submission that never showed a loader would pop the page itself or a
    // dialog.
    if (!m_loaderShown)
        return;
    m_loaderShown = false;
    tk::Navigator::of(this).pop();
}

void OmrQuestionPaperScreen::showSubmitted(const SharedTestOmrModel& submitted)
{
    (void)tk::showDialog(this,
                         omrPaperDialog(kSubmittedMessage, QStringLiteral("View Result"),
                                        [this, submitted] {
                                            // The dialog and the submit sheet, when it is open, go; the result
                                            // takes this page's place, so back leads to where the test was
                                            // opened from.
                                            tk::Navigator& navigator = tk::Navigator::of(this);
                                            // With the routes home, exam page, submit sheet and
                                            // this dialog, two pops bring the exam page to the
                                            // top, and the replacement leaves home and result. The
                                            // size check stops the loop at the last route even if
                                            // this page isn't found.
                                            while (navigator.routes().size() > 1 &&
                                                   navigator.routes().back()->content() != this)
                                                navigator.pop();
                                            moveTo(this, new OmrResultScreen(*submitted), {.pushReplacement = true});
                                        }),
                         {.barrierDismissible = false, .cornerRadius = 12});
}
