#include "app/screens/qrcode_payment_screen/qr_code_picture.h"

#include <QPainter>

QRCodePicture::QRCodePicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("qrCodePicture"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void QRCodePicture::setPicture(QImage picture)
{
    m_picture = std::move(picture);
    updateGeometry();
    update();
}

QRect QRCodePicture::pictureRect() const
{
    if (m_picture.isNull())
        return {};
    QSize size = m_picture.size() / m_picture.devicePixelRatio();
    if (size.width() > width() || size.height() > height())
        size.scale(this->size(), Qt::KeepAspectRatio);
    QRect placed({}, size);
    placed.moveCenter(rect().center());
    return placed;
}

QSize QRCodePicture::sizeHint() const
{
    return m_picture.isNull() ? QSize() : m_picture.size() / m_picture.devicePixelRatio();
}

QSize QRCodePicture::minimumSizeHint() const
{
    return {0, 0};
}

void QRCodePicture::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const QRect target = pictureRect();
    // Pixel for pixel when it fits; a reduction is smoothed so that no
    // module of the code drops out.
    if (target.size() != m_picture.size() / m_picture.devicePixelRatio())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}
