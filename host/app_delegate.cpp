/*
 * Applies the quit policy once at construction and leaves the delegate owned by the application.
 */
#include "host/app_delegate.h"

#include <QGuiApplication>

AppDelegate::AppDelegate(QGuiApplication& application) : QObject(&application)
{
    QGuiApplication::setQuitOnLastWindowClosed(applicationShouldTerminateAfterLastWindowClosed());
}
