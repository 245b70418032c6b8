#include "app/screens/omr_test/omr_test_details_screen.h"

#include "app/blocs/omr_test/omr/omr_test_bloc.h"
#include "app/blocs/omr_test/omr_test_timer/omr_test_timer_bloc.h"
#include "app/helpers/ui_helper_dates.h"
#include "app/screens/omr_test/omr_countdown.h"
#include "app/screens/omr_test/omr_exam_bar.h"
#include "app/screens/omr_test/omr_submit_test_sheet.h"
#include "app/screens/omr_test/omr_test_options_builder.h"
#include "app/ui/lazy_list.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/text/number_parse.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kOmrSummaryRowHeight = 52;

QLabel* omrSummaryText(const QString& text, bool bold = false)
{
    auto* label = new QLabel(text);
    applyTextStyle(label, {.color = tk::Color(0xFF212121), .fontSize = 15, .fontWeight = bold ? 700 : 400});
    return label;
}

QLabel* omrPill(const QString& text, const char* name, const QColor& colour)
{
    auto* pill = new QLabel(text);
    pill->setObjectName(QString::fromLatin1(name));
    pill->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; border-radius: 10px; padding: 2px 10px; "
                                       "font-size: 14px; font-weight: 700; }")
                            .arg(colour.name()));
    return pill;
}

const QColor kOmrPillGreen(0x4C, 0xAF, 0x50);
const QColor kOmrPillRed(0xF4, 0x43, 0x36);

} // namespace

OMRTestDetailsScreen::OMRTestDetailsScreen(OmrTestBloc& attempt, OmrTestTimerBloc& countdown, bool viewMode,
                                           const TestOmrSolutionModel* answerKey, QWidget* parent)
    : QWidget(parent), m_attempt(attempt), m_countdown(countdown), m_viewMode(viewMode), m_answerKey(answerKey)
{
    setObjectName(QStringLiteral("OMRTestDetailsScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new tk::BlocBuilder<OmrTestState>(
        attempt,
        [this](const OmrTestState& state, QWidget* current) {
            const auto* loaded = std::get_if<TestSummaryLoaded>(&state);
            return loaded ? summary(*loaded) : current;
        },
        [](const OmrTestState&, const OmrTestState& state) {
            return std::holds_alternative<TestSummaryLoaded>(state);
        }));
}

QWidget* OMRTestDetailsScreen::summary(const TestSummaryLoaded& state)
{
    m_shown = state;
    const TestOmrModel& record = *state.record;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(topBar(state));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 10, 16, 10);
    body->setSpacing(10);
    auto* scheme = new QHBoxLayout;
    scheme->setSpacing(6);
    scheme->addWidget(omrSummaryText(QStringLiteral("Questions:")));
    scheme->addWidget(omrSummaryText(record.questions, true));
    scheme->addSpacing(12);
    scheme->addWidget(omrSummaryText(QStringLiteral("Marking Scheme:")));
    scheme->addWidget(
        omrPill(QStringLiteral("+") + tk::dartText(record.positiveMarks), "omrPositiveMarks", kOmrPillGreen));
    scheme->addWidget(
        omrPill(QStringLiteral("-") + tk::dartText(record.negativeMarks), "omrNegativeMarks", kOmrPillRed));
    scheme->addStretch(1);
    body->addLayout(scheme);

    auto* counts = new QHBoxLayout;
    counts->setSpacing(6);
    QLabel* notAnswered = omrSummaryText(state.notAnswered, true);
    notAnswered->setObjectName(QStringLiteral("omrNotAnswered"));
    counts->addWidget(notAnswered);
    counts->addWidget(omrSummaryText(QStringLiteral("Not Answered")));
    counts->addSpacing(12);
    counts->addWidget(omrPill(state.answered, "omrAnswered", kOmrPillGreen));
    counts->addWidget(omrSummaryText(QStringLiteral("Answered")));
    counts->addStretch(1);
    body->addLayout(counts);

    auto* banner = new QWidget;
    banner->setStyleSheet(QStringLiteral("background: #E3F2FD; border-radius: 6px;"));
    auto* bannerRow = new QHBoxLayout(banner);
    bannerRow->setContentsMargins(10, 6, 10, 6);
    bannerRow->addWidget(new MaterialIconView({0xE5DB}, 20, QColor(0x16, 0x6B, 0xF5))); // arrow_downward
    bannerRow->addWidget(omrSummaryText(QStringLiteral("Mark your answers below")), 1);
    body->addWidget(banner);
    column->addLayout(body);

    const SharedTestOmrModel shared = state.record;
    const TestOmrSolutionModel* key = m_answerKey;
    auto* rows = new LazyList(
        std::max<qint64>(tk::parseInteger(record.questions).value_or(0), 0),
        [shared, key](int index) {
            auto* row = new QWidget;
            row->setFixedHeight(kOmrSummaryRowHeight);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(16, 4, 16, 4);
            line->setSpacing(12);
            QLabel* number = omrSummaryText(QStringLiteral("Q-") + QString::number(index + 1), true);
            number->setFixedWidth(56);
            line->addWidget(number);
            line->addWidget(
                new OMRTestOptionsBuilder({.record = shared, .position = index, .answerKey = key, .marking = false}),
                1);
            return row;
        },
        Axis::Vertical, false);
    rows->setObjectName(QStringLiteral("omrSummaryRows"));
    m_rows = rows;
    column->addWidget(rows, 1);

    if (!m_viewMode) {
        auto* submit =
            new PrimaryButton({.onPressed = [this] { submitTest(); }, .title = QStringLiteral("Submit Test")});
        submit->setObjectName(QStringLiteral("omrSummarySubmit"));
        auto* foot = new QVBoxLayout;
        foot->setContentsMargins(16, 8, 16, 12);
        foot->addWidget(submit);
        column->addLayout(foot);
    }
    return page;
}

QWidget* OMRTestDetailsScreen::topBar(const TestSummaryLoaded& state)
{
    OmrExamBar* bar = new OmrExamBar;
    const SharedTestOmrModel record = state.record;
    const qsizetype position = state.position;
    bar->addBackArrow(
        [this, record, position] { m_attempt.add(LoadQuestion{.position = position, .record = record}); });
    bar->addTitle(QStringLiteral("Back to Question Paper"));
    if (!m_viewMode)
        bar->addClock(omr_countdown::label(m_countdown), true);
    return bar;
}

void OMRTestDetailsScreen::submitTest()
{
    const auto* running = std::get_if<TimeUpdated>(&m_countdown.state());
    if (!running || !m_shown)
        return;
    const QString secondsLeft = QString::number(running->secondsLeft);
    OmrSubmitTestSheet::show(this, {.timeRemaining = UIHelper::formatDuration(running->secondsLeft),
                                    .questions = m_shown->record->questions,
                                    .answered = m_shown->answered,
                                    .submitted = std::make_shared<TestOmrModel>(m_shown->record->copyWith(secondsLeft)),
                                    .height = int(window()->height() * 0.4)});
}
