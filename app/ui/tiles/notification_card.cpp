/*
 * Gives notification cards their common behaviour: a derived card asks for the white box, fills it
 * with rich text and the formatted time, and inherits the tap handling. A press is remembered
 * until its release, and only the two together open the notification's target. Failures in
 * formatting the time or in opening the target are logged here and do not reach the caller.
 */
#include "app/ui/tiles/notification_card.h"

#include "app/config/screen_factories.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/notification_helper.h"
#include "app/helpers/page_route.h"
#include "app/ui/tiles/notification_rich_text.h"
#include "toolkit/async/uncaught_error.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

namespace {

// A card's white box, painted directly: a history shows many cards, and a
// style sheet per card costs a style sheet pass per card on the first frame.
class CardBoxFrame final : public QFrame {
public:
    explicit CardBoxFrame(NotificationCard::BoxLook look) : m_look(std::move(look)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool bordered = m_look.border.alpha() > 0;
        painter.setPen(bordered ? QPen(m_look.border, 1) : QPen(Qt::NoPen));
        painter.setBrush(Qt::white);
        // A one-pixel pen is centred on its path, so the half-pixel inset keeps the line inside
        // the widget: at a width of 100 the path runs from 0.5 to 99.5 and the line covers 0 to
        // 100.
        const QRectF box = bordered ? QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(rect());
        painter.drawRoundedRect(box, m_look.radius, m_look.radius);
    }

private:
    NotificationCard::BoxLook m_look;
};

} // namespace

NotificationCard::NotificationCard(PushNotification notification, QString userName, QWidget* parent)
    : QFrame(parent), m_notification(std::move(notification)), m_userName(std::move(userName))
{
    setCursor(Qt::PointingHandCursor);
}

bool NotificationCard::isEmpty() const
{
    // Presence is what counts here: a title that is there but blank still makes a card.
    return !m_notification.title && !m_notification.body;
}

// Call this once per card, as it installs the card's layout and a widget takes only one. Check the
// result before adding contents, since an empty card gets no box.
QFrame* NotificationCard::cardBox(int sideMargin, int verticalMargin, const QString& boxName, BoxLook look)
{
    auto* outer = new QVBoxLayout(this);
    if (isEmpty()) {
        outer->setContentsMargins(0, 0, 0, 0);
        setFixedHeight(0);
        return nullptr;
    }
    outer->setContentsMargins(sideMargin, verticalMargin, sideMargin, verticalMargin);
    auto* box = new CardBoxFrame(std::move(look));
    box->setObjectName(boxName);
    // Adding the box to the layout makes the card its parent, so Qt deletes it with the card and
    // callers must not.
    outer->addWidget(box);
    return box;
}

QWidget* NotificationCard::richText(const std::optional<QString>& text, const TextStyle& style) const
{
    return NotificationRichText::build(text.value_or(QString()), style, m_userName);
}

QString NotificationCard::receivedText(const std::function<QString(const QDateTime&)>& format) const
{
    // The caller's `format` runs inside the try as well, so whatever it throws also ends in the
    // fallback text.
    try {
        const QDateTime received = QDateTime::fromMSecsSinceEpoch(m_notification.receivedAt.value_or(0));
        if (!received.isValid())
            throw std::out_of_range("the time received is out of range");
        return format(received.toLocalTime());
    } catch (...) {
        dLog(QStringLiteral("Error formatting time: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
        return QStringLiteral("Unknown time");
    }
}

void NotificationCard::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button clears the flag, so a left press followed by a right one no longer
    // counts as a tap.
    m_pressed = event->button() == Qt::LeftButton;
    QFrame::mousePressEvent(event);
}

void NotificationCard::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tapped = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // The flag is cleared and the base class served before the target opens, so nothing in this
    // method touches the card after it has moved to another screen.
    m_pressed = false;
    QFrame::mouseReleaseEvent(event);
    if (tapped)
        tk::guarded([this] { openTarget(); });
}

void NotificationCard::openTarget()
{
    try {
        // A notification without a target leaves the user where they are, with no log line.
        if (const std::optional<ScreenRequest> target = NotificationHelper::onNotificationTapped(m_notification))
            moveTo(this, ScreenFactories::shared().make(*target));
    } catch (...) {
        dLog(QStringLiteral("Error navigating from notification: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
    }
}
