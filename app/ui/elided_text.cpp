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

const QStringList& ElidedText::linesAt(int width) const
{
    if (width == m_linesWidth)
        return m_lines;
    m_linesWidth = width;
    QStringList& lines = m_lines;
    lines.clear();
    if (m_text.isEmpty() || width <= 0)
        return lines;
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
    const int natural = fontMetrics().horizontalAdvance(m_text);
    const int width = this->width() > 0 ? this->width() : natural;
    return {std::min(natural, std::max(width, 1)), heightForWidth(std::max(width, 1))};
}

QSize ElidedText::minimumSizeHint() const
{
    return {0, fontMetrics().lineSpacing()};
}

void ElidedText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_linesWidth = -1;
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
