/*
 * Turns a stream id into a link to the webinar player page. The server is asked first whether the
 * stream may be joined; only then is the link built, from the stream id and the stored user. A
 * refusal, a missing user and a failed request all meet in one catch and give the same
 * WebinarError.
 */
#include "app/blocs/webinar/webinar_bloc.h"

#include "app/helpers/link_with_query.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "config/build_settings.h"
#include "toolkit/json/json.h"

#include <optional>
#include <stdexcept>

namespace {

QUrl webinarPlayerLink(const QString& streamId, const SignInData& user)
{
    const QString page =
        QStringLiteral("https://") + QString::fromUtf8(settings::kWebinarHost) + QStringLiteral("/webinar-player");
    return QUrl(linkWithQuery(page, {{QStringLiteral("webinarId"), streamId},
                                     {QStringLiteral("token"), user.token},
                                     {QStringLiteral("name"), user.name},
                                     {QStringLiteral("userId"), user.userid}}));
}

} // namespace

WebinarBloc::WebinarBloc(NetworkHelper networkHelper)
    : Bloc(WebinarInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<AuthenticateWebinarId>(
        [this](AuthenticateWebinarId event, Emit emit) { return authenticate(std::move(event), std::move(emit)); });
}

QCoro::Task<> WebinarBloc::authenticate(AuthenticateWebinarId event, Emit emit)
{
    // Held by the frame: the request outlives a controller closed meanwhile.
    const NetworkHelper api = m_networkHelper;
    emit(AuthenticatingWebinarId{});
    try {
        tk::Json body = tk::Json::object();
        body["meeting_id"] = "";
        body["stream_id"] = event.streamId;
        const bool admitted = co_await api.authenticateWebinarId(std::move(body));
        // The controller may have closed during the wait; then neither the stored user is read nor
        // a link made.
        if (emit.isDone())
            co_return;
        // Read after the reply, so the link carries the user stored now, not the one from when the
        // request began.
        const std::optional<SignInData> user = LocalRepo().getUserData();
        // Thrown only to reach the catch below; the text is not passed on.
        if (!admitted || !user)
            throw std::runtime_error("the webinar cannot be joined");
        emit(JoinWebinar{.link = webinarPlayerLink(event.streamId, *user)});
    } catch (...) {
        if (!emit.isDone())
            emit(WebinarError{});
    }
}
