#include "app/ui/elided_lines.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QTextLayout>

#include <algorithm>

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

ElidedLines::ElidedLines(QString text, int maxLines, const QFont& font)
    : m_text(std::move(text)),
      m_maxLines(std::max(1, maxLines)),
      m_font(font),
      m_lineSpacing(QFontMetrics(font).lineSpacing())
{}

void ElidedLines::setFont(const QFont& font)
{
    if (font == m_font)
        return;
    m_font = font;
    m_lineSpacing = QFontMetrics(font).lineSpacing();
    m_linesByWidth.clear();
    m_naturalWidth = -1;
}

const QStringList& ElidedLines::at(int width) const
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

int ElidedLines::heightAt(int width) const
{
    // One line at most is one line at any width: no need to break the text.
    if (m_maxLines <= 1)
        return lineSpacing();
    return int(std::max<qsizetype>(1, at(width).size())) * lineSpacing();
}

QStringList ElidedLines::breakLines(int width) const
{
    QStringList lines;
    if (m_text.isEmpty() || width <= 0)
        return lines;
    // A text with room to spare on one line is that line, as the layout
    // below would make it (the pixel of slack covers the rounding of the
    // measured width).
    if (naturalWidth() < width && hasNoBreaks(m_text))
        return {m_maxLines == 1 ? m_text.simplified() : m_text.trimmed()};
    const QFontMetrics metrics(m_font);
    QTextLayout layout(m_text, m_font);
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
            lines.append(metrics.elidedText(m_text.mid(start).simplified(), Qt::ElideRight, width));
            break;
        }
        lines.append(m_text.mid(start, line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

int ElidedLines::naturalWidth() const
{
    if (m_naturalWidth < 0)
        m_naturalWidth = QFontMetrics(m_font).horizontalAdvance(m_text);
    return m_naturalWidth;
}

int ElidedLines::lineSpacing() const
{
    return m_lineSpacing;
}

void ElidedLines::draw(QPainter& painter, const QRect& area) const
{
    painter.setFont(m_font);
    const int spacing = lineSpacing();
    int top = area.top();
    for (const QString& line : at(area.width())) {
        painter.drawText(QRect(area.left(), top, area.width(), spacing), Qt::AlignLeft | Qt::AlignVCenter, line);
        top += spacing;
    }
}
