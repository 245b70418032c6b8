#include "app/helpers/page_route.h"

#include "toolkit/navigation/navigator.h"

#include <QDebug>
#include <QWidget>

#include <memory>

namespace {

// How the console names a screen: the name a stand-in screen carries, else
// its class; "null" for none.
QString describeScreen(const QWidget* screen)
{
    if (!screen)
        return QStringLiteral("null");
    if (!screen->objectName().isEmpty())
        return screen->objectName();
    return QString::fromLatin1(screen->metaObject()->className());
}

} // namespace

void moveTo(const QWidget* context, QWidget* screen, MoveToOptions options)
{
    // Written in every build mode, so field logs show the way a user went.
    qInfo().noquote() << QString(QStringLiteral("Navigating to => ") + describeScreen(screen));
    if (!screen)
        return;
    // Owned until the route takes it, so a missing navigator leaks nothing.
    std::unique_ptr<QWidget> owned(screen);
    tk::Navigator& navigator = tk::Navigator::of(context);
    auto route = pageRoute(owned.release());
    if (options.clearRoute)
        navigator.pushAndRemoveUntil(std::move(route), [](const tk::Route&) { return false; });
    else if (options.pushReplacement)
        navigator.pushReplacement(std::move(route));
    else
        navigator.push(std::move(route));
}
