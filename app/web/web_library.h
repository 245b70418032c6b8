#pragma once

#include "app/api/header_list.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QJsonValue;
class QWidget;

// The app's web views live in a library of their own, AppWeb, which alone
// links Qt WebEngine (and the Qt Quick, QML and Positioning it pulls in):
// loading those takes longer than everything the first screen needs, so the
// library is loaded the first time a page or the challenge needs a web view.
// This header is all the app sees of it; it names no WebEngine type.

// An in-app page's web view, loading `address` once made.
struct WebPageOptions {
    QUrl address;
    // Sent with the loads of `address` that the app starts, and with no
    // other request.
    HeaderList headers;
    // Hands an address the page may not load itself to the desktop; the
    // answer is whether it went out.
    std::function<bool(const QUrl&)> openOutside;
    // On when a page starts loading, off when it has finished.
    std::function<void(bool loading)> loadingChanged;
    // The page's content is set by the app itself (as HTML, which loads as
    // a data address): that one load is let through.
    bool showsOwnContent = false;
};

// The challenge page's web view: every message posted to the page's window
// reaches `message` with the origin it came from, once a page of the
// challenge's own origin has loaded.
struct ChallengeViewOptions {
    QUrl pageUrl;
    std::function<void(const QString& origin, const QJsonValue& data)> message;
};

// The KaTeX files a maths page is made with: paths of Qt resources compiled
// into AppWeb (Debian's libjs-katex). Nothing is fetched from the network.
struct KatexFiles {
    QString stylesheet;
    QString script;
    QString autoRender;

    // The files of the build settings.
    [[nodiscard]] static KatexFiles bundled();

    friend bool operator==(const KatexFiles&, const KatexFiles&) = default;
};

// A web view showing one HTML fragment of a test in a page with KaTeX, which
// measures the page and reports its height. The page has an opaque origin,
// reaches no file, never navigates away and opens no window; "ResizeChannel"
// is its one bridge to the app.
struct FragmentViewOptions {
    QString fragment;
    // The page's CSS background colour.
    QString background;
    KatexFiles katex;
    // Whether the view takes pointer input and focus; without, clicks and
    // wheel turns reach what lies under it.
    bool interactive = true;
    // Each height the page measures, in logical pixels: always a finite
    // number above 0.
    std::function<void(double height)> heightMeasured;
    // A link the user clicked in the page: http, https or mailto only.
    std::function<void(const QUrl&)> linkClicked;
};

// A video player's page: an in-app page (MyWebPage's rules) that never
// hands an address to the desktop and has no bridge to the app; the app
// talks to it by running scripts (WebLibrary::runScript).
struct PlayerPageOptions {
    QUrl address;
    // Sent with the loads of `address` that the app starts only.
    HeaderList headers;
    // A cookie set in the pages' cookie store before the load, for the
    // host and path of `cookieUrl`; none when the name is empty.
    QByteArray cookieName;
    QByteArray cookieValue;
    QUrl cookieUrl;
    // Each finished load of the main frame and whether it succeeded.
    std::function<void(bool ok)> loadFinished;
    // Each line the page's scripts write to the console.
    std::function<void(const QString& message)> consoleMessage;
};

// The video-platform player's page: the bundled page that embeds the
// platform's player through its IFrame API, loaded from `apiScript`, on a
// page of origin `origin`.
struct EmbeddedPlayerPageOptions {
    QString videoId;
    // The player's parameters as a JSON object text.
    QString playerVars;
    QUrl apiScript;
    QUrl origin;
    // On when the player asks for full screen, off when it leaves it.
    std::function<void(bool fullScreen)> fullScreenChanged;
};

// A payment gateway's web checkout: the bundled checkout page, shown under
// the origin of `script`, loads the gateway's script and starts its checkout
// with `options`, which it takes from the app through the page's bridge as
// JSON text; the bridge answers pages of that origin only. Each view has an
// off-the-record profile of its own, which goes with it. Web addresses load
// in the page, pages the gateway opens in a window of their own (a bank's
// page) open in an in-app window, every other scheme is refused, and TLS
// errors are never ignored.
struct CheckoutViewOptions {
    enum class Gateway { razorpay, cashfree };
    // No external wallet: the options name none, so the web checkout never
    // hands a payment to one.
    enum class Outcome { success, error };

    Gateway gateway = Gateway::razorpay;
    // The gateway's checkout script: https, or plain http to a loopback
    // address.
    QUrl script;
    // The checkout's options, a JSON object text.
    QString options;
    // Cashfree's return address, which the app reserves: a load of it ends
    // the checkout (success, with its "order_id") and never goes out.
    QUrl returnAddress;
    // The gateway's script has loaded and its checkout is open.
    std::function<void()> opened;
    // The checkout's one outcome, the first it gives: a failed script load,
    // a page that closes or fails to load count as an error. `detail` is
    // Cashfree's order id on success, else a text for the debug log.
    std::function<void(Outcome outcome, const QString& detail)> finished;
};

// A webinar's player page: an in-app page (MyWebPage's rules) that hands no
// address to the desktop. As each document of the main frame is created, a
// listener goes into pages of `address`'s origin only; it forwards the
// window's webinar messages ("webinar-ended", "webinar-user-left",
// "webinar-user-kicked", "webinar-tab-duplicate" as their `type`) posted
// from that origin to the app, through a bridge that answers that origin
// only. Full screen is granted to that origin only.
struct WebinarViewOptions {
    QUrl address;
    // Each forwarded message's `type`; empty when what reached the bridge
    // was no object with a text `type`.
    std::function<void(const QString& type)> message;
    // On when the page enters its own full screen, off when it leaves it.
    std::function<void(bool fullScreen)> fullScreenChanged;
    // Each finished load of the main frame and whether it succeeded.
    std::function<void(bool ok)> loadFinished;
};

// What AppWeb offers, as one table of functions. The views are new widgets
// without a parent; the caller owns them.
struct WebLibrary {
    // AppWeb is built with the app; a library of another build is refused.
    int version = 0;
    QWidget* (*makePageView)(WebPageOptions options) = nullptr;
    QWidget* (*makeChallengeView)(ChallengeViewOptions options) = nullptr;
    void (*clearProfileData)() = nullptr;
    // Views are taken from a pool of idle ones and go back to it when the
    // widget returned is deleted: a Chromium view is costly to make.
    QWidget* (*makeFragmentView)(FragmentViewOptions options) = nullptr;
    QWidget* (*makePlayerView)(PlayerPageOptions options) = nullptr;
    QWidget* (*makeEmbeddedPlayerView)(EmbeddedPlayerPageOptions options) = nullptr;
    // Runs `script` in the page of a view made by this library; `result`
    // gets the script's value as text, or none when the view is no web view,
    // the script failed or gave no value.
    void (*runScript)(QWidget* view, const QString& script,
                      std::function<void(std::optional<QString>)> result) = nullptr;
    // Silences the view's page at once, runs `script` in it (a pause), and
    // deletes the view once the script has run or a second has passed.
    void (*releaseAfterScript)(QWidget* view, const QString& script) = nullptr;
    QWidget* (*makeCheckoutView)(CheckoutViewOptions options) = nullptr;
    QWidget* (*makeWebinarView)(WebinarViewOptions options) = nullptr;
};

inline constexpr int kWebLibraryVersion = 6;
// The function AppWeb exports, which returns its table.
inline constexpr char kWebLibraryEntrySymbol[] = "lindmar_web_library";
using WebLibraryEntry = const WebLibrary* (*)();

// AppWeb, loaded on the first call from where the app's libraries are
// (toolkit/engine/library_loader.h). Throws std::runtime_error, with the
// loader's reasons, when it cannot be loaded. Part of app_ui: loading it
// needs Qt Gui.
[[nodiscard]] const WebLibrary& webLibrary();

// For webLibrary(): records the library it loaded.
void setLoadedWebLibrary(const WebLibrary* library);

// Whether AppWeb has been loaded in this process.
[[nodiscard]] bool isWebLibraryLoaded();

// Forgets what the web pages of this run kept: cookies, cached responses,
// visited links and site storage (the pages' profile is replaced). It keeps
// nothing on disk, so without a web page opened in this run there is nothing
// to forget and AppWeb is not loaded for it. Every sign-out runs it (it is
// registered with AccountTraces when AppWeb is loaded).
void clearWebProfileData();
