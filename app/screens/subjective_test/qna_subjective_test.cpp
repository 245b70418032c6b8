#include "app/screens/subjective_test/qna_subjective_test.h"

#include "app/api/network_helper.h"
#include "app/config/style/material_icon.h"
#include "app/helpers/test_web_view_switch.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/quizzes/post_subjective_test_response.h"
#include "app/screens/subjective_test/subjective_attempt_of_test.h"
#include "app/screens/subjective_test/subjective_test_parts.h"
#include "app/screens/subjective_test/subjective_test_result_widget.h"
#include "app/storage/local_repo.h"
#include "app/ui/lines_text_box.h"
#include "app/ui/loading.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/primary_button.h"
#include "app/ui/test_html_widget_selector.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/json/json.h"
#include "toolkit/text/number_parse.h"
#include "toolkit/time/clock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <exception>

namespace {

using namespace subjective_test_parts;
using namespace std::chrono_literals;

enum QnaPage { qnaLoading, qnaFailed, qnaForm, qnaSubmitted, qnaResult };

constexpr int kQnaAnswerLines = 2;
constexpr tk::Color kCountdownRed{0xFFE53935};
constexpr MaterialIcon kClockIcon{0xE192}; // access_time

// The test's minutes as a whole number; a missing or unreadable time counts
// as none, so the countdown shows 00:00.
qint64 totalSecondsOf(const TestPDFData& test)
{
    return tk::parseInteger(shown(test.time)).value_or(0) * 60;
}

} // namespace

QnaSubjectiveTest::QnaSubjectiveTest(SubjectiveAttemptOfTest& attempt, TestPDFData test, QWidget* parent)
    : QWidget(parent), m_attempt(attempt), m_test(std::move(test)), m_questions(m_test.qna)
{
    setObjectName(QStringLiteral("QnaSubjectiveTest"));
    m_totalSeconds = std::max<qint64>(totalSecondsOf(m_test), 0);
    m_remainingSeconds.set(m_totalSeconds);

    m_pages = new PageStack;
    m_pages->addPage(new Loading);
    m_pages->addPage(centredText(QStringLiteral("Oops! An unexpected error occurred")));
    m_pages->addPage(buildTestForm());
    m_pages->addPage(buildAlreadySubmittedView());
    m_pages->addPage(new SubjectiveTestResultWidget(m_attempt.state()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    m_attemptSubscription =
        m_attempt.state().subscribe([this](const SubjectiveTestAttemptState& state) { showState(state); });
    showState(m_attempt.state().value());
    m_attempt.load();
}

QnaSubjectiveTest::~QnaSubjectiveTest() = default;

QString QnaSubjectiveTest::formatTime(qint64 seconds)
{
    const auto twoDigits = [](qint64 part) { return QStringLiteral("%1").arg(part, 2, 10, QLatin1Char('0')); };
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 rest = seconds % 60;
    const QString minutesAndSeconds = twoDigits(minutes) + u':' + twoDigits(rest);
    return hours > 0 ? twoDigits(hours) + u':' + minutesAndSeconds : minutesAndSeconds;
}

QWidget* QnaSubjectiveTest::buildTestForm()
{
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const bool webView = testWebViewSwitch();
    for (const QNA& question : m_questions) {
        column->addWidget(new TestHtmlWidgetSelector(
            {.fragment = question.questionText.value_or(QString()), .forceWebView = webView}));
        auto* answer = answerBox(QStringLiteral("Write your answer here.."), kQnaAnswerLines);
        answer->setObjectName(QStringLiteral("qnaAnswer"));
        column->addWidget(answer);
        column->addSpacing(12);
        m_answers.append(answer);
    }
    auto* footer = new QHBoxLayout;
    auto* clock = new MaterialIconView(kClockIcon, 20, tk::toQColor(kCountdownRed));
    footer->addWidget(clock, 0, Qt::AlignVCenter);
    m_countdown =
        text(formatTime(m_remainingSeconds.value()), {.color = kCountdownRed, .fontSize = 16, .fontWeight = 700});
    m_countdown->setObjectName(QStringLiteral("qnaCountdown"));
    footer->addWidget(m_countdown, 0, Qt::AlignVCenter);
    footer->addStretch();
    footer->addWidget(new PrimaryButton({.onPressed = [this] { tk::detach(submitTest()); },
                                         .title = QStringLiteral("  Submit  "),
                                         .isFullWidth = false,
                                         .height = 44}));
    column->addLayout(footer);
    m_countdownSubscription = m_remainingSeconds.subscribe([this](const qint64& seconds) {
        if (m_countdown)
            m_countdown->setText(formatTime(seconds));
    });
    return form;
}

QWidget* QnaSubjectiveTest::buildAlreadySubmittedView()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addWidget(doneMessage(QStringLiteral("You have already submitted your response.")));
    column->addStretch();
    return page;
}

void QnaSubjectiveTest::showState(const SubjectiveTestAttemptState& state)
{
    if (std::holds_alternative<SubjectiveTestAttemptLoading>(state)) {
        m_pages->showPage(qnaLoading);
    } else if (std::holds_alternative<SubjectiveTestAttemptError>(state)) {
        m_pages->showPage(qnaFailed);
    } else if (const auto* loaded = std::get_if<SubjectiveTestAttemptLoaded>(&state)) {
        const SubjectiveTestAttemptResult& result = *loaded->response.result;
        m_pages->showPage(result.qna && !result.qna->isEmpty() ? qnaResult : qnaSubmitted);
    } else {
        startTimerIfNeeded();
        m_pages->showPage(qnaForm);
    }
}

void QnaSubjectiveTest::startTimerIfNeeded()
{
    if (m_timerStarted)
        return;
    m_timerStarted = true;
    startTimer();
}

void QnaSubjectiveTest::startTimer()
{
    // One step a second, each scheduled by the one before; the handle goes
    // with the form, so no step comes after it.
    m_nextStep = tk::singleShot(1s, [this] {
        if (m_remainingSeconds.value() <= 0) {
            onTimerComplete();
            return;
        }
        m_remainingSeconds.set(m_remainingSeconds.value() - 1);
        startTimer();
    });
}

void QnaSubjectiveTest::onTimerComplete()
{
    // Time is up: the form stays open and "  Submit  " still sends.
    m_nextStep.reset();
}

QCoro::Task<> QnaSubjectiveTest::submitTest()
{
    if (m_submitting)
        co_return;
    tk::Json responses = tk::Json::array();
    for (int index = 0; index < m_questions.size(); ++index) {
        const QString answer = m_answers[index] ? m_answers[index]->toPlainText().trimmed() : QString();
        if (answer.isEmpty()) {
            UIHelper::showMessage(this, QStringLiteral("Exception: Please answer all questions."));
            co_return;
        }
        responses.push_back({{"question_id", m_questions[index].id.value_or(QString())}, {"answer", answer}});
    }
    tk::Json body = tk::Json::object();
    body["test_id"] = m_test.id;
    body["userid"] = LocalRepo().getUserId();
    body["qna_responses"] = std::move(responses);
    body["response_text"] = "No remarks";
    const QPointer<QnaSubjectiveTest> self(this);
    m_submitting = true;
    try {
        const NetworkHelper api;
        const PostSubjectiveTestResponse reply = co_await api.postSubjectiveTestAnswer(std::move(body));
        if (!self)
            co_return;
        if (reply.message == PostSubjectiveTestResponse::kAccepted) {
            UIHelper::showMessage(this, reply.message);
            m_attempt.load();
        }
    } catch (...) {
        if (self)
            UIHelper::showMessage(this, QString::fromStdString(tk::describeError(std::current_exception())));
    }
    if (self)
        m_submitting = false;
}
