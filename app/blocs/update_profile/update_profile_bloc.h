#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/update_profile/update_profile_event.h"
#include "app/blocs/update_profile/update_profile_state.h"
#include "toolkit/bloc/bloc.h"

// Changes the signed-in student's profile on the server ("post/update_profilev3")
// and, once the server has accepted, the stored user records. One app-wide
// instance, made with the shared API client; the profile form, the
// phone-change code dialog and the Aadhaar upload find it by type.
//
// A phone change first has a code sent to the new number ("get/sendotpv2");
// the code itself is checked by the OTP authentication controller. When the
// code cannot be sent the controller ends in UpdateProfileError with the
// failure's text, so the form's progress dialog closes.
class UpdateProfileBloc final : public tk::Bloc<UpdateProfileEvent, UpdateProfileState> {
public:
    explicit UpdateProfileBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<UpdateProfileState>;

    QCoro::Task<> loadUpdateProfile(UpdateProfileData event, Emit emit);
    QCoro::Task<> initiateProfileUpdate(InitiateProfileUpdate event, Emit emit);
    QCoro::Task<> initiateAadhaarVerification(AadhaarVerificationEvent event, Emit emit);

    NetworkHelper m_networkHelper;
};
