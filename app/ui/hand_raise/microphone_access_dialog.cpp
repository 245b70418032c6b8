/*
 * Builds the alert's content widget and shows it as a dialog found from the context widget. Both
 * buttons share one closing step, which pops the navigator that holds the content. The settings
 * button closes first and asks the system afterwards, so its fallback message goes to the
 * navigator and not to the dialog that is being closed.
 */
#include "app/ui/hand_raise/microphone_access_dialog.h"

#include "app/helpers/ui_helper_messages.h"
#include "platform/os/permissions.h"
#include "toolkit/overlay/dialog_route.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// The button is also the connection's context object, so the handler goes when the button does.
// `style` lands inside the braces after the shared rules and can therefore override them.
QPushButton* microphoneDialogAction(const QString& title, const QString& style, std::function<void()> onTap)
{
    auto* button = new QPushButton(title);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { border: none; padding: 10px 16px; font-size: 16px; %1 }").arg(style));
    QObject::connect(button, &QPushButton::clicked, button, std::move(onTap));
    return button;
}

} // namespace

void showMicrophoneAccessDialog(const QWidget* context)
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("microphoneAccessDialog"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 8);
    auto* title = new QLabel(QStringLiteral("Microphone access needed"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 600; color: #000000;"));
    column->addWidget(title);
    auto* text = new QLabel(QStringLiteral("To use this feature, please allow microphone access in your settings."));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("font-size: 13px; color: #000000;"));
    column->addWidget(text);
    auto* actions = new QHBoxLayout;
    // Guarded: once the content is destroyed this reads as null, and closing does nothing.
    const QPointer<QWidget> dialog(content);
    const auto close = [dialog] {
        if (dialog)
            tk::Navigator::of(dialog).pop();
    };
    QPushButton* cancel =
        microphoneDialogAction(QStringLiteral("Cancel"), QStringLiteral("color: #007AFF; font-weight: 600;"), close);
    cancel->setDefault(true);
    actions->addWidget(cancel);
    // Looked up now because the click comes after this function has returned, when `context` may
    // no longer exist.
    const QPointer<QWidget> navigator(&tk::Navigator::of(context));
    actions->addWidget(
        microphoneDialogAction(QStringLiteral("Open Settings"), QStringLiteral("color: #FF3B30;"), [navigator, close] {
            close();
            if (!os::openAppSettings() && navigator)
                UIHelper::showMessage(navigator, QStringLiteral("This desktop has no settings page for the app."));
        }));
    column->addLayout(actions);
    (void)tk::showDialog(context, content, {.cornerRadius = 14});
}
