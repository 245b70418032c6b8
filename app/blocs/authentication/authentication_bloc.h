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
//
// Request handlers emit Authenticating and then one outcome; a failure
// becomes AuthenticationFailed with the error's text, except a refused reset
// code (InvalidOTP). A sign-in stores the user, records this device in the
// Realtime Database without waiting for it, and re-runs the guest and tester
// checks before AuthenticationSuccess. Logout and the wind-up of an expired
// login report UserLoggedOut and SessionExpiredState only once the stored
// data's wipe is saved and Firebase is signed out; one wind-up runs at a
// time, and expiries that arrive meanwhile are ignored.
class AuthenticationBloc final : public tk::Bloc<AuthenticationEvent, AuthenticationState> {
public:
    explicit AuthenticationBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<AuthenticationState>;

    template<typename E>
    void handle(QCoro::Task<> (AuthenticationBloc::*handler)(E, Emit));

    QCoro::Task<> userLogin(LoginUser event, Emit emit);
    QCoro::Task<> isUserLoggedIn(IsUserLoggedIn event, Emit emit);
    QCoro::Task<> userLoggedOut(LogoutUser event, Emit emit);
    QCoro::Task<> sessionExpired(SessionExpired event, Emit emit);
    QCoro::Task<> createAccount(CreateAccount event, Emit emit);
    QCoro::Task<> requestOTPForPasswordReset(RequestOTPForPasswordReset event, Emit emit);
    QCoro::Task<> verifyOTPForPasswordReset(VerifyOTPForPasswordReset event, Emit emit);
    QCoro::Task<> changePassword(ChangePassword event, Emit emit);
    QCoro::Task<> disableAccount(DisableAccount event, Emit emit);
    QCoro::Task<> HalvorineUserLogin(HalvorineLoginUser event, Emit emit);
    QCoro::Task<> requestOTPForHalvorinePasswordReset(RequestOTPForHalvorinePasswordReset event, Emit emit);
    QCoro::Task<> HalvorineVerifyOTPForPasswordReset(VerifyHalvorinePasswordResetOTP event, Emit emit);
    QCoro::Task<> HalvorineChangePassword(ChangePasswordForHalvorine event, Emit emit);
    QCoro::Task<> checkExistingUser(CheckExistingUser event, Emit emit);

    NetworkHelper m_networkHelper;
    // Set only while an expired login is being wound up, its waits included,
    // so that another 401 meanwhile does not start a second wind-up.
    bool m_handlingSessionExpiry = false;
};
