#pragma once

#include "platform/player/video_controller.h"

#include <QStringList>
#include <QWidget>

namespace ts {

// A video controller without a player: it records what it is asked and
// reports whatever value the test hands it.
class FakeVideoController final : public player::VideoController {
public:
    FakeVideoController() : VideoController({QUrl(QStringLiteral("https://media.example/clip.mp4")), {}}) {}

    void report(const player::VideoPlayerValue& value) { setValue(value); }

    void play() override
    {
        calls.append(QStringLiteral("play"));
        player::VideoPlayerValue next = value();
        next.isPlaying = true;
        setValue(next);
    }
    void pause() override
    {
        calls.append(QStringLiteral("pause"));
        player::VideoPlayerValue next = value();
        next.isPlaying = false;
        setValue(next);
    }
    void seekTo(double seconds) override
    {
        calls.append(QStringLiteral("seek %1").arg(seconds));
        player::VideoPlayerValue next = value();
        next.position = seconds;
        setValue(next);
    }
    void setVolume(double volume) override
    {
        calls.append(QStringLiteral("volume %1").arg(volume));
        player::VideoPlayerValue next = value();
        next.volume = volume;
        setValue(next);
    }
    void setPlaybackSpeed(double speed) override
    {
        calls.append(QStringLiteral("speed %1").arg(speed));
        player::VideoPlayerValue next = value();
        next.playbackSpeed = speed;
        setValue(next);
    }
    void release() override { calls.append(QStringLiteral("release")); }
    [[nodiscard]] QWidget* makeView(QWidget* parent) override { return new QWidget(parent); }

    QStringList calls;

protected:
    void startInitialize() override
    {
        calls.append(QStringLiteral("initialize"));
        if (failInitialize) {
            player::VideoPlayerValue next = value();
            next.errorDescription = QStringLiteral("loading failed");
            setValue(next);
            return;
        }
        player::VideoPlayerValue next = value();
        next.isInitialized = true;
        next.duration = next.duration > 0 ? next.duration : 100;
        setValue(next);
    }

public:
    bool failInitialize = false;
};

} // namespace ts
