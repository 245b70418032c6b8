// How long a classic course's recorded lecture takes from the tap on its
// "Watch" to its first frame on screen, through the real app (Lindmar's
// window loading App) and the recorded-video flow (the challenge page, the
// details and the watch attempt) against a lindmar-platform process, against
// a bare player::Player with a video surface of its own opening the same file
// from the same server in the same run (its window and video surface made
// within the timed span). Both count the same moment: the first
// grab of the video's area that shows the clip's coloured picture. The
// student signs in and walks to the lecture once, untimed; the lecture is
// then opened kRuns times in turn with the bare player, and the best runs
// are compared. The last lines printed are "ratio: <app / bare
// player>" and its target (at most 3).

#include "bench/best_of.h"
#include "bench/ratio_report.h"
#include "config/build_tree.h"
#include "host/main_window.h"
#include "platform/player/player.h"
#include "platform/player/player_options.h"
#include "platform/player/video_surface.h"
#include "tests/support/platform_process.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"
#include "toolkit/engine/application_setup.h"

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

constexpr int kRuns = 5;
constexpr auto kStepTimeout = 60s;
constexpr double kTarget = 3;
const QString kLecture = QStringLiteral("Motion in a Straight Line — Lecture 1");

void require(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error(what);
}

// Whether `area` shows the clip: its test pattern is mostly saturated
// colour, which no spinner, background or watermark is.
bool showsTheClip(QWidget* area)
{
    const QImage picture = area->grab().toImage().scaled(64, 36);
    int coloured = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (QColor(picture.pixel(x, y)).hsvSaturation() > 128)
                ++coloured;
    return coloured * 4 > picture.width() * picture.height();
}

// Nanoseconds from `start` until the widget `area()` names shows the clip.
qint64 nanosecondsUntilTheClip(const std::function<QWidget*()>& area, const std::function<void()>& start)
{
    QElapsedTimer clock;
    clock.start();
    start();
    require(ts::waitFor(
                [&] {
                    QWidget* shown = area();
                    return shown && showsTheClip(shown);
                },
                kStepTimeout),
            "no frame of the clip was shown in time");
    return clock.nsecsElapsed();
}

void clickIn(QWidget* root, const QString& text)
{
    require(ts::waitFor([&] { return ts::findWidget(root, text) != nullptr; }, kStepTimeout),
            "a step's text did not show");
    require(ts::clickText(root, text), "a step's text could not be clicked");
}

// The demo student signed in with the password and on the classic course's
// Kinematics topic, as the user reaches it from Home.
void walkToTheLecture(MainWindow& window)
{
    require(ts::waitFor([&] { return ts::findWidget(&window, QStringLiteral("Enter email or number")); }, kStepTimeout),
            "the welcome screen did not show");
    require(ts::typeInto(&window, QStringLiteral("Enter email or number"),
                         QStringLiteral("demo.student@lindmar.example.com")),
            "the login field did not take the address");
    clickIn(&window, QStringLiteral("Next"));
    clickIn(&window, QStringLiteral("Password"));
    require(ts::waitFor([&] { return ts::findWidget(&window, QStringLiteral("Enter Password")); }, kStepTimeout),
            "the password page did not show");
    require(ts::typeInto(&window, QStringLiteral("Enter Password"), QStringLiteral("lindmar-demo")),
            "the password field did not take the password");
    clickIn(&window, QStringLiteral("Login"));
    clickIn(&window, QStringLiteral("My Courses"));
    require(ts::waitFor([&] { return ts::findWidget(&window, QStringLiteral("NEET 2027 — Physics Foundation")); },
                        kStepTimeout),
            "My Courses did not list the course");
    QWidget* card = ts::findWidget(&window, QStringLiteral("NEET 2027 — Physics Foundation"));
    while (card && card->objectName() != u"MyCourseCard")
        card = card->parentWidget();
    require(card && ts::clickText(card, QStringLiteral("View Course")), "the course did not open");
    clickIn(&window, QStringLiteral("Physics"));
    clickIn(&window, QStringLiteral("Kinematics"));
    require(ts::waitFor([&] { return ts::findWidget(&window, kLecture); }, kStepTimeout), "the lecture was not listed");
}

// The lecture's "Watch", then back to the topic once it has played.
qint64 appRun(MainWindow& window)
{
    QWidget* card = ts::findWidget(&window, kLecture);
    while (card && !ts::findWidget(card, QStringLiteral("Watch ")))
        card = card->parentWidget();
    require(card != nullptr, "the lecture's card has no Watch");
    const qint64 elapsed = nanosecondsUntilTheClip(
        [&] { return window.findChild<QWidget*>(QStringLiteral("recordedVideoHost")); },
        [&] { require(ts::clickText(card, QStringLiteral("Watch ")), "Watch could not be clicked"); });
    QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Escape);
    require(ts::waitFor([&] { return window.findChild<QWidget*>(QStringLiteral("recordedVideoHost")) == nullptr; },
                        kStepTimeout),
            "back did not close the player");
    return elapsed;
}

// A bare player and its own surface in a window of the player's size,
// made and opening `media` within the timed span, as the screen makes its own.
qint64 bareRun(const QUrl& media)
{
    QWidget window;
    window.resize(800, 450);
    std::unique_ptr<player::VideoSurface> surface;
    player::Player bare;
    QObject::connect(&bare, &player::Player::fileLoaded, &bare, [&] { bare.play(); });
    const qint64 elapsed = nanosecondsUntilTheClip(
        [&] { return surface ? surface->widget() : nullptr; },
        [&] {
            window.show();
            surface = player::makeVideoSurface(&window);
            surface->widget()->setGeometry(window.rect());
            surface->widget()->show();
            bare.pause();
            surface->attach(bare, [&] { (void)bare.load({.url = media, .options = {}, .name = QString()}); });
        });
    surface->detach();
    surface.reset();
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    try {
        const QTemporaryDir home;
        require(home.isValid(), "no temporary folder for the app's data");
        ts::PlatformProcess platform(build_tree::buildPath(QStringLiteral("bin/lindmar-platform")), {},
                                     ts::PlatformProcess::Log::Keep);
        require(!platform.origin().isEmpty(), "lindmar-platform did not start");
        for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            qputenv(folder, home.filePath(QString::fromLatin1(folder)).toUtf8());
        for (const auto& [name, value] : platform.appSettings())
            qputenv(name.constData(), value.toUtf8());
        player::globalPlayerOptions().audioOutput = false;

        MainWindow window(kAppLibrary);
        window.resize(800, 600);
        window.show();
        walkToTheLecture(window);
        const QUrl media(platform.origin() + QStringLiteral("/media/demo.mp4"));
        const auto [app, bare] = bestOfInTurn(
            kRuns, [&] { return appRun(window); }, [&] { return bareRun(media); });
        std::printf("app: %.1f ms from Watch to the first frame, bare player: %.1f ms (best of %d each)\n",
                    double(app) / 1e6, double(bare) / 1e6, kRuns);
        printRatio(Ratio::of(app, bare), kTarget);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "watch first frame benchmark failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
