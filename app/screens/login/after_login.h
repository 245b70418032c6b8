#pragma once

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

// Waits for the post-login flow and makes the screen it gives the only
// route, unless `page` went meanwhile. Every sign-in page ends this way.
QCoro::Task<> openAfterLogin(QPointer<QWidget> page);
