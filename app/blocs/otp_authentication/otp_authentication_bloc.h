#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/otp_authentication/otp_authentication_event.h"
#include "app/blocs/otp_authentication/otp_authentication_state.h"
#include "toolkit/bloc/bloc.h"

// Signing in with a one-time code sent to the phone or e-mail typed, the
// completion of a sign-up begun that way, the resend, and the code that
// confirms a phone-number change; also the code login of the multi-institute
// product. One app-wide instance, made with the shared API client; nothing
// is sent to it when it is made.
//
// Request handlers emit OtpAuthLoading and then one outcome (the resend has
// no loading state). A refused code is InvalidOtp; every failure is
// OtpAuthenticationError with the failure's text, and what was stored before
// it stays stored. A code sign-in stores the user, and waits for this
// device's write to the account's single-device node before it reports.
class OtpAuthenticationBloc final : public tk::Bloc<OtpAuthenticationEvent, OtpAuthenticationState> {
public:
    explicit OtpAuthenticationBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<OtpAuthenticationState>;

    template<typename E>
    void handle(QCoro::Task<> (OtpAuthenticationBloc::*handler)(E, Emit));

    QCoro::Task<> requestOtp(RequestOtp event, Emit emit);
    QCoro::Task<> verifyOtp(VerifyOtp event, Emit emit);
    QCoro::Task<> verifyOtpForProfileUpdate(VerifyOtpForProfileUpdate event, Emit emit);
    QCoro::Task<> otpSignUp(RegisterUserThroughOtp event, Emit emit);
    QCoro::Task<> otpInvalid(OTPInvalid event, Emit emit);
    QCoro::Task<> cancelOTPVerification(CancelOtpVerification event, Emit emit);
    QCoro::Task<> resendOtpVia(ResendOtpVia event, Emit emit);
    QCoro::Task<> requestOtpForHalvorine(RequestOtpForHalvorine event, Emit emit);
    QCoro::Task<> verifyOtpForHalvorine(VerifyOtpForHalvorine event, Emit emit);

    NetworkHelper m_networkHelper;
};
