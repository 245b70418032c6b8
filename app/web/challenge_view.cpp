#include "app/web/challenge_view.h"

#include "app/web/app_web_profile.h"
#include "app/web/web_channel_library.h"

#include "app/helpers/url_origin.h"
#include "toolkit/async/uncaught_error.h"

#include <QJsonValue>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace {

// The name the page's listener calls the app by.
const QString kChallengeHandlerName = QStringLiteral("receiveReCaptcha");

// Runs in the page's isolated script world, out of reach of the page's own
// scripts: hands every message posted to the window, with the origin it came
// from, to the handler.
const QString kChallengeListenerScript = QStringLiteral(R"(
new QWebChannel(qt.webChannelTransport, function (channel) {
    window.addEventListener('message', function (event) {
        console.log(event.data);
        channel.objects.receiveReCaptcha.receive(event.origin, event.data);
    });
});
)");

// What the page's listener calls.
class ChallengeMessages final : public QObject {
    Q_OBJECT

public:
    ChallengeMessages(std::function<void(const QString&, const QJsonValue&)> message, QObject* parent)
        : QObject(parent), m_message(std::move(message))
    {}

    Q_INVOKABLE void receive(const QString& origin, const QJsonValue& data)
    {
        tk::guarded([&] { m_message(origin, data); });
    }

private:
    std::function<void(const QString&, const QJsonValue&)> m_message;
};

} // namespace

QWidget* makeChallengeView(ChallengeViewOptions options)
{
    const QString listener = webChannelLibrary() + kChallengeListenerScript;
    auto* view = new QWebEngineView;
    auto* page = new QWebEnginePage(AppWebProfile::current(), view);
    AppWebProfile::track(page);
    auto* channel = new QWebChannel(page);
    channel->registerObject(kChallengeHandlerName, new ChallengeMessages(std::move(options.message), channel));
    page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);
    const QUrl pageUrl = options.pageUrl;
    QObject::connect(page, &QWebEnginePage::loadFinished, page, [page, pageUrl, listener](bool) {
        if (isSameOrigin(page->url(), pageUrl))
            page->runJavaScript(listener, QWebEngineScript::ApplicationWorld);
    });
    view->setPage(page);
    page->load(pageUrl);
    return view;
}

#include "challenge_view.moc"
