/*
 * Draws a table comparing the user's attempt with the topper and the average. The constructor asks
 * rows() for five measures, each with three texts, three bar fractions and a tint, and places them
 * in a grid under a header line. The static helpers turn the loosely typed reply values into
 * display text and into shares between 0 and 1, falling back to empty text or zero when a value
 * cannot be read. Everything is computed once, so new figures need a new widget.
 */
#include "app/screens/test_series/new_test_result/compare_with_toppers.h"

#include "app/screens/test_series/new_test_result/result_card_heading.h"
#include "app/screens/test_series/result_colors.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/text/fixed_decimal.h"
#include "toolkit/text/number_parse.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kComparisonCellHeight = 50;
const QColor kComparisonBorder(0xE0, 0xE0, 0xE0);

QString comparisonText(const tk::Json& value)
{
    return value.is_null() ? QString() : tk::dartText(value);
}

// Text that does not parse counts as 0, which calculateValue() then treats as no share.
double comparisonNumber(const QString& text)
{
    return tk::parseDouble(text.trimmed()).value_or(0);
}

// One cell: its text over a bar of the row's tint that fills `fraction` of
// the cell from the left, on a white track.
class ComparisonCell final : public QWidget {
public:
    // `textAlpha` also selects the colour: a negative value writes in the tint, while 0 to 255
    // writes in black at that opacity. The body cells pass 153, which is 60 percent. The fraction
    // is clamped so the bar cannot leave the cell.
    ComparisonCell(const QString& text, double fraction, const QColor& tint, const QColor& fill, int textAlpha)
        : m_fraction(std::clamp(fraction, 0.0, 1.0)), m_tint(tint), m_fill(fill)
    {
        setMinimumHeight(kComparisonCellHeight);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        auto* label = new QLabel(text);
        // Values from the reply are shown literally, so markup characters in them are not
        // interpreted.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        // Header cells write in their tint, the others in black.
        QColor color = tint;
        if (textAlpha >= 0) {
            color = Qt::black;
            color.setAlpha(textAlpha);
        }
        // rgba() carries the alpha set above, so the opacity has to be applied to the colour
        // before this conversion.
        applyTextStyle(label, {.color = tk::Color(color.rgba()), .fontSize = 14, .fontWeight = 500});
        layout->addWidget(label);
    }

protected:
    // Painted from back to front: track, bar, border. The label is a child widget and so is drawn
    // over all three. In a cell 200 pixels wide, a fraction of 0.25 gives a bar of 50.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_fill);
        if (m_fraction > 0) {
            QColor bar = m_tint;
            // Translucent, about 35 percent, so the text over the bar stays readable.
            bar.setAlpha(90);
            painter.fillRect(QRectF(0, 0, width() * m_fraction, height()), bar);
        }
        painter.setPen(kComparisonBorder);
        // A one-pixel outline extends one pixel past the rectangle's width and height, so without
        // the adjustment the right and bottom edges would be clipped.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    double m_fraction;
    QColor m_tint;
    QColor m_fill;
};

// The card's white box, corners rounded but the top right, with a soft edge
// for its elevation.
class ComparisonCard final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The inset leaves room for the shadow, which reaches 3 pixels below the box.
        const QRectF box = QRectF(rect()).adjusted(2, 2, -3, -3);
        QPainterPath path;
        constexpr double radius = 8;
        // Runs clockwise from just after the top left corner. The first line goes all the way to
        // the right edge, which leaves that corner square; each curve uses the corner itself as
        // its control point.
        path.moveTo(box.left() + radius, box.top());
        path.lineTo(box.right(), box.top());
        path.lineTo(box.right(), box.bottom() - radius);
        path.quadTo(box.bottomRight(), {box.right() - radius, box.bottom()});
        path.lineTo(box.left() + radius, box.bottom());
        path.quadTo(box.bottomLeft(), {box.left(), box.bottom() - radius});
        path.lineTo(box.left(), box.top() + radius);
        path.quadTo(box.topLeft(), {box.left() + radius, box.top()});
        painter.setPen(Qt::NoPen);
        // The three faint copies overlap, so the strip right below the box is covered three times
        // and the outermost only once, which makes the edge fade. The white box must be drawn last
        // to hide the part under it.
        for (int spread = 3; spread >= 1; --spread) {
            painter.setBrush(QColor(0, 0, 0, 12));
            painter.drawPath(path.translated(0, spread));
        }
        painter.setBrush(Qt::white);
        painter.drawPath(path);
    }
};

} // namespace

// A value that is not a number gives empty text rather than "0.0"; "72.46" gives "72.5".
QString CompareWithToppers::decimalFormattedValue(const tk::Json& value)
{
    const std::optional<double> number = tk::parseDouble(comparisonText(value).trimmed());
    return number ? tk::toStringAsFixed(*number, 1) : QString();
}

// Cuts at the first percent sign, so "85.5%" becomes "85.5"; text without one is returned
// unchanged.
QString CompareWithToppers::accuracyValue(const tk::Json& value)
{
    const QString text = comparisonText(value);
    const qsizetype percent = text.indexOf(u'%');
    return percent < 0 ? text : text.left(percent);
}

// Expects hours, minutes and seconds separated by colons. "01:30:45" gives 60 + 30 + 0 = "90", as
// the integer division drops seconds short of a full minute. Another number of parts, or a part
// that is not an integer, gives "0".
QString CompareWithToppers::formattedTimeInMinutes(const tk::Json& value)
{
    const QStringList parts = comparisonText(value).split(u':');
    if (parts.size() != 3)
        return QStringLiteral("0");
    std::array<qint64, 3> numbers{};
    for (qsizetype index = 0; index < 3; ++index) {
        const std::optional<qint64> number = tk::parseInteger(parts.at(index).trimmed());
        if (!number)
            return QStringLiteral("0");
        numbers.at(index) = *number;
    }
    return QString::number(numbers[0] * 60 + numbers[1] + numbers[2] / 60);
}

// 45 of 60 gives 0.75 and 5 of 4 is held at 1. A negative part, such as a score below zero, gives
// 0.
double CompareWithToppers::calculateValue(const QString& a, const QString& b)
{
    const double part = comparisonNumber(a);
    const double whole = comparisonNumber(b);
    // A zero or missing whole has no share to show.
    if (part <= 0 || whole <= 0)
        return 0;
    return std::clamp(part / whole, 0.0, 1.0);
}

QList<CompareWithToppers::Row> CompareWithToppers::rows(const CompareModel& compare, const OverviewEntity& overview)
{
    const CompareDataModel& topper = compare.topper;
    const CompareDataModel& average = compare.average;
    // Accuracy leaves out unattempted questions, while the Correct and Wrong rows count them. With
    // 30 correct, 10 incorrect and 20 unattempted, accuracy is 75.0 but the Correct cell reads
    // 30/60. The zero check avoids dividing by zero when nothing was answered.
    const qint64 answered = overview.correct + overview.incorrect;
    const double accuracy = answered == 0 ? 0 : double(overview.correct) / double(answered) * 100;
    const QString accuracyText = tk::toStringAsFixed(accuracy, 1);
    const QString questions = QString::number(overview.correct + overview.incorrect + overview.unattempted);
    const QString minutes = QString::number(overview.totalTimeConsumed / 60);
    // Also serves as the whole for the user's own time, in both the cell and its bar.
    const QString topperTotalTime = formattedTimeInMinutes(topper.totalTime);

    const auto score = [](const CompareDataModel& data) -> QString {
        return decimalFormattedValue(data.score) + u'/' + decimalFormattedValue(data.totalScore);
    };
    const auto accuracyOf = [](const CompareDataModel& data) -> QString {
        // The percent sign has to go before the number can be parsed, and is put back after
        // rounding.
        return decimalFormattedValue(tk::Json(accuracyValue(data.accuracy))) + u'%';
    };
    const auto count = [](const tk::Json& part, const tk::Json& whole) -> QString {
        return comparisonText(part) + u'/' + comparisonText(whole);
    };
    const auto time = [](const CompareDataModel& data) -> QString {
        return formattedTimeInMinutes(data.timeTaken) + u'/' + formattedTimeInMinutes(data.totalTime) +
               QStringLiteral(" min");
    };
    const auto share = [](const tk::Json& part, const tk::Json& whole) {
        return calculateValue(comparisonText(part), comparisonText(whole));
    };
    const auto timeShare = [](const CompareDataModel& data) {
        return calculateValue(formattedTimeInMinutes(data.timeTaken), formattedTimeInMinutes(data.totalTime));
    };
    // Accuracy is already a percentage, so it is divided by 100 instead of by a second value:
    // "75.0" fills three quarters of the cell.
    const auto accuracyShare = [](const QString& text) { return std::clamp(comparisonNumber(text) / 100, 0.0, 1.0); };

    // Cells and fractions are in the order user, topper, average, which must match the column
    // headers set in the constructor.
    return {
        {.name = QStringLiteral("Score"),
         .cells = {tk::toStringAsFixed(overview.score, 1) + QStringLiteral(" / ") +
                       tk::toStringAsFixed(overview.total, 1),
                   score(topper), score(average)},
         .fractions = {calculateValue(tk::dartText(overview.score), tk::dartText(overview.total)),
                       share(topper.score, topper.totalScore), share(average.score, average.totalScore)},
         .tint = ResultColors::purple},
        {.name = QStringLiteral("Accuracy"),
         .cells = {accuracyText + u'%', accuracyOf(topper), accuracyOf(average)},
         .fractions = {accuracyShare(accuracyText), accuracyShare(accuracyValue(topper.accuracy)),
                       accuracyShare(accuracyValue(average.accuracy))},
         .tint = ResultColors::blue},
        {.name = QStringLiteral("Correct"),
         .cells = {QString::number(overview.correct) + u'/' + questions, count(topper.correct, topper.totalCorrect),
                   count(average.correct, average.totalCorrect)},
         .fractions = {calculateValue(QString::number(overview.correct), questions),
                       share(topper.correct, topper.totalCorrect), share(average.correct, average.totalCorrect)},
         .tint = ResultColors::orange},
        {.name = QStringLiteral("Wrong"),
         .cells = {QString::number(overview.incorrect) + u'/' + questions, count(topper.wrong, topper.totalWrong),
                   count(average.wrong, average.totalWrong)},
         .fractions = {calculateValue(QString::number(overview.incorrect), questions),
                       share(topper.wrong, topper.totalWrong), share(average.wrong, average.totalWrong)},
         .tint = ResultColors::red},
        {.name = QStringLiteral("Time"),
         .cells = {minutes + u'/' + topperTotalTime + QStringLiteral(" min"), time(topper), time(average)},
         .fractions = {calculateValue(minutes, topperTotalTime), timeShare(topper), timeShare(average)},
         .tint = ResultColors::yellow},
    };
}

CompareWithToppers::CompareWithToppers(const CompareModel& compare, const OverviewEntity& overview, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CompareWithToppers"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(10);
    column->addWidget(resultCardHeading(QStringLiteral("Comparison"), false));

    auto* card = new ComparisonCard;
    auto* table = new QGridLayout(card);
    // The extra pixel at the right and bottom matches the card's uneven inset, leaving 6 pixels
    // between the white box and the table on each side.
    table->setContentsMargins(8, 8, 9, 9);
    table->setSpacing(0);
    const std::array<tk::Color, 3> headerTints = {ResultColors::purple, ResultColors::green, ResultColors::blue};
    const std::array<QString, 3> headers = {QStringLiteral("You"), QStringLiteral("Topper"), QStringLiteral("Average")};
    // The corner above the row names stays blank.
    table->addWidget(new ComparisonCell(QString(), 0, Qt::white, Qt::white, 255), 0, 0);
    for (int index = 0; index < 3; ++index) {
        QColor tinted = tk::toQColor(headerTints.at(index));
        tinted.setAlpha(40);
        // Header cells have no bar; they use a pale version of their colour as background, and -1
        // writes the text in the full colour.
        table->addWidget(new ComparisonCell(headers.at(index), 0, tk::toQColor(headerTints.at(index)), tinted, -1), 0,
                         index + 1);
    }
    // Grid row 0 holds the headers, and column 0 the row names, hence the offset of one for the
    // values.
    int line = 1;
    for (const Row& row : rows(compare, overview)) {
        table->addWidget(new ComparisonCell(row.name, 0, tk::toQColor(row.tint), Qt::white, 153), line, 0);
        for (int index = 0; index < 3; ++index) {
            table->addWidget(new ComparisonCell(row.cells.at(index), row.fractions.at(index), tk::toQColor(row.tint),
                                                Qt::white, 153),
                             line, index + 1);
        }
        ++line;
    }
    // Equal stretch for the name column and the three value columns shares spare width evenly
    // between them.
    for (int index = 0; index < 4; ++index)
        table->setColumnStretch(index, 1);
    column->addWidget(card);
}
