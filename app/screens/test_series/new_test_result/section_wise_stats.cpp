/*
 * Builds a section's result card from top to bottom: the name beside a painted score badge, a
 * caption, then a row of three outcome columns. The constructor takes the card's layout from
 * placeResultCard and fills it, with SectionMarksBadge and allQuestiontTimeWidget making the
 * repeated or painted parts. Counts and times are turned into text during construction and the
 * entity is not kept, so new figures need a new widget.
 */
#include "app/screens/test_series/new_test_result/section_wise_stats.h"

#include "app/models/tests/section_overview_entity.h"
#include "app/screens/test_series/result_card.h"
#include "app/screens/test_series/result_colors.h"
#include "app/screens/test_series/result_figures.h"
#include "app/screens/test_series/result_text.h"
#include "app/ui/elided_text.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/text/dart_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kMarksBadgeSide = 60;
constexpr tk::Color kSectionBlack{0xFF000000};

// "Marks" over the score, on a blue circle.
class SectionMarksBadge final : public QWidget {
public:
    explicit SectionMarksBadge(double score)
    {
        setFixedSize(kMarksBadgeSide, kMarksBadgeSide);
        auto* column = new QVBoxLayout(this);
        // Of the 60 px side, 8 px above and below leave 44 px for the two labels. The side margins
        // are narrow to give a long score more width.
        column->setContentsMargins(2, 8, 2, 8);
        column->setSpacing(0);
        column->addWidget(resultText(QStringLiteral("Marks"), {.color = ResultColors::lightGrey, .fontSize = 12}));
        QLabel* value =
            resultText(tk::dartText(score), {.color = tk::Color(0xFFFFFFFF), .fontSize = 14, .fontWeight = 700});
        value->setObjectName(QStringLiteral("sectionMarks"));
        column->addWidget(value);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tk::toQColor(ResultColors::blue));
        // The fixed square size makes this ellipse a circle. Qt paints child widgets after their
        // parent, so both labels appear on top of it.
        painter.drawEllipse(rect());
    }
};

// Makes one outcome column. `color` marks the count alone, while the label stays grey and the time
// black. `seconds` is the total for the outcome, not a time per question.
QWidget* allQuestiontTimeWidget(const QString& label, qint64 count, qint64 seconds, tk::Color color)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(resultText(label, {.color = ResultColors::grey, .fontSize = 14}));
    layout->addWidget(resultText(QString::number(count), {.color = color, .fontSize = 16, .fontWeight = 700}));
    layout->addWidget(resultText(u"In " + result_figures::durationText(seconds),
                                 {.color = kSectionBlack, .fontSize = 14, .fontWeight = 700}));
    return column;
}

} // namespace

SectionWiseStats::SectionWiseStats(const SectionOverviewEntity& section, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SectionWiseStats"));
    QBoxLayout* column = placeResultCard(this, 12, 3, QMargins(16, 14, 16, 16), 12);

    auto* top = new QHBoxLayout;
    // Stretch 1 against the badge's 0 gives the name the spare width, so a long name is fitted to
    // that space without squeezing the badge.
    top->addWidget(new ElidedText(section.sectionName, {.color = kSectionBlack, .fontSize = 20, .fontWeight = 700}, 2),
                   1);
    top->addWidget(new SectionMarksBadge(section.score), 0, Qt::AlignVCenter);
    // Adding the filled row to the card's layout also gives its widgets their parent.
    column->addLayout(top);
    column->addWidget(resultText(QStringLiteral("Section Question Stats"),
                                 {.color = kSectionBlack, .fontSize = 14, .fontWeight = 700}));

    // Equal stretch factors share out the spare width evenly among the three columns.
    auto* counts = new QHBoxLayout;
    counts->addWidget(allQuestiontTimeWidget(QStringLiteral("Correct"), section.correct,
                                             section.correctAnswerTimeConsumed, ResultColors::green),
                      1);
    counts->addWidget(allQuestiontTimeWidget(QStringLiteral("Incorrect"), section.incorrect,
                                             section.wrongAnswerTimeConsumed, ResultColors::red),
                      1);
    counts->addWidget(allQuestiontTimeWidget(QStringLiteral("Unattempted"), section.unattempted,
                                             section.unAttemptedAnswerTimeConsumed, kSectionBlack),
                      1);
    column->addLayout(counts);
}
