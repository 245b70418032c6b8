/*
 * Hands out voice engines from a replaceable factory, falling back to a silent engine when none is
 * installed.
 */
#include "platform/voice_call/rtc_engine.h"

#include <utility>

namespace voice {
namespace {

// Each operation finishes without suspending, so a caller awaiting it carries on at once.
class SilentRtcEngine final : public RtcEngine {
public:
    QCoro::Task<> initialize() override { co_return; }
    QCoro::Task<> enableAudio() override { co_return; }
    QCoro::Task<> setBroadcasterRole() override { co_return; }
    QCoro::Task<> joinChannel(QString, QString) override { co_return; }
    QCoro::Task<> muteLocalAudioStream(bool) override { co_return; }
    QCoro::Task<> enableLocalAudio(bool) override { co_return; }
    QCoro::Task<> publishMicrophone(bool) override { co_return; }
    QCoro::Task<> leaveChannel() override { co_return; }
    QCoro::Task<> release() override { co_return; }
};

// Built on first use, so a factory can be installed even during static initialisation.
RtcEngineFactory& installedRtcEngineFactory()
{
    static RtcEngineFactory factory;
    return factory;
}

} // namespace

QCoro::Task<std::unique_ptr<RtcEngine>> createAgoraRtcEngine()
{
    const RtcEngineFactory& factory = installedRtcEngineFactory();
    // The factory runs on every call, so replacing it affects later engines and leaves those
    // already handed out alone.
    co_return factory ? factory() : std::make_unique<SilentRtcEngine>();
}

void setRtcEngineFactory(RtcEngineFactory factory)
{
    installedRtcEngineFactory() = std::move(factory);
}

} // namespace voice
