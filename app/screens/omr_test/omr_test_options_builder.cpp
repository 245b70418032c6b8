/*
 * Lays out the answer bubbles of one question and turns a tap into an event for the attempt
 * controller. The constructor takes the letters from letters() and a colour for each from
 * colourOf(), and fixes both in an OmrBubble. Since a bubble has no way to change its colour, a
 * new mark shows only when the row is built again. The controller is looked up from the row's
 * place in the widget tree, so the row must sit below a provider of it by the time it is tapped.
 */
#include "app/screens/omr_test/omr_test_options_builder.h"

#include "app/blocs/omr_test/omr/omr_test_bloc.h"
#include "app/models/quizzes/test_omr_solution_model.h"
#include "app/storage/utility.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/text/number_parse.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <stdexcept>

namespace {

// Far more than any sheet offers; a larger count shows this many.
constexpr qint64 kMaxOmrOptions = 64;

const QColor kOmrGreen(0x4C, 0xAF, 0x50);
const QColor kOmrRed(0xF4, 0x43, 0x36);
const QColor kOmrBorder(0x9E, 0x9E, 0x9E);

// Gives null for a position outside the attempt's rows, which colourOf() treats as unanswered. The
// rows pointer must be set, as it is followed before the range check. The result points into that
// list and is meant for use at once.
const TestOmrAttemptModel* omrRowAt(const TestOmrModel& record, qsizetype position)
{
    const QList<TestOmrAttemptModel>& rows = *record.testAttempt.rows;
    return position >= 0 && position < rows.size() ? &rows.at(position) : nullptr;
}

} // namespace

OmrBubble::OmrBubble(const QString& letter, OmrBubbleColour colour, QWidget* parent)
    : QAbstractButton(parent), m_colour(colour)
{
    setText(letter);
    // For checks from outside the app's code, which cannot cast to this type.
    setProperty("omrColour", colour == OmrBubbleColour::green ? QStringLiteral("green")
                             : colour == OmrBubbleColour::red ? QStringLiteral("red")
                                                              : QStringLiteral("white"));
    setCursor(Qt::PointingHandCursor);
    // A fixed size keeps the layout from squeezing the bubbles; a row that is too wide scrolls
    // instead.
    setFixedSize(sizeHint());
}

QSize OmrBubble::sizeHint() const
{
    return {OMRTestOptionsBuilder::kBubbleSide, OMRTestOptionsBuilder::kBubbleSide};
}

void OmrBubble::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline, so half its 1.5 pixels falls outside. The inset makes
    // room for that: in a 36-pixel bubble the circle is 33 across and 34.5 with its line, so the
    // edge is not clipped.
    const QRectF circle = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const QColor fill = m_colour == OmrBubbleColour::green ? kOmrGreen
                        : m_colour == OmrBubbleColour::red ? kOmrRed
                                                           : QColor(Qt::white);
    // A coloured bubble's outline matches its fill; a white one gets a grey line so that it stands
    // out on a light page.
    painter.setPen(QPen(m_colour == OmrBubbleColour::white ? kOmrBorder : fill, 1.5));
    painter.setBrush(fill);
    painter.drawEllipse(circle);
    QFont font = painter.font();
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(m_colour == OmrBubbleColour::white ? QColor(0x21, 0x21, 0x21) : QColor(Qt::white));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

OMRTestOptionsBuilder::OMRTestOptionsBuilder(Inputs inputs, QWidget* parent) : QScrollArea(parent)
{
    // Checked before anything else, since the letters and the colours are both read through this
    // pointer.
    if (!inputs.record)
        throw std::invalid_argument("an OMR bubble row needs its record");
    setObjectName(QStringLiteral("omrBubbleRow"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);

    auto* strip = new QWidget;
    strip->setAttribute(Qt::WA_TranslucentBackground);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(12);
    const TestOmrModel& record = *inputs.record;
    for (const QString& letter : letters(record)) {
        auto* bubble = new OmrBubble(letter, colourOf(record, inputs.position, inputs.answerKey, letter));
        // The inputs are captured by value, so the row shares ownership of the record for as long
        // as it can be tapped.
        connect(bubble, &QAbstractButton::clicked, this, [this, inputs, letter] {
            tk::guarded([&] {
                // Looked up at the tap because a row may be made without a parent, when there is
                // no provider above it to find yet.
                OmrTestBloc& bloc = tk::read<OmrTestBloc>(this);
                if (inputs.marking)
                    bloc.add(AttemptQuestion{.position = inputs.position, .record = inputs.record, .letter = letter});
                else
                    bloc.add(LoadQuestion{.position = inputs.position, .record = inputs.record});
            });
        });
        row->addWidget(bubble);
    }
    // Takes up the spare width, so a few bubbles stay together at the left.
    row->addStretch(1);
    setWidget(strip);
    // QScrollArea::setWidget() turns on the background fill of the widget it is given, so the
    // fills are switched off after that call. Done earlier, the strip would cover the page behind
    // it again.
    viewport()->setAutoFillBackground(false);
    strip->setAutoFillBackground(false);
}

QStringList OMRTestOptionsBuilder::letters(const TestOmrModel& record)
{
    // "4" gives A to D; text that does not parse, zero and negative numbers give no bubbles; "200"
    // is cut to 64.
    const qint64 count = std::clamp<qint64>(tk::parseInteger(record.optionCount).value_or(0), 0, kMaxOmrOptions);
    QStringList letters;
    for (qint64 index = 1; index <= count; ++index)
        letters.append(Utility::indexToLetters(index));
    return letters;
}

// Example with the key "B" and the answer "C": C is red, B is green, the others white. With no key
// and "C" marked as attempted, C is green and the others white.
OmrBubbleColour OMRTestOptionsBuilder::colourOf(const TestOmrModel& record, qsizetype position,
                                                const TestOmrSolutionModel* answerKey, const QString& letter)
{
    const TestOmrAttemptModel* row = omrRowAt(record, position);
    // A key shorter than the sheet is no error: positions beyond its end are coloured as if there
    // were no key.
    const bool keyed = answerKey && answerKey->data && position >= 0 && position < answerKey->data->size();
    if (keyed) {
        const std::optional<QString>& solution = answerKey->data->at(position).solution;
        const bool isSolution = solution && *solution == letter;
        // Here any non-empty selected letter counts as the answer; the attempted state is asked
        // for only in the case without a key.
        if (row && !row->optionSelected.isEmpty() && row->optionSelected == letter)
            return isSolution ? OmrBubbleColour::green : OmrBubbleColour::red;
        return isSolution ? OmrBubbleColour::green : OmrBubbleColour::white;
    }
    const bool selected = row && row->state == TestOmrAttemptState::attempted && row->optionSelected == letter;
    return selected ? OmrBubbleColour::green : OmrBubbleColour::white;
}

QList<OmrBubble*> OMRTestOptionsBuilder::bubbles() const
{
    return widget()->findChildren<OmrBubble*>();
}

QSize OMRTestOptionsBuilder::sizeHint() const
{
    // The 4 added below is the strip's margins, 2 above and 2 below, so the row asks for 40
    // pixels, plus the bar's height while the bar is visible.
    const int bar = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->sizeHint().height() : 0;
    return {QScrollArea::sizeHint().width(), kBubbleSide + 4 + bar};
}
