#include "app/ui/test_title/view_result_dialog_box.h"

#include "app/blocs/test_series/test_result_data/test_result_data_bloc.h"
#include "app/blocs/test_titles/test_title_bloc.h"
#include "app/helpers/computed_test_result.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/test_series/new_test_result/new_test_result.h"
#include "app/screens/test_series/new_test_result/top_scorers.h"
#include "app/screens/test_series/test_results/answers_summary_tab.h"
#include "app/screens/test_series/test_results/test_overview_tab.h"
#include "app/screens/test_series/test_results/test_result.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/ui/primary_button.h"
#include "app/ui/test_card_parts.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/overlay/dialog_route.h"
#include "toolkit/provider/provider_scope.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

enum ResultPanel { kProgressPanel, kEndedPanel, kNotDeclaredPanel };

QLabel* resultDialogText(const QString& text)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    applyTextStyle(label, {.color = tk::Color(0xFF212121), .fontSize = 15});
    return label;
}

QWidget* progressRow()
{
    auto* row = new QWidget;
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(24, 24, 24, 24);
    box->setSpacing(16);
    box->addWidget(new Loading);
    box->addWidget(resultDialogText(QStringLiteral("Generating Report - Please wait")), 1);
    return row;
}

QWidget* textWithButton(const QString& text, const QString& title, const char* name, std::function<void()> onTap)
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(24, 28, 24, 20);
    column->setSpacing(20);
    column->addWidget(resultDialogText(text));
    auto* button = new PrimaryButton(
        {.onPressed = std::move(onTap), .title = title, .isFullWidth = false, .fontSize = 14, .height = 40});
    button->setObjectName(QString::fromLatin1(name));
    column->addWidget(button, 0, Qt::AlignHCenter);
    return panel;
}

bool isNotDeclared(const TestTitleData& test)
{
    return test_card::shownValue(test.showResult) == QLatin1String("0");
}

QWidget* classicResult(const ComputedTestResult& computed, const ViewResultDialogBox::Inputs& inputs, bool topScorers)
{
    const auto answers = [&](const TestHelper::QuestionsByTitle& questions, AnswerSummaryType kind) {
        return new AnswersSummaryTab({.questions = questions,
                                      .solutions = computed.solutions,
                                      .testId = inputs.testId,
                                      .testSeriesId = inputs.testSeriesId,
                                      .kind = kind});
    };
    QStringList labels{QStringLiteral("Overview"), QStringLiteral("Correct"), QStringLiteral("Incorrect"),
                       QStringLiteral("Unattempted")};
    QList<QWidget*> pages{
        new TestOverviewTab(computed.overview, computed.rank ? &*computed.rank : nullptr, inputs.testTitleData),
        answers(computed.result.correctQuestionsMap, AnswerSummaryType::correct),
        answers(computed.result.incorrectQuestionsMap, AnswerSummaryType::incorrect),
        answers(computed.result.unattemptedQuestionsMap, AnswerSummaryType::unattempted)};
    if (topScorers) {
        labels.append(QStringLiteral("Top Scorers"));
        pages.append(new TopScorers({.scorers = computed.topScorers}));
    }
    return new TestResult(labels, pages);
}

} // namespace

ViewResultDialogBox::ViewResultDialogBox(Inputs inputs, QWidget* parent)
    : QWidget(parent), m_inputs(std::move(inputs)), m_stack(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("ViewResultDialogBox"));
    setMinimumWidth(320);
    // Without a stored configuration its switches read as absent: the new
    // screen, no top scorers.
    m_configuration =
        std::make_unique<ConfigurationModel>(LocalRepo().getConfiguration().value_or(ConfigurationModel{}));
    m_stack->addWidget(progressRow());
    m_stack->addWidget(textWithButton(QStringLiteral("Your test has ended. Please click on View Result to proceed."),
                                      QStringLiteral("VIEW RESULT"), "viewResultButton", [this] { viewResult(); }));
    m_stack->addWidget(textWithButton(QStringLiteral("Results will be declared soon."), QStringLiteral("Dismiss"),
                                      "dismissResultButton", [this] { dismiss(); }));
    TestResultDataBloc& results = tk::read<TestResultDataBloc>(this);
    m_subscription = results.subscribe([this](const TestResultDataState& state) {
        dLog(QStringLiteral("state is ") + QString::number(state.index()));
        if (std::holds_alternative<TestResultDataInitial>(state) ||
            std::holds_alternative<TestResultDataLoading>(state))
            redraw(state);
        react(state);
    });
    redraw(results.state());
}

ViewResultDialogBox::~ViewResultDialogBox() = default;

ViewResultDialogBox::Inputs ViewResultDialogBox::fromCard(const TestTitleData& test, const QString& seriesId,
                                                          const QString& subjectId)
{
    return {.testId = test_card::shownValue(test.id),
            .answerPaper = std::nullopt,
            .testTitleData = test,
            .isAfterSubmission = false,
            .partialMarking = test_card::shownValue(test.partialMarking),
            .questionsUrl = test_card::shownValue(test.testQuestionsUrl),
            .translationQuestionsUrl = test_card::shownValue(test.testQuestionsUrl2),
            .subjectId = subjectId,
            .testSeriesId = seriesId};
}

void ViewResultDialogBox::show(const QWidget* context, Inputs inputs)
{
    (void)tk::showDialog(context, new ViewResultDialogBox(std::move(inputs)),
                         {.barrierDismissible = false, .cornerRadius = 12});
}

void ViewResultDialogBox::redraw(const TestResultDataState& state)
{
    if (isNotDeclared(m_inputs.testTitleData))
        m_stack->setCurrentIndex(kNotDeclaredPanel);
    else if (!m_inputs.isAfterSubmission || std::holds_alternative<TestResultDataLoading>(state))
        m_stack->setCurrentIndex(kProgressPanel);
    else
        m_stack->setCurrentIndex(kEndedPanel);
}

void ViewResultDialogBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_requested && !m_inputs.isAfterSubmission && !isNotDeclared(m_inputs.testTitleData)) {
        m_requested = true;
        tk::read<TestResultDataBloc>(this).add(
            GetTestResultDataEvent{.testId = m_inputs.testId, .testTitleData = m_inputs.testTitleData});
    }
}

void ViewResultDialogBox::viewResult()
{
    if (m_requested)
        return;
    m_requested = true;
    if (!m_inputs.testTitleData.fromTestMaker)
        tk::read<TestTitleBloc>(this).add(LoadTestTitle{
            .start = QStringLiteral("-1"), .testSeriesId = m_inputs.testSeriesId, .subjectId = m_inputs.subjectId});
    tk::read<TestResultDataBloc>(this).add(
        GetTestResultDataEvent{.testId = m_inputs.testId, .testTitleData = m_inputs.testTitleData});
}

void ViewResultDialogBox::dismiss()
{
    close(QString());
}

void ViewResultDialogBox::react(const TestResultDataState& state)
{
    // Only the answer to this dialog's own request.
    if (!m_requested || m_closed || m_loading)
        return;
    if (std::holds_alternative<TestResultDataError>(state) || std::holds_alternative<TestResultDataNoData>(state)) {
        close(kNoDataMessage);
    } else if (const auto* loaded = std::get_if<TestResultDataLoaded>(&state)) {
        m_loading = true;
        tk::detach(loadAndOpen(*loaded));
    }
}

QCoro::Task<> ViewResultDialogBox::loadAndOpen(TestResultDataLoaded loaded)
{
    const QPointer<ViewResultDialogBox> self(this);
    const bool topScorers = isOn(m_configuration->testRemoteConfig.TOP_SCORERS_ENABLED);
    const bool classic = m_configuration->testRemoteConfig.TEST_RESULT_NEW_UPDATED_UI == QStringLiteral("0");
    const Inputs inputs = m_inputs;
    ComputedTestResult::Request request{.testId = inputs.testId,
                                        .answerPaper = inputs.answerPaper,
                                        .test = inputs.testTitleData,
                                        .partialMarking = inputs.partialMarking,
                                        .questionsUrl = inputs.questionsUrl,
                                        .translationQuestionsUrl = inputs.translationQuestionsUrl,
                                        .data = loaded.data,
                                        .topScorersEnabled = topScorers};
    std::optional<ComputedTestResult> computed;
    try {
        computed = co_await ComputedTestResult::load(std::move(request));
    } catch (...) {
        dLog(QStringLiteral("[ViewResultDialogBox] result not loaded: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
    }
    if (!self)
        co_return;
    if (!computed) {
        close(kNoDataMessage);
        co_return;
    }
    tk::Navigator& navigator = tk::Navigator::of(this);
    close(QString());
    openResultScreen(navigator, *computed, inputs, classic, topScorers);
}

void ViewResultDialogBox::openResultScreen(tk::Navigator& navigator, const ComputedTestResult& computed,
                                           const Inputs& inputs, bool classic, bool topScorers)
{
    if (classic) {
        moveTo(&navigator, classicResult(computed, inputs, topScorers), {.pushReplacement = true});
        return;
    }
    moveTo(&navigator, new NewTestResult({.overview = computed.overview,
                                          .topScorers = computed.topScorers,
                                          .rank = computed.rank,
                                          .test = inputs.testTitleData,
                                          .solutions = computed.solutions,
                                          .translationSolutions = computed.translationSolutions},
                                         computed.result));
}

void ViewResultDialogBox::close(const QString& message)
{
    if (m_closed)
        return;
    m_closed = true;
    tk::Navigator& navigator = tk::Navigator::of(this);
    const bool exam = m_inputs.isAfterSubmission;
    navigator.pop();
    if (exam && navigator.canPop())
        navigator.pop();
    if (!message.isEmpty())
        UIHelper::showMessage(&navigator, message);
}
