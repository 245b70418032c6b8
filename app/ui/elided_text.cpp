#include "app/ui/elided_text.h"

#include "app/ui/text_style_apply.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

ElidedText::ElidedText(QString text, const TextStyle& style, int maxLines, QWidget* parent)
    : QWidget(parent), m_text(std::move(text)), m_maxLines(std::max(1, maxLines))
{
    applyTextStyle(this, style);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

namespace {

constexpr qsizetype kWidthsKept = 3;

// Whether `text` breaks only where it runs out of room.
bool hasNoBreaks(const QString& text)
{
    return std::ranges::none_of(text, [](QChar c) {
        return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

} // namespace

const QStringList& ElidedText::linesAt(int width) const
{
    for (const auto& [kept, lines] : m_linesByWidth) {
        if (kept == width)
            return lines;
    }
    if (m_linesByWidth.size() == kWidthsKept)
        m_linesByWidth.removeFirst();
    m_linesByWidth.append({width, breakLines(width)});
    return m_linesByWidth.last().second;
}

QStringList ElidedText::breakLines(int width) const
{
    QStringList lines;
    if (m_text.isEmpty() || width <= 0)
        return lines;
    // A text with room to spare on one line is that line, as the layout
    // below would make it (the pixel of slack covers the rounding of the
    // measured width).
    if (naturalWidth() < width && hasNoBreaks(m_text))
        return {m_maxLines == 1 ? m_text.simplified() : m_text.trimmed()};
    QTextLayout layout(m_text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (lines.size() < m_maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const int start = line.textStart();
        if (lines.size() == m_maxLines - 1) {
            // The last line shown takes the rest of the text, cut to fit.
            lines.append(fontMetrics().elidedText(m_text.mid(start).simplified(), Qt::ElideRight, width));
            break;
        }
        lines.append(m_text.mid(start, line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

int ElidedText::naturalWidth() const
{
    if (m_naturalWidth < 0)
        m_naturalWidth = fontMetrics().horizontalAdvance(m_text);
    return m_naturalWidth;
}

QStringList ElidedText::shownLines() const
{
    return linesAt(width());
}

int ElidedText::heightForWidth(int width) const
{
    const int lines = std::max<qsizetype>(1, linesAt(width).size());
    return lines * fontMetrics().lineSpacing();
}

QSize ElidedText::sizeHint() const
{
    const int natural = naturalWidth();
    const int width = this->width() > 0 ? this->width() : natural;
    return {std::min(natural, std::max(width, 1)), heightForWidth(std::max(width, 1))};
}

QSize ElidedText::minimumSizeHint() const
{
    return {0, fontMetrics().lineSpacing()};
}

void ElidedText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_linesByWidth.clear();
        m_naturalWidth = -1;
    }
    QWidget::changeEvent(event);
}

void ElidedText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int spacing = fontMetrics().lineSpacing();
    int top = 0;
    for (const QString& line : shownLines()) {
        painter.drawText(QRect(0, top, width(), spacing), Qt::AlignLeft | Qt::AlignVCenter, line);
        top += spacing;
    }
}
