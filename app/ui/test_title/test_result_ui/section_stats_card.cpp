/*
 * Builds one section's result card from top to bottom in the constructor and keeps no pointer to
 * the parts. Each figure becomes a small label-over-value column made by buildSectionStatColumn(),
 * and rows of such columns go under headings into the layout that placeResultCard() returns. The
 * section is read only while the card is built, so new figures need a new card.
 */
#include "app/ui/test_title/test_result_ui/section_stats_card.h"

#include "app/models/tests/section_overview_entity.h"
#include "app/screens/test_series/new_test_result/time_stats_grid.h"
#include "app/screens/test_series/result_card.h"
#include "app/screens/test_series/result_colors.h"
#include "app/screens/test_series/result_text.h"
#include "toolkit/text/dart_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr tk::Color kSectionCardBlack{0xFF000000};

QLabel* sectionCardHeading(const QString& text)
{
    return resultText(text, {.color = kSectionCardBlack, .fontSize = 14, .fontWeight = 700},
                      Qt::AlignLeft | Qt::AlignVCenter);
}

// Stacks a grey label over its value in the given colour. The widget has no parent when it is
// returned, so the caller must put it in a layout, which gives it an owner.
QWidget* buildSectionStatColumn(tk::Color color, const QString& label, const QString& value, int fontWeight)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(resultText(label, {.color = ResultColors::darkGrey, .fontSize = 12, .fontWeight = 700}));
    QLabel* shown = resultText(value, {.color = color, .fontSize = 14, .fontWeight = fontWeight});
    // Every value on the card gets this same name, two marks and three counts, so a search by name
    // alone does not tell them apart.
    shown->setObjectName(QStringLiteral("sectionStatValue"));
    layout->addWidget(shown);
    return column;
}

} // namespace

SectionStatsCard::SectionStatsCard(const SectionOverviewEntity& section, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SectionStatsCard"));
    QBoxLayout* column = placeResultCard(this, 12, 3, QMargins(14, 12, 14, 14), 10);
    column->addWidget(resultText(section.sectionName, {.color = kSectionCardBlack, .fontSize = 16, .fontWeight = 700},
                                 Qt::AlignLeft | Qt::AlignVCenter));

    column->addWidget(sectionCardHeading(QStringLiteral("Section Marks")));
    // Both columns get stretch 1 and share the width evenly, whatever the length of their texts.
    // The row belongs to nobody until addLayout() hands it to the card's column.
    auto* marks = new QHBoxLayout;
    marks->addWidget(
        buildSectionStatColumn(kSectionCardBlack, QStringLiteral("Score"), tk::dartText(section.score), 700), 1);
    // The cut-off is already text and is shown as it comes, while the score has to pass through
    // tk::dartText().
    marks->addWidget(
        buildSectionStatColumn(kSectionCardBlack, QStringLiteral("Cutt off score"), section.cutoffScore, 700), 1);
    column->addLayout(marks);

    column->addWidget(sectionCardHeading(QStringLiteral("Section Question Stats")));
    auto* counts = new QHBoxLayout;
    counts->addWidget(
        buildSectionStatColumn(ResultColors::green, QStringLiteral("Correct"), QString::number(section.correct), 400),
        1);
    counts->addWidget(
        buildSectionStatColumn(ResultColors::red, QStringLiteral("Incorrect"), QString::number(section.incorrect), 400),
        1);
    counts->addWidget(buildSectionStatColumn(ResultColors::darkGrey, QStringLiteral("Unattempted"),
                                             QString::number(section.unattempted), 400),
                      1);
    column->addLayout(counts);

    // The same heading again, over the times.
    column->addWidget(sectionCardHeading(QStringLiteral("Section Question Stats")));
    column->addWidget(new TimeStatsGrid(section));
}
