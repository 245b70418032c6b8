// One second of a QR payment's countdown: the page's timer callback, the
// time label's new text and the label's repaint, on the real page with its
// session started (code picture shown, polling on). The clock is one whose
// timers the benchmark fires by hand, so a second takes no real second. The
// baseline, in the same run and the same window, is a bare QLabel of the
// label's size and font given the same text from a zero-time QTimer and
// repainted; the ticks are dispatched from the event loop by a zero-time
// QTimer as well. Every fifth second also sends a poll, which the median
// leaves out.
// Prints both medians; the last lines are "ratio: <tick / bare label>" and
// its target (at most 1.5).

#include "app/blocs/qrcode_payment/qr_code_payment_bloc.h"
#include "app/screens/qrcode_payment_screen/qr_code_payment_screen.h"
#include "app/screens/qrcode_payment_screen/qr_code_time_label.h"
#include "bench/hand_clock.h"
#include "bench/ratio_report.h"
#include "bench/test_paper/attempt_bench.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/animation.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// Fewer than the session's 300 seconds, so the page stays open.
constexpr int kRounds = 200;

QByteArray qrBenchPicture()
{
    QImage image(330, 330, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x / 10 + y / 10) % 3 == 0)
                image.setPixel(x, y, qRgb(0, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder(QDir::homePath() + QStringLiteral("/.qr-tick-bench-XXXXXX"));
    // The code picture is kept in this run's own cache.
    qputenv("XDG_CACHE_HOME", folder.filePath(QStringLiteral("cache")).toUtf8());
    QApplication application(argc, argv);
    tk::setAnimationsEnabled(false);
    ts::FakeHttpServer server;
    bench::prepareAttempt(server, 1, 1, folder.filePath(QStringLiteral("preferences.sqlite")));
    server.on("POST", QStringLiteral("/api/post/createQRCodeForPayment"),
              ts::FakeReply::json({{"status", 200},
                                   {"message", "QR code created"},
                                   {"data",
                                    {{"qr_code", server.url(QStringLiteral("qr.png")).toString().toStdString()},
                                     {"id", "qr_bench"}}}}));
    server.on("GET", QStringLiteral("/qr.png"), ts::FakeReply::text(qrBenchPicture()));
    server.on("GET", QStringLiteral("/api/get/checkPaymentStatusForQRCode"),
              ts::FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", false}}));

    bench::HandClock clock(tk::clock());
    tk::setClock(&clock);
    QWidget window;
    auto* scope = new tk::ProviderScope;
    scope->provide<QRCodePaymentBloc>([] { return std::make_unique<QRCodePaymentBloc>(NetworkHelper()); });
    auto* navigator = new tk::Navigator(scope);
    scope->setChild(navigator);
    (new QVBoxLayout(&window))->addWidget(scope);
    auto* screen = new QRCodePaymentScreen(
        CommonPaymentModel{.itemId = QStringLiteral("202"), .amount = QStringLiteral("2999")}, tk::Json::object());
    (void)navigator->push(tk::pageRoute(screen));
    window.resize(520, 760);
    window.show();
    bench::runUntil([&] { return screen->sessionStarted(); });
    auto* label = window.findChild<QRCodeTimeLabel*>();
    label->repaint();

    const double tick = bench::medianMicroseconds(kRounds, [&] {
        bool done = false;
        QTimer::singleShot(0, &window, [&] {
            clock.second();
            done = true;
        });
        bench::runUntil([&] { return done; });
        label->repaint();
    });
    const QString reached = label->text();

    // The same text, font and size in the same window, set from a bare QTimer.
    auto* bare = new QLabel(label->text(), label->parentWidget());
    bare->setFont(label->font());
    bare->setAlignment(Qt::AlignCenter);
    bare->setAutoFillBackground(true);
    bare->setGeometry(label->geometry().translated(0, -label->height() * 2));
    bare->show();
    bare->repaint();
    int second = 0;
    const double bareLabel = bench::medianMicroseconds(kRounds, [&] {
        bool done = false;
        QTimer::singleShot(0, &window, [&] {
            ++second;
            bare->setText(QRCodeTimeLabel::timeText(QRCodePaymentScreen::kSessionSeconds - second));
            done = true;
        });
        bench::runUntil([&] { return done; });
        bare->repaint();
    });
    tk::setClock(nullptr);

    std::printf("countdown tick: %.1f us per second of a QR payment (page timer, label text and repaint; "
                "the label reached %s)\n",
                tick, qPrintable(reached));
    std::printf("bare: %.1f us per QLabel::setText and repaint of the same text\n", bareLabel);
    printRatio(Ratio::of(tick, bareLabel), 1.5);
    return 0;
}
