// Renders a test fragment file as the exam shows it and saves it as a PNG:
//
//   render_fragment FRAGMENT.html OUT.png [--width N] [--web-view]
//
// The fragment goes through TestHtmlWidgetSelector (--web-view sets its
// force flag); the picture is taken once the web view has its measured
// height, or the plain view its fonts. Needs a display (Xvfb will do).

#include "app/ui/html_height_cache.h"
#include "app/ui/plain_html_view.h"
#include "app/ui/test_html_widget_selector.h"
#include "app/web/web_library.h"
#include "toolkit/engine/application_setup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>

namespace {

constexpr int kRenderTimeoutMs = 60'000;

// Measured, not merely given the fallback height: the first page of a run
// starts the web engine, which can take longer than the fallback delay.
bool rendered(const TestHtmlWidgetSelector& selector, const QString& fragment)
{
    if (selector.renderer() == HtmlRenderer::webView)
        return HtmlHeightCache::instance().getHeight(processHtml(fragment), selector.content()->width()).has_value();
    return static_cast<const PlainHtmlView*>(selector.content())->fontsLoaded();
}

int fail(const QString& message)
{
    std::fprintf(stderr, "render_fragment: %s\n", qUtf8Printable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders a test fragment file to a PNG."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("fragment"), QStringLiteral("the HTML fragment file"));
    parser.addPositionalArgument(QStringLiteral("picture"), QStringLiteral("the PNG to write"));
    const QCommandLineOption width(QStringLiteral("width"), QStringLiteral("the width in pixels"),
                                   QStringLiteral("pixels"), QStringLiteral("480"));
    const QCommandLineOption webView(QStringLiteral("web-view"), QStringLiteral("always use the web view"));
    parser.addOptions({width, webView});
    parser.process(application);
    if (parser.positionalArguments().size() != 2)
        parser.showHelp(1);

    QFile file(parser.positionalArguments().at(0));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read ") + file.fileName());
    const QString fragment = QString::fromUtf8(file.readAll());
    const int pixels = parser.value(width).toInt();
    if (pixels <= 0)
        return fail(QStringLiteral("the width must be a positive number"));

    QWidget page;
    page.setStyleSheet(QStringLiteral("background: white;"));
    auto* column = new QVBoxLayout(&page);
    column->setContentsMargins(12, 12, 12, 12);
    auto* selector = new TestHtmlWidgetSelector({.fragment = fragment, .forceWebView = parser.isSet(webView)});
    column->addWidget(selector);
    column->addStretch();
    page.resize(pixels, 2000);
    page.show();

    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    int status = 0;
    QObject::connect(&poll, &QTimer::timeout, &page, [&] {
        if (!rendered(*selector, fragment) && clock.elapsed() < kRenderTimeoutMs)
            return;
        poll.stop();
        // The growth to the height and the page's paint.
        QTimer::singleShot(1000, &page, [&] {
            page.resize(pixels, selector->geometry().bottom() + 12);
            QTimer::singleShot(200, &page, [&] {
                const QString out = parser.positionalArguments().at(1);
                QDir().mkpath(QFileInfo(out).path());
                status =
                    rendered(*selector, fragment) && page.grab().save(out) ? 0 : fail(QStringLiteral("not rendered"));
                std::fprintf(stdout, "%s: %d x %d\n", qUtf8Printable(out), page.width(), page.height());
                application.quit();
            });
        });
    });
    poll.start(50);
    application.exec();
    return status;
}
