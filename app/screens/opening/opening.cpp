#include "app/screens/opening/opening.h"

#include "app/firebase/firebase_helper.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/opening/new_login_opening.h"
#include "toolkit/async/detach.h"

Opening::Opening(ScreenPart header, ScreenPart belowField, QWidget* parent)
    : tk::Screen(parent), m_header(std::move(header)), m_belowField(std::move(belowField))
{
    setObjectName(QStringLiteral("Opening"));
}

QWidget* Opening::build()
{
    tk::detach(FirebaseHelper::getFirebaseToken());
    return new CustomScaffold({.body = new NewLoginOpening(m_header, m_belowField), .showAppBar = false});
}
