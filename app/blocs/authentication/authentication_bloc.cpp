#include "app/blocs/authentication/authentication_bloc.h"

#include "app/storage/local_repo.h"
#include "toolkit/json/format_error.h"

AuthenticationBloc::AuthenticationBloc(NetworkHelper networkHelper)
    : tk::Bloc<AuthenticationEvent, AuthenticationState>(AuthenticationIdle{}), m_networkHelper(networkHelper)
{
    on<IsUserLoggedIn>([this](IsUserLoggedIn event, tk::Emitter<AuthenticationState> emit) {
        return isUserLoggedIn(event, std::move(emit));
    });
}

QCoro::Task<> AuthenticationBloc::isUserLoggedIn(IsUserLoggedIn, tk::Emitter<AuthenticationState> emit)
{
    bool stored = false;
    try {
        stored = LocalRepo().getUserData().has_value();
    } catch (const tk::FormatError&) {
        // A record that no longer reads cannot sign anybody in: the user
        // signs in again and the record is written anew.
    }
    emit(UserLoggedIn{.isLoggedIn = stored});
    co_return;
}
