#include "app/ui/av_player/av_player_controller.h"

void AVPlayerController::report(const AVPlayerValue& value)
{
    if (value == m_value)
        return;
    const AVPlayerValue previous = m_value;
    m_value = value;
    if (value.position != previous.position)
        Q_EMIT positionChanged(value.position);
    if (value.playing != previous.playing)
        Q_EMIT playingStateChanged(value.playing);
    if (value.error != previous.error)
        Q_EMIT errorChanged(value.error);
    Q_EMIT changed();
}

void AVPlayerController::setPlaying(bool playing)
{
    m_value.playing = playing;
    Q_EMIT playingStateChanged(playing);
    Q_EMIT changed();
}

void AVPlayerController::play()
{
    if (!m_channel)
        return;
    m_channel->invokeMethod(QStringLiteral("play"), {});
    setPlaying(true);
}

void AVPlayerController::pause()
{
    if (!m_channel)
        return;
    m_channel->invokeMethod(QStringLiteral("pause"), {});
    setPlaying(false);
}

void AVPlayerController::seekTo(double seconds)
{
    if (!m_channel || !seekable)
        return;
    m_channel->invokeMethod(QStringLiteral("seekTo"), {{QStringLiteral("seconds"), seconds}});
}

void AVPlayerController::jumpToLive()
{
    if (m_channel)
        m_channel->invokeMethod(QStringLiteral("jumpToLive"), {});
}

void AVPlayerController::dispose()
{
    m_channel = nullptr;
    disconnect();
}
