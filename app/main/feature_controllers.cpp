#include "app/main/feature_controllers.h"

#include "app/api/network_helper.h"
#include "app/blocs/authentication/authentication_bloc.h"
#include "app/blocs/courses/paid_courses/paid_courses_bloc.h"
#include "app/blocs/notification/notification_bloc.h"
#include "app/blocs/otp_authentication/otp_authentication_bloc.h"
#include "toolkit/provider/provider_scope.h"

#include <QTimer>

#include <memory>

namespace {

// Makes a controller that takes the shared API client.
template<typename Controller>
std::function<std::unique_ptr<Controller>()> withApiClient(NetworkHelper api)
{
    return [api] { return std::make_unique<Controller>(api); };
}

} // namespace

void provideFeatureControllers(tk::ProviderScope& scope)
{
    const NetworkHelper api;

    // The registry, in its order. Only the authentication controller is sent
    // an event when made: the stored-user check the splash waits for. It goes
    // out on the next turn of the event loop, as a queued event would, so the
    // screen whose lookup made the controller is listening by then.
    scope.provide<AuthenticationBloc>([&scope, make = withApiClient<AuthenticationBloc>(api)] {
        std::unique_ptr<AuthenticationBloc> bloc = make();
        QTimer::singleShot(0, &scope, [made = bloc.get()] { made->add(IsUserLoggedIn{}); });
        return bloc;
    });
    scope.provide<OtpAuthenticationBloc>(withApiClient<OtpAuthenticationBloc>(api));
    scope.provide<PaidCoursesBloc>(withApiClient<PaidCoursesBloc>(api));
    scope.provide<NotificationBloc>([] { return std::make_unique<NotificationBloc>(); });
}
