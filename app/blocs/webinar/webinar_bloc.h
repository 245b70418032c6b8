#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/webinar/webinar_event.h"
#include "app/blocs/webinar/webinar_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide webinar controller, made at the root over an API client of
// its own. AuthenticateWebinarId asks the server whether the stream's
// webinar may be joined and, when it may, gives the player page on the
// webinar service's host (the WEBINAR_HOST setting) for the stored user:
// "webinarId", "token", "name" and "userId", each percent-encoded. Any
// failure, a signed-out user included, ends in WebinarError.
class WebinarBloc final : public tk::Bloc<WebinarEvent, WebinarState> {
public:
    explicit WebinarBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<WebinarState>;

    QCoro::Task<> authenticate(AuthenticateWebinarId event, Emit emit);

    NetworkHelper m_networkHelper;
};
