#include "app/helpers/universal_link_service.h"

#include "app/api/network_helper.h"
#include "app/config/screen_factories.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/outside_id.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/live/course_live_data.h"
#include "app/storage/local_repo.h"
#include "platform/os/app_links.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/navigator_key.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/widgets/post_frame_callback.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QUrlQuery>

#include <exception>
#include <utility>

namespace {

const ScreenRequest kHome{.id = ScreenId::Home};

// The kinds whose id names the item to open.
bool readsLinkId(const QString& kind)
{
    return kind == u"live" || kind == u"new-courses";
}

// The kinds whose screen depends on nothing else in the link.
const QHash<QString, ScreenRequest>& screensByKind()
{
    static const QHash<QString, ScreenRequest> screens = {
        {QStringLiteral("courses"),
         {ScreenId::FolderLevelCoursesScreen,
          {QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"), QVariant(),
           QStringLiteral("Folder Level Courses")}}},
        {QStringLiteral("test-series"), {ScreenId::AllTestSeries, {true}}},
        {QStringLiteral("quiz"), {ScreenId::DailyQuiz, {QStringLiteral("Daily Quiz")}}},
        {QStringLiteral("exterior-books"), {ScreenId::ExternalBooks, {QStringLiteral("External Book"), true}}},
        {QStringLiteral("books"), {ScreenId::Store, {QString(), false, false}}},
    };
    return screens;
}

// The study-material lists of a "pdf" link, by its type.
const QHash<QString, ScreenRequest>& pdfScreensByType()
{
    static const QHash<QString, ScreenRequest> screens = {
        {QStringLiteral("4"), {ScreenId::EBooks, {QStringLiteral("Ebook")}}},
        {QStringLiteral("11"), {ScreenId::Syllabus, {QStringLiteral("Syllabus")}}},
        {QStringLiteral("21"), {ScreenId::Notes, {}}},
        {QStringLiteral("20"), {ScreenId::Notes2, {QStringLiteral("Notes 2"), true}}},
    };
    return screens;
}

// A record's value as the text the screen is made with; null leaves the
// screen's own default.
QVariant textOrDefault(const tk::Json& value)
{
    return value.is_null() ? QVariant() : QVariant(tk::dartText(value));
}

// The link's path split at each '/' after the leading one, each segment then
// decoded, so an encoded '/' stays inside its segment. An empty path, or "/",
// has none; "/a/" has "a" and "".
QStringList pathSegments(const QUrl& link)
{
    QString path = link.path(QUrl::FullyEncoded);
    if (path.startsWith(u'/'))
        path.remove(0, 1);
    QStringList segments;
    if (path.isEmpty())
        return segments;
    for (const QString& segment : path.split(u'/'))
        segments << QUrl::fromPercentEncoding(segment.toLatin1());
    return segments;
}

// The page that runs the live-class flow for `live`, as a deep link opens it:
// neither from a push message nor from the notification history. Whether the
// class is bought comes from the server's details: a link anyone can write
// must not open a paid class as bought.
ScreenRequest liveClassRedirection(const CourseLiveData& live)
{
    return {ScreenId::LiveClassRedirectionScreen,
            {textOrDefault(live.id), tk::dartText(live.folderWiseCourse) == u"1", textOrDefault(live.ytFlag),
             textOrDefault(live.courseId), false, false, textOrDefault(live.isPurchased)}};
}

std::unique_ptr<UniversalLinkService>& processInstance()
{
    static std::unique_ptr<UniversalLinkService> service;
    return service;
}

} // namespace

UniversalLinkService::UniversalLinkService(std::unique_ptr<os::AppLinks> links) : m_links(std::move(links))
{
    connect(m_links.get(), &os::AppLinks::linkReceived, this, [this](const QUrl& link) {
        dLog(QStringLiteral("Deep link received while app is running: ") + link.toString());
        handleDeepLink(link);
    });
}

UniversalLinkService::~UniversalLinkService() = default;

UniversalLinkService& UniversalLinkService::instance()
{
    auto& service = processInstance();
    if (!service) {
        service = std::make_unique<UniversalLinkService>(
            std::make_unique<os::AppLinks>(QCoreApplication::arguments(), os::defaultLinkServerName()));
    }
    return *service;
}

void UniversalLinkService::setInstanceForTesting(std::unique_ptr<UniversalLinkService> service)
{
    processInstance() = std::move(service);
}

void UniversalLinkService::init(tk::NavigatorKey& navigatorKey)
{
    if (m_navigatorKey)
        return;
    m_navigatorKey = &navigatorKey;
    if (const std::optional<QUrl> link = m_links->initialLink()) {
        dLog(QStringLiteral("Initial deep link received: ") + link->toString());
        handleDeepLink(*link);
    }
    try {
        m_links->listen();
    } catch (const std::exception& error) {
        dLog(QStringLiteral("Error listening to deep links: ") + QString::fromStdString(error.what()));
    }
}

void UniversalLinkService::handleDeepLink(const QUrl& link)
{
    dLog(QStringLiteral("Processing deep link: ") + link.toString());
    dLog(QStringLiteral("Scheme: ") + link.scheme());
    dLog(QStringLiteral("Host: ") + link.host());
    dLog(QStringLiteral("Path: ") + link.path());
    const QUrlQuery query(link);
    dLog(QStringLiteral("Query Parameters: ") + query.toString());

    const QStringList segments = pathSegments(link);
    if (segments.isEmpty() || segments[0].isEmpty()) {
        dLog(QStringLiteral("Unable to determine link type from URI: ") + link.toString());
        return;
    }
    std::optional<QString> id;
    if (segments.size() > 1)
        id = segments[1];
    // A crafted id opens nothing and asks nothing: the page on top (a
    // running exam, say) stays.
    if (id && readsLinkId(segments[0]) && !isWellFormedOutsideId(*id)) {
        dLog(QStringLiteral("Deep link with a malformed id ignored: ") + segments[0]);
        return;
    }
    std::optional<QString> type;
    if (query.hasQueryItem(QStringLiteral("type")))
        type = query.queryItemValue(QStringLiteral("type"), QUrl::FullyDecoded);
    tk::detach(navigateToScreen(segments[0], std::move(id), std::move(type)));
}

QCoro::Task<> UniversalLinkService::navigateToScreen(QString kind, std::optional<QString> id,
                                                     std::optional<QString> type)
{
    dLog(QStringLiteral("Deep link received: ") + kind);
    if (!LocalRepo().getUserData()) {
        navigate({.id = ScreenId::Opening});
        co_return;
    }
    if (kind == u"live") {
        const QPointer<UniversalLinkService> self(this);
        const ScreenRequest screen = co_await liveClassScreen(std::move(id));
        if (self)
            navigate(screen);
        co_return;
    }
    if (kind == u"new-courses") {
        if (id)
            navigate({ScreenId::FolderCourseById, {*id}});
        co_return;
    }
    if (kind == u"pdf") {
        navigate(type ? pdfScreensByType().value(*type, kHome) : kHome);
        co_return;
    }
    navigate(screensByKind().value(kind, kHome));
}

QCoro::Task<ScreenRequest> UniversalLinkService::liveClassScreen(std::optional<QString> streamId)
{
    if (!streamId) {
        dLog(QStringLiteral("Error fetching live video details: no stream id"));
        co_return kHome;
    }
    tk::Json query = tk::Json::object();
    query["stream_id"] = *streamId;
    std::exception_ptr failure;
    try {
        co_return liveClassRedirection(co_await NetworkHelper().getLiveVideoDetails(std::move(query)));
    } catch (...) {
        failure = std::current_exception();
    }
    dLog(QStringLiteral("Error fetching live video details: ") + QString::fromStdString(tk::describeError(failure)));
    co_return kHome;
}

void UniversalLinkService::navigate(ScreenRequest screen)
{
    dLog(QStringLiteral("navigate ") + screenName(screen.id));
    QWidget* context = m_navigatorKey->currentContext();
    if (!context)
        return;
    tk::addPostFrameCallback(context, [self = QPointer(this), screen = std::move(screen), this] {
        if (!self)
            return;
        tk::Navigator* navigator = m_navigatorKey->currentState();
        if (!navigator)
            return;
        (void)navigator->pushReplacement(tk::pageRoute(ScreenFactories::shared().make(screen)));
    });
    // A link handed over while the app sits idle would otherwise wait for
    // whatever paints the window next.
    context->window()->update();
}
