#include "app/blocs/authentication/authentication_bloc.h"
#include "app/helpers/page_route.h"
#include "app/screens/courses/my_courses.h"
#include "app/screens/courses/paid_courses.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/navigator_key.h"
#include "toolkit/provider/provider_scope.h"

#include <QtGlobal>

#include <cstring>

// For the end-to-end tests, which drive App as Lindmar loads it: the steps
// whose screens (the settings page's logout, the home tiles "My Courses "
// and "Paid Batches") are not built yet, done as those screens will do them,
// on the page the app's navigator shows. Returns false for an unknown
// command, with no page shown, or when the step failed.
extern "C" Q_DECL_EXPORT bool lindmar_e2e_drive(const char* command)
{
    QWidget* page = tk::rootNavigatorKey().currentContext();
    if (!page || !command)
        return false;
    bool done = false;
    tk::guarded([&] {
        if (std::strcmp(command, "open-my-courses") == 0) {
            moveTo(page, new MyCourses);
            done = true;
        } else if (std::strcmp(command, "open-batches") == 0) {
            moveTo(page, new PaidCourses);
            done = true;
        } else if (std::strcmp(command, "logout") == 0) {
            tk::read<AuthenticationBloc>(page).add(LogoutUser{.context = page});
            done = true;
        }
    });
    return done;
}
