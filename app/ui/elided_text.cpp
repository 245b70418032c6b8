/*
 * Shows an ElidedLines text as a widget, passing it the widget's font and width and reporting its
 * heights to the layout.
 */
#include "app/ui/elided_text.h"

#include "app/ui/text_style_apply.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

ElidedText::ElidedText(QString text, const TextStyle& style, int maxLines, QWidget* parent)
    : QWidget(parent), m_lines(std::move(text), maxLines, font())
{
    applyTextStyle(this, style);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag layouts would not ask heightForWidth, and wrapped text would not get its
    // extra lines.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QStringList ElidedText::shownLines() const
{
    return m_lines.at(width());
}

int ElidedText::heightForWidth(int width) const
{
    return m_lines.heightAt(width);
}

QSize ElidedText::sizeHint() const
{
    const int natural = m_lines.naturalWidth();
    const int width = this->width() > 0 ? this->width() : natural;
    // Never wider than the text needs: 300 natural in a 200 wide widget gives 200, in 500 gives
    // 300.
    return {std::min(natural, std::max(width, 1)), heightForWidth(std::max(width, 1))};
}

QSize ElidedText::minimumSizeHint() const
{
    return {0, m_lines.lineSpacing()};
}

void ElidedText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_lines.setFont(font());
    QWidget::changeEvent(event);
}

void ElidedText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    m_lines.draw(painter, rect());
}
