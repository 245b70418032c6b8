#pragma once

#include "app/config/style/text_style.h"
#include "app/models/notifications/push_notification.h"

#include <QColor>
#include <QFrame>
#include <QString>

#include <functional>

class QDateTime;

// What the notification history's two cards share: the notification, the
// user's name for its "{name}", a tap anywhere on the card that opens the
// screen the notification points to, and the time it was received.
class NotificationCard : public QFrame {
    Q_OBJECT

public:
    NotificationCard(PushNotification notification, QString userName, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(NotificationCard)

    // How a card's box is drawn: white, with rounded corners of `radius` and
    // a one-pixel `border` line unless the border is transparent.
    struct BoxLook {
        int radius = 0;
        QColor border = Qt::transparent;
    };

    [[nodiscard]] const PushNotification& notification() const { return m_notification; }
    // A card of a notification with neither title nor body shows nothing.
    [[nodiscard]] bool isEmpty() const;

protected:
    // The card's box, `sideMargin` and `verticalMargin` inside the card,
    // named `boxName` and drawn as `look` says; null for an empty card,
    // which then takes no height.
    [[nodiscard]] QFrame* cardBox(int sideMargin, int verticalMargin, const QString& boxName, BoxLook look);
    // The title or body as the card shows it.
    [[nodiscard]] QWidget* richText(const std::optional<QString>& text, const TextStyle& style) const;
    // `format` of the local time received; "Unknown time" (and a log line)
    // when it cannot be formatted. Only for a notification with receivedAt.
    [[nodiscard]] QString receivedText(const std::function<QString(const QDateTime&)>& format) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void openTarget();

    PushNotification m_notification;
    QString m_userName;
    bool m_pressed = false;
};
