/*
 * Makes a borderless button styled as text or as a link, and runs the given handler on each click.
 */
#include "app/screens/omr_test/omr_text_button.h"

#include "app/helpers/app_colors.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/color/qcolor.h"

QPushButton* omrTextButton(const QString& text, std::function<void()> onPressed, bool underlined)
{
    // An ampersand is the button's own, not a shortcut's mark.
    auto* button = new QPushButton(QString(text).replace(u'&', QStringLiteral("&&")));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 6px 10px; font-size: 15px; "
                                         "font-weight: 600; color: %1; %2 }")
                              .arg(tk::toQColor(AppColors::hyperLinkColor).name(),
                                   underlined ? QStringLiteral("text-decoration: underline;") : QString()));
    // The handler moves into the connection, which is dropped with the button, so it lives as long
    // as it can be clicked. It runs inside tk::guarded so that an exception does not pass into
    // Qt's event handling.
    QObject::connect(button, &QPushButton::clicked, button,
                     [onPressed = std::move(onPressed)] { tk::guarded([&] { onPressed(); }); });
    return button;
}
