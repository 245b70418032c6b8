#include "app/screens/my_web_view/my_web_view.h"

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/my_web_view/my_web_page.h"
#include "app/ui/loading.h"

#include <QGridLayout>
#include <QWebEngineView>

#include <cmath>

namespace {

// The Referer, then the flavor's own headers for opened links (none in this
// build).
HeaderList requestHeaders()
{
    HeaderList headers = DefaultConfig::getRefererHeader();
    const auto& custom = FlavorConfig::instance().customRequestHeaderForOpeningLinks;
    if (custom)
        for (auto header = custom->cbegin(); header != custom->cend(); ++header)
            setHeader(headers, header.key().toUtf8(), headerText(header.value()));
    return headers;
}

} // namespace

MyWebView::MyWebView(Properties properties, QWidget* parent) : tk::Screen(parent), m_properties(std::move(properties))
{}

MyWebView::~MyWebView() = default;

QWidget* MyWebView::build()
{
    const QUrl address(m_properties.url);
    auto* view = new QWebEngineView;
    auto* page = new MyWebPage(address, requestHeaders(), view);
    view->setPage(page);
    m_webView = view;
    connect(page, &QWebEnginePage::loadStarted, this, [this] { setLoading(true); });
    connect(page, &QWebEnginePage::loadFinished, this, [this] { setLoading(false); });

    auto* loading = new Loading;
    // Over the page while it loads, without taking its clicks.
    loading->setAttribute(Qt::WA_TransparentForMouseEvents);
    loading->setVisible(m_isLoading);
    m_loading = loading;

    auto* body = new QWidget;
    auto* stack = new QGridLayout(body);
    const int inset = int(std::lround(m_properties.sideInset));
    stack->setContentsMargins(inset, 0, inset, 0);
    // One cell: the indicator, added last, lies over the view.
    stack->addWidget(view, 0, 0);
    stack->addWidget(loading, 0, 0);

    page->load(address);
    return new CustomScaffold({.body = body, .showAppBar = m_properties.showAppBar, .safeArea = true});
}

void MyWebView::setLoading(bool loading)
{
    m_isLoading = loading;
    if (m_loading)
        m_loading->setVisible(loading);
}
