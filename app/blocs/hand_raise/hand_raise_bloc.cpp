#include "app/blocs/hand_raise/hand_raise_bloc.h"

#include "app/firebase/firebase_helper.h"
#include "app/ui/hand_raise/microphone_access_dialog.h"
#include "platform/os/permissions.h"

#include <QDebug>

#include <exception>

namespace {

void logHandRaiseFailure(const char* step, const std::exception& error)
{
    qWarning().noquote() << QString::fromLatin1(step) + QStringLiteral(": ") + QString::fromUtf8(error.what());
}

} // namespace

HandRaiseBloc::HandRaiseBloc() : tk::Bloc<HandRaiseEvent, HandRaiseState>(HandRaiseInitial{})
{
    on<CheckIfAlreadyRequested>([](CheckIfAlreadyRequested, Emit) -> QCoro::Task<> { co_return; });
    on<RequestHandRaise>(
        [this](RequestHandRaise event, Emit emit) { return requestHandRaise(std::move(event), std::move(emit)); });
    on<ActivateHandRaise>(
        [this](ActivateHandRaise event, Emit emit) { return activateHandRaise(std::move(event), std::move(emit)); });
    on<EndHandRaise>([](EndHandRaise, Emit emit) -> QCoro::Task<> {
        emit(HandRaiseEnded{});
        co_return;
    });
    on<RejectHandRaise>([](RejectHandRaise, Emit emit) -> QCoro::Task<> {
        emit(HandRaiseRejected{});
        co_return;
    });
    on<BlockHandRaise>([](BlockHandRaise, Emit emit) -> QCoro::Task<> {
        emit(HandRaiseBlocked{});
        co_return;
    });
    on<ResetHandRaise>([this](ResetHandRaise, Emit emit) -> QCoro::Task<> {
        ++m_generation;
        emit(HandRaiseInitial{});
        co_return;
    });
}

QCoro::Task<> HandRaiseBloc::requestHandRaise(RequestHandRaise event, Emit emit)
{
    if (os::requestMicrophonePermission() != os::PermissionStatus::granted) {
        if (event.context)
            showMicrophoneAccessDialog(event.context);
        co_return;
    }
    QString requestKey;
    try {
        requestKey = FirebaseHelper().raiseHand(event.liveId);
    } catch (const std::exception& error) {
        logHandRaiseFailure("The hand was not raised", error);
        co_return;
    }
    emit(HandRaiseRequested{std::move(requestKey)});
}

QCoro::Task<> HandRaiseBloc::activateHandRaise(ActivateHandRaise event, Emit emit)
{
    const std::uint64_t generation = m_generation;
    QString roomId;
    QString voiceCallToken;
    try {
        const FirebaseHelper database;
        roomId = co_await database.getHandraiseRoomId(event.liveId);
        voiceCallToken = co_await database.getHandraiseVoiceCallToken(event.liveId);
    } catch (const std::exception& error) {
        if (!emit.isDone())
            logHandRaiseFailure("The voice call was not started", error);
        co_return;
    }
    if (emit.isDone() || generation != m_generation)
        co_return;
    emit(HandRaiseActive{std::move(event.requestKey), std::move(roomId), std::move(voiceCallToken)});
}
