#include "app/screens/my_web_view/my_web_view.h"

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/loading.h"
#include "app/web/web_library.h"
#include "platform/os/url_opener.h"

#include <QGridLayout>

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
    const WebLibrary& web = webLibrary();
    QWidget* view = web.makePageView({
        .address = QUrl(m_properties.url),
        .headers = requestHeaders(),
        .openOutside = [](const QUrl& url) { return os::openUrl(url); },
        .loadingChanged =
            [self = QPointer(this)](bool loading) {
                if (self)
                    self->setLoading(loading);
            },
    });
    m_webView = view;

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

    return new CustomScaffold({.body = body, .showAppBar = m_properties.showAppBar, .safeArea = true});
}

void MyWebView::setLoading(bool loading)
{
    m_isLoading = loading;
    if (m_loading)
        m_loading->setVisible(loading);
}

void addMyWebView(ScreenFactories& factories)
{
    factories.add(ScreenId::MyWebView, [](const ScreenRequest& spec) {
        const MyWebView::Properties defaults;
        return new MyWebView({.url = spec.arguments.value(0).toString(),
                              .showAppBar = spec.arguments.value(1, defaults.showAppBar).toBool(),
                              .sideInset = spec.arguments.value(2, defaults.sideInset).toDouble()});
    });
}
