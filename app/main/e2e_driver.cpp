#include "app/blocs/authentication/authentication_bloc.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/navigator_key.h"
#include "toolkit/provider/provider_scope.h"

#include <QtGlobal>

#include <cstring>

// For the end-to-end tests, which drive App as Lindmar loads it: the step
// whose screen (the settings page's logout) is not built yet, done as that
// screen will do it, on the page the app's navigator shows. Returns false for
// an unknown command, with no page shown, or when the step failed.
extern "C" Q_DECL_EXPORT bool lindmar_e2e_drive(const char* command)
{
    QWidget* page = tk::rootNavigatorKey().currentContext();
    if (!page || !command)
        return false;
    bool done = false;
    tk::guarded([&] {
        if (std::strcmp(command, "logout") == 0) {
            tk::read<AuthenticationBloc>(page).add(LogoutUser{.context = page});
            done = true;
        }
    });
    return done;
}
