/*
 * Builds the widgets that play video in a web page, runs scripts in them and disposes of them.
 * Both makers take a view from playerView, attach callbacks and settings, and start the load last,
 * so that no signal of that load is missed. One loads an address with its headers and an optional
 * cookie; the other shows HTML assembled from a bundled resource and the options. The script
 * functions take a plain QWidget and check at run time that it is a web view.
 */
#include "app/web/player_view.h"

#include "app/web/app_web_profile.h"
#include "app/web/my_web_page.h"
#include "toolkit/async/uncaught_error.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkCookie>
#include <QPointer>
#include <QTimer>
#include <QWebEngineCookieStore>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <chrono>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// How long a released view waits for its last script.
constexpr auto kPlayerReleaseWait = 1s;
const QString kEmbeddedPlayerSlot = QStringLiteral("__EMBEDDED_PLAYER__");

void setPlayerCookie(const PlayerPageOptions& options)
{
    QNetworkCookie cookie(options.cookieName, options.cookieValue);
    cookie.setDomain(options.cookieUrl.host());
    // An address without a path gives the cookie the path "/", which covers every path of the
    // host.
    cookie.setPath(options.cookieUrl.path().isEmpty() ? QStringLiteral("/") : options.cookieUrl.path());
    AppWebProfile::current()->cookieStore()->setCookie(cookie, options.cookieUrl);
}

// A view on a MyWebPage that loads nothing yet.
QWebEngineView* playerView(const QUrl& address, const HeaderList& headers, bool showsOwnContent = false)
{
    auto* view = new QWebEngineView;
    view->setPage(new MyWebPage({.address = address, .headers = headers, .showsOwnContent = showsOwnContent}, view));
    return view;
}

QString bundledEmbeddedPlayerPage()
{
    QFile page(QStringLiteral(":/player-pages/embedded_player.html"));
    if (!page.open(QIODevice::ReadOnly))
        throw std::runtime_error("the embedded player's page is missing");
    return QString::fromUtf8(page.readAll());
}

} // namespace

QString embeddedPlayerPage(const EmbeddedPlayerPageOptions& options)
{
    // Player parameters that do not parse, or are no JSON object, become an empty object here
    // without an error.
    const QJsonObject values{
        {QStringLiteral("videoId"), options.videoId},
        {QStringLiteral("playerVars"), QJsonDocument::fromJson(options.playerVars.toUtf8()).object()},
        {QStringLiteral("apiScript"), options.apiScript.toString()},
    };
    // "</" would end the script element the object sits in.
    QString json = QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact));
    // JSON reads "\/" as a plain "/", so a video id holding "</script>" is written as "<\/script>"
    // and parses back unchanged.
    json.replace(QStringLiteral("</"), QStringLiteral("<\\/"));
    return bundledEmbeddedPlayerPage().replace(kEmbeddedPlayerSlot, json);
}

QWidget* makePlayerView(PlayerPageOptions options)
{
    if (!options.cookieName.isEmpty())
        setPlayerCookie(options);
    QWebEngineView* view = playerView(options.address, options.headers);
    // The cast holds because playerView installs a MyWebPage on each view it makes.
    if (options.consoleMessage)
        static_cast<MyWebPage*>(view->page())->setConsoleMessageHandler(std::move(options.consoleMessage));
    if (options.loadFinished)
        QObject::connect(view->page(), &QWebEnginePage::loadFinished, view,
                         [finished = options.loadFinished](bool ok) { tk::guarded([&] { finished(ok); }); });
    view->page()->load(options.address);
    return view;
}

QWidget* makeEmbeddedPlayerView(EmbeddedPlayerPageOptions options)
{
    // Built before the view: this throws when the bundled page is missing, and no view exists yet
    // to leak.
    const QString page = embeddedPlayerPage(options);
    QWebEngineView* view = playerView(options.origin, {}, true);
    // Off by default: the page's full-screen requests would never come.
    view->page()->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    QObject::connect(view->page(), &QWebEnginePage::fullScreenRequested, view,
                     [changed = options.fullScreenChanged](QWebEngineFullScreenRequest request) {
                         request.accept();
                         if (changed)
                             tk::guarded([&] { changed(request.toggleOn()); });
                     });
    // The second argument is the base address, which gives the HTML its origin; the load itself
    // passes because playerView was told the page shows its own content.
    view->page()->setHtml(page, options.origin);
    return view;
}

void runPlayerScript(QWidget* view, const QString& script, std::function<void(std::optional<QString>)> result)
{
    auto* web = qobject_cast<QWebEngineView*>(view);
    // A null widget ends here too, and `result` is then called before this function returns.
    if (!web) {
        result(std::nullopt);
        return;
    }
    web->page()->runJavaScript(script, [result = std::move(result)](const QVariant& value) {
        tk::guarded([&] { result(value.isValid() ? std::optional(value.toString()) : std::nullopt); });
    });
}

void releasePlayerViewAfterScript(QWidget* view, const QString& script)
{
    auto* web = qobject_cast<QWebEngineView*>(view);
    if (!web) {
        delete view;
        return;
    }
    web->hide();
    web->setParent(nullptr);
    web->page()->setAudioMuted(true);
    // The timer below may delete the view before the script answers, so the callback holds a
    // guarded pointer, which turns null by then.
    const QPointer<QWebEngineView> kept(web);
    web->page()->runJavaScript(script, [kept](const QVariant&) {
        if (kept)
            kept->deleteLater();
    });
    // Covers a script that never answers. With the view as context, the timer is dropped if the
    // view goes first.
    QTimer::singleShot(kPlayerReleaseWait, web, &QObject::deleteLater);
}
