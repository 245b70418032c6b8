/*
 * Turns each loaded summary of the attempt into the summary page. A state comes from the attempt
 * controller through the BlocBuilder to summary(), which builds a whole page for a new attempt or
 * refreshes the counts and rows of the page it already made. The last state is kept in m_shown,
 * which page(), the back arrow and submitTest() read, so it has to be stored before a page is
 * built. Input goes the other way: the back arrow adds an event to the attempt controller, while
 * submitting reads the countdown and opens the sheet with a copy of the record.
 */
#include "app/screens/omr_test/omr_test_details_screen.h"

#include "app/blocs/omr_test/omr/omr_test_bloc.h"
#include "app/blocs/omr_test/omr_test_timer/omr_test_timer_bloc.h"
#include "app/helpers/ui_helper_dates.h"
#include "app/screens/omr_test/omr_countdown.h"
#include "app/screens/omr_test/omr_exam_bar.h"
#include "app/screens/omr_test/omr_pill.h"
#include "app/screens/omr_test/omr_submit_test_sheet.h"
#include "app/screens/omr_test/omr_test_options_builder.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/text/number_parse.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

namespace {

// Less the row's 4-pixel margins above and below, this leaves 44 pixels for the bubble row, which
// asks for 40 while its scroll bar is hidden.
constexpr int kOmrSummaryRowHeight = 52;

// The label is made without a parent; the layout it is added to gives it one, and with that an
// owner.
QLabel* omrSummaryText(const QString& text, bool bold = false)
{
    auto* label = new QLabel(text);
    applyTextStyle(label, {.color = tk::Color(0xFF212121), .fontSize = 15, .fontWeight = bold ? 700 : 400});
    return label;
}

QWidget* omrSummaryBanner()
{
    auto* banner = new QWidget;
    // A plain QWidget leaves its background to its parent unless it is told to fill it, so the
    // palette colour set below would not show without this.
    banner->setAutoFillBackground(true);
    QPalette ground = banner->palette();
    ground.setColor(QPalette::Window, QColor(0xE3, 0xF2, 0xFD));
    banner->setPalette(ground);
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(10, 6, 10, 6);
    row->addWidget(new MaterialIconView({0xE5DB}, 20, QColor(0x16, 0x6B, 0xF5))); // arrow_downward
    row->addWidget(omrSummaryText(QStringLiteral("Mark your answers below")), 1);
    return banner;
}

// The count comes from the record's question text, not from its list of attempt rows. "20" gives
// 20 rows; text that does not parse and a negative number both give 0, so the list is never asked
// for a negative count.
qsizetype omrSummaryRowCount(const TestOmrModel& record)
{
    return std::max<qint64>(tk::parseInteger(record.questions).value_or(0), 0);
}

} // namespace

OMRTestDetailsScreen::OMRTestDetailsScreen(OmrTestBloc& attempt, OmrTestTimerBloc& countdown, bool viewMode,
                                           const TestOmrSolutionModel* answerKey, QWidget* parent)
    : QWidget(parent), m_attempt(attempt), m_countdown(countdown), m_viewMode(viewMode), m_answerKey(answerKey)
{
    setObjectName(QStringLiteral("OMRTestDetailsScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The second function lets only loaded summaries cause a rebuild, so a move to another state
    // leaves the last summary in place. The first still handles other states by handing back the
    // current widget.
    layout->addWidget(new tk::BlocBuilder<OmrTestState>(
        attempt,
        [this](const OmrTestState& state, QWidget* current) {
            const auto* loaded = std::get_if<TestSummaryLoaded>(&state);
            return loaded ? summary(*loaded, current) : current;
        },
        [](const OmrTestState&, const OmrTestState& state) {
            return std::holds_alternative<TestSummaryLoaded>(state);
        }));
}

QWidget* OMRTestDetailsScreen::summary(const TestSummaryLoaded& state, QWidget* current)
{
    // Record pointers are compared, not their contents: the same pointer means the same attempt.
    // The page must also still exist and be the widget on show. This has to be worked out before
    // the next line overwrites the state it compares with.
    const bool sameAttempt = m_page && current == m_page && m_shown && m_shown->record == state.record;
    // Stored before page() is called, because page() takes both counts from m_shown.
    m_shown = state;
    if (!sameAttempt)
        return page(state.record);
    // The marks may have changed since: every row is made again.
    m_notAnswered->setText(state.notAnswered);
    m_answered->setText(state.answered);
    // A bubble's colour is fixed when it is made, so a repaint would not show a new mark; the rows
    // have to be built afresh.
    m_rows->resetItems(omrSummaryRowCount(*state.record));
    return m_page;
}

// Builds the page top to bottom: bar, marking scheme, counts, banner, rows and, outside view mode,
// the button. It also sets m_page, the two count labels and m_rows, which summary() later updates
// in place. The labels are plain pointers into this page, so they may be used only while m_page is
// the page on show, which summary() checks first.
QWidget* OMRTestDetailsScreen::page(const SharedTestOmrModel& shared)
{
    const TestOmrModel& record = *shared;
    auto* page = new QWidget;
    m_page = page;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(topBar());

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 10, 16, 10);
    body->setSpacing(10);
    auto* scheme = new QHBoxLayout;
    scheme->setSpacing(6);
    scheme->addWidget(omrSummaryText(QStringLiteral("Questions:")));
    // Shown as the record's own text, even where omrSummaryRowCount() cannot read it as a number
    // and makes no rows.
    scheme->addWidget(omrSummaryText(record.questions, true));
    scheme->addSpacing(12);
    scheme->addWidget(omrSummaryText(QStringLiteral("Marking Scheme:")));
    auto* positive = new OmrPill(QStringLiteral("+") + tk::dartText(record.positiveMarks), OmrPill::kGreen);
    positive->setObjectName(QStringLiteral("omrPositiveMarks"));
    scheme->addWidget(positive);
    auto* negative = new OmrPill(QStringLiteral("-") + tk::dartText(record.negativeMarks), OmrPill::kRed);
    negative->setObjectName(QStringLiteral("omrNegativeMarks"));
    scheme->addWidget(negative);
    scheme->addStretch(1);
    body->addLayout(scheme);

    auto* counts = new QHBoxLayout;
    counts->setSpacing(6);
    m_notAnswered = omrSummaryText(m_shown->notAnswered, true);
    m_notAnswered->setObjectName(QStringLiteral("omrNotAnswered"));
    counts->addWidget(m_notAnswered);
    counts->addWidget(omrSummaryText(QStringLiteral("Not Answered")));
    counts->addSpacing(12);
    m_answered = new OmrPill(m_shown->answered, OmrPill::kGreen);
    m_answered->setObjectName(QStringLiteral("omrAnswered"));
    counts->addWidget(m_answered);
    counts->addWidget(omrSummaryText(QStringLiteral("Answered")));
    counts->addStretch(1);
    body->addLayout(counts);
    body->addWidget(omrSummaryBanner());
    column->addLayout(body);

    const TestOmrSolutionModel* key = m_answerKey;
    // The row maker runs whenever the list wants a row, which can be after page() has returned. It
    // therefore holds its own share of the record and a copy of the key pointer, not the local
    // reference. The key itself is not kept alive by this.
    auto* rows = new LazyList(
        omrSummaryRowCount(record),
        [shared, key](int index) {
            auto* row = new QWidget;
            row->setFixedHeight(kOmrSummaryRowHeight);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(16, 4, 16, 4);
            line->setSpacing(12);
            // The list counts from 0 and the label from 1: index 0 reads "Q-1". The bubble row
            // below gets the 0-based index.
            QLabel* number = omrSummaryText(QStringLiteral("Q-") + QString::number(index + 1), true);
            // One width for short and long numbers, so the bubbles of "Q-9" and "Q-10" start at
            // the same place.
            number->setFixedWidth(56);
            line->addWidget(number);
            // With marking off, a tap on a bubble loads that question and leaves the answer as it
            // is.
            line->addWidget(
                new OMRTestOptionsBuilder({.record = shared, .position = index, .answerKey = key, .marking = false}),
                1);
            return row;
        },
        Axis::Vertical, false);
    rows->setObjectName(QStringLiteral("omrSummaryRows"));
    m_rows = rows;
    // The stretch gives the rows all the height the fixed parts leave, which keeps the button at
    // the bottom edge.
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

QWidget* OMRTestDetailsScreen::topBar()
{
    auto* bar = new OmrExamBar;
    // Back to the question the summary was opened from.
    bar->addBackArrow([this] {
        if (m_shown)
            m_attempt.add(LoadQuestion{.position = m_shown->position, .record = m_shown->record});
    });
    bar->addTitle(QStringLiteral("Back to Question Paper"));
    if (!m_viewMode)
        bar->addClock(omr_countdown::label(m_countdown), true);
    return bar;
}

// Needs a running countdown, for the seconds left, and a shown summary, for the record and the
// answered count; if either is missing the call does nothing.
void OMRTestDetailsScreen::submitTest()
{
    const auto* running = std::get_if<TimeUpdated>(&m_countdown.state());
    if (!running || !m_shown)
        return;
    // The seconds are read once and used for both the sheet's clock text and the submitted record,
    // so the two agree.
    const QString secondsLeft = QString::number(running->secondsLeft);
    // copyWith() gives a separate record carrying the seconds, so closing the sheet leaves the
    // shown record as it was. The height is 40 % of the top-level window, cut to whole pixels: a
    // window 899 high gives 359.
    OmrSubmitTestSheet::show(this, {.timeRemaining = UIHelper::formatDuration(running->secondsLeft),
                                    .questions = m_shown->record->questions,
                                    .answered = m_shown->answered,
                                    .submitted = std::make_shared<TestOmrModel>(m_shown->record->copyWith(secondsLeft)),
                                    .height = int(window()->height() * 0.4)});
}
