/*
 * Draws one scorer as a row inside a shared result card: a painted rank circle on the left, then
 * the name over the marks in the remaining width. placeResultCard fills the widget with the card
 * and returns the layout that the constructor adds the parts to. The model is read during
 * construction and not kept, so a changed scorer needs a new card.
 */
#include "app/screens/test_series/new_test_result/scorer_card.h"

#include "app/models/tests/top_scorers_model.h"
#include "app/screens/test_series/result_card.h"
#include "app/screens/test_series/result_colors.h"
#include "app/screens/test_series/result_text.h"
#include "app/ui/elided_text.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/text/dart_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kScorerRankSide = 48;

// Null becomes empty text, so a missing field leaves its label blank.
QString scorerText(const tk::Json& value)
{
    return value.is_null() ? QString() : tk::dartText(value);
}

// The rank, white on a red circle.
class ScorerRank final : public QLabel {
public:
    explicit ScorerRank(const QString& rank)
    {
        setText(rank);
        // Plain text keeps markup characters in a rank from being read as rich text.
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        setFixedSize(kScorerRankSide, kScorerRankSide);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // The inner block ends this painter before QLabel::paintEvent opens its own, as Qt
            // allows one active painter per widget. The circle goes first, or it would cover the
            // number.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(tk::toQColor(ResultColors::red));
            painter.drawEllipse(rect());
        }
        QLabel::paintEvent(event);
    }
};

} // namespace

ScorerCard::ScorerCard(const TopScorersModel& scorer, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ScorerCard"));
    QBoxLayout* row = placeResultCard(this, 8, 4, QMargins(12, 10, 12, 14), 12, QBoxLayout::LeftToRight);
    auto* rank = new ScorerRank(scorerText(scorer.rank));
    rank->setObjectName(QStringLiteral("scorerRank"));
    QFont font = rank->font();
    font.setPixelSize(20);
    font.setBold(true);
    rank->setFont(font);
    QPalette palette = rank->palette();
    // QLabel draws plain text in the WindowText role.
    palette.setColor(QPalette::WindowText, Qt::white);
    rank->setPalette(palette);
    row->addWidget(rank, 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(new ElidedText(scorerText(scorer.name),
                                     {.color = tk::Color(0xFF000000), .fontSize = 16, .fontWeight = 700}, 2));
    column->addWidget(resultText(scorerText(scorer.marks), {.color = ResultColors::grey, .fontSize = 16},
                                 Qt::AlignLeft | Qt::AlignVCenter));
    row->addLayout(column, 1);
}
