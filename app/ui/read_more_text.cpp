#include "app/ui/read_more_text.h"

#include "app/ui/prepared_line.h"
#include "app/ui/text_style_apply.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

constexpr qsizetype kShapesKept = 3;

const QString kReadMore = QStringLiteral("read more");
const QString kShowLess = QStringLiteral("show less");
// Put before the "read more" of a cut text; the space also parts the toggle
// from an opened text's last word.
const QString kCutEnd = QStringLiteral("… ");

} // namespace

ReadMoreText::ReadMoreText(QString text, const TextStyle& style, int trimLines, QColor toggleColour, QWidget* parent)
    : QWidget(parent),
      m_lines(std::move(text), std::numeric_limits<int>::max(), font()),
      m_trimLines(std::max(1, trimLines)),
      m_toggleColour(toggleColour)
{
    // The style's font reaches the lines through changeEvent.
    applyTextStyle(this, style);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

ReadMoreText::Shape ReadMoreText::makeShape(int width) const
{
    Shape shape{.width = width, .expanded = m_expanded, .lines = m_lines.at(width), .toggle = {}};
    if (shape.lines.size() <= m_trimLines)
        return shape;
    const QFontMetrics metrics(font());
    if (m_expanded) {
        shape.toggle = kShowLess;
        if (metrics.horizontalAdvance(shape.lines.last() + u' ' + kShowLess) > width)
            shape.lines.append(QString());
        return shape;
    }
    // The last line shown takes the rest of the text, cut so that the
    // ellipsis and the toggle fit after it.
    QStringList kept = shape.lines.first(m_trimLines - 1);
    const QString rest = shape.lines.mid(m_trimLines - 1).join(u' ');
    const int room = std::max(0, width - metrics.horizontalAdvance(kCutEnd + kReadMore));
    QString cut = metrics.elidedText(rest, Qt::ElideRight, room);
    if (cut.endsWith(u'…'))
        cut.chop(1);
    kept.append(cut + kCutEnd.trimmed());
    shape.lines = kept;
    shape.toggle = kReadMore;
    return shape;
}

ReadMoreText::Shape& ReadMoreText::shapeAt(int width) const
{
    for (Shape& shape : m_shapes) {
        if (shape.width == width && shape.expanded == m_expanded)
            return shape;
    }
    if (m_shapes.size() == kShapesKept)
        m_shapes.removeFirst();
    m_shapes.append(makeShape(width));
    return m_shapes.last();
}

QStringList ReadMoreText::shownLines() const
{
    const Shape& shape = shapeAt(width());
    QStringList lines = shape.lines;
    if (!shape.toggle.isEmpty() && !lines.isEmpty())
        lines.last() = QString(lines.last() + u' ' + shape.toggle).trimmed();
    return lines;
}

QRect ReadMoreText::toggleArea() const
{
    const Shape& shape = shapeAt(width());
    if (shape.toggle.isEmpty())
        return {};
    const QFontMetrics metrics(font());
    const int spacing = metrics.lineSpacing();
    const QString& last = shape.lines.last();
    const int left = last.isEmpty() ? 0 : metrics.horizontalAdvance(last + u' ');
    return {left, int(shape.lines.size() - 1) * spacing, metrics.horizontalAdvance(shape.toggle), spacing};
}

int ReadMoreText::heightForWidth(int width) const
{
    return int(std::max<qsizetype>(1, shapeAt(width).lines.size())) * QFontMetrics(font()).lineSpacing();
}

QSize ReadMoreText::sizeHint() const
{
    const int natural = m_lines.naturalWidth();
    const int width = std::max(1, this->width() > 0 ? std::min(natural, this->width()) : natural);
    return {width, heightForWidth(width)};
}

QSize ReadMoreText::minimumSizeHint() const
{
    return {0, QFontMetrics(font()).lineSpacing()};
}

void ReadMoreText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_painted.paint(painter, *this, [this](QPainter& onPicture) { paintLines(onPicture); });
}

void ReadMoreText::paintLines(QPainter& painter)
{
    painter.setPen(palette().color(QPalette::WindowText));
    Shape& shape = shapeAt(width());
    const int spacing = QFontMetrics(font()).lineSpacing();
    if (shape.painted.isEmpty()) {
        for (const QString& line : shape.lines)
            shape.painted.append(preparedLine(line, font()));
    }
    for (qsizetype i = 0; i < shape.painted.size(); ++i)
        drawPreparedLine(painter, QRect(0, int(i) * spacing, width(), spacing), Qt::AlignLeft | Qt::AlignVCenter,
                         shape.painted.at(i));
    if (shape.toggle.isEmpty())
        return;
    painter.setPen(m_toggleColour);
    painter.drawText(toggleArea(), Qt::AlignLeft | Qt::AlignVCenter, shape.toggle);
}

void ReadMoreText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_lines.setFont(font());
        m_shapes.clear();
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        m_painted.forget();
    QWidget::changeEvent(event);
}

void ReadMoreText::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !toggleArea().contains(event->position().toPoint())) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_expanded = !m_expanded;
    m_painted.forget();
    updateGeometry();
    update();
}
