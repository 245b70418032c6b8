#include "app/blocs/update_profile/update_profile_bloc.h"

#include "app/helpers/form_validator.h"
#include "app/models/accounts/update_response.h"
#include "app/storage/local_repo.h"
#include "app/storage/session_generation.h"
#include "app/storage/utility.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <stdexcept>

namespace {

constexpr qint64 kProfileAccepted = 200;

QString profileFailureText(const std::exception_ptr& error)
{
    return QString::fromStdString(tk::describeError(error));
}

SignInData storedUser()
{
    std::optional<SignInData> user = LocalRepo().getUserData();
    if (!user)
        throw std::runtime_error("Nobody is signed in");
    return std::move(*user);
}

// Sends `fields` to the profile endpoint: the server's refusal text, or
// nothing when it took them. Callers pass only named values here: a
// temporary with a destructor inside an awaited call is destroyed twice by
// this compiler's coroutines.
QCoro::Task<std::optional<QString>> refusalOf(NetworkHelper api, tk::Json fields)
{
    const UpdateResponse reply = co_await api.postUpdateProfile(std::move(fields));
    if (reply.status != kProfileAccepted)
        co_return reply.data;
    co_return std::nullopt;
}

// UpdateProfileLoading, then what `work` ends in, or the failure's text.
template<typename Work>
QCoro::Task<> profileRequest(tk::Emitter<UpdateProfileState> emit, Work work)
{
    emit(UpdateProfileLoading{});
    std::optional<UpdateProfileState> next;
    try {
        next = co_await work();
    } catch (...) {
        next = UpdateProfileError{.message = profileFailureText(std::current_exception())};
    }
    emit(std::move(*next));
}

QCoro::Task<UpdateProfileState> updateProfile(NetworkHelper api, UpdateProfileData event)
{
    const SignInData user = storedUser();
    tk::Json fields = tk::Json::object();
    fields["name"] = event.name;
    fields["phone"] = event.phone;
    fields["userid"] = user.userid;
    fields["district"] = event.district;
    fields["mydeviceid"] = co_await Utility().getDeviceId();
    fields["update_type"] = "PROFILE_UPDATE";
    fields["devicetoken"] = user.token;
    // Blank is sent: only an empty address means "no photo" here.
    const bool withPhoto = event.photoUrl && !event.photoUrl->isEmpty();
    if (withPhoto)
        fields["photo_url"] = *event.photoUrl;
    // A reply that arrives after a sign-out must not write the old account
    // back into the store.
    const SessionFence session;
    std::optional<QString> refused = co_await refusalOf(api, std::move(fields));
    if (refused)
        co_return UpdateProfileError{.message = std::move(*refused)};
    if (session.holds())
        LocalRepo().updateUserData(event.name, event.phone, withPhoto ? event.photoUrl : std::nullopt);
    co_return UpdateProfileSuccess{};
}

QCoro::Task<UpdateProfileState> recordAadhaarImage(NetworkHelper api, AadhaarVerificationEvent event)
{
    // The stored name and phone, not what a form may hold unsaved.
    const SignInData user = storedUser();
    tk::Json fields = tk::Json::object();
    fields["name"] = user.name;
    fields["phone"] = user.phone;
    fields["userid"] = user.userid;
    fields["mydeviceid"] = co_await Utility().getDeviceId();
    fields["devicetoken"] = user.token;
    fields["aadhar_image_url"] = event.aadhaarImageUrl;
    const SessionFence session;
    std::optional<QString> refused = co_await refusalOf(api, std::move(fields));
    if (refused)
        co_return UpdateProfileError{.message = std::move(*refused)};
    if (session.holds())
        LocalRepo().updateUserProfileData(event.aadhaarImageUrl);
    co_return AadhaarVerified{};
}

QCoro::Task<UpdateProfileState> decideProfileUpdate(NetworkHelper api, InitiateProfileUpdate event)
{
    const bool samePhone = event.oldPhone == event.newPhone;
    const bool noPhoto = !event.photoUrl || event.photoUrl->trimmed().isEmpty();
    if (samePhone && event.oldName == event.newName && noPhoto)
        co_return NoChanges{};
    if (samePhone)
        co_return UpdateOnlyName{.photoUrl = event.photoUrl};
    if (!FormValidator::isPhoneValid(event.newPhone))
        co_return InvalidPhoneNumber{};
    tk::Json queries = tk::Json::object();
    queries["phone"] = event.newPhone;
    queries["device_id"] = co_await Utility().getDeviceId();
    co_await api.requestOtpForProfileUpdate(std::move(queries));
    co_return VerifyPhoneForProfileUpdate{};
}

} // namespace

UpdateProfileBloc::UpdateProfileBloc(NetworkHelper networkHelper)
    : tk::Bloc<UpdateProfileEvent, UpdateProfileState>(UpdateProfileInitial{}), m_networkHelper(networkHelper)
{
    on<UpdateProfileData>(
        [this](UpdateProfileData event, Emit emit) { return loadUpdateProfile(std::move(event), std::move(emit)); });
    on<InitiateProfileUpdate>([this](InitiateProfileUpdate event, Emit emit) {
        return initiateProfileUpdate(std::move(event), std::move(emit));
    });
    on<AadhaarVerificationEvent>([this](AadhaarVerificationEvent event, Emit emit) {
        return initiateAadhaarVerification(std::move(event), std::move(emit));
    });
}

QCoro::Task<> UpdateProfileBloc::loadUpdateProfile(UpdateProfileData event, Emit emit)
{
    return profileRequest(std::move(emit),
                          [api = m_networkHelper, event = std::move(event)] { return updateProfile(api, event); });
}

QCoro::Task<> UpdateProfileBloc::initiateProfileUpdate(InitiateProfileUpdate event, Emit emit)
{
    return profileRequest(
        std::move(emit), [api = m_networkHelper, event = std::move(event)] { return decideProfileUpdate(api, event); });
}

QCoro::Task<> UpdateProfileBloc::initiateAadhaarVerification(AadhaarVerificationEvent event, Emit emit)
{
    return profileRequest(std::move(emit),
                          [api = m_networkHelper, event = std::move(event)] { return recordAadhaarImage(api, event); });
}
