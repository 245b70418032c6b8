#pragma once

#include "platform/player/video_controller.h"

#include <QStringList>
#include <QWidget>

namespace ts {

// A video controller without a player: it records what it is asked and
// reports whatever value the test hands it.
class FakeVideoController final : public player::VideoController {
public:
    explicit FakeVideoController(player::VideoSource source = {QUrl(QStringLiteral("https://media.example/clip.mp4")),
                                                               {}})
        : VideoController(std::move(source))
    {}

    void report(const player::VideoPlayerValue& value) { setValue(value); }

    void play() override
    {
        record(QStringLiteral("play"), [](auto& next) { next.isPlaying = true; });
    }
    void pause() override
    {
        record(QStringLiteral("pause"), [](auto& next) { next.isPlaying = false; });
    }
    void seekTo(double seconds) override
    {
        record(QStringLiteral("seek %1").arg(seconds), [seconds](auto& next) { next.position = seconds; });
    }
    void setVolume(double volume) override
    {
        record(QStringLiteral("volume %1").arg(volume), [volume](auto& next) { next.volume = volume; });
    }
    void setPlaybackSpeed(double speed) override
    {
        record(QStringLiteral("speed %1").arg(speed), [speed](auto& next) { next.playbackSpeed = speed; });
    }
    void release() override { note(QStringLiteral("release")); }
    [[nodiscard]] QWidget* makeView(QWidget* parent) override { return new QWidget(parent); }

    QStringList calls;
    // When set, every call is noted there too, after the link it was made for.
    QStringList* journal = nullptr;

protected:
    void startInitialize() override
    {
        record(QStringLiteral("initialize"), [this](auto& next) {
            if (failInitialize) {
                next.errorDescription = QStringLiteral("loading failed");
                return;
            }
            next.isInitialized = true;
            next.duration = next.duration > 0 ? next.duration : 100;
        });
    }

public:
    bool failInitialize = false;

private:
    void note(const QString& call)
    {
        calls.append(call);
        if (journal)
            journal->append(source().url.toString() + u' ' + call);
    }

    // Notes the call, then reports the value `change` makes of the present one.
    template<typename Change>
    void record(const QString& call, Change change)
    {
        note(call);
        player::VideoPlayerValue next = value();
        change(next);
        setValue(next);
    }
};

} // namespace ts
