/*
 * Leads from a finished sign-in to the next screen, deleting that screen when the page has gone.
 */
#include "app/screens/login/after_login.h"

#include "app/helpers/page_route.h"
#include "app/helpers/style_helper.h"

QCoro::Task<> openAfterLogin(QPointer<QWidget> page)
{
    QWidget* next = co_await StyleHelper::handlePostAuthenticationFlow();
    if (!page) {
        delete next;
        co_return;
    }
    moveTo(page, next, {.clearRoute = true});
}
