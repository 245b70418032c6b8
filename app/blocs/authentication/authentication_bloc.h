#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/authentication/authentication_event.h"
#include "app/blocs/authentication/authentication_state.h"
#include "toolkit/bloc/bloc.h"

// Whether a user is signed in, and everything that changes it: the password
// and multi-institute logins, the check at start, logout, the wind-up of a
// login the server refused, the password reset by OTP, disabling the account
// and the registered-user check. One app-wide instance, made with the shared
// API client. It lives with the widget half because logout and session
// expiry navigate from a screen.
class AuthenticationBloc final : public tk::Bloc<AuthenticationEvent, AuthenticationState> {
public:
    explicit AuthenticationBloc(NetworkHelper networkHelper);

private:
    QCoro::Task<> isUserLoggedIn(IsUserLoggedIn event, tk::Emitter<AuthenticationState> emit);

    NetworkHelper m_networkHelper;
};
