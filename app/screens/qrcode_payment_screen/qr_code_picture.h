#pragma once

#include <QImage>
#include <QWidget>

// A payment code's picture, drawn centred at its own size, and scaled down
// with its aspect ratio only when the space it is given is smaller. It is
// never enlarged: an enlarged code is a blurred one.
class QRCodePicture final : public QWidget {
    Q_OBJECT

public:
    explicit QRCodePicture(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QRCodePicture)

    void setPicture(QImage picture);
    [[nodiscard]] const QImage& picture() const { return m_picture; }
    // Where the picture is drawn, in this widget.
    [[nodiscard]] QRect pictureRect() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};
