#include "app/screens/qrcode_payment_screen/qr_code_time_label.h"

#include "app/ui/text_style_apply.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kTimeTextSize = 18;
// The QR payment page's own white, which the label paints itself.
const QColor kTimeLabelBackground = Qt::white;
const QColor kTimeLabelText = Qt::black;

} // namespace

QRCodeTimeLabel::QRCodeTimeLabel(int remainingSeconds, QWidget* parent)
    : QWidget(parent), m_text(timeText(remainingSeconds))
{
    setObjectName(QStringLiteral("qrCodeTimeLabel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    applyTextStyle(this, {.fontSize = kTimeTextSize});
}

QString QRCodeTimeLabel::timeText(int remainingSeconds)
{
    return QStringLiteral("%1:%2")
        .arg(remainingSeconds / 60, 2, 10, QLatin1Char('0'))
        .arg(remainingSeconds % 60, 2, 10, QLatin1Char('0'));
}

void QRCodeTimeLabel::setRemainingSeconds(int remainingSeconds)
{
    QString text = timeText(remainingSeconds);
    if (text == m_text)
        return;
    m_text = std::move(text);
    update();
}

QSize QRCodeTimeLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QStringLiteral("00:00")) + 2, metrics.height()};
}

void QRCodeTimeLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kTimeLabelBackground);
    painter.setPen(kTimeLabelText);
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}
