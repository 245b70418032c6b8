#include "app/web/webinar_view.h"

#include "app/helpers/url_origin.h"
#include "app/web/my_web_page.h"
#include "app/web/web_channel_library.h"
#include "toolkit/async/uncaught_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QWebChannel>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

Q_LOGGING_CATEGORY(webinarViewLog, "lindmar.web.webinar")

// The name the listener reaches the app by.
const QString kWebinarBridgeName = QStringLiteral("webinarMessage");
const QString kWebinarOriginSlot = QStringLiteral("__WEBINAR_ORIGIN__");

// Messages that come before the channel is up wait for it.
const QString kWebinarListener = QStringLiteral(R"(
(function () {
    var origin = __WEBINAR_ORIGIN__;
    if (window.location.origin !== origin)
        return;
    var types = ['webinar-ended', 'webinar-user-left', 'webinar-user-kicked', 'webinar-tab-duplicate'];
    var bridge = null;
    var waiting = [];
    new QWebChannel(qt.webChannelTransport, function (channel) {
        bridge = channel.objects.webinarMessage;
        waiting.forEach(function (data) { bridge.receive(data); });
        waiting = [];
    });
    window.addEventListener('message', function (event) {
        var data = event.data;
        if (event.origin !== origin || !data || typeof data !== 'object' || types.indexOf(data.type) < 0)
            return;
        if (bridge)
            bridge.receive(data);
        else
            waiting.push(data);
    });
})();
)");

QString originText(const QUrl& address)
{
    return address.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString(QUrl::FullyEncoded);
}

// What the listener calls. It answers while a page of the webinar's origin
// is shown, and passes on the message's `type` text alone.
class WebinarMessages final : public QObject {
    Q_OBJECT

public:
    WebinarMessages(QUrl address, std::function<void(const QString&)> message, QWebEnginePage* page)
        : QObject(page), m_address(std::move(address)), m_message(std::move(message)), m_page(page)
    {}

    Q_INVOKABLE void receive(const QJsonValue& data)
    {
        if (!m_message || !isSameOrigin(m_page->url(), m_address))
            return;
        const QJsonValue type = data.isObject() ? data.toObject().value(QStringLiteral("type")) : QJsonValue();
        tk::guarded([&] { m_message(type.isString() ? type.toString() : QString()); });
    }

private:
    QUrl m_address;
    std::function<void(const QString&)> m_message;
    QWebEnginePage* m_page;
};

} // namespace

QString webinarListenerScript(const QUrl& origin)
{
    // A JSON string, so no text of the address can end the script's own.
    const QString quoted = QString::fromUtf8(
        QJsonDocument(QJsonArray{originText(origin)}).toJson(QJsonDocument::Compact).chopped(1).mid(1));
    return webChannelLibrary() + QString(kWebinarListener).replace(kWebinarOriginSlot, quoted);
}

QWidget* makeWebinarView(WebinarViewOptions options)
{
    auto* view = new QWebEngineView;
    auto* page = new MyWebPage({.address = options.address}, view);
    view->setPage(page);
    page->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);

    auto* channel = new QWebChannel(page);
    channel->registerObject(kWebinarBridgeName, new WebinarMessages(options.address, std::move(options.message), page));
    page->setWebChannel(channel);
    QWebEngineScript listener;
    listener.setName(QStringLiteral("webinar messages"));
    listener.setSourceCode(webinarListenerScript(options.address));
    listener.setInjectionPoint(QWebEngineScript::DocumentCreation);
    listener.setWorldId(QWebEngineScript::MainWorld);
    listener.setRunsOnSubFrames(false);
    page->scripts().insert(listener);

    QObject::connect(
        page, &QWebEnginePage::fullScreenRequested, view,
        [address = options.address, changed = options.fullScreenChanged](QWebEngineFullScreenRequest request) {
            if (!isSameOrigin(request.origin(), address)) {
                request.reject();
                return;
            }
            request.accept();
            if (changed)
                tk::guarded([&] { changed(request.toggleOn()); });
        });
    // The address holds the viewer's token: only the events are logged.
    QObject::connect(page, &QWebEnginePage::loadStarted, view,
                     [] { qCDebug(webinarViewLog) << "The webinar page started loading"; });
    QObject::connect(page, &QWebEnginePage::loadFinished, view, [finished = options.loadFinished](bool ok) {
        qCDebug(webinarViewLog) << "The webinar page finished loading:" << ok;
        if (finished)
            tk::guarded([&] { finished(ok); });
    });
    page->load(options.address);
    return view;
}

#include "webinar_view.moc"
