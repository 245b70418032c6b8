#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace voice {

// The student's side of a voice call in the outside real-time voice
// service: its room, its microphone and its leaving. This desktop has no
// such service: the engine createAgoraRtcEngine() hands out does nothing, so
// no audio is sent or received. Each operation completes before the caller
// makes the next.
class RtcEngine {
public:
    RtcEngine() = default;
    virtual ~RtcEngine() = default;
    RtcEngine(const RtcEngine&) = delete;
    RtcEngine& operator=(const RtcEngine&) = delete;

    // Set-up: the engine, its audio, the speaking role, and the room joined
    // with its token.
    virtual QCoro::Task<> initialize() = 0;
    virtual QCoro::Task<> enableAudio() = 0;
    virtual QCoro::Task<> setBroadcasterRole() = 0;
    virtual QCoro::Task<> joinChannel(QString roomId, QString token) = 0;
    // The microphone: stopped (`muted`) or resumed, locally and in what the
    // room receives.
    virtual QCoro::Task<> muteLocalAudioStream(bool muted) = 0;
    virtual QCoro::Task<> enableLocalAudio(bool enabled) = 0;
    virtual QCoro::Task<> publishMicrophone(bool publish) = 0;
    // Tear-down.
    virtual QCoro::Task<> leaveChannel() = 0;
    virtual QCoro::Task<> release() = 0;
};

using RtcEngineFactory = std::function<std::unique_ptr<RtcEngine>()>;

// The engine of the installed factory, or else the one that does nothing.
[[nodiscard]] QCoro::Task<std::unique_ptr<RtcEngine>> createAgoraRtcEngine();

// Replaces where engines come from (tests hand in one that records its
// calls); an empty factory goes back to the one that does nothing.
void setRtcEngineFactory(RtcEngineFactory factory);

} // namespace voice
