#include "app/ui/custom_cupertino_controls.h"
#include "bench/best_of.h"
#include "bench/ratio_report.h"
#include "platform/player/video_player_host.h"
#include "platform/player/video_time_text.h"
#include "toolkit/engine/application_setup.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include <cstdio>

namespace {

constexpr int kChanges = 10'000;
constexpr int kRuns = 5;
constexpr double kDuration = 20'000;

// Reports positions handed to it; asks nothing of a player.
class PositionSource final : public player::VideoController {
public:
    PositionSource() : VideoController({}) {}
    void report(const player::VideoPlayerValue& value) { setValue(value); }
    void moveTo(double position)
    {
        player::VideoPlayerValue next = value();
        next.position = position;
        setValue(next);
    }
    void play() override {}
    void pause() override {}
    void seekTo(double) override {}
    void setVolume(double) override {}
    void setPlaybackSpeed(double) override {}
    void release() override {}
    [[nodiscard]] QWidget* makeView(QWidget* parent) override { return new QWidget(parent); }

protected:
    void startInitialize() override {}
};

} // namespace

int main(int argc, char** argv)
{
    tk::prepareApplication();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    PositionSource video;
    player::VideoPlayerValue start;
    start.isInitialized = true;
    start.isPlaying = true;
    start.duration = kDuration;
    video.report(start);
    player::VideoPlayerHostSettings settings;
    settings.customControls = [](player::VideoPlayerHost& host, QWidget* parent) -> QWidget* {
        return new CustomCupertinoControls(host, {}, parent);
    };
    player::VideoPlayerHost host(video, settings);
    host.resize(640, 360);
    host.show();
    QApplication::processEvents();
    double position = 0;
    const qint64 controls = bestOf(kRuns, [&] {
        for (int change = 0; change < kChanges; ++change)
            video.moveTo(position += 1);
        QApplication::processEvents();
    });

    QWidget bare;
    auto* column = new QVBoxLayout(&bare);
    auto* elapsed = new QLabel;
    auto* remaining = new QLabel;
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, int(kDuration * 1000));
    column->addWidget(elapsed);
    column->addWidget(slider);
    column->addWidget(remaining);
    bare.resize(640, 360);
    bare.show();
    QApplication::processEvents();
    position = 0;
    const qint64 baseline = bestOf(kRuns, [&] {
        for (int change = 0; change < kChanges; ++change) {
            position += 1;
            elapsed->setText(player::videoTimeText(position));
            remaining->setText(QLatin1Char('-') + player::videoTimeText(kDuration - position));
            slider->setValue(int(position * 1000));
        }
        QApplication::processEvents();
    });

    std::printf("controls: %.2f ms, bare widgets: %.2f ms for %d changes\n", controls / 1e6, baseline / 1e6, kChanges);
    printRatio(Ratio::of(controls, baseline), 3);
    return 0;
}
