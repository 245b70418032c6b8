/*
 * Lays out the row from left to right once, in the constructor, from the question and the settings
 * given. Afterwards only the stopwatch changes by itself, and timeText() reads the time back from
 * it. The bookmark and the report icon work on copies of the question, so neither depends on the
 * caller's object staying alive.
 */
#include "app/ui/test_title/question_stats_row.h"

#include "app/config/style/material_icon.h"
#include "app/models/tests/question_details.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/primary_button.h"
#include "app/ui/report_test_question.h"
#include "app/ui/save_question_status_widget.h"
#include "app/ui/tappable_card.h"
#include "app/ui/test_title/question_page_settings.h"
#include "app/ui/test_title/stopwatch_widget.h"
#include "app/ui/widget_colors.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr MaterialIcon kReportIcon{0xE002};
const QColor kReportYellow(0xFF, 0xC1, 0x07);
const QColor kPositiveGreen(0x2E, 0x7D, 0x32);
const QColor kNegativeRed(0xD3, 0x2F, 0x2F);
// The same red as kNegativeRed, with full opacity, in the colour type the button takes.
constexpr tk::Color kSubmitRed{0xFFD32F2F};

QLabel* marksLabel(const QString& text, const QColor& color)
{
    auto* label = new QLabel(text);
    // Plain text keeps Qt from reading markup into marks that come from the question's data.
    label->setTextFormat(Qt::PlainText);
    setTextColor(label, color);
    return label;
}

} // namespace

QuestionStatsRow::QuestionStatsRow(const QuestionDetails& question, const QuestionPageSettings& settings,
                                   TestPaperBloc& paperBloc, QWidget* parent)
    : QWidget(parent), m_stopwatch(new StopwatchWidget(question, paperBloc))
{
    setObjectName(QStringLiteral("QuestionStatsRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 12, 4);
    row->setSpacing(10);
    m_stopwatch->setObjectName(QStringLiteral("questionTime"));
    row->addWidget(m_stopwatch);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedHeight(18);
    row->addWidget(divider);
    // The signs are added here, so marks stored as "4" and "1" show as "+4" and "-1".
    row->addWidget(marksLabel(QStringLiteral("+") + question.positiveMarks, kPositiveGreen));
    row->addWidget(marksLabel(QStringLiteral("-") + question.negativeMarks, kNegativeRed));
    // The saved list and the saved-questions screen know the question by
    // the test it was saved from.
    const QuestionDetails saved = question.copyWith({.testId = settings.testId, .testSeriesId = settings.testSeriesId});
    row->addWidget(new SaveQuestionStatusWidget(
        {.question = saved, .testId = settings.testId, .seriesId = settings.testSeriesId}));
    // The stretch takes the spare width, pushing the submit button, if there is one, and the
    // report icon to the right end.
    row->addStretch();
    if (settings.showSubmitInBottom) {
        row->addWidget(new PrimaryButton({.onPressed = settings.onSubmitTest,
                                          .title = QStringLiteral("Submit Test"),
                                          .isFullWidth = false,
                                          .fontSize = 13,
                                          .backgroundColor = kSubmitRed,
                                          .height = 30,
                                          .insets = {.left = 12, .top = 0, .right = 12, .bottom = 0}}));
    }
    // The question and the test id are captured by value, because a tap can come long after the
    // constructor's references are gone. The question reported is the one passed in, not the copy
    // made for saving.
    auto* report = new TappableCard(
        [this, question, testId = settings.testId] { showReportTestQuestionDialog(this, question, testId); });
    report->setObjectName(QStringLiteral("reportQuestion"));
    (new QHBoxLayout(report))->addWidget(new MaterialIconView(kReportIcon, 24, kReportYellow));
    // The layout was given to the card just above; without this its default margins would surround
    // the icon.
    report->layout()->setContentsMargins(0, 0, 0, 0);
    row->addWidget(report);
}

QString QuestionStatsRow::timeText() const
{
    return m_stopwatch->shownText();
}
