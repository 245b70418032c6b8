#include "app/screens/common_payment/payment_sheet_line_view.h"

#include "app/ui/text_style_apply.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Between the label and the amount, as a row layout spaces them.
constexpr int kGap = 6;

QStaticText plainText(const QString& text)
{
    QStaticText shown(text);
    shown.setTextFormat(Qt::PlainText);
    return shown;
}

} // namespace

PaymentSheetLineView::PaymentSheetLineView(QString label, QString value, const TextStyle& style, QWidget* parent)
    : QWidget(parent),
      m_label(std::move(label)),
      m_value(std::move(value)),
      m_shownLabel(plainText(m_label)),
      m_shownValue(plainText(m_value))
{
    setObjectName(QStringLiteral("paymentSheetLine"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(m_label + u' ' + m_value);
    applyTextStyle(this, style);
}

void PaymentSheetLineView::prepare() const
{
    if (m_prepared)
        return;
    m_shownLabel.prepare(QTransform(), font());
    m_shownValue.prepare(QTransform(), font());
    m_labelWidth = int(std::ceil(m_shownLabel.size().width()));
    m_valueWidth = m_value.isEmpty() ? 0 : int(std::ceil(m_shownValue.size().width())) + kGap;
    m_wrappedRoom = -1;
    m_prepared = true;
}

int PaymentSheetLineView::lineHeight() const
{
    return fontMetrics().height();
}

int PaymentSheetLineView::labelRoom(int width) const
{
    prepare();
    return std::max(1, width - m_valueWidth);
}

int PaymentSheetLineView::labelHeight(int room) const
{
    if (m_labelWidth <= room)
        return lineHeight();
    if (room != m_wrappedRoom) {
        const QRect tall(0, 0, room, std::numeric_limits<int>::max() / 2);
        m_wrappedHeight = fontMetrics().boundingRect(tall, Qt::TextWordWrap, m_label).height();
        m_wrappedRoom = room;
    }
    return m_wrappedHeight;
}

int PaymentSheetLineView::heightForWidth(int width) const
{
    return std::max(labelHeight(labelRoom(width)), lineHeight());
}

QSize PaymentSheetLineView::sizeHint() const
{
    prepare();
    return {m_labelWidth + m_valueWidth, lineHeight()};
}

QSize PaymentSheetLineView::minimumSizeHint() const
{
    prepare();
    // The label wraps to any width; the amount keeps its own.
    return {m_valueWidth, lineHeight()};
}

void PaymentSheetLineView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_prepared = false;
        updateGeometry();
    }
}

void PaymentSheetLineView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const int room = labelRoom(width());
    if (m_labelWidth <= room)
        painter.drawStaticText(QPointF(0, (height() - m_shownLabel.size().height()) / 2), m_shownLabel);
    else
        painter.drawText(QRect(0, 0, room, height()), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, m_label);
    if (m_value.isEmpty())
        return;
    const QSizeF value = m_shownValue.size();
    painter.drawStaticText(QPointF(width() - value.width(), (height() - value.height()) / 2), m_shownValue);
}
