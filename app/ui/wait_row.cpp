/*
 * Measures and paints the wait row without child widgets. Size hints, height for width and
 * painting all go through laidOut(), which asks the shared cache in layOut() for the one-line form
 * first and a wrapped form only when that is too wide. Showing the row starts the arc and hiding
 * it stops it.
 */
#include "app/ui/wait_row.h"

#include "toolkit/media/theme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
// Room for any text a dialog holds.
constexpr int kUnbounded = 1 << 20;

// How many layouts are kept.
constexpr qsizetype kKeptLayouts = 4;

} // namespace

WaitRow::LaidOut WaitRow::layOut(const QFont& font, int width)
{
    static QList<LaidOut> kept;
    // Fonts must not outlive the application that made them.
    static const bool clearedWithTheApplication = [] {
        qAddPostRoutine([] { kept.clear(); });
        return true;
    }();
    (void)clearedWithTheApplication;
    for (const LaidOut& known : kept) {
        // The font and the asked width together are the key, so the one-line form (-1) and each
        // wrapped width are separate entries.
        if (known.width == width && known.font == font)
            return known;
    }
    QStaticText laidOut(text());
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setTextWidth(width);
    // Does the layout now, in the font it will be painted with, so the first paint need not.
    laidOut.prepare(QTransform(), font);
    const QSize size = QFontMetrics(font)
                           .boundingRect(QRect(0, 0, width < 0 ? kUnbounded : width, kUnbounded), kTextFlags, text())
                           .size();
    // The oldest entry goes first, and a hit does not renew it: a fifth new pair drops the first
    // one.
    if (kept.size() == kKeptLayouts)
        kept.removeFirst();
    kept.append({font, width, laidOut, size});
    return kept.back();
}

WaitRow::WaitRow(QWidget* parent) : QWidget(parent), m_arc(tk::theme().primaryColor)
{}

QString WaitRow::text()
{
    return QStringLiteral("Please wait...");
}

WaitRow::LaidOut WaitRow::laidOut(int width) const
{
    LaidOut oneLine = layOut(font(), -1);
    if (width >= oneLine.size.width())
        return oneLine;
    // A very narrow row leaves zero or less for the text; at least 1 keeps that from being read as
    // -1, the one-line request.
    return layOut(font(), std::max(width, 1));
}

int WaitRow::textWidthAt(int rowWidth)
{
    // A row 300 wide leaves 300 - 48 - 40 = 212, less the arc's diameter. sizeHint() adds the same
    // amounts, so a row at its hint fits the text on one line.
    return rowWidth - 2 * kPadding - 2 * kGap - tk::ProgressArc::kDiameter;
}

QSize WaitRow::sizeHint() const
{
    const QSize oneLine = layOut(font(), -1).size;
    return {2 * kPadding + 2 * kGap + tk::ProgressArc::kDiameter + oneLine.width(),
            2 * kPadding + std::max(tk::ProgressArc::kDiameter, oneLine.height())};
}

int WaitRow::heightForWidth(int width) const
{
    return 2 * kPadding + std::max(tk::ProgressArc::kDiameter, laidOut(textWidthAt(width)).size.height());
}

QRect WaitRow::arcArea() const
{
    return {kPadding + kGap, kPadding, tk::ProgressArc::kDiameter, height() - 2 * kPadding};
}

void WaitRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_arc.paint(painter, arcArea());
    const QStaticText shown = laidOut(textWidthAt(width())).laidOut;
    // Centred on the arc, as a label of the row's height would be.
    const qreal top = kPadding + (height() - 2 * kPadding - shown.size().height()) / 2;
    painter.setPen(palette().color(QPalette::WindowText));
    // QRect::right() is the last column inside the arc's area, hence the + 1 before the gap.
    painter.drawStaticText(QPointF(arcArea().right() + 1 + kGap, top), shown);
}

void WaitRow::showEvent(QShowEvent*)
{
    // Each turn repaints the arc's area only, not the text.
    m_arc.start([this] { update(arcArea()); });
}

void WaitRow::hideEvent(QHideEvent*)
{
    m_arc.stop();
}

void WaitRow::changeEvent(QEvent* event)
{
    // The cache needs no clearing, as the font is part of its key; only the parent layout must ask
    // for the sizes again.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}
