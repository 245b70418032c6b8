#include "app/screens/notifications/notification_testing_screen.h"

#include "app/helpers/notification_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/input_field.h"
#include "app/ui/label_with_input.h"
#include "app/ui/primary_button.h"
#include "platform/firebase/messaging/firebase_messaging.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"

#include <QPointer>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr int kNotificationTestingPadding = 20;
// Material Icons "add_alert".
constexpr MaterialIcon kAddNotificationIcon{0xE003};

// The typed text as it is, no trimming and no check: the service's own answer
// is what the developer wants to see.
QCoro::Task<> subscribeTypedTopic(QPointer<QWidget> context, QString topic)
{
    QString message;
    try {
        co_await NotificationHelper::messaging().subscribeToTopic(topic);
        message = QStringLiteral("Successfully subscribed to ") + topic;
    } catch (const std::exception&) {
        message = QStringLiteral("Error => ") + QString::fromStdString(tk::describeError(std::current_exception()));
    }
    if (context)
        co_await UIHelper::showDialogMessage(context, message);
}

} // namespace

NotificationTestingScreen::NotificationTestingScreen(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("NotificationTestingScreen"));
}

QWidget* NotificationTestingScreen::build()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(kNotificationTestingPadding, kNotificationTestingPadding, kNotificationTestingPadding,
                               kNotificationTestingPadding);
    // Spread from top to bottom.
    column->addStretch();
    // No keyboard kind: the row hides the text behind a show/hide toggle.
    m_topicRow = new LabelWithInput({.icon = kAddNotificationIcon,
                                     .label = QStringLiteral("Custom Subscription topic"),
                                     .hintText = QStringLiteral("Enter subscription topic here .."),
                                     .keyboardType = std::nullopt});
    column->addWidget(m_topicRow);
    column->addStretch();
    column->addWidget(new PrimaryButton({.onPressed = [this] { subscribe(); }, .title = QStringLiteral("Subscribe")}));
    column->addStretch();
    return new CustomScaffold({.body = body, .backgroundColor = tk::Color(0xFFFFFFFF)});
}

void NotificationTestingScreen::subscribe()
{
    tk::detach(subscribeTypedTopic(this, m_topicRow->inputField()->text()));
}
