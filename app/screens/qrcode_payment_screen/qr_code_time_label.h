#pragma once

#include <QString>
#include <QWidget>

// The QR payment's remaining time ("04:59") in text of size 18. Only it
// repaints on the countdown's ticks: it is opaque, so no page beneath it
// draws again, and its size is that of the widest time, so a new text never
// lays the page out anew.
class QRCodeTimeLabel final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

public:
    explicit QRCodeTimeLabel(int remainingSeconds, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QRCodeTimeLabel)

    // Whole minutes, a colon and the seconds left over, each two digits
    // with a leading zero: "05:00" for 300.
    [[nodiscard]] static QString timeText(int remainingSeconds);

    void setRemainingSeconds(int remainingSeconds);
    [[nodiscard]] const QString& text() const { return m_text; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
