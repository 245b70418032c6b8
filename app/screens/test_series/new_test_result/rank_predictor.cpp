/*
 * Shows a rank badge over a ruler of marks and updates the badge as the ruler moves. The
 * prediction list is fixed at construction and gives both the ruler's end and the first rank.
 * After that, each valueChanged signal leads to showRank(), which looks the mark up again by a
 * linear search.
 */
#include "app/screens/test_series/new_test_result/rank_predictor.h"

#include "app/screens/test_series/new_test_result/result_card_heading.h"
#include "app/screens/test_series/result_colors.h"
#include "app/ui/ruler_picker.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/text/number_parse.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The marks of an entry as a number; none for null or unreadable marks.
std::optional<double> predictionMarks(const RankPredictorModel& prediction)
{
    return prediction.marks ? tk::parseDouble(prediction.marks->trimmed()) : std::nullopt;
}

} // namespace

// The members are initialised in the header's order, so the list is moved in first and the rank
// and ruler are computed from the member, not from the emptied parameter.
RankPredictor::RankPredictor(QList<RankPredictorModel> predictions, QWidget* parent)
    : QWidget(parent),
      m_predictions(std::move(predictions)),
      m_rank(startRank(m_predictions)),
      m_badge(new QLabel),
      m_ruler(new RulerPicker(endMark(m_predictions), kStartMark))
{
    setObjectName(QStringLiteral("RankPredictor"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(12);
    column->addWidget(resultCardHeading(QStringLiteral("Rank Predictor")));

    m_badge->setObjectName(QStringLiteral("predictedRank"));
    m_badge->setTextFormat(Qt::PlainText);
    m_badge->setContentsMargins(16, 8, 16, 8);
    m_badge->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 12px;").arg(tk::toQColor(ResultColors::blue).name()));
    applyTextStyle(m_badge, {.color = tk::Color(0xFFFFFFFF), .fontSize = 16, .fontWeight = 700});
    column->addWidget(m_badge, 0, Qt::AlignHCenter);
    column->addWidget(m_ruler);
    m_badge->setText(QStringLiteral("Rank ") + m_rank);
    connect(m_ruler, &RulerPicker::valueChanged, this, &RankPredictor::showRank);
}

QString RankPredictor::getRank(const QList<RankPredictorModel>& predictions, qint64 marks)
{
    for (const RankPredictorModel& prediction : predictions) {
        // The comparison is exact and `marks` is whole, so an entry of "50.0" answers for 50 but
        // one of "50.5" is never found.
        if (const std::optional<double> number = predictionMarks(prediction); number && *number == double(marks))
            return QString::number(prediction.rank);
    }
    return QStringLiteral("0");
}

double RankPredictor::endMark(const QList<RankPredictorModel>& predictions)
{
    const double last = predictions.isEmpty() ? 0 : predictionMarks(predictions.last()).value_or(0);
    // Only the last entry is looked at, so the list is expected in rising order of marks. 99.5
    // gives 100, and 180.5 gives 180.
    return last < 100 ? 100 : std::trunc(last);
}

QString RankPredictor::startRank(const QList<RankPredictorModel>& predictions)
{
    // The test is strict: a list that ends at exactly 50 starts with "0".
    if (!predictions.isEmpty() && predictionMarks(predictions.last()).value_or(0) > kStartMark)
        return getRank(predictions, qint64(kStartMark));
    return QStringLiteral("0");
}

void RankPredictor::showRank(double value)
{
    // The ruler's value is cut to a whole mark before the lookup, so 72.9 shows the rank of 72.
    m_rank = getRank(m_predictions, qint64(std::trunc(value)));
    m_badge->setText(QStringLiteral("Rank ") + m_rank);
}
