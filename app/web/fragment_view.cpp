#include "app/web/fragment_view.h"

#include "app/web/app_web_profile.h"
#include "app/web/fragment_page.h"
#include "app/web/fragment_view_pool.h"
#include "app/web/user_action.h"
#include "toolkit/async/uncaught_error.h"

#include <QApplication>
#include <QResizeEvent>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

// The page's one bridge object: a height, as decimal text.
class ResizeChannel final : public QObject {
    Q_OBJECT

public:
    explicit ResizeChannel(FragmentPage* page) : QObject(page), m_page(page) {}

    Q_INVOKABLE void postMessage(const QString& message)
    {
        tk::guarded([&] { m_page->receiveHeightMessage(message); });
    }

private:
    FragmentPage* m_page;
};

FragmentPage::FragmentPage(QWebEngineView* view) : QWebEnginePage(AppWebProfile::current(), view), m_view(view)
{
    AppWebProfile::track(this);
    QWebEngineSettings* pageSettings = settings();
    pageSettings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    pageSettings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    pageSettings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    pageSettings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    pageSettings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    setBackgroundColor(Qt::transparent);
    auto* channel = new QWebChannel(this);
    channel->registerObject(QString::fromLatin1(kResizeChannelName), new ResizeChannel(this));
    setWebChannel(channel);
    // Every permission a page may ask for is refused.
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, QWebEnginePage::Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
    // The view's input goes to the engine's own child widget, which the
    // view may replace, so the presses are watched on their way there.
    qApp->installEventFilter(this);
}

FragmentPage::~FragmentPage()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool FragmentPage::eventFilter(QObject* watched, QEvent* event)
{
    if (isUserActionOn(m_view, watched, *event))
        m_userActionPending = true;
    return false;
}

void FragmentPage::show(const FragmentViewOptions& options)
{
    m_options = options;
    m_showing = true;
    m_userActionPending = false;
    ++m_requests;
    if (m_lastLoad && m_lastLoad->takesFragmentsInPlace && m_lastLoad->background == options.background &&
        m_lastLoad->katex == options.katex && canShowInPlace(options.fragment)) {
        showInPlace(options.fragment);
        return;
    }
    useLibraries(options.katex);
    load(options.fragment, options.background);
}

void FragmentPage::clear()
{
    m_options = {};
    m_showing = false;
    ++m_requests;
    if (m_lastLoad && m_lastLoad->takesFragmentsInPlace)
        showInPlace(QString());
    else
        load(QString(), m_lastLoad ? m_lastLoad->background : QString());
}

void FragmentPage::showInPlace(const QString& fragment)
{
    // Heights the page sent before it took the fragment are the last one's:
    // they come before the script's answer, which the page sends before it
    // measures the new fragment.
    m_swapPending = true;
    // The page last loaded may not be shown yet, or its renderer may have
    // started again blank: then the script finds no such page and says so.
    runJavaScript(fragmentInPlaceScript(fragment, m_loads),
                  [this, lifetime = std::weak_ptr(m_lifetime), request = m_requests, fragment](const QVariant& shown) {
                      if (lifetime.expired() || request != m_requests)
                          return;
                      m_swapPending = false;
                      if (!shown.toBool())
                          tk::guarded([&] { load(fragment, m_lastLoad->background); });
                  });
}

void FragmentPage::useLibraries(const KatexFiles& katex)
{
    if (m_libraries && *m_libraries == katex)
        return;
    // Injected, not written into the page: a page is loaded as a data
    // address, which the engine handles slowly once it is large.
    QWebEngineScript libraries;
    libraries.setName(QStringLiteral("fragment page libraries"));
    libraries.setSourceCode(fragmentPageLibraries(katex));
    libraries.setInjectionPoint(QWebEngineScript::DocumentCreation);
    libraries.setWorldId(QWebEngineScript::MainWorld);
    libraries.setRunsOnSubFrames(false);
    scripts().clear();
    scripts().insert(libraries);
    m_libraries = katex;
}

void FragmentPage::load(const QString& fragment, const QString& background)
{
    m_swapPending = false;
    m_lastLoad = LoadedPage{background, m_libraries, canShowInPlace(fragment)};
    ++m_ownLoadsPending;
    setHtml(fragmentPage(fragment, background, ++m_loads));
}

void FragmentPage::receiveHeightMessage(const QString& message)
{
    const std::optional<double> height = heightFromMessage(message);
    if (height && m_showing && !m_swapPending && m_options.heightMeasured)
        m_options.heightMeasured(*height);
}

bool FragmentPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    const QString scheme = url.scheme().toLower();
    if (!isMainFrame)
        return scheme == u"https" || scheme == u"http";
    if (scheme == u"data" && m_ownLoadsPending > 0) {
        --m_ownLoadsPending;
        return true;
    }
    if (type == NavigationTypeLinkClicked && isOpenableFragmentLink(url) && m_options.linkClicked &&
        std::exchange(m_userActionPending, false))
        tk::guarded([&] { m_options.linkClicked(url); });
    return false;
}

QWebEnginePage* FragmentPage::createWindow(WebWindowType)
{
    return nullptr;
}

namespace {

// What the app holds: the pooled view fills it, and goes back to the pool
// with it. The view is taken when the holder is first shown, that is in the
// window it stays in: a view moved to another window remakes its drawing
// resources, which the window it was parked in still has (take()).
class FragmentViewHolder final : public QWidget {
public:
    explicit FragmentViewHolder(FragmentViewOptions options) : m_options(std::move(options))
    {
        setFocusPolicy(m_options.interactive ? Qt::StrongFocus : Qt::NoFocus);
    }

    ~FragmentViewHolder() override
    {
        if (m_view)
            FragmentViewPool::giveBack(m_view);
    }
    Q_DISABLE_COPY_MOVE(FragmentViewHolder)

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        if (m_view)
            return;
        m_view = FragmentViewPool::take(this);
        setFocusProxy(m_options.interactive ? m_view : nullptr);
        FragmentViewPool::setInteractive(m_view, m_options.interactive);
        m_view->setGeometry(rect());
        m_view->show();
        static_cast<FragmentPage*>(m_view->page())->show(m_options);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        if (m_view)
            m_view->setGeometry(QRect(QPoint(), event->size()));
    }

private:
    FragmentViewOptions m_options;
    QWebEngineView* m_view = nullptr;
};

} // namespace

QWidget* makeFragmentView(FragmentViewOptions options)
{
    return new FragmentViewHolder(std::move(options));
}

#include "fragment_view.moc"
