#include "app/helpers/challenge_token.h"

#include "app/helpers/url_origin.h"

#include "app/helpers/logging_helper.h"
#include "app/web/web_library.h"
#include "config/build_settings.h"
#include "config/runtime_settings.h"
#include "platform/firebase/common/url_policy.h"
#include "toolkit/async/completer.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/overlay/popup_route.h"
#include "toolkit/time/clock.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <memory>
#include <stdexcept>

namespace {

// A dialog that shows nothing: no barrier, no surface, content of no size.
// A tap outside never closes it, and it still takes every press so that
// nothing reaches the screen below.
class HiddenDialogRoute final : public tk::PopupRoute {
public:
    explicit HiddenDialogRoute(QWidget* content) : tk::PopupRoute(content, false) {}

protected:
    [[nodiscard]] QRect contentGeometry() const override { return {rect().center(), QSize(0, 0)}; }
    void paintEvent(QPaintEvent*) override {}
    void paintSurface(QPainter&) override {}
};

// One call: its completion slot, its dialog and its time limit.
class Attempt final : public std::enable_shared_from_this<Attempt> {
public:
    Attempt(QPointer<QWidget> context, QUrl pageUrl) : m_context(std::move(context)), m_pageUrl(std::move(pageUrl)) {}

    [[nodiscard]] const QUrl& pageUrl() const { return m_pageUrl; }
    [[nodiscard]] tk::Completer<std::optional<QString>>::Future result() const { return m_slot.future(); }

    void show(tk::Navigator& navigator, QWidget* view)
    {
        auto route = std::make_unique<HiddenDialogRoute>(view);
        m_dialog = route.get();
        (void)navigator.push(std::move(route));
        m_expiry = tk::singleShot(ChallengeToken::kTimeout, [weak = weak_from_this()] {
            if (const auto attempt = weak.lock())
                attempt->finish(std::nullopt);
        });
    }

    // The first outcome counts. The dialog goes at once; the caller resumes
    // from the event loop, outside the timer or page callback that decided.
    void finish(std::optional<QString> token)
    {
        if (m_finished)
            return;
        if (m_context && m_dialog && m_dialog->isCurrent())
            m_dialog->navigator()->pop();
        settle(std::move(token));
    }

    // The outcome without touching the dialog, for when it is gone already.
    void settle(std::optional<QString> token)
    {
        if (std::exchange(m_finished, true))
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak = weak_from_this(), token = std::move(token)] {
                if (const auto attempt = weak.lock())
                    attempt->m_slot.complete(token);
            },
            Qt::QueuedConnection);
    }

private:
    QPointer<QWidget> m_context;
    QUrl m_pageUrl;
    QPointer<tk::Route> m_dialog;
    tk::Completer<std::optional<QString>> m_slot;
    std::unique_ptr<tk::Timer> m_expiry;
    bool m_finished = false;
};

// What the page's listener hands over: the first object message from the
// challenge page's own origin settles the attempt.
void receiveChallengeMessage(const std::weak_ptr<Attempt>& weak, const QString& origin, const QJsonValue& data)
{
    const QJsonArray args{origin, data};
    dLog(QStringLiteral("JavaScript Handler Called with args: ") +
         QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact)));
    const auto attempt = weak.lock();
    if (!attempt || !data.isObject() || !isSameOrigin(QUrl(origin), attempt->pageUrl()))
        return;
    const QJsonValue token = data.toObject().value(QStringLiteral("token"));
    attempt->finish(token.isString() ? std::optional(token.toString()) : std::nullopt);
}

// The challenge page in a view of no size, from the web library.
QWidget* challengeView(const std::shared_ptr<Attempt>& attempt)
{
    QWidget* view = webLibrary().makeChallengeView({
        .pageUrl = attempt->pageUrl(),
        .message = [weak = std::weak_ptr(attempt)](
                       const QString& origin, const QJsonValue& data) { receiveChallengeMessage(weak, origin, data); },
    });
    // The user closed the dialog (or the app its navigator): no token can
    // come any more.
    QObject::connect(view, &QObject::destroyed, QCoreApplication::instance(), [weak = std::weak_ptr(attempt)] {
        if (const auto gone = weak.lock())
            gone->settle(std::nullopt);
    });
    return view;
}

} // namespace

ChallengeToken::ChallengeToken(QWidget* context, QUrl pageUrl) : m_context(context), m_pageUrl(std::move(pageUrl))
{}

QUrl ChallengeToken::defaultPageUrl()
{
    return QUrl(settings::challengePageUrl());
}

QCoro::Task<std::optional<QString>> ChallengeToken::getReCaptchaValue()
{
    if (!firebase::isAllowedUrl(m_pageUrl))
        throw std::invalid_argument("the challenge page must be an https URL with a host");
    if (!m_context)
        throw std::logic_error("the calling screen is gone");
    tk::Navigator& navigator = tk::Navigator::of(m_context);
    const auto attempt = std::make_shared<Attempt>(m_context, m_pageUrl);
    attempt->show(navigator, challengeView(attempt));
    co_return co_await attempt->result();
}
