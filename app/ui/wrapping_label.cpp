#include "app/ui/wrapping_label.h"

#include <QEvent>
#include <QFontMetricsF>

#include <cmath>
#include <limits>

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

void WrappingLabel::checkCache() const
{
    if (text() == m_cachedText && font() == m_cachedFont)
        return;
    m_cachedText = text();
    m_cachedFont = font();
    forget();
}

void WrappingLabel::forget() const
{
    m_oneLineWidth = -1;
    m_heights.clear();
}

int WrappingLabel::heightForWidth(int width) const
{
    if (text().isEmpty())
        return QLabel::heightForWidth(width);
    checkCache();
    if (m_oneLineWidth < 0) {
        // A text with its own line breaks has no one-line width. The
        // smallest height QLabel gives a wrapped text is its one line's.
        const QMargins margins = contentsMargins();
        m_oneLineWidth = text().contains(u'\n') ? std::numeric_limits<int>::max()
                                                : int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 1 +
                                                      2 * margin() + margins.left() + margins.right();
        m_oneLineHeight = QLabel::minimumSizeHint().height();
    }
    if (width >= m_oneLineWidth)
        return m_oneLineHeight;
    for (const auto& [known, height] : m_heights) {
        if (known == width)
            return height;
    }
    const int height = QLabel::heightForWidth(width);
    if (m_heights.size() == kRememberedWidths)
        m_heights.erase(m_heights.begin());
    m_heights.push_back({width, height});
    return height;
}

void WrappingLabel::changeEvent(QEvent* event)
{
    // A style sheet changes the heights without changing text or font.
    if (event->type() == QEvent::StyleChange)
        forget();
    QLabel::changeEvent(event);
}
